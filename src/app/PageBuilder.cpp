/*
 * Turns catalogue rows into toolkit objects: buttons created on a parent window and hot areas kept
 * by the page, both added to a FrameSet in row order. BuildPage takes the picture and page names
 * from a PagePlaces entry, then fills the page with buttons first and hot areas after.
 */
#include "PageBuilder.h"

#include "TipButton.h"
#include "Utf8.h"

namespace {

TipButton* MakeButton(wxWindow* parent, const ButtonRow& row)
{
    const PlaceRect& r = row.place;
    return new TipButton(parent, Utf8(row.caption), wxPoint(r.x, r.y), wxSize(r.width, r.height), 0,
                         Utf8(row.key), Utf8(row.command));
}

TipRegion MakeRegion(const RegionRow& row)
{
    const PlaceRect& r = row.place;
    return TipRegion(r.x, r.y, r.width, r.height, Utf8(row.key));
}

}

std::vector<TipButton*> AddButtons(FrameSet& page, wxWindow* parent, TableRows<ButtonRow> rows)
{
    std::vector<TipButton*> buttons;
    for (const ButtonRow& row : rows) {
        buttons.push_back(MakeButton(parent, row));
        // The vector is returned so a caller can bind one button, as the list page binds its OK.
        page.AddWidget(buttons.back(), SIDE_NONE);
    }
    return buttons;
}

void AddRegions(FrameSet& page, TableRows<RegionRow> rows)
{
    for (const RegionRow& row : rows)
        page.AddRegion(MakeRegion(row));
}

FrameSet BuildPage(const PagePlaces& places, const wxFont& font, const wxString& hint, wxWindow* parent)
{
    // The picture name comes first and the page name second, so the two may differ, as they do for
    // "particular" on "list".
    FrameSet page(places.picture, places.page, font, hint);
    AddButtons(page, parent, places.buttons);
    AddRegions(page, places.regions);
    return page;
}
