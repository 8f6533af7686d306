#pragma once

#include "TipFrame.h"

class HintPanel;
class VYXHelp_about;

// The main screen: icon, title, File and Help menus, the hint panel under the
// picture and the About window.
class MainTipFrame : public TipFrame
{
public:
    enum MenuId : int
    {
        ID_MENU_EXIT = 6000,
        ID_MENU_ABOUT = 6001,
    };

    MainTipFrame();

    void FitToPicture() override;

    HintPanel* GetHintPanel() const { return hintPanel; }
    VYXHelp_about* GetAbout() const { return about; }

private:
    void OnMenuExit(wxCommandEvent& event);
    void OnMenuAbout(wxCommandEvent& event);

    HintPanel* hintPanel = nullptr;
    VYXHelp_about* about = nullptr;

    wxDECLARE_EVENT_TABLE();
};
