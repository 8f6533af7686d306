#pragma once

#include "ScreenActions.h"
#include "SideWindowFollower.h"
#include "TipScreen.h"

#include <wx/frame.h>

// A simulated screen in a frame; side windows of its pages go beside it and
// follow it.
class TipFrame : public TipScreen<wxFrame>, public ScreenActions
{
public:
    TipFrame(wxWindow* parent, long style);

    void PlaceBeside(wxWindow* window, int side);
    void RunScreenAction(const wxString& action) override;

protected:
    void PlaceSideWindow(wxWindow* window, int side) override;

private:
    SideWindowFollower sideWindows;
};
