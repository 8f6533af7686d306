#include "TipFrame.h"
#include "TipsTestSupport.h"
#include "hover_setting.h"

namespace {

// A shown frame on the picture "default" (200 x 200) with overlapping hot areas.
class ScreenMouseTest : public TipGuiTest
{
protected:
    ScreenMouseTest()
    {
        texts.texts = {{"ID_ONE", "One"}, {"ID_TWO", "Two"}, {"ID_EDGE", "Edge"}};
        frame = Adopt(new TipFrame(nullptr, wxCAPTION));
        FrameSet page("default", "P", wxNullFont, "");
        page.AddRegion(TipRegion(20, 20, 60, 40, "ID_ONE"));
        page.AddRegion(TipRegion(50, 30, 60, 40, "ID_TWO"));
        page.AddRegion(TipRegion(wxPoint(100, 120), wxPoint(140, 150), "ID_EDGE"));
        frame->AddSet(page);
        frame->DoAction("P");
        ShowAndWait(frame);
    }

    bool CursorIs(const char* key) { return frame->GetCursor().IsSameAs(texts.get_cursor(key)); }

    TipFrame* frame;
};

struct ClickCase
{
    wxPoint point;
    int button;
    const char* shows; // empty: no tip
};

const ClickCase kClickCases[] = {
    {{30, 30}, wxMOUSE_BTN_RIGHT, "One"},
    {{30, 30}, wxMOUSE_BTN_LEFT, "One"},
    {{60, 40}, wxMOUSE_BTN_RIGHT, "One"}, // both areas: the first added answers
    {{100, 65}, wxMOUSE_BTN_RIGHT, "Two"},
    {{100, 120}, wxMOUSE_BTN_RIGHT, "Edge"},
    {{139, 149}, wxMOUSE_BTN_LEFT, "Edge"},
    {{140, 130}, wxMOUSE_BTN_RIGHT, ""}, // right edge is outside
    {{120, 150}, wxMOUSE_BTN_RIGHT, ""}, // bottom edge is outside
    {{10, 10}, wxMOUSE_BTN_RIGHT, ""},
};

}

TEST_F(ScreenMouseTest, AButtonReleaseOverAHotAreaShowsTheFirstAreasTip)
{
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ") button " << c.button);
        tip->Hide();
        // The pointer must land on the screen, not on the tip still mapped there.
        ASSERT_TRUE(WaitFor([&] { return !tip->IsShownOnScreen(); }));
        MoveTo(frame, c.point);
        Click(frame, c.button);
        if (*c.shows)
            EXPECT_TRUE(WaitFor([&] { return TipShows(c.shows); }));
        else
            EXPECT_FALSE(tip->IsShown());
    }
}

TEST_F(ScreenMouseTest, WithoutHoverMotionChangesOnlyTheCursor)
{
    MoveTo(frame, wxPoint(30, 30));
    EXPECT_TRUE(CursorIs("TIP"));
    EXPECT_FALSE(tip->IsShown());

    Click(frame, wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return TipShows("One"); }));
    const wxPoint shownAt = tip->GetPosition();

    // Outside every area and over another one a shown tip stays where it is.
    MoveTo(frame, wxPoint(180, 10));
    EXPECT_TRUE(CursorIs("NORMAL"));
    EXPECT_TRUE(TipShows("One"));
    MoveTo(frame, wxPoint(105, 125));
    EXPECT_TRUE(CursorIs("TIP"));
    EXPECT_TRUE(TipShows("One"));
    EXPECT_EQ(shownAt, tip->GetPosition());
}

TEST_F(ScreenMouseTest, WithHoverTheTipFollowsTheAreasAndHidesOutside)
{
    hover_setting::set(true);
    MoveTo(frame, wxPoint(30, 30));
    EXPECT_TRUE(WaitFor([&] { return TipShows("One"); }));
    MoveTo(frame, wxPoint(60, 40));
    EXPECT_TRUE(TipShows("One"));
    EXPECT_EQ(frame->ClientToScreen(wxPoint(75, 55)), tip->GetPosition());
    // Clear of the tip, which now stands 15 pixels below and right.
    MoveTo(frame, wxPoint(100, 35));
    EXPECT_TRUE(TipShows("Two"));
    EXPECT_TRUE(CursorIs("TIP"));

    MoveTo(frame, wxPoint(180, 10));
    EXPECT_FALSE(tip->IsShown());
    EXPECT_TRUE(CursorIs("NORMAL"));
}
