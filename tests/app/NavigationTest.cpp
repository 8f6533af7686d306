/*
 * Clicks through the help's pages as a user would, and after each step checks which page is
 * current and which side dialogs and windows are shown. The paths go from the license page to
 * main, to the particular list, into an action by double-click and back again. They also go from
 * main to the sequence and back, and open and close the options window from each page that offers
 * it.
 */
#include "CatalogueTest.h"

#include "TipButton.h"
#include "TipDialog.h"
#include "TipListBox.h"

TEST_F(CatalogueTest, ParticularModeLeadsToAnActionAndBack)
{
    // Starts without ShowPage, from the page that is current after SetUp.
    ClickButton(ButtonOn("license", "Accept"));
    ASSERT_TRUE(WaitFor([&] { return CurrentPage() == "main"; }));
    ClickButton(ButtonOn("main", "Particular adjustment mode"));
    ASSERT_TRUE(WaitFor([&] { return CurrentPage() == "particular"; }));
    EXPECT_TRUE(WaitFor([&] { return infoDialog->IsShownOnScreen(); }));

    // The list reports pointer movement only now and then: wait for the pointer itself.
    MovePointer(actionList->ClientToScreen(RowPoint(1)));
    // Double-clicks where the pointer already stands, on row 1 of the list, which leads to the
    // action page checked next.
    DoubleClickHere();
    ASSERT_TRUE(WaitFor([&] { return CurrentPage() == "action_eeprom_datacopy"; }));
    EXPECT_TRUE(infoDialog->IsShown());
    EXPECT_TRUE(orderDialog->IsShown());

    ClickButton(ButtonOn("action_eeprom_datacopy", "Back"));
    ASSERT_TRUE(WaitFor([&] { return CurrentPage() == "particular"; }));
    EXPECT_TRUE(infoDialog->IsShown());
    // The order dialog leaves with the action page, while the info dialog stays with the list.
    EXPECT_FALSE(orderDialog->IsShown());

    ClickButton(ButtonOn("particular", "Previous"));
    EXPECT_TRUE(WaitFor([&] { return CurrentPage() == "main"; }));
    EXPECT_FALSE(infoDialog->IsShown());
}

TEST_F(CatalogueTest, SequentialModeLeadsToTheSequenceAndBack)
{
    ASSERT_TRUE(ShowPage("main"));
    ClickButton(ButtonOn("main", "Sequential adjustment mode"));
    ASSERT_TRUE(WaitFor([&] { return CurrentPage() == "sequence"; }));
    ClickButton(ButtonOn("sequence", "OK"));
    EXPECT_TRUE(WaitFor([&] { return CurrentPage() == "main"; }));
}

// The options window opens over whatever page offers it and leaves that page
// as it was; its single button keeps its own place and size.
TEST_F(CatalogueTest, OptionsOpenAndCloseWithoutChangingThePage)
{
    const struct
    {
        const char* page;
        const char* caption;
    } openers[] = {{"main", "Select"}, {"particular", "Settings"}, {"sequence", "Setting"}};

    // The options window's OK is the first widget of its current page; it is taken once and used
    // for all three openers.
    wxWindow* optionsOk = options->GetCurrent().widgets.at(0).window;
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.caption);
        ASSERT_TRUE(ShowPage(opener.page));
        ClickButton(ButtonOn(opener.page, opener.caption));
        ASSERT_TRUE(WaitFor([&] { return options->IsShownOnScreen(); }));
        EXPECT_EQ(CurrentPage(), opener.page);
        // Checked on each pass, since the button must keep one place and size whichever page
        // opened the window.
        EXPECT_EQ(optionsOk->GetPosition(), wxPoint(474, 240));
        EXPECT_EQ(optionsOk->GetSize(), wxSize(100, 30));

        ClickButton(optionsOk);
        EXPECT_TRUE(WaitFor([&] { return !options->IsShown(); }));
        EXPECT_EQ(CurrentPage(), opener.page);
    }
}
