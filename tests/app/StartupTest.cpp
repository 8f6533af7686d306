/*
 * Checks the state just after the fixture starts, the switch made by accepting the licence, and
 * when pictures get decoded. At start only the main window is shown, on the licence page, with the
 * picture above a hint panel of the same width and the frame centred on its display. Accepting
 * moves to "main" with its four buttons and the default hint. Pictures are decoded only when their
 * page first appears, and decoded pictures stay decoded.
 */
#include "CatalogueTest.h"

#include "HintPanel.h"
#include "TipButton.h"
#include "TipDialog.h"
#include "TipListBox.h"
#include "TipWindow.h"

#include <wx/display.h>
#include <wx/stattext.h>

#include <cstdlib>

TEST_F(CatalogueTest, StartsWithTheLicencePageAloneOnScreen)
{
    EXPECT_EQ(ShownTopLevelWindows(), std::vector<wxWindow*>{main});
    EXPECT_EQ(CurrentPage(), "license");
    EXPECT_EQ(ShownButtons(main), (std::vector<wxString>{"Accept", "Decline"}));
    EXPECT_FALSE(actionList->IsShown());
    EXPECT_EQ(sources.get_window("tip"), tip);

    // The picture fills the client area above the hint panel, which is as wide.
    const wxSize picture(551, 471);
    // The expected picture size also fixes the panel's position and width below.
    EXPECT_EQ(main->GetPicture().GetSize(), picture);
    HintPanel* panel = main->GetHintPanel();
    EXPECT_EQ(panel->GetPosition(), wxPoint(0, picture.y));
    EXPECT_EQ(panel->GetSize().x, picture.x);
    EXPECT_GT(panel->GetSize().y, 0);
    // The client area holds exactly the picture plus the panel's height, with no margin.
    EXPECT_EQ(main->GetClientSize(), wxSize(picture.x, picture.y + panel->GetSize().y));

    const wxRect display = wxDisplay(main).GetGeometry();
    const wxRect frame = main->GetScreenRect();
    // Halving an odd width or height truncates, so the centres may differ by one pixel; a display
    // 1920 wide has its centre at 960, and a frame 553 wide at x 684 has 684 + 276 = 960.
    EXPECT_LE(std::abs((frame.x + frame.width / 2) - (display.x + display.width / 2)), 1);
    EXPECT_LE(std::abs((frame.y + frame.height / 2) - (display.y + display.height / 2)), 1);
}

TEST_F(CatalogueTest, AcceptingTheLicenceShowsTheStartWindow)
{
    ClickButton(ButtonOn("license", "Accept"));
    ASSERT_TRUE(WaitFor([&] { return CurrentPage() == "main"; }));
    EXPECT_EQ(ShownButtons(main),
              (std::vector<wxString>{"Select", "Sequential adjustment mode", "Particular adjustment mode", "Quit"}));
    EXPECT_EQ(ShownTopLevelWindows(), std::vector<wxWindow*>{main});
    EXPECT_EQ(main->GetHintPanel()->GetHintLabel()->GetLabel(), kLangIniDefaultHint);
}

// Start-up decodes only what is drawn; pages keep what they decoded.
TEST_F(CatalogueTest, PicturesAreDecodedWhenTheirPageIsFirstOnScreen)
{
    // Collects the names of every frame set, across the four screens, whose picture is decoded.
    const auto decoded = [&] {
        std::vector<wxString> names;
        const auto add = [&](const auto* screen) {
            for (const FrameSet& page : screen->GetSets())
                if (page.picture.IsDecoded())
                    names.push_back(page.name);
        };
        add(main);
        add(options);
        add(infoDialog);
        add(orderDialog);
        return names;
    };
    // Decoding finishes later than start-up, so the test waits for it.
    ASSERT_TRUE(WaitFor([&] { return main->GetPicture().IsDecoded(); }));
    // Only the licence picture, the one drawn, may be decoded after start-up.
    EXPECT_EQ(decoded(), std::vector<wxString>{"license"});

    ASSERT_TRUE(ShowPage("particular"));
    ASSERT_TRUE(WaitFor([&] { return infoDialog->GetPicture().IsDecoded(); }));
    // Showing "particular" decodes its own picture and infoDialog's "info_right", while "license"
    // stays decoded.
    EXPECT_EQ(decoded(), (std::vector<wxString>{"license", "particular", "info_right"}));
}
