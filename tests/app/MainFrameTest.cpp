#include "CatalogueTest.h"

#include "TipButton.h"
#include "TipDialog.h"
#include "VYXHelp_about.h"

#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>


namespace {

enum class Quit { Decline, QuitButton, MenuExit, CloseMain, CloseInfoDialog, CloseOrderDialog, CloseOptions };

const struct QuitCase
{
    const char* name;
    Quit way;
} kQuitCases[] = {
    {"Decline", Quit::Decline},
    {"Quit", Quit::QuitButton},
    {"FileExit", Quit::MenuExit},
    {"CloseMainFrame", Quit::CloseMain},
    {"CloseInfoDialog", Quit::CloseInfoDialog},
    {"CloseOrderDialog", Quit::CloseOrderDialog},
    {"CloseOptions", Quit::CloseOptions},
};

}

class QuitTest : public CatalogueTest, public ::testing::WithParamInterface<QuitCase>
{
};

// Every way of quitting must take every window with it: a hidden one left
// over would keep the program running.
TEST_P(QuitTest, ClosesEveryWindow)
{
    switch (GetParam().way) {
    case Quit::Decline:
        ClickButton(ButtonOn("license", "Decline"));
        break;
    case Quit::QuitButton:
        main->DoAction("main");
        ClickButton(ButtonOn("main", "Quit"));
        break;
    case Quit::MenuExit:
        main->ProcessCommand(MainTipFrame::ID_MENU_EXIT);
        break;
    case Quit::CloseMain:
        main->Close();
        break;
    case Quit::CloseInfoDialog:
        main->DoAction("particular");
        infoDialog->Close();
        break;
    case Quit::CloseOrderDialog:
        main->DoAction("action_pw_adjustment");
        orderDialog->Close();
        break;
    case Quit::CloseOptions:
        options->DoAction("show");
        options->Close();
        break;
    }
    EXPECT_TRUE(WaitFor([] {
        PumpEvents();
        return wxTopLevelWindows.IsEmpty();
    }));
    EXPECT_EQ(sources.get_window("main"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::ValuesIn(kQuitCases),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

TEST_F(CatalogueTest, AboutWindowHidesAndComesBackWhereItWas)
{
    VYXHelp_about* about = main->GetAbout();
    ASSERT_FALSE(about->IsShown());

    main->ProcessCommand(MainTipFrame::ID_MENU_ABOUT);
    ASSERT_TRUE(WaitFor([&] { return about->IsShownOnScreen(); }));
    const wxPoint place = about->GetPosition();
    EXPECT_EQ(about->GetClientSize(), wxSize(400, 110));

    ClickButton(about->GetOkButton());
    ASSERT_TRUE(WaitFor([&] { return !about->IsShown(); }));

    main->ProcessCommand(MainTipFrame::ID_MENU_ABOUT);
    ASSERT_TRUE(WaitFor([&] { return about->IsShownOnScreen(); }));
    EXPECT_EQ(about->GetPosition(), place);

    // A close request only hides it; the main frame stays as it is.
    wxWeakRef<wxWindow> alive(about);
    about->Close();
    PumpEvents();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(about->IsShown());
    EXPECT_TRUE(main->IsShown());
    EXPECT_EQ(CurrentPage(), "license");
}
