#include "TipScreen.h"

#include "TipGlobals.h"

#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <algorithm>
#include <type_traits>

wxBEGIN_EVENT_TABLE_TEMPLATE1(TipScreen, W, W)
    EVT_RIGHT_UP(TipScreen<W>::OnClick)
    EVT_LEFT_UP(TipScreen<W>::OnClick)
    EVT_MOTION(TipScreen<W>::OnMotion)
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

// What a window manager adds around a top-level window; nothing until it has
// framed the window.
wxSize Decorations(const wxWindow& window)
{
    return window.GetSize() - window.GetClientSize();
}

}

template <class W>
void TipScreen<W>::PlaceSideWindow(wxWindow* window, int side)
{
    if (window && window->IsTopLevel() && side >= SIDE_LEFT && side <= SIDE_BELOW) {
        const bool first = sideWindows.count(window) == 0;
        sideWindows[window] = SidePlacement{side, Decorations(*window)};
        if (first)
            window->Bind(wxEVT_SIZE, &TipScreen::OnSideWindowSize, this);
    }
    PlaceWindowBeside(*this, window, side);
}

template <class W>
void TipScreen<W>::OnSideWindowSize(wxSizeEvent& event)
{
    event.Skip();
    auto* window = static_cast<wxWindow*>(event.GetEventObject());
    const auto placed = sideWindows.find(window);
    if (placed == sideWindows.end() || Decorations(*window) == placed->second.decorations)
        return;
    // Not from within the toolkit's own handling of the new frame, which
    // would undo the size given here.
    const int side = placed->second.side;
    placed->second.decorations = Decorations(*window);
    wxWeakRef<wxWindow> alive(window);
    this->CallAfter([this, alive, side] {
        if (alive)
            PlaceSideWindow(alive, side);
    });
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

void PlaceWindowBeside(const wxWindow& frame, wxWindow* window, int side)
{
    if (!window)
        return;
    const wxPoint f = frame.GetPosition();
    const wxSize fs = frame.GetSize();
    const wxSize ws = window->GetSize();
    switch (side) {
    case SIDE_LEFT:
        SetOuterRect(window, f.x - ws.x, f.y, ws.x, fs.y);
        break;
    case SIDE_RIGHT:
        SetOuterRect(window, f.x + fs.x, f.y, ws.x, fs.y);
        break;
    case SIDE_ABOVE:
        SetOuterRect(window, f.x, f.y - ws.y, fs.x, ws.y);
        break;
    case SIDE_BELOW:
        SetOuterRect(window, f.x, f.y + fs.y, fs.x, ws.y);
        break;
    default:
        break;
    }
}

template class TipScreen<wxFrame>;
template class TipScreen<wxDialog>;
