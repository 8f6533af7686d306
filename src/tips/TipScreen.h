#pragma once

#include "FrameSet.h"
#include "RecentPictures.h"
#include "TipTargetBase.h"

#include <wx/event.h>

#include <map>
#include <vector>

class wxCloseEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxSizeEvent;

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
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnClose(wxCloseEvent& event);

    // Gives the client area that size; centres the screen when it fits on the
    // display, else puts it in the display's top-left corner.
    void FitClientArea(wxSize client);

    // The first hot area of the current page that holds the point, or none.
    const TipRegion* HitRegion(wxPoint point) const;

    // Puts a window beside the screen, and a top-level one there again once
    // the window manager has framed it: its frame is unknown until it is
    // first shown.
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
        wxSize decorations;
    };

    void OnSideWindowSize(wxSizeEvent& event);

    // Top-level side windows, with their side and frame when last placed.
    std::map<const wxWindow*, SidePlacement> sideWindows;

    wxDECLARE_EVENT_TABLE();
};

// Gives window the side of frame named by side (outer rectangles as the
// toolkit reports them); a null window or an unknown side moves nothing.
void PlaceWindowBeside(const wxWindow& frame, wxWindow* window, int side);
