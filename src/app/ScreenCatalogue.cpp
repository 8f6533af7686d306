#include "ScreenCatalogue.h"

#include "ActionPages.h"
#include "MainTipFrame.h"
#include "PageTable.h"
#include "TipButton.h"
#include "TipDialog.h"
#include "TipFonts.h"
#include "TipListBox.h"
#include "TipWindow.h"
#include "sources_manager.h"

#include <wx/listbox.h>

namespace {

// Positions and sizes are client pixels of the parent, whose client area
// starts at the picture's top-left corner; hot areas are picture pixels.

const ButtonRow kLicenseButtons[] = {
    // caption    x    y    w   h   tip key              command
    {"Accept",  344, 430, 87, 26, "ID_LICENSE_ACCEPT", "main\\main"},
    {"Decline", 447, 430, 87, 26, "ID_LICENSE_CANCEL", "main\\exit"},
};
const RegionRow kLicenseRegions[] = {
    // from the corners (16, 162) and (530, 407)
    {16, 162, 530 - 16, 407 - 162, "ID_LICENSE_LICENSE"},
};

const ButtonRow kMainButtons[] = {
    // caption                        x    y    w    h   tip key          command
    {"Select",                      450, 105, 100, 30, "ID_MAIN_SELECT", "options\\show"},
    {"Sequential adjustment mode",   25, 330, 245, 36, "ID_MAIN_SMODE",  "main\\sequence"},
    {"Particular adjustment mode",  310, 330, 245, 36, "ID_MAIN_PMODE",  "main\\particular"},
    {"Quit",                        240, 403, 100, 30, "ID_MAIN_QUIT",   "main\\exit"},
};

// Its click runs the selected row of the action list instead of its own command.
const ButtonRow kParticularOk =
    {"OK",       190, 485, 90, 30, "ID_PARTICULAR_OK",       ""};
const ButtonRow kParticularButtons[] = {
    {"Previous", 395, 485, 87, 30, "ID_PARTICULAR_PREV",     "main\\main"},
    {"Settings", 290, 485, 90, 30, "ID_PARTICULAR_SETTINGS", "options\\show"},
};

// The side dialogs show one tip over their whole picture.
const RegionRow kInfoRightRegions[] = {
    {0, 0, 1000, 1000, "ID_INFO_RIGHT_MAIN"},
};
const RegionRow kInfoLeftRegions[] = {
    {0, 0, 1000, 1000, "ID_INFO_LEFT_MAIN"},
};

// Every action page inherits these buttons, one window each.
const ButtonRow kActionButtons[] = {
    // caption      x    y    w   h   tip key                 command
    {"GetStatus",  10, 490, 75, 23, "ID_ACTION_GET_STATUS", ""},
    {"Cleaning",   86, 490, 75, 23, "ID_ACTION_CLEANING",   ""},
    {"Back",      215, 490, 75, 23, "ID_ACTION_BACK",       "main\\particular"},
    {"Finish",    289, 490, 75, 23, "ID_ACTION_FINISH",     "main\\particular"},
    {"Cancel",    375, 490, 75, 23, "ID_ACTION_CANCEL",     "main\\particular"},
};

const ButtonRow kOptionsButtons[] = {
    {"OK", 474, 240, 100, 30, "ID_OPTIONS_OK", "options\\hide"},
};
const RegionRow kOptionsRegions[] = {
    {52,  76, 474, 49, "ID_OPTIONS_MDL"},
    {52, 125, 474, 49, "ID_OPTIONS_DST"},
    {52, 174, 474, 49, "ID_OPTIONS_PRT"},
};

const ButtonRow kSequenceButtons[] = {
    // caption     x    y   w   h   tip key               command
    {"OK",       608,  6, 90, 26, "ID_SEQUENCE_OK",     "main\\main"},
    {"Setting",  704,  6, 90, 26, "ID_SEQUENCE_SETING", "options\\show"},
    {"Clear",    608, 47, 90, 26, "ID_SEQUENCE_CLEAR",  ""},
    {"Previous", 704, 47, 90, 26, "ID_SEQUENCE_PREV",   "main\\main"},
};
const RegionRow kSequenceRegions[] = {
    // from the corners (9, 82) and (792, 375)
    {9, 82, 792 - 9, 375 - 82, "ID_SEQUENCE_MAIN"},
};

// The list page has no font of its own: its buttons keep the frame's Arial
// 10 bold and the list its Arial 12 bold, whatever page was shown before.
TipListBox* AddParticularPage(MainTipFrame* main, TipDialog* infoDialog, const wxFont& arial10,
                              const wxFont& arial12, const wxString& hint)
{
    FrameSet page("list", "particular", wxNullFont, hint);
    main->SetFont(arial10);

    auto* list = new TipListBox(main, wxPoint(10, 90), wxSize(474, 378), wxLB_SINGLE | wxLB_ALWAYS_SB);
    list->SetFont(arial12);
    page.AddWidget(list, SIDE_NONE);

    TipButton* ok = MakeButton(main, kParticularOk);
    ok->Bind(wxEVT_BUTTON, &TipListBox::OnRunButton, list);
    page.AddWidget(ok, SIDE_NONE);
    AddButtons(page, main, kParticularButtons);

    page.AddWidget(infoDialog, SIDE_RIGHT);
    main->AddSet(page);
    return list;
}

}

void BuildScreens()
{
    sources_manager sources;
    const wxFont arial10 = MakeArialBold(10);
    const wxFont arial12 = MakeArialBold(12);

    auto* main = new MainTipFrame();
    auto* options = new TipFrame(main, wxCAPTION | wxFRAME_NO_TASKBAR);
    options->SetTitle("Adjustment program");
    auto* infoDialog = new TipDialog(main, wxCAPTION);
    infoDialog->SetTitle("Adjust info");
    auto* orderDialog = new TipDialog(main, wxCAPTION);
    orderDialog->SetTitle("Adjustment order");

    const wxString licenseHint = sources.get_text("ID_DEFAULT_HINT") + sources.get_text("ID_LICENSE_HINT");
    main->AddSet(BuildPage("license", arial10, licenseHint, main, kLicenseButtons, kLicenseRegions));
    main->AddSet(BuildPage("main", arial12, sources.get_text("ID_DEFAULT_HINT"), main, kMainButtons));
    TipListBox* actionList =
        AddParticularPage(main, infoDialog, arial10, arial12, sources.get_text("ID_DEFAULT_HINT"));

    infoDialog->AddSet(BuildPage("info_right", arial10, wxString(), infoDialog, {}, kInfoRightRegions));
    orderDialog->AddSet(BuildPage("info_left", arial10, wxString(), orderDialog, {}, kInfoLeftRegions));

    FrameSet actionTemplate("default", "action", arial10, sources.get_text("ID_DEFAULT_HINT"));
    AddButtons(actionTemplate, main, kActionButtons);
    actionTemplate.AddWidget(infoDialog, SIDE_RIGHT);
    actionTemplate.AddWidget(orderDialog, SIDE_LEFT);

    BuildActionPages({main, infoDialog, orderDialog, actionList, actionTemplate, arial10});

    options->AddSet(BuildPage("options", arial10, wxString(), options, kOptionsButtons, kOptionsRegions));
    main->AddSet(BuildPage("sequence", arial10, wxString(), main, kSequenceButtons, kSequenceRegions));

    main->DoAction("license");
    options->DoAction("options");
    infoDialog->DoAction("info_right");
    orderDialog->DoAction("info_left");

    sources.register_window("main", main);
    sources.register_window("options", options);
    sources.register_window("tip", GetTipWindow());

    main->Centre(wxBOTH);
    main->Show(true);
}
