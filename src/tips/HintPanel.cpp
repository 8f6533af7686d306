#include "HintPanel.h"

#include "CheckBoxWrap.h"
#include "ClassicColours.h"
#include "LabelWrap.h"
#include "TipFonts.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The label's size as designed, at any text size its least.
const wxSize kLabelSize(300, 60);

// The check box's distance from the panel's left edge.
constexpr int kCheckBoxIndent = 10;

wxWindowID LabelId()
{
    static const wxWindowID id = wxNewId();
    return id;
}

wxWindowID CheckBoxId()
{
    static const wxWindowID id = wxNewId();
    return id;
}

}

HintPanel::HintPanel(wxWindow* parent)
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxSize(220, 164), wxRAISED_BORDER | wxTAB_TRAVERSAL);
    const wxColour background = GetClassicSysColour(COLOUR_INACTIVE_CAPTION_TEXT);
    const wxColour text = GetClassicSysColour(COLOUR_HOT_LIGHT);
    SetBackgroundColour(background);
    SetFont(MakeArialBold(10));

    auto* rows = new wxBoxSizer(wxVERTICAL);
    auto* labelRow = new wxBoxSizer(wxHORIZONTAL);

    // Keeps its size whatever the hint; the toolkit wraps the text at the
    // label's width and cuts off what does not fit.
    label = new wxStaticText(this, LabelId(), wxEmptyString, wxDefaultPosition, kLabelSize,
                             wxRAISED_BORDER | wxST_NO_AUTORESIZE, "HINT_LABEL_ID");
    label->SetForegroundColour(text);
    label->SetBackgroundColour(background);
    label->SetFont(MakeArialBold(10));

    // Only the flags that take effect: the toolkit rejects alignment beside
    // wxEXPAND or along the sizer's own direction.
    labelRow->Add(label, 1, wxALL | wxEXPAND, 0);
    rows->Add(labelRow, 3, wxEXPAND, 0);

    auto* checkRow = new wxBoxSizer(wxHORIZONTAL);
    onMove = new wxCheckBox(this, CheckBoxId(),
                            wxGetTranslation(wxString::FromUTF8("Показывать справку при наведении")),
                            wxDefaultPosition, wxDefaultSize, wxRAISED_BORDER, wxDefaultValidator,
                            "ID_ON_MOVE");
    onMove->SetForegroundColour(text);
    onMove->SetBackgroundColour(background);
    checkRow->Add(onMove, 1, wxLEFT | wxALIGN_CENTER_VERTICAL, kCheckBoxIndent);
    rows->Add(checkRow, 1, wxEXPAND, 0);

    SetSizer(rows);
    rows->SetSizeHints(this);

    Bind(wxEVT_CHECKBOX, &HintPanel::OnMoveCheck, this, CheckBoxId());

    onMove->SetValue(hover_setting::on());
}

wxSize HintPanel::ShowHint(const wxString& hint, int width)
{
    label->SetLabel(hint);
    // The check box spans its row and wraps its caption there, so the panel
    // keeps the picture's width and grows downwards. Measured anew for each
    // page: the desktop's text size may have changed since, and no event tells.
    const int border = (GetSize() - GetClientSize()).x;
    const int boxWidth = width - border - kCheckBoxIndent;
    onMove->SetMinSize(wxSize(boxWidth, WrapCheckBoxCaption(*onMove, boxWidth)));
    const int panelWidth = std::max(width, GetSizer()->CalcMin().x + border);
    // The label spans the panel's client area; its own border is no text.
    const wxSize labelBorder = label->GetSize() - label->GetClientSize();
    const int textWidth = panelWidth - border - labelBorder.x;
    const int lines = std::min(WrappedLabelHeight(*label, textWidth), kMaxHintLines * label->GetCharHeight());
    label->SetMinSize(wxSize(kLabelSize.x, std::max(kLabelSize.y, lines + labelBorder.y)));
    InvalidateBestSize();
    return wxSize(panelWidth, GetBestSize().y);
}

void HintPanel::SetOnMoveBox(bool on)
{
    if (onMove)
        onMove->SetValue(on);
}

void HintPanel::OnMoveCheck(wxCommandEvent& /*event*/)
{
    // The choice holds for this run also when the store refuses it (it says
    // why on stderr): box and behaviour never disagree.
    hover_setting::choose(onMove->IsChecked());
}
