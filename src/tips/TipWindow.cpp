#include "TipWindow.h"

#include "TipFonts.h"
#include "TipGlobals.h"
#include "ServerWindowFrames.h"
#include "TipWindowHints.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kPointerGap = 15;
constexpr int kWrapWidth = 400;
constexpr int kBorder = 5;
// The toolkit draws no border on a top-level window here: the window draws
// its own, in the text's colour, so that the pale tip stands out on any page.
const wxColour kOutlineColour(31, 43, 99);

wxWindowID TextId()
{
    static const wxWindowID id = wxNewId();
    return id;
}

// One axis of the placement: beside the pointer, or on its other side when
// the tip would cross the far edge and there is room (or more room) before it.
// Then back onto the display where the tip fits; a larger tip starts at 0.
int PlaceOnAxis(int pointer, int tipExtent, int displayExtent)
{
    int pos = pointer + kPointerGap;
    if (pos + tipExtent > displayExtent && (pos - tipExtent > 0 || displayExtent - pos < pos))
        pos = pointer - tipExtent - kPointerGap;
    return std::max(0, std::min(pos, displayExtent - tipExtent));
}

}

TipWindow::TipWindow(wxWindow* parent) : placeKeeper(*this, std::make_unique<ServerWindowFrames>())
{
    // Stays on top: a window manager would otherwise raise a clicked screen
    // over it, and every later tip would show behind that screen. No border
    // of the window manager's: the window draws its own outline.
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
           wxNO_BORDER | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxFULL_REPAINT_ON_RESIZE);
    MarkAsTip(*this);
    SetClientSize(1, 1);
    Move(0, 0);
    SetBackgroundColour(wxColour(240, 240, 250));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text = new wxStaticText(this, TextId(), wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            "TipTextID");
    text->SetForegroundColour(wxColour(31, 43, 99));
    text->SetBackgroundColour(wxColour(240, 240, 255));
    text->SetFont(MakeArialBold(10));
    // Centring beside wxEXPAND would change nothing; the toolkit rejects the pair.
    wxSizerItem* item = sizer->Add(text, 1, wxALL | wxEXPAND, kBorder);
    SetSizer(sizer);
    sizer->SetSizeHints(this);

    // Mapped at its text's size, not at the one measured while hidden.
    FitTipBeforeMapping(*this, [this] { FitToText(); });
    Bind(wxEVT_PAINT, &TipWindow::OnPaint, this);
    Bind(wxEVT_CLOSE_WINDOW, &TipWindow::OnClose, this);

    border = item->GetBorder();
}

TipWindow::~TipWindow()
{
    if (GetTipWindow() == this)
        SetTipWindow(nullptr);
}

wxPoint TipWindow::PlaceTip(wxPoint mouse, wxSize tip, wxSize display)
{
    return wxPoint(PlaceOnAxis(mouse.x, tip.x, display.x), PlaceOnAxis(mouse.y, tip.y, display.y));
}

void TipWindow::ShowTip(wxWindow* owner, const wxString& key)
{
    // In hover mode the same key comes on every movement: only move then.
    const bool changed = key != shownKey;
    if (changed) {
        const wxString tipText = sources.get_text(key);
        if (tipText.empty()) {
            Show(false);
            return;
        }
        shownKey = key;
        text->SetLabel(tipText);
        text->Wrap(kWrapWidth);
        FitToText();
    }

    // Placed before it is mapped, and again once it is: it is fitted to its
    // text as it is mapped (until the window is first shown the text
    // measures itself without its font). The outer size counts the border
    // that a window manager may draw around it.
    const auto place = [this] {
        placeKeeper.Place(PlaceTip(wxGetMousePosition(), GetSize(), wxGetDisplaySize()), GetClientSize());
    };
    // Its hints keep the focus on the screen the user works in.
    if (!IsShown()) {
        MakeTipTransientFor(*this, owner);
        place();
        Show(true);
        FitToText();
    }
    place();
}

void TipWindow::FitToText()
{
    // The text's own size, not the one the sizer stretched it to; and no
    // minimum left from an earlier, larger text or from the fit at construction.
    text->InvalidateBestSize();
    const wxSize textSize = text->GetBestSize();
    const wxSize outer(textSize.x + 2 * border, textSize.y + 2 * border);
    SetMinClientSize(outer);
    SetClientSize(outer);
}

void TipWindow::OnClose(wxCloseEvent& event)
{
    // A session tool's close request only hides it: the next tip needs it.
    if (event.CanVeto()) {
        event.Veto();
        Show(false);
        return;
    }
    event.Skip();
}

void TipWindow::OnPaint(wxPaintEvent& /*event*/)
{
    // Four filled bars, not a stroked rectangle: a one-pixel pen lands
    // between device pixels at a display scale of 2 and misses the far edges.
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kOutlineColour));
    const wxSize size = GetClientSize();
    dc.DrawRectangle(0, 0, size.x, 1);
    dc.DrawRectangle(0, size.y - 1, size.x, 1);
    dc.DrawRectangle(0, 0, 1, size.y);
    dc.DrawRectangle(size.x - 1, 0, 1, size.y);
}
