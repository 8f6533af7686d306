#pragma once

#include "FrameSet.h"
#include "TipRegion.h"

#include <cstddef>

class TipButton;
class wxWindow;

// One simulated button of a page, as a line of the catalogue.
struct ButtonRow
{
    const char* caption;
    int x, y, width, height;
    const char* key;
    const char* command;
};

// One hot area of a page's picture, in picture pixels.
struct RegionRow
{
    int x, y, width, height;
    const char* key;
};

// A read-only view of a table of rows; empty by default.
template <class Row>
class TableRows
{
public:
    TableRows() = default;
    template <std::size_t N>
    TableRows(const Row (&rows)[N]) : first(rows), count(N) {}

    const Row* begin() const { return first; }
    const Row* end() const { return first + count; }

private:
    const Row* first = nullptr;
    std::size_t count = 0;
};

// The catalogue's texts are UTF-8.
wxString Utf8(const char* text);

TipButton* MakeButton(wxWindow* parent, const ButtonRow& row);
TipRegion MakeRegion(const RegionRow& row);
// Creates each button on parent and lists it with the page, one after another.
void AddButtons(FrameSet& page, wxWindow* parent, TableRows<ButtonRow> rows);
void AddRegions(FrameSet& page, TableRows<RegionRow> rows);

// A page whose picture bears its name, filled with its buttons and hot areas.
FrameSet BuildPage(const wxString& name, const wxFont& font, const wxString& hint, wxWindow* parent,
                   TableRows<ButtonRow> buttons, TableRows<RegionRow> regions = {});
