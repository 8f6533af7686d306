/*
 * Creates the main frame, the options frame and the two side dialogs first, because the pages
 * refer to them. It then adds pages in a fixed order. The particular page must exist before the
 * action rows go into its list. The action template is completed before BuildActionPages copies
 * it. Each window is sent to its start page before the windows are registered by name and the main
 * frame is shown.
 */
#include "ScreenCatalogue.h"

#include "ActionPages.h"
#include "MainTipFrame.h"
#include "PageBuilder.h"
#include "TipButton.h"
#include "TipDialog.h"
#include "TipFonts.h"
#include "TipGlobals.h"
#include "TipListBox.h"
#include "TipWindow.h"
#include "sources_manager.h"

#include <wx/listbox.h>

namespace {

// The list page has no font of its own: its buttons keep the frame's Arial
// 10 bold and the list its Arial 12 bold, whatever page was shown before.
TipListBox* AddParticularPage(MainTipFrame* main, TipDialog* infoDialog, const wxFont& arial10,
                              const wxFont& arial12, const wxString& hint)
{
    const PagePlaces& places = kParticularPage;
    // wxNullFont leaves this page without a font.
    FrameSet page(places.picture, places.page, wxNullFont, hint);
    main->SetFont(arial10);

    // kParticularPage always sets actionList, which is what makes this dereference hold.
    const PlaceRect& r = *places.actionList;
    // wxLB_ALWAYS_SB keeps the vertical scroll bar even when all rows fit.
    auto* list = new TipListBox(main, wxPoint(r.x, r.y), wxSize(r.width, r.height), wxLB_SINGLE | wxLB_ALWAYS_SB);
    list->SetFont(arial12);
    page.AddWidget(list, SIDE_NONE);

    // OK, the first button, runs the selected row instead of its own command.
    AddButtons(page, main, places.buttons).front()->Bind(wxEVT_BUTTON, &TipListBox::OnRunButton, list);

    // Only the right-hand dialog goes with the list page; the left one appears with the action
    // pages.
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

    // The license page's hint is the default hint followed by the license's own text.
    const wxString licenseHint = sources.get_text("ID_DEFAULT_HINT") + sources.get_text("ID_LICENSE_HINT");
    main->AddSet(BuildPage(kLicensePage, arial10, licenseHint, main));
    main->AddSet(BuildPage(kMainPage, arial12, sources.get_text("ID_DEFAULT_HINT"), main));
    TipListBox* actionList =
        AddParticularPage(main, infoDialog, arial10, arial12, sources.get_text("ID_DEFAULT_HINT"));

    infoDialog->AddSet(BuildPage(kInfoRightPage, arial10, wxString(), infoDialog));
    orderDialog->AddSet(BuildPage(kInfoLeftPage, arial10, wxString(), orderDialog));

    // This page is never added to a frame; it is only the base that each action page inherits. Its
    // buttons are still created on the main frame.
    FrameSet actionTemplate = BuildPage(kActionTemplate, arial10, sources.get_text("ID_DEFAULT_HINT"), main);
    actionTemplate.AddWidget(infoDialog, SIDE_RIGHT);
    actionTemplate.AddWidget(orderDialog, SIDE_LEFT);

    BuildActionPages({main, infoDialog, orderDialog, actionList, actionTemplate, arial10});

    options->AddSet(BuildPage(kOptionsPage, arial10, wxString(), options));
    main->AddSet(BuildPage(kSequencePage, arial10, wxString(), main));

    // The main frame opens on the license page; each other window opens on its only page.
    main->DoAction("license");
    options->DoAction("options");
    infoDialog->DoAction("info_right");
    orderDialog->DoAction("info_left");

    sources.register_window("main", main);
    sources.register_window("options", options);
    // This expects the tip window to have been set before this function runs.
    sources.register_window("tip", GetTipWindow());

    main->Centre(wxBOTH);
    main->Show(true);
}
