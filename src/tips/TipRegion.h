#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

// A rectangular hot area on a page's picture with its tip key.
class TipRegion
{
public:
    TipRegion(int x, int y, int width, int height, const wxString& key);
    // The bottom-right corner itself lies outside the area.
    TipRegion(const wxPoint& topLeft, const wxPoint& bottomRight, const wxString& key);

    // Half-open: x <= px < x + width and y <= py < y + height.
    bool Contains(int px, int py) const;
    wxString GetKey() const;

    wxRect rect;
    wxString key;
};
