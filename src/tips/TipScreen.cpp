#include "TipScreen.h"

#include "TipGlobals.h"

#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <algorithm>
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
        PlaceSideWindow(placement.window, placement.side);
        placement.window->Show(true);
    }
    return true;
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

template class TipScreen<wxFrame>;
template class TipScreen<wxDialog>;
