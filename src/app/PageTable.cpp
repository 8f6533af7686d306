/*
 * Builds the same buttons and hot areas as PageBuilder, but from rows that carry their coordinates
 * inline. BuildPage here uses one string as both the page name and the picture name. Buttons are
 * created on the parent and added to the page in table order, then the hot areas.
 */
#include "PageTable.h"

#include "TipButton.h"

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

TipButton* MakeButton(wxWindow* parent, const ButtonRow& row)
{
    return new TipButton(parent, Utf8(row.caption), wxPoint(row.x, row.y), wxSize(row.width, row.height), 0,
                         Utf8(row.key), Utf8(row.command));
}

TipRegion MakeRegion(const RegionRow& row)
{
    return TipRegion(row.x, row.y, row.width, row.height, Utf8(row.key));
}

void AddButtons(FrameSet& page, wxWindow* parent, TableRows<ButtonRow> rows)
{
    // Nothing is returned, so a caller cannot reach a single button to bind it.
    for (const ButtonRow& row : rows)
        page.AddWidget(MakeButton(parent, row), SIDE_NONE);
}

void AddRegions(FrameSet& page, TableRows<RegionRow> rows)
{
    for (const RegionRow& row : rows)
        page.AddRegion(MakeRegion(row));
}

FrameSet BuildPage(const wxString& name, const wxFont& font, const wxString& hint, wxWindow* parent,
                   TableRows<ButtonRow> buttons, TableRows<RegionRow> regions)
{
    // The name serves as both the picture and the page name.
    FrameSet page(name, name, font, hint);
    AddButtons(page, parent, buttons);
    AddRegions(page, regions);
    return page;
}
