#include "GuiTestSupport.h"
#include "SideWindowFollower.h"
#include "SimulatedManager.h"
#include "WidgetPlacement.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;

// Managers whose answers put side windows off before, each by one habit.
const ManagerHabits kManagers[] = {
    // name, decorations (left, top, right, bottom), shift, window at the
    // asked place, resize in two parts, read before placing, 1x1 mid-move, scale
    {"OwnOffsetOnEveryMove", {3, 21, 3, 3}, {5, -3}, false, false, false, false, 1},
    {"ResizeAnsweredInTwoParts", {3, 21, 3, 3}, {}, false, true, false, false, 1},
    {"FrameReadBeforePlaced", {3, 21, 3, 3}, {}, false, false, true, false, 1},
    {"WindowWhereItsFrameWasAsked", {2, 18, 2, 2}, {}, true, false, false, false, 1},
    {"OneByOneMidMove", {3, 21, 3, 3}, {}, false, false, false, true, 1},
    {"TwoDevicePixelsALogicalOne", {1, 23, 1, 1}, {}, false, false, false, false, 2},
};

std::string Text(const wxRect& rect)
{
    std::ostringstream text;
    text << rect.width << "x" << rect.height << "+" << rect.x << "+" << rect.y;
    return text.str();
}

// A frame with a side window on its left and one on its right, hidden
// toolkit windows that a simulated manager shows; the follower under test
// sees them only through that manager, and its clock runs as the test says.
class SideWindowFollowerTest : public ::testing::TestWithParam<ManagerHabits>
{
protected:
    SideWindowFollowerTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "frame");
        frame->SetClientSize(400, 300);
        frame->Move(300, 200);
        left = new wxFrame(frame, wxID_ANY, "left");
        left->SetClientSize(120, 150);
        right = new wxFrame(frame, wxID_ANY, "right");
        right->SetClientSize(130, 90);
        auto simulated = std::make_unique<SimulatedManager>(GetParam());
        manager = simulated.get();
        manager->Map(*frame);
        follower = std::make_unique<SideWindowFollower>(*frame, std::move(simulated),
                                                        [this] { return std::chrono::steady_clock::now() + later; });
    }

    ~SideWindowFollowerTest() override
    {
        follower.reset();
        frame->Destroy();
        PumpEvents();
    }

    void PlaceBoth()
    {
        follower->Place(left, SIDE_LEFT);
        follower->Place(right, SIDE_RIGHT);
    }

    // Each side window flush against the frame's outline as the manager
    // shows it, with the frame's outer height and its page's width.
    bool Flush() const
    {
        const wxRect outline = manager->Settled(*frame).outer;
        const int scale = GetParam().scale;
        for (auto [window, side, width] : {std::tuple{left, SIDE_LEFT, 120}, std::tuple{right, SIDE_RIGHT, 130}}) {
            const WindowFrames::Reading seen = manager->Settled(*window);
            const wxSize size(width * scale + seen.outer.width - seen.client.width, outline.height);
            if (seen.outer != BesideRect(outline, size, side) || window->GetClientSize().x != width)
                return false;
        }
        return true;
    }

    std::string Seen() const
    {
        return "frame " + Text(manager->Settled(*frame).outer) + ", left " + Text(manager->Settled(*left).outer) +
               ", right " + Text(manager->Settled(*right).outer);
    }

    // Until the follower has looked at the windows again.
    bool LookedAgain(int readsBefore) const { return manager->Reads() >= readsBefore + 3; }

    // Flush, and the follower has seen them so.
    bool FlushAndSeen() const
    {
        return Flush() && manager->SeenAsLeft(*frame) && manager->SeenAsLeft(*left) && manager->SeenAsLeft(*right);
    }

    wxFrame* frame;
    wxFrame* left;
    wxFrame* right;
    SimulatedManager* manager;
    std::chrono::steady_clock::duration later{};
    std::unique_ptr<SideWindowFollower> follower;
};

std::string HabitName(const ::testing::TestParamInfo<ManagerHabits>& info)
{
    return info.param.name;
}

}

INSTANTIATE_TEST_SUITE_P(Managers, SideWindowFollowerTest, ::testing::ValuesIn(kManagers), HabitName);

// Each manager's habit once put side windows off the frame for good.
TEST_P(SideWindowFollowerTest, PutsSideWindowsFlushAgainstTheFrame)
{
    PlaceBoth();
    EXPECT_TRUE(WaitFor([&] { return Flush(); })) << "side windows not flush: " << Seen();
}

// Side windows once followed the frame only in the first seconds after a page switch.
TEST_P(SideWindowFollowerTest, FollowsTheFrameWheneverItMoves)
{
    PlaceBoth();
    ASSERT_TRUE(WaitFor([&] { return Flush(); })) << "side windows not flush: " << Seen();
    later = 1h;
    manager->Drag(*frame, wxPoint(-70, 45));
    EXPECT_TRUE(WaitFor([&] { return Flush(); })) << "side windows did not follow the frame: " << Seen();
}

TEST_P(SideWindowFollowerTest, LeavesASideWindowTheUserMovedUntilTheFrameMoves)
{
    PlaceBoth();
    ASSERT_TRUE(WaitFor([&] { return FlushAndSeen(); })) << "side windows not flush: " << Seen();
    const wxRect put = manager->Settled(*right).outer;
    const int reads = manager->Reads();
    manager->Drag(*right, wxPoint(40, 30));
    ASSERT_TRUE(WaitFor([&] { return LookedAgain(reads); })) << "the follower never looked again";
    EXPECT_EQ(Text(wxRect(put.GetTopLeft() + wxPoint(40, 30), put.GetSize())),
              Text(manager->Settled(*right).outer));
    manager->Drag(*frame, wxPoint(25, -10));
    EXPECT_TRUE(WaitFor([&] { return Flush(); })) << "side windows did not follow the frame: " << Seen();
}

// A manager restarted or replaced once left side windows off until the next page switch.
TEST_P(SideWindowFollowerTest, FollowsAnotherManagersFrames)
{
    PlaceBoth();
    ASSERT_TRUE(WaitFor([&] { return Flush(); })) << "side windows not flush: " << Seen();
    manager->Replace(Decorations{4, 27, 4, 4});
    EXPECT_TRUE(WaitFor([&] { return Flush(); })) << "side windows not flush in the new frames: " << Seen();
}
