#include "CatalogueTest.h"

#include "TipButton.h"
#include "TipDialog.h"
#include "TipListBox.h"
#include "TipWindow.h"

#include <wx/image.h>

#include <algorithm>

TEST_F(CatalogueTest, EveryActionRowOpensThePageWithItsOwnPicture)
{
    TipButton* ok = ButtonOn("particular", "OK");
    int opened = 0;
    const std::vector<TipListItem> items = actionList->GetItems();
    for (size_t row = 0; row < items.size(); ++row) {
        const TipListItem& item = items[row];
        if (item.command.empty())
            continue;
        SCOPED_TRACE(item.caption.utf8_string());
        const wxString page = item.command.AfterFirst('\\');
        EXPECT_EQ(item.command.BeforeFirst('\\'), "main");

        ASSERT_TRUE(ShowPage("particular"));
        actionList->SetSelection(static_cast<int>(row));
        ClickButton(ok);
        ASSERT_TRUE(WaitFor([&] { return CurrentPage() == page; }));
        ++opened;

        const wxImage file(wxString(VYX_RESOURCES_DIR) + "/" + page + ".png", wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(file.IsOk()) << "no picture named like the page";
        // Many action pictures share one size: compare what they show.
        const wxImage shown = main->GetPicture().ConvertToImage();
        ASSERT_EQ(shown.GetSize(), file.GetSize());
        EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + shown.GetWidth() * shown.GetHeight() * 3,
                               file.GetData()));
        EXPECT_TRUE(infoDialog->IsShown());
        EXPECT_TRUE(orderDialog->IsShown());
        EXPECT_TRUE(ButtonOn(page, "Cancel")->IsShown());
    }
    EXPECT_EQ(opened, 23);
}

// The list's OK takes the button's clicks: a row without a command runs
// nothing, and the button's own click (which would show its tip) never runs.
TEST_F(CatalogueTest, ListOkWithoutAnActionRowDoesNothing)
{
    ASSERT_TRUE(ShowPage("particular"));
    TipButton* ok = ButtonOn("particular", "OK");
    bool clicked = false;
    // Bound last, so it runs first and hands the click on.
    ok->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        clicked = true;
        event.Skip();
    });

    const struct
    {
        const char* what;
        int row;
    } cases[] = {{"no row", wxNOT_FOUND}, {"heading", 0}, {"empty row", 15}, {"last heading", 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        actionList->SetSelection(c.row);
        clicked = false;
        ClickButton(ok);
        ASSERT_TRUE(WaitFor([&] { return clicked; }));
        PumpEvents();
        EXPECT_EQ(CurrentPage(), "particular");
        EXPECT_FALSE(tip->IsShown());
    }
}
