#include "TipButton.h"
#include "TipFrame.h"
#include "TipsTestSupport.h"
#include "hover_setting.h"

namespace {

// A shown frame registered as "main" with pages "A" and "B"; buttons on it
// switch between them.
class TipButtonTest : public TipGuiTest
{
protected:
    TipButtonTest()
    {
        texts.texts = {{"ID_KEY", "Button tip"}, {"ID_OTHER", "Other tip"}};
        frame = Adopt(new TipFrame(nullptr, wxCAPTION));
        frame->AddSet(FrameSet("default", "A", wxNullFont, ""));
        frame->AddSet(FrameSet("default", "B", wxNullFont, ""));
        frame->DoAction("A");
        texts.register_window("main", frame);
        ShowAndWait(frame);
    }

    TipButton* MakeButton(const wxString& key, const wxString& command)
    {
        auto* button = new TipButton(frame, "button", wxPoint(20, 20), wxSize(120, 40), 0, key, command);
        PumpEvents();
        return button;
    }

    void Press(TipButton* button) { TipGuiTest::Press(button, wxPoint(60, 20)); }

    bool CursorIs(TipButton* button, const char* key)
    {
        return button->GetCursor().IsSameAs(texts.get_cursor(key));
    }

    // Shows another tip first, so that "unchanged" is visible; the pointer
    // goes to a corner first so that the tip stands clear of the button.
    void ShowOtherTip()
    {
        MoveTo(frame, wxPoint(190, 190));
        TipTargetBase().ShowTip(frame, "ID_OTHER");
        ASSERT_TRUE(TipShows("Other tip"));
    }

    TipFrame* frame;
};

}

TEST_F(TipButtonTest, KeyWithoutCommandExplainsItselfWhenPressed)
{
    TipButton* button = MakeButton("ID_KEY", "");
    EXPECT_EQ("button", button->GetName());
    EXPECT_TRUE(CursorIs(button, "TIP"));
    Press(button);
    EXPECT_TRUE(WaitFor([&] { return TipShows("Button tip"); }));
    EXPECT_EQ("A", frame->GetCurrent().name);
}

TEST_F(TipButtonTest, KeyAndCommandRunsOnClickAndExplainsOnRightClick)
{
    TipButton* button = MakeButton("ID_KEY", "main\\B");
    Press(button);
    EXPECT_TRUE(WaitFor([&] { return frame->GetCurrent().name == "B"; }));
    EXPECT_FALSE(tip->IsShown());

    // Page "B" lists no widgets, so the button is still where it was.
    frame->DoAction("A");
    MoveTo(button, wxPoint(60, 20));
    Click(button, wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return TipShows("Button tip"); }));
    EXPECT_EQ("A", frame->GetCurrent().name);
}

// The press itself hides a shown tip; the button adds no tip of its own.
TEST_F(TipButtonTest, WithoutKeyTheArrowShowsAndNoTipComes)
{
    struct Case
    {
        const char* command;
        const char* pageAfterClick;
    };
    const Case cases[] = {{"", "A"}, {"main\\B", "B"}, {"nowhere\\B", "A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        frame->DoAction("A");
        TipButton* button = MakeButton("", c.command);
        EXPECT_TRUE(CursorIs(button, "NORMAL"));
        ShowOtherTip();
        hover_setting::set(true);
        MoveTo(button, wxPoint(50, 15));
        EXPECT_TRUE(TipShows("Other tip"));
        Click(button, wxMOUSE_BTN_RIGHT);
        EXPECT_FALSE(tip->IsShown());
        hover_setting::set(false);
        ShowOtherTip();
        Press(button);
        EXPECT_EQ(c.pageAfterClick, frame->GetCurrent().name);
        EXPECT_FALSE(tip->IsShown());
        button->Destroy();
    }
}

// Guards against a tip left over the next page: the press hides it before
// the button's click switches the page.
TEST_F(TipButtonTest, PressingAButtonThatSwitchesThePageLeavesNoTip)
{
    TipButton* button = MakeButton("ID_KEY", "main\\B");
    ShowOtherTip();
    bool shownAtClick = true;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        shownAtClick = tip->IsShown();
        event.Skip();
    });
    Press(button);
    EXPECT_FALSE(shownAtClick);
    EXPECT_EQ("B", frame->GetCurrent().name);
    EXPECT_FALSE(tip->IsShown());
}

TEST_F(TipButtonTest, HoverTipsFollowThePointerOnlyWhenSwitchedOn)
{
    TipButton* button = MakeButton("ID_KEY", "main\\B");
    MoveTo(button, wxPoint(30, 10));
    MoveTo(button, wxPoint(40, 12));
    EXPECT_FALSE(tip->IsShown());

    hover_setting::set(true);
    MoveTo(button, wxPoint(30, 10));
    EXPECT_TRUE(WaitFor([&] { return TipShows("Button tip"); }));
    const wxPoint first = tip->GetPosition();
    MoveTo(button, wxPoint(10, 5));
    EXPECT_EQ(first - wxPoint(20, 5), tip->GetPosition());
}

// Guards against a tip left over the next page when the keyboard switches
// it: no press comes to hide it.
TEST_F(TipButtonTest, EnterOnAButtonThatSwitchesThePageHidesTheTip)
{
    TipButton* button = MakeButton("ID_KEY", "main\\B");
    button->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return button->HasFocus(); })) << "the button never got the focus";
    ShowOtherTip();

    sim.Char(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return frame->GetCurrent().name == "B"; })) << "Enter did not press the button";
    EXPECT_FALSE(tip->IsShown());
}

// Guards against a hover tip that stays when the pointer leaves for another
// window, of the program or not: no movement over the button says so.
TEST_F(TipButtonTest, AHoverTipGoesWhenThePointerLeavesTheButtonOrTheScreen)
{
    struct Case
    {
        const char* rule;
        wxPoint from; // in the frame's client area
        const char* shows;
    };
    TipButton* button = MakeButton("ID_KEY", "main\\B");
    FrameSet withArea("default", "A", wxNullFont, "");
    withArea.AddWidget(button, SIDE_NONE);
    withArea.AddRegion(TipRegion(150, 100, 40, 40, "ID_OTHER"));
    frame->AddSet(withArea);
    frame->DoAction("A");
    const Case cases[] = {
        {"the button", wxPoint(50, 30), "Button tip"},
        {"a hot area of the screen", wxPoint(160, 110), "Other tip"},
    };
    hover_setting::set(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        MoveTo(frame, wxPoint(5, 150));
        MovePointer(frame->ClientToScreen(c.from));
        ASSERT_TRUE(WaitFor([&] { return TipShows(c.shows); })) << "no hover tip";
        MovePointer(wxPoint(wxGetDisplaySize().x - 5, wxGetDisplaySize().y - 5));
        EXPECT_TRUE(WaitFor([&] { return !tip->IsShown(); })) << "the tip stayed after the pointer left";
    }
}

// Guards against a handler passing the click on: the screen must not see it.
TEST_F(TipButtonTest, AClickStopsAtTheButton)
{
    TipButton* button = MakeButton("ID_KEY", "main\\B");
    bool reachedParent = false;
    auto parentProbe = [&](wxCommandEvent& event) {
        reachedParent = true;
        event.Skip();
    };
    frame->Bind(wxEVT_BUTTON, parentProbe);
    Press(button);
    EXPECT_TRUE(WaitFor([&] { return frame->GetCurrent().name == "B"; }));
    frame->Unbind(wxEVT_BUTTON, parentProbe);
    EXPECT_FALSE(reachedParent);
}
