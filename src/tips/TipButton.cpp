/*
 * A button that runs its command on click and shows its key's tip on a right click, or on motion
 * while tips follow the pointer. Every SetFont also pins the font's pixel size.
 */
#include "TipButton.h"

#include "FontPixels.h"
#include "TipGlobals.h"

wxBEGIN_EVENT_TABLE(TipButton, wxButton)
    EVT_BUTTON(wxID_ANY, TipButton::OnClick)
    EVT_RIGHT_UP(TipButton::OnRightUp)
    EVT_MOTION(TipButton::OnMotion)
    EVT_LEAVE_WINDOW(TipButton::OnLeave)
wxEND_EVENT_TABLE()

TipButton::TipButton(wxWindow* parent, const wxString& label, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& key, const wxString& command)
{
    Create(parent, wxID_ANY, label, pos, size, style, wxDefaultValidator, "button");
    this->key = key;
    this->command = command;
    // A button without a tip key gets the normal cursor, not the tip cursor.
    SetCursor(sources.get_cursor(key.empty() ? "NORMAL" : "TIP"));
    // A button whose page names no font keeps the one it inherited.
    SetFont(GetFont());
}

bool TipButton::SetFont(const wxFont& font)
{
    const bool changed = wxButton::SetFont(font);
    // Pinned after the base call, so it applies to the font just set; the answer is the base
    // call's.
    PinFontPixels(*this, font);
    return changed;
}

void TipButton::ShowOwnTip()
{
    ShowTip(this, key);
}

void TipButton::OnClick(wxCommandEvent& /*event*/)
{
    // A button without a command explains itself when pressed.
    if (command.empty())
        ShowOwnTip();
    RunCommand(command);
}

void TipButton::OnRightUp(wxMouseEvent& /*event*/)
{
    // Only when the press began on this button, not on a release dragged in from elsewhere.
    if (PressBeganOn(*this))
        ShowOwnTip();
}

void TipButton::OnMotion(wxMouseEvent& /*event*/)
{
    if (GetOnMove())
        ShowOwnTip();
}

void TipButton::OnLeave(wxMouseEvent& event)
{
    if (GetOnMove())
        HideTip();
    // Skipped so that other handlers also see the leave.
    event.Skip();
}
