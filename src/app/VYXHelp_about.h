#pragma once

#include <wx/frame.h>

class wxButton;
class wxHtmlLinkEvent;
class wxHtmlWindow;

// The About window: the help's name, version and the maker's site, which a
// click opens in the user's browser. OK and close requests only hide it.
class VYXHelp_about : public wxFrame
{
public:
    explicit VYXHelp_about(wxWindow* parent);

    wxButton* GetOkButton() const { return ok; }
    wxHtmlWindow* GetHtml() const { return html; }

private:
    void OnOK(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnLink(wxHtmlLinkEvent& event);

    wxButton* ok = nullptr;
    wxHtmlWindow* html = nullptr;

    wxDECLARE_EVENT_TABLE();
};
