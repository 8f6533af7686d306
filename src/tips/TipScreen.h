#pragma once

#include "FrameSet.h"
#include "RecentPictures.h"
#include "TipTargetBase.h"

#include <wx/event.h>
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

    // Puts a page's widget on its side of the screen as the page is shown;
    // only a frame has side windows.
    virtual void PlaceSideWindow(wxWindow* /*window*/, int /*side*/) {}

    std::vector<FrameSet> sets;
    FrameSet current;
    PagePicture picture;
    // The current page's picture and those of the two pages before it stay
    // decoded: enough for a return to the list and back.
    RecentPictures recentPictures{3};

private:
    wxDECLARE_EVENT_TABLE();
};
