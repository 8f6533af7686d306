#pragma once

#include "PagePicture.h"
#include "TipRegion.h"
#include "WidgetPlacement.h"

#include <wx/font.h>
#include <wx/string.h>

#include <vector>

// One page of a simulated screen, a copyable value. Copies share the picture
// (decoded when first drawn) and the font and list the same (not owned) widgets.
class FrameSet
{
public:
    FrameSet();
    FrameSet(const wxString& pictureName, const wxString& name, const wxFont& font, const wxString& hint);
    virtual ~FrameSet() = default;

    FrameSet(const FrameSet&) = default;
    FrameSet& operator=(const FrameSet&) = default;

    bool AddWidget(wxWindow* window, int side);
    bool AddRegion(const TipRegion& region);
    // Takes the template's widgets and hot areas, and its font and hint
    // where this page has none of its own.
    void Inherit(const FrameSet& templatePage);

    PagePicture picture;
    wxFont font;
    wxString name;
    wxString hint;
    std::vector<WidgetPlacement> widgets;
    std::vector<TipRegion> regions;
};
