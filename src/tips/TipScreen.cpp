#include "TipScreen.h"

#include "FrameExtents.h"
#include "TipGlobals.h"

#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/time.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>

wxBEGIN_EVENT_TABLE_TEMPLATE1(TipScreen, W, W)
    EVT_RIGHT_UP(TipScreen<W>::OnClick)
    EVT_LEFT_UP(TipScreen<W>::OnClick)
    EVT_MOTION(TipScreen<W>::OnMotion)
    EVT_LEAVE_WINDOW(TipScreen<W>::OnLeave)
    EVT_PAINT(TipScreen<W>::OnPaint)
    EVT_CLOSE(TipScreen<W>::OnClose)
wxEND_EVENT_TABLE()


template <class W>
TipScreen<W>::TipScreen(wxWindow* parent, long style)
{
    constexpr bool isFrame = std::is_same_v<W, wxFrame>;
    W::Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style,
              isFrame ? "frame" : "dialog");
    if constexpr (isFrame) {
        // The toolkit stretches a frame's only child over its client area; this
        // child keeps a page's single button from ever being that child.
        auto* spacer = new wxStaticText(this, wxID_ANY, wxEmptyString, wxPoint(1, 1), wxSize(1, 1), 0,
                                        "staticText");
        spacer->Hide();
    }
    picture = PagePicture("default");
    TipScreen::FitToPicture();
    quietTimer.SetOwner(this);
    this->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SettleSideWindows(); }, quietTimer.GetId());
}

template <class W>
bool TipScreen<W>::AddSet(const FrameSet& page)
{
    sets.push_back(page);
    return true;
}

template <class W>
void TipScreen<W>::FitToPicture()
{
    FitClientArea(picture.GetSize());
}

template <class W>
void TipScreen<W>::FitClientArea(wxSize client)
{
    const wxSize display = wxGetDisplaySize();
    this->SetClientSize(client);
    if (client.x < display.x && client.y < display.y)
        this->Centre(wxBOTH);
    else
        this->Move(0, 0);
}

template <class W>
bool TipScreen<W>::DoAction(const wxString& action)
{
    if (action == "exit") {
        sources.destroy_windows();
        return true;
    }
    if (action == "show") {
        this->Centre(wxBOTH);
        this->Show(true);
        return true;
    }
    if (action == "hide") {
        this->Show(false);
        return true;
    }

    // Of pages sharing a name, the one added last wins.
    auto found = std::find_if(sets.rbegin(), sets.rend(),
                              [&](const FrameSet& page) { return page.name == action; });
    if (found == sets.rend())
        return false;

    // A tip describes what the old page showed; the keyboard switches pages
    // without the press that would hide it.
    HideTip();
    for (const FrameSet& page : sets)
        for (const WidgetPlacement& placement : page.widgets)
            placement.window->Show(false);

    current = *found;
    picture = current.picture;
    recentPictures.Shown(picture);
    this->SetFont(current.font);
    FitToPicture();

    // Placed after the fit, so side windows follow the screen's new outline.
    for (const WidgetPlacement& placement : current.widgets) {
        if (current.font != wxNullFont)
            placement.window->SetFont(current.font);
        placement.window->Enable(true);
        if constexpr (std::is_same_v<W, wxFrame>)
            PlaceSideWindow(placement.window, placement.side);
        placement.window->Show(true);
    }
    return true;
}

namespace {

// How long after a page switch, and how many times each, side windows are
// put right again.
constexpr long kSettleMilliseconds = 3000;
constexpr int kMaxCorrections = 6;
// The most that a manager puts a frame beside where it was asked to.
constexpr int kMaxBorder = 8;
// How long the frames stay still before they are read, and how long at
// most a correction waits for that.
constexpr int kQuietMilliseconds = 100;
constexpr long kMaxWaitMilliseconds = 400;

}

template <class W>
void TipScreen<W>::PlaceSideWindow(wxWindow* window, int side)
{
    if (window && window->IsTopLevel() && side >= SIDE_LEFT && side <= SIDE_BELOW) {
        if (sideWindows.empty())
            frameWatch.Watch(*this);
        if (sideWindows.count(window) == 0)
            frameWatch.Watch(*window);
        const wxRect asked = BesideRect(this->GetRect(), window->GetSize(), side);
        sideWindows[window] = SidePlacement{side, asked.GetTopLeft(), 0, wxRect(), wxRect()};
        settleUntil = wxGetLocalTimeMillis() + kSettleMilliseconds;
        ScheduleSettle();
    }
    PlaceWindowBeside(*this, window, side);
}

template <class W>
void TipScreen<W>::ScheduleSettle()
{
    const wxLongLong now = wxGetLocalTimeMillis();
    if (now > settleUntil)
        return;
    if (movingSince == 0)
        movingSince = now;
    // Frames that never stand still are read all the same, now and then.
    if (!quietTimer.IsRunning() || now - movingSince < kMaxWaitMilliseconds)
        quietTimer.StartOnce(kQuietMilliseconds);
}

template <class W>
void TipScreen<W>::SettleSideWindows()
{
    movingSince = 0;
    const FrameExtents frame(*this);
    if (!frame.IsKnown())
        return;
    for (auto& [window, placed] : sideWindows) {
        if (!window->IsShown())
            continue;
        const FrameExtents beside(*window);
        if (!beside.IsKnown())
            continue;
        const wxRect want = BesideRect(frame.Outer(), beside.Outer().GetSize(), placed.side);
        // Nothing changed since the last request: it is on its way.
        const bool asked = want == placed.want && beside.Outer() == placed.seen;
        if (want == beside.Outer() || asked || placed.corrections >= kMaxCorrections)
            continue;
        ++placed.corrections;
        placed.want = want;
        placed.seen = beside.Outer();
        // A manager may put a frame a border away from where it was asked
        // to: ask that much beside it. A larger gap is a frame read before
        // the manager placed it, and says nothing of the manager.
        const wxPoint drift = placed.requested - beside.Outer().GetTopLeft();
        const bool border = std::abs(drift.x) <= kMaxBorder && std::abs(drift.y) <= kMaxBorder;
        placed.requested = want.GetTopLeft() + (border ? drift : wxPoint(0, 0));
        FrameExtents::Request(*window, placed.requested,
                              beside.Client().GetSize() + want.GetSize() - beside.Outer().GetSize());
    }
}

template <class W>
const TipRegion* TipScreen<W>::HitRegion(wxPoint point) const
{
    for (const TipRegion& region : current.regions)
        if (region.Contains(point.x, point.y))
            return &region;
    return nullptr;
}

template <class W>
void TipScreen<W>::OnClick(wxMouseEvent& event)
{
    if (!PressBeganOn(*this))
        return;
    if (const TipRegion* hit = HitRegion(event.GetPosition()))
        ShowTip(this, hit->GetKey());
}

template <class W>
void TipScreen<W>::OnMotion(wxMouseEvent& event)
{
    if (const TipRegion* hit = HitRegion(event.GetPosition())) {
        this->SetCursor(sources.get_cursor("TIP"));
        if (GetOnMove())
            ShowTip(this, hit->GetKey());
        return;
    }
    if (GetOnMove())
        HideTip();
    this->SetCursor(sources.get_cursor("NORMAL"));
}

template <class W>
void TipScreen<W>::OnLeave(wxMouseEvent& event)
{
    // Not into one of its own widgets: they answer for themselves.
    if (GetOnMove() && !this->GetClientRect().Contains(event.GetPosition()))
        HideTip();
    event.Skip();
}

template <class W>
void TipScreen<W>::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    // The first paint of a page decodes its picture.
    if (picture.IsOk())
        dc.DrawBitmap(picture.GetBitmap(), 0, 0, true);
}

template <class W>
void TipScreen<W>::OnClose(wxCloseEvent& /*event*/)
{
    // A close request on any screen ends the program.
    sources.destroy_windows();
}

namespace {

// GTK keeps a top-level window's client area at least as large as it was last
// set, so a smaller outer size must be given as a client size as well.
void SetOuterRect(wxWindow* window, int x, int y, int width, int height)
{
    const wxSize decorations = window->GetSize() - window->GetClientSize();
    window->SetSize(x, y, width, height, wxSIZE_AUTO);
    if (window->IsTopLevel())
        window->SetClientSize(width - decorations.x, height - decorations.y);
}

}

wxRect BesideRect(const wxRect& frame, wxSize window, int side)
{
    switch (side) {
    case SIDE_LEFT:
        return wxRect(frame.x - window.x, frame.y, window.x, frame.height);
    case SIDE_RIGHT:
        return wxRect(frame.GetRight() + 1, frame.y, window.x, frame.height);
    case SIDE_ABOVE:
        return wxRect(frame.x, frame.y - window.y, frame.width, window.y);
    case SIDE_BELOW:
        return wxRect(frame.x, frame.GetBottom() + 1, frame.width, window.y);
    default:
        return wxRect();
    }
}

void PlaceWindowBeside(const wxWindow& frame, wxWindow* window, int side)
{
    if (!window)
        return;
    const wxRect rect = BesideRect(frame.GetRect(), window->GetSize(), side);
    if (!rect.IsEmpty())
        SetOuterRect(window, rect.x, rect.y, rect.width, rect.height);
}

template class TipScreen<wxFrame>;
template class TipScreen<wxDialog>;
