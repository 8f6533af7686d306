#include "MainTipFrame.h"

#include "HintPanel.h"
#include "VYXHelp_about.h"

#include <wx/icon.h>
#include <wx/menu.h>

#include "aaaa.xpm"

wxBEGIN_EVENT_TABLE(MainTipFrame, TipFrame)
    EVT_MENU(MainTipFrame::ID_MENU_EXIT, MainTipFrame::OnMenuExit)
    EVT_MENU(MainTipFrame::ID_MENU_ABOUT, MainTipFrame::OnMenuAbout)
wxEND_EVENT_TABLE()

// Minimise and close, but neither resize nor maximise: the frame always has
// its picture's size.
MainTipFrame::MainTipFrame()
    : TipFrame(nullptr, wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX)
{
    SetIcon(wxICON(aaaa));
    SetTitle(wxString::FromUTF8("Справка по Varnel adjustment program"));
    hintPanel = new HintPanel(this);
    about = new VYXHelp_about(this);

    auto* menuBar = new wxMenuBar;
    auto* fileMenu = new wxMenu;
    fileMenu->Append(ID_MENU_EXIT, wxString::FromUTF8("Выйти"), wxString::FromUTF8("Выйти из программы"), wxITEM_NORMAL);
    menuBar->Append(fileMenu, wxString::FromUTF8("Файл"));
    auto* helpMenu = new wxMenu;
    helpMenu->Append(ID_MENU_ABOUT, wxString::FromUTF8("О программе"), wxString::FromUTF8("О программе"), wxITEM_NORMAL);
    menuBar->Append(helpMenu, wxString::FromUTF8("Справка"));
    SetMenuBar(menuBar);
}

// The hint panel lies under the picture, as wide as it, and as high as the
// page's hint and the check box's caption need.
void MainTipFrame::FitToPicture()
{
    const wxSize pictureSize = picture.GetSize();
    const wxSize panel = hintPanel->ShowHint(current.hint, pictureSize.GetWidth());
    hintPanel->SetSize(0, pictureSize.GetHeight(), panel.GetWidth(), panel.GetHeight());
    FitClientArea(wxSize(panel.GetWidth(), pictureSize.GetHeight() + panel.GetHeight()));
}

void MainTipFrame::OnMenuExit(wxCommandEvent&)
{
    sources.destroy_windows();
}

void MainTipFrame::OnMenuAbout(wxCommandEvent&)
{
    about->Show(true);
}
