#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <memory>

// A page's picture. Its size is known from the start, so a screen can be
// fitted and placed with it; its pixels are decoded the first time they are
// drawn or asked for, and then kept and shared by every copy until released.
class PagePicture
{
public:
    // No picture.
    PagePicture() = default;
    // The picture of that name; only its size is asked for here.
    explicit PagePicture(const wxString& name);
    // A picture already decoded.
    PagePicture(const wxBitmap& bitmap);

    bool IsOk() const;
    wxSize GetSize() const;
    int GetWidth() const { return GetSize().x; }
    int GetHeight() const { return GetSize().y; }

    // The pixels, decoded on the first call.
    const wxBitmap& GetBitmap() const;
    wxImage ConvertToImage() const { return GetBitmap().ConvertToImage(); }
    bool IsDecoded() const;
    // Gives back the decoded pixels of every copy; the next draw decodes them
    // again. A picture made from a bitmap has nothing to decode from and
    // keeps it.
    void Release();

    // Whether both are the same picture, as copies of one page's are.
    bool IsSameAs(const PagePicture& other) const;

private:
    struct Shared
    {
        wxString name;
        wxSize size;
        wxBitmap bitmap;
        bool decoded = false;
    };
    std::shared_ptr<Shared> shared;
};
