#include "TipWindow.h"

#include "TipFonts.h"
#include "TipTargetBase.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

constexpr int kPointerGap = 15;
constexpr int kWrapWidth = 400;
constexpr int kBorder = 5;

wxWindowID TextId()
{
    static const wxWindowID id = wxNewId();
    return id;
}

// One axis of the placement: beside the pointer, or on its other side when
// the tip would cross the far edge and there is room (or more room) before it.
int PlaceOnAxis(int pointer, int tipExtent, int displayExtent)
{
    const int pos = pointer + kPointerGap;
    if (pos + tipExtent > displayExtent && (pos - tipExtent > 0 || displayExtent - pos < pos))
        return pointer - tipExtent - kPointerGap;
    return pos;
}

}

TipWindow::TipWindow(wxWindow* parent)
{
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
           wxSTATIC_BORDER | wxFRAME_NO_TASKBAR);
    SetClientSize(1, 1);
    Move(0, 0);
    SetBackgroundColour(wxColour(240, 240, 250));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_text = new wxStaticText(this, TextId(), wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              "TipTextID");
    m_text->SetForegroundColour(wxColour(31, 43, 99));
    m_text->SetBackgroundColour(wxColour(240, 240, 255));
    m_text->SetFont(MakeArialBold(10));
    // Centring beside wxEXPAND would change nothing; the toolkit rejects the pair.
    wxSizerItem* item = sizer->Add(m_text, 1, wxALL | wxEXPAND, kBorder);
    SetSizer(sizer);
    sizer->SetSizeHints(this);

    Bind(wxEVT_KILL_FOCUS, &TipWindow::OnKillFocus, this);
    Bind(wxEVT_LEFT_DOWN, &TipWindow::OnMouseDown, this);
    Bind(wxEVT_MIDDLE_DOWN, &TipWindow::OnMouseDown, this);
    Bind(wxEVT_RIGHT_DOWN, &TipWindow::OnMouseDown, this);
    m_text->Bind(wxEVT_RIGHT_DOWN, &TipWindow::OnMouseDown, this);
    m_text->Bind(wxEVT_LEFT_DOWN, &TipWindow::OnMouseDown, this);
    m_text->Bind(wxEVT_MIDDLE_DOWN, &TipWindow::OnMouseDown, this);

    m_border = item->GetBorder();
    m_key.clear();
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

void TipWindow::ShowTip(wxWindow* /*owner*/, const wxString& key)
{
    // In hover mode the same key comes on every movement: only move then.
    const bool changed = key != m_key;
    if (changed) {
        const wxString text = m_sources.get_text(key);
        if (text.empty()) {
            Show(false);
            return;
        }
        m_key = key;
        m_text->SetLabel(text);
        m_text->Wrap(kWrapWidth);
    }

    const wxSize textSize = m_text->GetSize();
    const wxSize outer(textSize.x + 2 * m_border, textSize.y + 2 * m_border);
    const wxPoint place = PlaceTip(wxGetMousePosition(), outer, wxGetDisplaySize());
    if (changed)
        SetClientSize(outer);
    // A window manager maps a hidden window again where it stood before and
    // drops a move made while it was hidden: move only once it is shown.
    if (!IsShown())
        Show(true);
    Move(place);
}

void TipWindow::OnMouseDown(wxMouseEvent& /*event*/)
{
    Show(false);
}

void TipWindow::OnKillFocus(wxFocusEvent& /*event*/)
{
    Show(false);
}
