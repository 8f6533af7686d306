#pragma once

#include <wx/frame.h>

class wxButton;
class wxHtmlLinkEvent;
class wxHtmlWindow;

// The About window: the help's name, version and the maker's site, which a
// click opens in the user's browser. OK and close requests only hide it.
// Its page and button are made when it is first shown, not at start-up.
class VYXHelp_about : public wxFrame
{
public:
    explicit VYXHelp_about(wxWindow* parent);

    bool Show(bool show = true) override;

    // Made now if the window has not been shown yet.
    wxButton* GetOkButton();
    wxHtmlWindow* GetHtml();

private:
    void MakeContents();
    void OnOK(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnLink(wxHtmlLinkEvent& event);

    wxButton* ok = nullptr;
    wxHtmlWindow* html = nullptr;

    wxDECLARE_EVENT_TABLE();
};
