/*
 * Builds pages that a template can complete. A page has only the widgets and hot areas it has
 * added, unless Inherit replaces them with the template's.
 */
#include "FrameSet.h"

// The default page names the picture "default" and leaves the font, name and hint empty, so
// Inherit fills the font and hint.
FrameSet::FrameSet() : FrameSet("default", wxEmptyString, wxNullFont, wxEmptyString)
{
}

FrameSet::FrameSet(const wxString& pictureName, const wxString& name, const wxFont& font, const wxString& hint)
    : picture(pictureName), font(font), name(name), hint(hint)
{
}

bool FrameSet::AddWidget(wxWindow* window, int side)
{
    widgets.push_back(WidgetPlacement{window, side});
    return true;
}

bool FrameSet::AddRegion(const TipRegion& region)
{
    regions.push_back(region);
    return true;
}

// Replaces the lists rather than appending, so widgets or regions added before this call are lost;
// call it first.
void FrameSet::Inherit(const FrameSet& templatePage)
{
    widgets = templatePage.widgets;
    regions = templatePage.regions;
    if (font == wxNullFont)
        font = templatePage.font;
    if (hint.empty())
        hint = templatePage.hint;
}
