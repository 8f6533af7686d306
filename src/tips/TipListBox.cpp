/*
 * A list box that keeps an item vector parallel to its rows, so a row index from HitTest or
 * GetSelection also indexes the items. A right click selects the row and shows its tip. A double
 * click runs the row's command, or shows its tip when it has no command. Motion shows the tip of
 * the row under the pointer while tips follow it.
 */
#include "TipListBox.h"

#include "FontPixels.h"
#include "TipGlobals.h"

wxBEGIN_EVENT_TABLE(TipListBox, wxListBox)
    EVT_RIGHT_UP(TipListBox::OnRightUp)
    EVT_MOTION(TipListBox::OnMotion)
    EVT_LEAVE_WINDOW(TipListBox::OnLeave)
    EVT_LISTBOX_DCLICK(wxID_ANY, TipListBox::OnDoubleClick)
wxEND_EVENT_TABLE()

TipListBox::TipListBox(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, wxID_ANY, pos, size, 0, nullptr, style, wxDefaultValidator, "listbox");
    SetCursor(sources.get_cursor("TIP"));
    SetFont(GetFont());
}

bool TipListBox::SetFont(const wxFont& font)
{
    const bool changed = wxListBox::SetFont(font);
    PinFontPixels(*this, font);
    return changed;
}

void TipListBox::AddItem(const wxString& caption, const wxString& key, const wxString& command)
{
    // Stored before Append, so the row and the item share an index.
    items.push_back(TipListItem{caption, key, command});
    Append(caption);
}

const TipListItem* TipListBox::ItemAt(int row) const
{
    // Catches wxNOT_FOUND (-1) for no row, as well as indices past the end.
    if (row < 0 || static_cast<size_t>(row) >= items.size())
        return nullptr;
    return &items[static_cast<size_t>(row)];
}

void TipListBox::ShowRowTip(const TipListItem& item)
{
    ShowTip(this, item.key);
}

void TipListBox::RunSelected()
{
    // Nothing runs when no row is selected.
    if (const TipListItem* item = ItemAt(GetSelection()))
        RunCommand(item->command);
}

void TipListBox::OnRunButton(wxCommandEvent& event)
{
    RunSelected();
    // Consumed here, so the connected button's own click handler never runs.
    event.Skip(false);
}

void TipListBox::OnMotion(wxMouseEvent& event)
{
    const TipListItem* item = ItemAt(HitTest(event.GetPosition()));
    // Over no row the current tip stays; a row without a key hides it.
    if (!item || !GetOnMove())
        return;
    if (item->key.empty())
        HideTip();
    else
        ShowRowTip(*item);
}

void TipListBox::OnLeave(wxMouseEvent& event)
{
    if (GetOnMove())
        HideTip();
    event.Skip();
}

void TipListBox::OnRightUp(wxMouseEvent& event)
{
    // A release after a press that began elsewhere shows nothing.
    if (!PressBeganOn(*this))
        return;
    const int row = HitTest(event.GetPosition());
    const TipListItem* item = ItemAt(row);
    if (!item)
        return;
    // Selected before the tip is shown, so the row being described is the highlighted one.
    SetSelection(row);
    ShowRowTip(*item);
}

void TipListBox::OnDoubleClick(wxCommandEvent& /*event*/)
{
    const TipListItem* item = ItemAt(GetSelection());
    if (!item)
        return;
    // A row with a command runs it; only a row without one explains itself here.
    if (!item->command.empty())
        RunSelected();
    else
        ShowRowTip(*item);
}
