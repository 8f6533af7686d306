#include "VYXHelp_about.h"

#include "ClassicColours.h"
#include "TipFonts.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Drawn once, at program start.
const wxWindowID kHtmlId = wxNewId();
const wxWindowID kOkId = wxNewId();

const char kSiteAddress[] = "http://www.example.com";

const wxSize kClientSize(400, 110);
const int kPagePointSize = 10;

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
    SetBackgroundColour(GetClassicSysColour(COLOUR_INACTIVE_CAPTION_TEXT));
    SetClientSize(kClientSize);

    Bind(wxEVT_BUTTON, &VYXHelp_about::OnOK, this, kOkId);
    Bind(wxEVT_CLOSE_WINDOW, &VYXHelp_about::OnClose, this);
    Bind(wxEVT_HTML_LINK_CLICKED, &VYXHelp_about::OnLink, this, kHtmlId);
}

bool VYXHelp_about::Show(bool show)
{
    if (show)
        MakeContents();
    return wxFrame::Show(show);
}

wxButton* VYXHelp_about::GetOkButton()
{
    MakeContents();
    return ok;
}

wxHtmlWindow* VYXHelp_about::GetHtml()
{
    MakeContents();
    return html;
}

// Laying out the page at start-up, for a window that most runs never show,
// took a fifth of what the help's start-up costs beyond a bare frame. Both
// children come together, in this order: a frame stretches a sole child over
// its client area, and gives its focus to the first child that takes it.
void VYXHelp_about::MakeContents()
{
    if (html)
        return;
    html = new wxHtmlWindow(this, kHtmlId, wxPoint(0, 0), wxSize(400, 80), wxHW_SCROLLBAR_AUTO, "ID_HTML_WINDOW");
    // The view lays its page out in fonts of its own and ignores SetFont; set
    // before the page, so the page is laid out in them.
    html->SetStandardFonts(kPagePointSize, MakeArialBold(kPagePointSize).GetFaceName());
    html->SetPage(wxGetTranslation(PageText()));
    html->SetBackgroundColour(GetClassicSysColour(COLOUR_INACTIVE_CAPTION_TEXT));

    ok = new wxButton(this, kOkId, wxGetTranslation("OK"), wxPoint(312, 80), wxDefaultSize, 0, wxDefaultValidator,
                      "BTN_OK_ID");
    ok->SetFont(MakeArialBold(kPagePointSize));

    // The toolkit's buttons may be taller than the room under the page: grow
    // the window by what the button needs, never shrink it.
    SetClientSize(kClientSize.x, std::max(kClientSize.y, ok->GetRect().GetBottom() + 1));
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

// The view can open only local pages: the site goes to the user's browser.
// Without one the toolkit's complaint goes to stderr, not into a message box.
void VYXHelp_about::OnLink(wxHtmlLinkEvent& event)
{
    wxLogStderr toStderr;
    wxLog* previous = wxLog::SetActiveTarget(&toStderr);
    wxLaunchDefaultBrowser(event.GetLinkInfo().GetHref());
    wxLog::SetActiveTarget(previous);
}
