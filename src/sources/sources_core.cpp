/*
 * Gives the value-source base class its default answers and keeps the one current source in a
 * file-level pointer, which a source's destructor clears when it is the current one. It also holds
 * the shared helpers: the bitmap sizing rule and the option text reader that get_option_int goes
 * through.
 */
#include "sources_core.h"

#include <wx/image.h>

// A size of (0, 0) means no scaling; size_bitmap tests for it before it refuses sizes that are not
// positive.
const wxSize unscaled_size(0, 0);

namespace {

sources_core* the_current_source = nullptr;

bool is_blank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}

sources_core::~sources_core()
{
    // Only the current source clears the pointer, so current_source then answers null; destroying
    // any other source leaves the pointer as it is.
    if (the_current_source == this)
        the_current_source = nullptr;
}

wxString sources_core::get_text(const wxString&)
{
    return wxString();
}

wxBitmap sources_core::get_bitmap(const wxString&, wxSize)
{
    return wxNullBitmap;
}

wxSize sources_core::get_bitmap_size(const wxString& key)
{
    // The default decodes the whole picture at its stored size to learn that size; a failing
    // get_bitmap gives wxDefaultSize.
    const wxBitmap picture = get_bitmap(key, unscaled_size);
    return picture.IsOk() ? picture.GetSize() : wxDefaultSize;
}

wxIcon sources_core::get_icon(const wxString& key, wxSize size)
{
    // The icon is made from the bitmap already scaled to size; when there is no bitmap the answer
    // is wxNullIcon.
    const wxBitmap picture = get_bitmap(key, size);
    if (!picture.IsOk())
        return wxNullIcon;
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    return icon;
}

wxCursor sources_core::get_cursor(const wxString&)
{
    return wxCursor(wxCURSOR_ARROW);
}

wxString sources_core::get_option(const wxString&)
{
    return wxString();
}

std::uint32_t sources_core::get_option_int(const wxString& key)
{
    return option_text_to_uint32(get_option(key));
}

bool sources_core::set_option(const wxString&, const wxString&)
{
    return false;
}

bool sources_core::reset_options()
{
    return false;
}

bool sources_core::register_window(const wxString&, wxWindow*)
{
    return false;
}

wxWindow* sources_core::get_window(const wxString&)
{
    return nullptr;
}

bool sources_core::unregister_window(const wxString&, bool)
{
    return false;
}

bool sources_core::destroy_windows()
{
    return false;
}

bool register_source(sources_core* source)
{
    // A null source is refused and the current one stays.
    if (!source)
        return false;
    the_current_source = source;
    return true;
}

sources_core* current_source()
{
    return the_current_source;
}

wxBitmap size_bitmap(const wxBitmap& picture, wxSize size)
{
    // With unscaled_size the picture is passed through as it is, even one that is not ok.
    if (size == unscaled_size)
        return picture;
    if (!picture.IsOk() || size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return wxNullBitmap;
    // Any other size is scaled through wxImage to exactly that width and height, without keeping
    // the aspect ratio.
    const wxImage scaled =
        picture.ConvertToImage().Scale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_NORMAL);
    return wxBitmap(scaled, -1);
}

std::uint32_t option_text_to_uint32(const wxString& text)
{
    // The limit is that of 32 bits everywhere, also where unsigned long is wider,
    // so the digits are read here rather than by strtoul.
    const std::uint64_t limit = 4294967295u;
    auto it = text.begin();
    const auto end = text.end();
    while (it != end && is_blank(*it))
        ++it;
    bool negative = false;
    // One sign is allowed after the leading blanks; a lone sign, or text of blanks only, gives 0.
    if (it != end && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    if (it == end)
        return 0;
    std::uint64_t value = 0;
    for (; it != end; ++it) {
        const wxUniChar c = *it;
        // Any character that is not a digit once the digits have started, trailing blanks
        // included, makes the whole text 0.
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c.GetValue() - '0');
        // Checking after each digit keeps the value within 64 bits; "4294967296" goes past the
        // limit and gives 0.
        if (value > limit)
            return 0;
    }
    const auto result = static_cast<std::uint32_t>(value);
    // A minus wraps the value modulo 2^32: "-1" gives 4294967295, and "-0" gives 0.
    return negative ? static_cast<std::uint32_t>(0u - result) : result;
}
