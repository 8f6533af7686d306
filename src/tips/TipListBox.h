#pragma once

#include "TipListItem.h"
#include "TipTargetBase.h"

#include <wx/listbox.h>

#include <vector>

class wxMouseEvent;

// A list box whose rows each carry a caption, a tip key and a command.
class TipListBox : public wxListBox, public TipTargetBase
{
public:
    TipListBox(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style);

    // Sized in pixels, as the picture beneath it: see PinFontPixels.
    bool SetFont(const wxFont& font) override;

    void AddItem(const wxString& caption, const wxString& key, const wxString& command);
    void RunSelected();

    // Meant to be bound at run time to a button's click.
    void OnRunButton(wxCommandEvent& event);

    const std::vector<TipListItem>& GetItems() const { return items; }

private:
    void OnMotion(wxMouseEvent& event);
    // With tips on hover, the tip goes with the pointer.
    void OnLeave(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnDoubleClick(wxCommandEvent& event);

    // The item of a row index, or none when the index names no item.
    const TipListItem* ItemAt(int row) const;
    void ShowRowTip(const TipListItem& item);

    std::vector<TipListItem> items;

    wxDECLARE_EVENT_TABLE();
};
