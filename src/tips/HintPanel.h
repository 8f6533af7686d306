#pragma once

#include "hover_setting.h"

#include <wx/panel.h>

class wxCheckBox;
class wxStaticText;

// The strip under the main frame's picture: the current page's hint and the
// check box that switches tips on hover (kept in the option "ONMOVE").
class HintPanel : public wxPanel
{
public:
    explicit HintPanel(wxWindow* parent);

    // Shows a page's hint and answers the panel's size for it at width: tall
    // enough for the hint's lines and the check box's caption whole at any
    // text size (the caption wraps when it is wider), never lower than
    // designed, and the hint cut at kMaxHintLines lines.
    wxSize ShowHint(const wxString& hint, int width);

    static constexpr int kMaxHintLines = 8;

    // Not GetLabel: that name is wxWindow's own virtual, answering a string.
    wxStaticText* GetHintLabel() const { return label; }
    wxCheckBox* GetOnMoveCheck() const { return onMove; }

private:
    void OnMoveCheck(wxCommandEvent& event);
    void SetOnMoveBox(bool on);

    wxStaticText* label = nullptr;
    wxCheckBox* onMove = nullptr;
    // The box follows the setting however it changes.
    hover_setting::listener hover{[this](bool on) { SetOnMoveBox(on); }};
};
