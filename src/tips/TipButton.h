#pragma once

#include "TipTargetBase.h"

#include <wx/button.h>

class wxMouseEvent;

// A simulated push button with a tip key and a command.
class TipButton : public wxButton, public TipTargetBase
{
public:
    TipButton(wxWindow* parent, const wxString& label, const wxPoint& pos, const wxSize& size,
              long style, const wxString& key, const wxString& command);

    // Sized in pixels, as the picture beneath it: see PinFontPixels.
    bool SetFont(const wxFont& font) override;

private:
    void OnClick(wxCommandEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    // With tips on hover, the tip goes with the pointer.
    void OnLeave(wxMouseEvent& event);

    void ShowOwnTip();

    wxString key;
    wxString command;

    wxDECLARE_EVENT_TABLE();
};
