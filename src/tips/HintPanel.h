#pragma once

#include <wx/panel.h>

class wxCheckBox;
class wxStaticText;

// The strip under the main frame's picture: the current page's hint and the
// check box that switches tips on hover (kept in the option "ONMOVE").
class HintPanel : public wxPanel
{
public:
    explicit HintPanel(wxWindow* parent);

    // Not GetLabel: that name is wxWindow's own virtual, answering a string.
    wxStaticText* GetHintLabel() const { return label; }
    wxCheckBox* GetOnMoveCheck() const { return onMove; }

private:
    void OnMoveCheck(wxCommandEvent& event);

    wxStaticText* label = nullptr;
    wxCheckBox* onMove = nullptr;
};
