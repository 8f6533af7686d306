/*
 * A frame screen that owns a SideWindowFollower reading the server's frames. It routes side
 * windows to that follower and repaints at once after each action.
 */
#include "TipFrame.h"

#include "ServerWindowFrames.h"

TipFrame::TipFrame(wxWindow* parent, long style)
    : TipScreen<wxFrame>(parent, style), sideWindows(*this, std::make_unique<ServerWindowFrames>())
{
}

void TipFrame::PlaceBeside(wxWindow* window, int side)
{
    PlaceSideWindow(window, side);
}

void TipFrame::RunScreenAction(const wxString& action)
{
    DoAction(action);
    // Refresh then Update paints now, not at the next idle time.
    Refresh(true);
    Update();
}

void TipFrame::PlaceSideWindow(wxWindow* window, int side)
{
    sideWindows.Place(window, side);
}
