#pragma once

#include "FrameSet.h"
#include "FrameWatch.h"
#include "RecentPictures.h"
#include "TipTargetBase.h"

#include <wx/event.h>
#include <wx/timer.h>

#include <map>
#include <vector>

class wxCloseEvent;
class wxMouseEvent;
class wxPaintEvent;

// What TipFrame and TipDialog share: a screen that paints its current page's
// picture, lays the page's widgets over it, answers the mouse on the page's
// hot areas and switches pages by name. W is wxFrame or wxDialog.
template <class W>
class TipScreen : public W, public TipTargetBase
{
public:
    TipScreen(wxWindow* parent, long style);

    bool AddSet(const FrameSet& page);

    virtual void FitToPicture();
    virtual bool DoAction(const wxString& action);

    const FrameSet& GetCurrent() const { return current; }
    const std::vector<FrameSet>& GetSets() const { return sets; }
    const PagePicture& GetPicture() const { return picture; }

protected:
    virtual void OnClick(wxMouseEvent& event);
    virtual void OnMotion(wxMouseEvent& event);
    // With tips on hover, a tip goes when the pointer leaves the screen, as
    // when it leaves every hot area.
    void OnLeave(wxMouseEvent& event);
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnClose(wxCloseEvent& event);

    // Gives the client area that size; centres the screen when it fits on the
    // display, else puts it in the display's top-left corner.
    void FitClientArea(wxSize client);

    // The first hot area of the current page that holds the point, or none.
    const TipRegion* HitRegion(wxPoint point) const;

    // Puts a window beside the screen. A top-level one is put there again,
    // from the frames as the X server shows them, whenever its frame or the
    // screen's changes shortly after: the window manager frames and moves
    // both windows only after they were placed.
    void PlaceSideWindow(wxWindow* window, int side);

    std::vector<FrameSet> sets;
    FrameSet current;
    PagePicture picture;
    // The current page's picture and those of the two pages before it stay
    // decoded: enough for a return to the list and back.
    RecentPictures recentPictures{3};

private:
    struct SidePlacement
    {
        int side;
        // Where the window's frame was last asked to go; a manager may
        // put it elsewhere by a constant offset.
        wxPoint requested;
        // Made since the window was last placed by a page switch.
        int corrections;
        // The last correction: where the window should go, and where it stood.
        wxRect want;
        wxRect seen;
    };

    void ScheduleSettle();
    void SettleSideWindows();

    // Top-level side windows, with their side and where they were asked to go.
    std::map<wxWindow*, SidePlacement> sideWindows;
    // Side windows follow the frames until then, in milliseconds.
    wxLongLong settleUntil = 0;
    // Corrections wait for the frames to be still: while a manager is
    // still answering, a frame and its window are read at different moments.
    wxTimer quietTimer;
    // When the frames first moved since the last correction, 0 when they have not.
    wxLongLong movingSince = 0;
    FrameWatch frameWatch{[this] { ScheduleSettle(); }};

    wxDECLARE_EVENT_TABLE();
};

// The outer rectangle beside frame, on side, of a window of outer size
// window; empty for an unknown side.
wxRect BesideRect(const wxRect& frame, wxSize window, int side);

// Gives window the side of frame named by side (outer rectangles as the
// toolkit reports them); a null window or an unknown side moves nothing.
void PlaceWindowBeside(const wxWindow& frame, wxWindow* window, int side);
