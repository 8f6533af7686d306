#include "TipButton.h"
#include "TipFrame.h"
#include "TipListBox.h"
#include "TipsTestSupport.h"
#include "hover_setting.h"

namespace {

enum Row
{
    HEADING,  // key, no command
    GO,       // key and command
    EMPTY,    // neither
    SILENT,   // command, no key
    ROW_COUNT
};

// A shown frame registered as "main": page "A" holds the list box and an OK
// button connected to it at run time, page "B" is where the commands lead.
class TipListBoxTest : public TipGuiTest
{
protected:
    TipListBoxTest()
    {
        texts.texts = {{"ID_HEAD", "Heading tip"}, {"ID_GO", "Go tip"}, {"ID_OK", "OK tip"},
                       {"ID_OTHER", "Other tip"}};
        frame = Adopt(new TipFrame(nullptr, wxCAPTION));
        list = new TipListBox(frame, wxPoint(10, 10), wxSize(170, 140), wxLB_SINGLE | wxLB_ALWAYS_SB);
        ok = new TipButton(frame, "OK", wxPoint(10, 160), wxSize(80, 30), 0, "ID_OK", "");
        ok->Bind(wxEVT_BUTTON, &TipListBox::OnRunButton, list);

        FrameSet pageA("default", "A", wxNullFont, "");
        pageA.AddWidget(list, SIDE_NONE);
        pageA.AddWidget(ok, SIDE_NONE);
        frame->AddSet(pageA);
        frame->AddSet(FrameSet("default", "B", wxNullFont, ""));
        frame->DoAction("A");
        texts.register_window("main", frame);
        ShowAndWait(frame);
    }

    void Fill()
    {
        list->AddItem("Heading", "ID_HEAD", "");
        list->AddItem("Go to B", "ID_GO", "main\\B");
        list->AddItem("", "", "");
        list->AddItem("Silently to B", "", "main\\B");
        PumpEvents();
    }

    // A point in the middle of a row, found through the list's own hit test.
    wxPoint RowPoint(int row) const
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < list->GetClientSize().y; ++y) {
            if (list->HitTest(wxPoint(20, y)) == row) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        EXPECT_GE(first, 0) << "row " << row << " not on the screen";
        return wxPoint(20, (first + last) / 2);
    }

    // The probe is bound after OnRunButton, so it runs first and lets the click go on.
    void PressOk() { Press(ok, wxPoint(40, 15)); }

    void DoubleClickRow(int row)
    {
        bool doubled = false;
        auto probe = [&](wxCommandEvent& event) {
            doubled = true;
            event.Skip();
        };
        list->Bind(wxEVT_LISTBOX_DCLICK, probe);
        MoveTo(list, RowPoint(row), 1);
        DoubleClickHere();
        EXPECT_TRUE(WaitFor([&] { return doubled; })) << "no double click";
        list->Unbind(wxEVT_LISTBOX_DCLICK, probe);
        PumpEvents();
    }

    TipFrame* frame;
    TipListBox* list;
    TipButton* ok;
};

}

TEST_F(TipListBoxTest, RowsKeepTheirItemsInOrder)
{
    Fill();
    EXPECT_EQ("listbox", list->GetName());
    ASSERT_EQ(unsigned(ROW_COUNT), list->GetCount());
    ASSERT_EQ(size_t(ROW_COUNT), list->GetItems().size());
    EXPECT_EQ("Go to B", list->GetString(GO));
    EXPECT_EQ("main\\B", list->GetItems()[GO].command);
    EXPECT_EQ("ID_HEAD", list->GetItems()[HEADING].key);
    EXPECT_TRUE(list->GetCursor().IsSameAs(texts.get_cursor("TIP")));
}

TEST_F(TipListBoxTest, TheOkButtonRunsTheSelectedRowAndNeverItsOwnHandler)
{
    Fill();
    // No selection: nothing, and no tip of the button's own.
    PressOk();
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ("A", frame->GetCurrent().name);

    list->SetSelection(HEADING);
    PressOk();
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ("A", frame->GetCurrent().name);

    list->SetSelection(GO);
    PressOk();
    EXPECT_TRUE(WaitFor([&] { return frame->GetCurrent().name == "B"; }));
    EXPECT_FALSE(tip->IsShown());
}

TEST_F(TipListBoxTest, DoubleClickRunsACommandOrExplainsTheRow)
{
    Fill();
    struct Case
    {
        Row row;
        const char* page;
        const char* tip; // empty: hidden
    };
    const Case cases[] = {
        {HEADING, "A", "Heading tip"},
        {EMPTY, "A", ""},
        {GO, "B", ""},
        {SILENT, "B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        frame->DoAction("A");
        list->SetSelection(wxNOT_FOUND);
        tip->Hide();
        PumpEvents();
        DoubleClickRow(c.row);
        EXPECT_EQ(c.row, list->GetSelection());
        EXPECT_EQ(c.page, frame->GetCurrent().name);
        if (*c.tip)
            EXPECT_TRUE(TipShows(c.tip));
        else
            EXPECT_FALSE(tip->IsShown());
    }
}

TEST_F(TipListBoxTest, RightClickSelectsTheRowAndShowsOnlyAKeyedRowsTip)
{
    Fill();
    MoveTo(list, RowPoint(EMPTY), 1);
    Click(list, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(EMPTY, list->GetSelection());
    EXPECT_FALSE(tip->IsShown());

    MoveTo(list, RowPoint(HEADING), 1);
    Click(list, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(HEADING, list->GetSelection());
    EXPECT_TRUE(WaitFor([&] { return TipShows("Heading tip"); }));

    // The press hides the shown tip and a keyless row brings none.
    MoveTo(list, RowPoint(SILENT), 1);
    Click(list, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(SILENT, list->GetSelection());
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ("A", frame->GetCurrent().name);
}

TEST_F(TipListBoxTest, HoverShowsSwitchesAndHidesTipsOnlyWhenSwitchedOn)
{
    Fill();
    MoveTo(list, RowPoint(HEADING), 1);
    MoveTo(list, RowPoint(GO), 1);
    EXPECT_FALSE(tip->IsShown());

    hover_setting::set(true);
    MoveTo(list, RowPoint(HEADING), 1);
    EXPECT_TRUE(WaitFor([&] { return TipShows("Heading tip"); }));
    MoveTo(list, RowPoint(GO), 1);
    EXPECT_TRUE(TipShows("Go tip"));
    MoveTo(list, RowPoint(EMPTY), 1);
    EXPECT_FALSE(tip->IsShown());
}

// Guards against a tip left over the next page when the keyboard switches
// it: no press comes to hide it.
TEST_F(TipListBoxTest, EnterOnARowThatSwitchesThePageHidesTheTip)
{
    Fill();
    list->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return list->HasFocus(); })) << "the list never got the focus";
    for (int i = 0; i < ROW_COUNT && list->GetSelection() != GO; ++i) {
        const int before = list->GetSelection();
        sim.Char(WXK_DOWN);
        ASSERT_TRUE(WaitFor([&] { return list->GetSelection() != before; })) << "the arrow key moved nothing";
    }
    ASSERT_EQ(GO, list->GetSelection());
    MoveTo(frame, wxPoint(190, 10));
    TipTargetBase().ShowTip(frame, "ID_HEAD");
    ASSERT_TRUE(TipShows("Heading tip"));

    sim.Char(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return frame->GetCurrent().name == "B"; })) << "Enter ran no row";
    EXPECT_FALSE(tip->IsShown());
}

// Guards against a hover tip that stays when the pointer leaves the list
// for another window: no movement over the list says so.
TEST_F(TipListBoxTest, AHoverTipGoesWhenThePointerLeavesTheList)
{
    Fill();
    hover_setting::set(true);
    MoveTo(list, RowPoint(GO), 1);
    ASSERT_TRUE(WaitFor([&] { return TipShows("Go tip"); }));
    MovePointer(wxPoint(wxGetDisplaySize().x - 5, wxGetDisplaySize().y - 5));
    EXPECT_TRUE(WaitFor([&] { return !tip->IsShown(); })) << "the tip stayed after the pointer left";
}

TEST_F(TipListBoxTest, RowsWithoutAnItemAndAnEmptyListDoNothing)
{
    // A row the list shows but that has no item behind it counts as no row.
    list->wxListBox::Append("stray");
    PumpEvents();
    MoveTo(frame, wxPoint(190, 190));
    TipTargetBase().ShowTip(frame, "ID_OTHER");

    // Presses hide the shown tip; none of these brings a tip or a page.
    MoveTo(list, RowPoint(0), 1);
    Click(list, wxMOUSE_BTN_RIGHT);
    EXPECT_FALSE(tip->IsShown());

    list->SetSelection(0);
    list->RunSelected();
    PressOk();
    DoubleClickRow(0);
    EXPECT_EQ("A", frame->GetCurrent().name);
    EXPECT_FALSE(tip->IsShown());

    // Below the rows of the list.
    hover_setting::set(true);
    MoveTo(list, wxPoint(20, list->GetClientSize().y - 5), 1);
    Click(list, wxMOUSE_BTN_RIGHT);
    EXPECT_FALSE(tip->IsShown());
}

// Guards against a tip left floating after a press on the scroll bar: the
// toolkit handles that press itself, and the list box never sees it.
TEST_F(TipListBoxTest, APressOnTheScrollBarHidesTheTip)
{
    for (int row = 0; row < 40; ++row)
        list->AddItem(wxString::Format("Row %d", row), "ID_HEAD", "");
    PumpEvents();
    bool listSawPress = false;
    auto probe = [&](wxMouseEvent& event) {
        listSawPress = true;
        event.Skip();
    };
    list->Bind(wxEVT_LEFT_DOWN, probe);

    MoveTo(list, RowPoint(1), 1);
    Click(list, wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return TipShows("Heading tip") && tip->IsShownOnScreen(); }));
    PumpEvents();

    // In the trough below the slider, at the list's right edge.
    const wxRect onScreen = list->GetScreenRect();
    MovePointer(wxPoint(onScreen.GetRight() - 3, onScreen.GetBottom() - 10));
    const int firstRowTop = RowPoint(1).y;
    sim.MouseClick();

    EXPECT_TRUE(WaitFor([&] { return !tip->IsShown(); }));
    // The scroll bar had it: the rows moved, and the list saw no press.
    EXPECT_TRUE(WaitFor([&] { return list->HitTest(wxPoint(20, firstRowTop)) != 1; }));
    EXPECT_FALSE(listSawPress);
    list->Unbind(wxEVT_LEFT_DOWN, probe);
}
