/*
 * Drives the catalogue fixture through pages in turn and checks what each one shows: the buttons,
 * the list and the side dialogs that are visible, the picture size compared with its PNG file,
 * where the side dialogs sit next to the main frame, and the hint text. The order of kPages
 * matters because each page follows one that showed other widgets, so anything a page leaves
 * behind would be caught. Two further tests cover the head-cleaning page's own Cancel button and
 * the list page's fonts after pages that set fonts of their own.
 */
#include "CatalogueTest.h"

#include "HintPanel.h"
#include "TipButton.h"
#include "TipDialog.h"
#include "TipFonts.h"
#include "TipListBox.h"

#include <wx/image.h>
#include <wx/stattext.h>

namespace {

// Expected hint label: None means an empty label, Default the lang.ini default hint, License that
// hint followed by the licence hint text.
enum class Hint { None, Default, License };

// One row per page to show, with what must be visible once it is on screen.
struct PageCase
{
    const char* page;
    // Captions in the order ShownButtons reports them for the main window.
    std::vector<wxString> buttons;
    bool list;
    // Whether infoDialog is shown, placed just right of the main frame.
    bool infoRight;
    // Whether orderDialog is shown, placed just left of the main frame.
    bool orderLeft;
    Hint hint;
};

// In this order each page follows one that showed other widgets.
const PageCase kPages[] = {
    {"main", {"Select", "Sequential adjustment mode", "Particular adjustment mode", "Quit"}, false, false, false, Hint::Default},
    {"particular", {"OK", "Previous", "Settings"}, true, true, false, Hint::Default},
    {"action_eeprom_datacopy", {"GetStatus", "Cleaning", "Back", "Finish", "Cancel"}, false, true, true, Hint::Default},
    {"particular", {"OK", "Previous", "Settings"}, true, true, false, Hint::Default},
    {"action_head_cleaning", {"Cancel"}, false, true, true, Hint::Default},
    {"sequence", {"OK", "Setting", "Clear", "Previous"}, false, false, false, Hint::None},
    {"action_paper_feed_test", {"GetStatus", "Cleaning", "Back", "Finish", "Cancel"}, false, true, true, Hint::Default},
    {"license", {"Accept", "Decline"}, false, false, false, Hint::License},
};

// Face, point size and a bold flag joined into one string, so a mismatch prints readably; any
// weight other than bold reads "not bold".
wxString FontText(const wxFont& font)
{
    return wxString::Format("%s %d %s", font.GetFaceName(), font.GetPointSize(),
                            font.GetWeight() == wxFONTWEIGHT_BOLD ? "bold" : "not bold");
}

// Reads the PNG from the resources folder, so the expected size comes from the file and not from
// fixed numbers.
wxSize PictureFileSize(const wxString& name)
{
    return wxImage(wxString(VYX_RESOURCES_DIR) + "/" + name + ".png", wxBITMAP_TYPE_PNG).GetSize();
}

}

TEST_F(CatalogueTest, EachPageShowsItsOwnWidgetsPictureAndHint)
{
    const wxString defaultHint = kLangIniDefaultHint;
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(ShowPage(c.page));
        // Lets pending show and layout events run before the widgets are queried.
        PumpEvents();

        EXPECT_EQ(ShownButtons(main), c.buttons);
        EXPECT_EQ(actionList->IsShown(), c.list);
        EXPECT_EQ(infoDialog->IsShown(), c.infoRight);
        EXPECT_EQ(orderDialog->IsShown(), c.orderLeft);
        EXPECT_FALSE(options->IsShown());
        // The "particular" page draws the "list" picture; every other page draws the file named
        // after it.
        const wxString picture = c.page == wxString("particular") ? "list" : c.page;
        EXPECT_EQ(main->GetPicture().GetSize(), PictureFileSize(picture));

        const wxRect frame = main->GetRect();
        if (c.infoRight) {
            // GetTopRight gives x + width - 1, so adding 1 puts the dialog flush against the
            // frame; a frame at x 100 and 551 wide gives 650, and the dialog sits at 651.
            EXPECT_EQ(infoDialog->GetPosition(), frame.GetTopRight() + wxPoint(1, 0));
        }
        if (c.orderLeft) {
            // GetRight is x + width - 1, so adding 1 must equal the frame's left edge: touching,
            // with no gap and no overlap.
            EXPECT_EQ(orderDialog->GetRect().GetRight() + 1, frame.GetLeft());
        }

        // Hint::None leaves this empty, so those pages must show an empty label.
        wxString hint;
        if (c.hint == Hint::Default)
            hint = defaultHint;
        else if (c.hint == Hint::License)
            hint = defaultHint + sources.get_text("ID_LICENSE_HINT");
        EXPECT_EQ(main->GetHintPanel()->GetHintLabel()->GetLabel(), hint);
    }
}

// Head cleaning owns a Cancel button separate from the action template's, at a fixed place and
// size, with no regions; clicking it returns to "particular".
TEST_F(CatalogueTest, HeadCleaningHasItsOwnCancelInsteadOfTheStandardButtons)
{
    ASSERT_TRUE(ShowPage("action_head_cleaning"));
    TipButton* own = ButtonOn("action_head_cleaning", "Cancel");
    ASSERT_TRUE(own);
    EXPECT_NE(own, ButtonOn("action_eeprom_datacopy", "Cancel"));
    EXPECT_EQ(own->GetPosition(), wxPoint(500, 424));
    EXPECT_EQ(own->GetSize(), wxSize(87, 23));
    EXPECT_TRUE(main->GetCurrent().regions.empty());

    ClickButton(own);
    // The page switch happens through events, so it is polled rather than checked at once.
    EXPECT_TRUE(WaitFor([&] { return CurrentPage() == "particular"; }));
}

// The list page sets no font: a page with a font of its own shown before it
// must not leave that font on the list page's controls.
TEST_F(CatalogueTest, ListPageKeepsItsFontsAfterTheStartWindow)
{
    // Buttons are expected in 10-point Arial bold and the action list in 12-point.
    const wxString arial10 = FontText(MakeArialBold(10));
    const wxString arial12 = FontText(MakeArialBold(12));
    // "main" appears twice, so the list page is shown after the start window both when it follows
    // the licence page and when it follows a page with its own font.
    for (const char* before : {"license", "main", "action_ink_charge", "main"}) {
        SCOPED_TRACE(before);
        ASSERT_TRUE(ShowPage(before));
        ASSERT_TRUE(ShowPage("particular"));
        for (const char* caption : {"OK", "Previous", "Settings"})
            EXPECT_EQ(FontText(ButtonOn("particular", caption)->GetFont()), arial10) << caption;
        EXPECT_EQ(FontText(actionList->GetFont()), arial12);
    }
}
