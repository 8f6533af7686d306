#include "PagePicture.h"

#include "sources_manager.h"

PagePicture::PagePicture(const wxString& name)
    : m_shared(std::make_shared<Shared>(Shared{name, sources_manager().get_bitmap_size(name), wxBitmap(), false}))
{
}

PagePicture::PagePicture(const wxBitmap& bitmap)
    : m_shared(std::make_shared<Shared>(
          Shared{wxString(), bitmap.IsOk() ? bitmap.GetSize() : wxDefaultSize, bitmap, true}))
{
}

bool PagePicture::IsOk() const
{
    if (!m_shared || m_shared->size == wxDefaultSize)
        return false;
    return !m_shared->decoded || m_shared->bitmap.IsOk();
}

wxSize PagePicture::GetSize() const
{
    if (!IsOk())
        return wxSize(0, 0);
    return m_shared->decoded ? m_shared->bitmap.GetSize() : m_shared->size;
}

const wxBitmap& PagePicture::GetBitmap() const
{
    if (!m_shared)
        return wxNullBitmap;
    if (!m_shared->decoded) {
        m_shared->decoded = true;
        if (m_shared->size != wxDefaultSize)
            m_shared->bitmap = sources_manager().get_bitmap(m_shared->name, unscaled_size);
    }
    return m_shared->bitmap;
}

bool PagePicture::IsDecoded() const
{
    return m_shared && m_shared->decoded;
}

bool PagePicture::IsSameAs(const PagePicture& other) const
{
    if (m_shared == other.m_shared)
        return true;
    return IsDecoded() && other.IsDecoded() && GetBitmap().IsSameAs(other.GetBitmap());
}
