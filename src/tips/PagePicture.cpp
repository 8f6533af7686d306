/*
 * Holds a page picture whose size is looked up when it is made and whose pixels are fetched from
 * the sources manager on the first GetBitmap. All copies share one record, so a decode or a
 * release by one copy is seen by every copy. IsOk and GetSize read that record without decoding
 * anything.
 */
#include "PagePicture.h"

#include "sources_manager.h"

PagePicture::PagePicture(const wxString& name)
    : shared(std::make_shared<Shared>(Shared{name, sources_manager().get_bitmap_size(name), wxBitmap(), false}))
{
}

PagePicture::PagePicture(const wxBitmap& bitmap)
    : shared(std::make_shared<Shared>(
          Shared{wxString(), bitmap.IsOk() ? bitmap.GetSize() : wxDefaultSize, bitmap, true}))
{
}

bool PagePicture::IsOk() const
{
    // A size of wxDefaultSize means no picture, as with an invalid bitmap; a decoded picture also
    // needs valid pixels.
    if (!shared || shared->size == wxDefaultSize)
        return false;
    return !shared->decoded || shared->bitmap.IsOk();
}

wxSize PagePicture::GetSize() const
{
    if (!IsOk())
        return wxSize(0, 0);
    // Once decoded, the bitmap's own size replaces the looked-up one.
    return shared->decoded ? shared->bitmap.GetSize() : shared->size;
}

const wxBitmap& PagePicture::GetBitmap() const
{
    if (!shared)
        return wxNullBitmap;
    if (!shared->decoded) {
        // Marked before fetching, so a failed fetch is not repeated on every paint; IsOk then
        // answers false.
        shared->decoded = true;
        if (shared->size != wxDefaultSize)
            shared->bitmap = sources_manager().get_bitmap(shared->name, unscaled_size);
    }
    return shared->bitmap;
}

bool PagePicture::IsDecoded() const
{
    return shared && shared->decoded;
}

void PagePicture::Release()
{
    // A picture made from a bitmap has an empty name, so it keeps its pixels.
    if (!shared || shared->name.empty() || shared->size == wxDefaultSize)
        return;
    shared->bitmap = wxBitmap();
    shared->decoded = false;
}

bool PagePicture::IsSameAs(const PagePicture& other) const
{
    if (shared == other.shared)
        return true;
    // Both must already be decoded, so a comparison never triggers a decode.
    return IsDecoded() && other.IsDecoded() && GetBitmap().IsSameAs(other.GetBitmap());
}
