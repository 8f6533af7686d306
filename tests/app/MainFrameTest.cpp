#include "CatalogueTest.h"

#include "TipButton.h"
#include "TipDialog.h"
#include "VYXHelp_about.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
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
        ShowPage("main");
        ClickButton(ButtonOn("main", "Quit"));
        break;
    case Quit::MenuExit:
        main->ProcessCommand(MainTipFrame::ID_MENU_EXIT);
        break;
    case Quit::CloseMain:
        main->Close();
        break;
    case Quit::CloseInfoDialog:
        ShowPage("particular");
        infoDialog->Close();
        break;
    case Quit::CloseOrderDialog:
        ShowPage("action_pw_adjustment");
        orderDialog->Close();
        break;
    case Quit::CloseOptions:
        options->RunCommand("options\\show");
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

class AboutTest : public CatalogueTest
{
protected:
    // The toolkit may complete a show after it has reported the window shown;
    // a hide before that would be undone. Its page painted, the show is done.
    void ShowAboutAndWait()
    {
        wxWindow* page = about()->GetHtml();
        bool painted = false;
        auto probe = [&](wxPaintEvent& event) {
            painted = true;
            event.Skip();
        };
        page->Bind(wxEVT_PAINT, probe);
        main->ProcessCommand(MainTipFrame::ID_MENU_ABOUT);
        const bool shown = WaitFor([&] { return painted; });
        page->Unbind(wxEVT_PAINT, probe);
        ASSERT_TRUE(shown);
        PumpEvents();
    }

    VYXHelp_about* about() const { return main->GetAbout(); }
};

TEST_F(AboutTest, HidesAndComesBackWhereItWas)
{
    VYXHelp_about* about = main->GetAbout();
    ASSERT_FALSE(about->IsShown());

    ShowAboutAndWait();
    const wxPoint place = about->GetPosition();
    EXPECT_EQ(about->GetClientSize(), wxSize(400, 110));

    ClickButton(about->GetOkButton());
    ASSERT_TRUE(WaitFor([&] { return !about->IsShown(); }));

    ShowAboutAndWait();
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
