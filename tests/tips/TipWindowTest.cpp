#include "TipsTestSupport.h"

#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

class TipWindowTest : public TipGuiTest
{
protected:
    TipWindowTest()
    {
        texts.texts = {{"ID_ONE", "First tip"}, {"ID_TWO", "Second tip"}, {"id_one", "lower case"}};
        owner = Adopt(new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(100, 100), wxSize(300, 200)));
        ShowAndWait(owner);
        sim.MouseMove(300, 300);
        WaitFor([] { return wxGetMousePosition() == wxPoint(300, 300); });
    }

    // Moves the pointer over the owner and waits until it is there.
    void PointAt(wxPoint screen)
    {
        sim.MouseMove(screen);
        EXPECT_TRUE(WaitFor([&] { return wxGetMousePosition() == screen; }));
    }

    wxFrame* owner;
};

}

TEST_F(TipWindowTest, StartsHiddenWithNoTextAndShowsAKeysTextBesideThePointer)
{
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ("", TipText()->GetLabel());

    tip->ShowTip(owner, "ID_ONE");

    EXPECT_TRUE(TipShows("First tip"));
    EXPECT_EQ(wxPoint(315, 315), tip->GetPosition());
    const wxSize text = TipText()->GetSize();
    EXPECT_EQ(wxSize(text.x + 10, text.y + 10), tip->GetClientSize());
    EXPECT_EQ(wxPoint(5, 5), TipText()->GetPosition());
}

TEST_F(TipWindowTest, NearTheDisplaysCornerTheTipFlipsToTheOtherSide)
{
    const wxSize display = wxGetDisplaySize();
    PointAt(wxPoint(display.x - 20, display.y - 10));

    tip->ShowTip(owner, "ID_ONE");

    ASSERT_TRUE(TipShows("First tip"));
    const wxSize outer = tip->GetClientSize();
    EXPECT_EQ(wxPoint(display.x - 20 - outer.x - 15, display.y - 10 - outer.y - 15), tip->GetPosition());
}

TEST_F(TipWindowTest, TheSameKeyOnlyMovesTheTipWithoutLookingItUpAgain)
{
    tip->ShowTip(owner, "ID_ONE");
    const wxSize size = tip->GetClientSize();
    // Had the window asked again, it would now show this.
    texts.texts["ID_ONE"] = "A changed and much longer text for the same key";
    PointAt(wxPoint(400, 350));

    tip->ShowTip(owner, "ID_ONE");

    EXPECT_TRUE(TipShows("First tip"));
    EXPECT_EQ(size, tip->GetClientSize());
    EXPECT_EQ(wxPoint(415, 365), tip->GetPosition());
}

TEST_F(TipWindowTest, AKeyWithoutTextHidesAndThePreviousKeyComesBackWithoutALookup)
{
    tip->ShowTip(owner, "ID_ONE");
    tip->ShowTip(owner, "ID_NONE");
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ("First tip", TipText()->GetLabel());

    texts.texts["ID_ONE"] = "changed";
    PointAt(wxPoint(350, 320));
    tip->ShowTip(owner, "ID_ONE");

    EXPECT_TRUE(TipShows("First tip"));
    EXPECT_EQ(wxPoint(365, 335), tip->GetPosition());
}

TEST_F(TipWindowTest, KeysDifferingInCaseAreDifferentKeys)
{
    tip->ShowTip(owner, "ID_ONE");
    tip->ShowTip(owner, "id_one");
    EXPECT_TRUE(TipShows("lower case"));
    tip->ShowTip(owner, "ID_TWO");
    EXPECT_TRUE(TipShows("Second tip"));
}

TEST_F(TipWindowTest, WrapsAtFourHundredPixelsButNeverBreaksAWord)
{
    wxString longText;
    for (int i = 0; i < 40; ++i)
        longText += "word ";
    const wxString longWord = wxString('W', 80);
    texts.texts = {{"ID_LONG", longText.Trim()}, {"ID_WORD", longWord}, {"ID_LINES", "one\ntwo"}};

    tip->ShowTip(owner, "ID_LONG");
    EXPECT_TRUE(tip->IsShown());
    EXPECT_TRUE(TipText()->GetLabel().Contains("\n"));
    EXPECT_LE(TipText()->GetSize().x, 400);
    EXPECT_GT(TipText()->GetSize().y, 2 * TipText()->GetCharHeight());

    tip->ShowTip(owner, "ID_WORD");
    EXPECT_EQ(longWord, TipText()->GetLabel());
    EXPECT_GT(TipText()->GetSize().x, 400);
    EXPECT_EQ(TipText()->GetSize().x + 10, tip->GetClientSize().x);

    tip->ShowTip(owner, "ID_LINES");
    EXPECT_EQ("one\ntwo", TipText()->GetLabel());
}

TEST_F(TipWindowTest, AnyButtonPressOnTheTipOrItsTextHidesIt)
{
    const int buttons[] = {wxMOUSE_BTN_LEFT, wxMOUSE_BTN_RIGHT, wxMOUSE_BTN_MIDDLE};
    for (int button : buttons) {
        for (bool besideText : {false, true}) {
            SCOPED_TRACE(testing::Message() << "button " << button << (besideText ? " beside the text" : " on the text"));
            PointAt(wxPoint(300, 300));
            tip->ShowTip(owner, "ID_ONE");
            ASSERT_TRUE(WaitFor([&] { return tip->IsShownOnScreen(); }));
            PumpEvents();
            const wxPoint inside = besideText ? wxPoint(2, 2) : TipText()->GetPosition() + wxPoint(3, 3);
            PointAt(tip->ClientToScreen(inside));
            sim.MouseClick(button);
            EXPECT_TRUE(WaitFor([&] { return !tip->IsShown(); }));
        }
    }
}

TEST_F(TipWindowTest, LosingTheFocusHidesIt)
{
    tip->ShowTip(owner, "ID_ONE");
    ASSERT_TRUE(tip->IsShown());
    wxFocusEvent lost(wxEVT_KILL_FOCUS, tip->GetId());
    lost.SetEventObject(tip);
    tip->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(tip->IsShown());
}

// The tip-target side: the global pointer, empty keys and hiding.
TEST_F(TipWindowTest, TipTargetsAnswerFalseWithoutTipWindowOwnerOrKey)
{
    TipTargetBase target;
    SetTipWindow(nullptr);
    EXPECT_FALSE(target.ShowTip(owner, "ID_ONE"));
    EXPECT_FALSE(target.HideTip());
    EXPECT_FALSE(tip->IsShown());

    SetTipWindow(tip);
    EXPECT_TRUE(target.ShowTip(owner, "ID_ONE"));
    const wxPoint shownAt = tip->GetPosition();
    PointAt(wxPoint(500, 400));
    EXPECT_FALSE(target.ShowTip(owner, ""));
    EXPECT_FALSE(target.ShowTip(nullptr, "ID_TWO"));
    EXPECT_TRUE(TipShows("First tip"));
    EXPECT_EQ(shownAt, tip->GetPosition());

    // A key without text still counts as handed on.
    EXPECT_TRUE(target.ShowTip(owner, "ID_NONE"));
    EXPECT_FALSE(tip->IsShown());

    EXPECT_TRUE(target.ShowTip(owner, "ID_TWO"));
    EXPECT_TRUE(target.HideTip());
    EXPECT_FALSE(tip->IsShown());
}

// Guards against a dangling tip window: it has no close handler, so a close
// request from the window manager destroys it outside the shut-down.
TEST_F(TipWindowTest, ACloseRequestOnTheTipLeavesNoDanglingTipWindow)
{
    texts.register_window("tip", tip);
    tip->ShowTip(owner, "ID_ONE");
    tip->Close();
    PumpEvents();

    EXPECT_EQ(nullptr, GetTipWindow());
    EXPECT_EQ(nullptr, texts.get_window("tip"));
    EXPECT_FALSE(TipTargetBase().ShowTip(owner, "ID_TWO"));
    EXPECT_TRUE(texts.destroy_windows());
    tip = nullptr;
}
