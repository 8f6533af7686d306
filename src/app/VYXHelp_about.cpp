#include "VYXHelp_about.h"

#include "ClassicColours.h"
#include "TipFonts.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>

namespace {

// Drawn once, at program start.
const wxWindowID kHtmlId = wxNewId();
const wxWindowID kOkId = wxNewId();

const char kSiteAddress[] = "http://www.example.com";

wxString PageText()
{
    const wxString site = kSiteAddress;
    return wxString::FromUTF8("<HTML>\n<BODY>\n<b>Интерактивная справка для Varnel Adjustment Program</b><br>\nВерсия <b>0.9b</b><br>\nПосетите наш сайт ") + "<b><a href=\"" + site + "\">" + site + "</a></b>" +
           wxString::FromUTF8("\n</BODY>\n</HTML>");
}

}

// Handlers are bound at construction; the table stays empty.
wxBEGIN_EVENT_TABLE(VYXHelp_about, wxFrame)
wxEND_EVENT_TABLE()

VYXHelp_about::VYXHelp_about(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU)
{
    SetClientSize(400, 110);
    SetBackgroundColour(GetClassicSysColour(COLOUR_INACTIVE_CAPTION_TEXT));

    html = new wxHtmlWindow(this, kHtmlId, wxPoint(0, 0), wxSize(400, 80), wxHW_SCROLLBAR_AUTO, "ID_HTML_WINDOW");
    html->SetPage(wxGetTranslation(PageText()));
    html->SetBackgroundColour(GetClassicSysColour(COLOUR_INACTIVE_CAPTION_TEXT));
    html->SetFont(MakeArialBold(10));

    ok = new wxButton(this, kOkId, wxGetTranslation("OK"), wxPoint(312, 80), wxDefaultSize, 0, wxDefaultValidator,
                      "BTN_OK_ID");
    ok->SetFont(MakeArialBold(10));

    Bind(wxEVT_BUTTON, &VYXHelp_about::OnOK, this, kOkId);
    Bind(wxEVT_CLOSE_WINDOW, &VYXHelp_about::OnClose, this);
}

void VYXHelp_about::OnOK(wxCommandEvent&)
{
    Show(false);
}

// Only ever hidden: it lives as long as the main frame.
void VYXHelp_about::OnClose(wxCloseEvent&)
{
    Show(false);
}
