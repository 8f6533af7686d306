/*
 * Pairs a rectangle on a page picture with its tip key.
 */
#include "TipRegion.h"

TipRegion::TipRegion(int x, int y, int width, int height, const wxString& key)
    : rect(x, y, width, height), key(key)
{
}

TipRegion::TipRegion(const wxPoint& topLeft, const wxPoint& bottomRight, const wxString& key)
    : rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y), key(key)
{
}

bool TipRegion::Contains(int px, int py) const
{
    return rect.Contains(px, py);
}

wxString TipRegion::GetKey() const
{
    return key;
}
