/*
 * Tests the TipFrame and TipDialog screens: how a new screen starts, how it switches pages, fits
 * its picture, places side windows, reads action words and commands, and how closing tears every
 * registered window down. The fixture builds one frame with two pages, "A" holding buttons a1 and
 * a2 and "B" holding b1 plus a TipDialog set on SIDE_RIGHT, and leaves both unchosen, so each test
 * picks its page through DoAction before checking visibility, sizes and positions. Tests that
 * destroy registered windows also clear the fixture's tip pointer afterwards.
 */
#include "TipDialog.h"
#include "TipFonts.h"
#include "TipFrame.h"
#include "TipsTestSupport.h"
#include "XWindowProbe.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/stattext.h>

namespace {

// A frame whose picture the test chooses, for the fit's edge cases.
class PictureFrame : public TipFrame
{
public:
    // Sets the inherited picture directly, so FitToPicture can be driven with bitmap sizes that no
    // page supplies.
    PictureFrame() : TipFrame(nullptr, wxCAPTION) {}
    void SetPicture(const wxBitmap& bitmap) { picture = bitmap; }
};

// Uses the window's outer size and the first display's client area, with integer halves: a
// 1920-wide area at x 0 and a 205-wide window give x = 1715 / 2 = 857.
wxPoint CentredOnDisplay(const wxWindow* window)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxSize size = window->GetSize();
    return wxPoint(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
}

class ScreenTest : public TipGuiTest
{
protected:
    ScreenTest()
    {
        // The frame goes through Adopt, while the dialog and buttons are made as its children and
        // are not adopted themselves.
        frame = Adopt(new TipFrame(nullptr, wxCAPTION));
        side = new TipDialog(frame, wxCAPTION);
        side->SetClientSize(120, 150);
        a1 = new wxButton(frame, wxID_ANY, "a1", wxPoint(10, 10), wxSize(80, 25));
        a2 = new wxButton(frame, wxID_ANY, "a2", wxPoint(10, 50), wxSize(80, 25));
        // b1 overlaps a1 on purpose: only one page's buttons may show at a time, and b1's rect is
        // checked later to prove that a page switch does not move it.
        b1 = new wxButton(frame, wxID_ANY, "b1", wxPoint(30, 30), wxSize(80, 25));

        // Page A carries a bold 12-point font and page B the null font, so the switch from A to B
        // tests both how a font is adopted and how it is reset.
        FrameSet pageA("main", "A", MakeArialBold(12), "hint A");
        pageA.AddWidget(a1, SIDE_NONE);
        pageA.AddWidget(a2, SIDE_NONE);
        FrameSet pageB("options", "B", wxNullFont, "hint B");
        pageB.AddWidget(b1, SIDE_NONE);
        // The dialog sits on SIDE_RIGHT, so choosing page B must place it against the frame's
        // right edge.
        pageB.AddWidget(side, SIDE_RIGHT);
        frame->AddSet(pageA);
        frame->AddSet(pageB);
    }

    // The order a1, a2, b1, side matches the bool vectors that the tests expect.
    std::vector<bool> Visible() const
    {
        return {a1->IsShown(), a2->IsShown(), b1->IsShown(), side->IsShown()};
    }

    TipFrame* frame;
    TipDialog* side;
    wxButton* a1;
    wxButton* a2;
    wxButton* b1;
};

}

TEST_F(ScreenTest, ANewScreenIsHiddenCentredAndShowsThePictureDefault)
{
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ("frame", frame->GetName());
    EXPECT_EQ(wxSize(200, 200), frame->GetClientSize());
    EXPECT_EQ(CentredOnDisplay(frame), frame->GetPosition());
    // No page has been chosen yet, so the current set has an empty name.
    EXPECT_TRUE(frame->GetCurrent().name.empty());

    EXPECT_EQ("dialog", side->GetName());
    EXPECT_EQ(wxSize(200, 200), side->GetPicture().GetSize());
}

TEST_F(ScreenTest, EveryFrameHasOneHiddenOnePixelStaticTextAndDialogsHaveNone)
{
    // The spacer is looked up by its window name under the frame; the last check looks under the
    // dialog and must find none.
    auto* spacer = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("staticText", frame));
    ASSERT_NE(nullptr, spacer);
    EXPECT_EQ(frame, spacer->GetParent());
    EXPECT_FALSE(spacer->IsShown());
    EXPECT_EQ(wxRect(1, 1, 1, 1), spacer->GetRect());
    EXPECT_EQ(nullptr, wxWindow::FindWindowByName("staticText", side));
}

// Guards against the toolkit stretching a page's only button over the frame.
TEST_F(ScreenTest, AFramesSingleButtonKeepsItsPlaceThroughFitAndShow)
{
    auto* single = Adopt(new TipFrame(nullptr, wxCAPTION));
    auto* button = new wxButton(single, wxID_ANY, "only", wxPoint(40, 60), wxSize(90, 30));
    FrameSet page("options", "options", MakeArialBold(10), "");
    page.AddWidget(button, SIDE_NONE);
    single->AddSet(page);
    single->DoAction("options");
    // The page is chosen first and the frame shown after it, so the button's rect is checked after
    // both the fit and the show.
    single->DoAction("show");
    ASSERT_TRUE(WaitFor([&] { return single->IsShownOnScreen(); }));
    // Lets the layout events queued by showing run before the rect is read.
    PumpEvents();
    EXPECT_EQ(wxRect(40, 60, 90, 30), button->GetRect());
}

TEST_F(ScreenTest, SwitchingPagesShowsOnlyTheNewPagesWidgetsAndAdoptsItsPictureAndFont)
{
    ASSERT_TRUE(frame->DoAction("A"));
    EXPECT_EQ((std::vector<bool>{true, true, false, false}), Visible());
    // The client size is the chosen page's picture size, so it differs between pages A and B.
    EXPECT_EQ(wxSize(580, 451), frame->GetClientSize());
    EXPECT_TRUE(frame->GetFont().IsSameAs(frame->GetCurrent().font));
    EXPECT_EQ(12, a1->GetFont().GetPointSize());
    EXPECT_EQ("hint A", frame->GetCurrent().hint);

    // Both changes are made while page A is current, to see which of them the switch to B undoes.
    a1->SetFont(MakeArialBold(8));
    b1->Disable();
    ASSERT_TRUE(frame->DoAction("B"));
    EXPECT_EQ((std::vector<bool>{false, false, true, true}), Visible());
    EXPECT_EQ(wxSize(580, 276), frame->GetClientSize());
    EXPECT_TRUE(frame->GetPicture().IsSameAs(frame->GetCurrent().picture));
    EXPECT_EQ(CentredOnDisplay(frame), frame->GetPosition());
    // The null font resets the screen's own font but leaves the widgets' alone.
    EXPECT_FALSE(frame->GetCurrent().font.IsOk());
    // A fresh frame supplies the default font that the null font should restore.
    auto* fresh = Adopt(new TipFrame(nullptr, wxCAPTION));
    EXPECT_TRUE(frame->GetFont() == fresh->GetFont());
    EXPECT_TRUE(b1->IsEnabled());
    // a1 keeps the 8 points set by hand, because switching pages does not reapply a font to the
    // widgets.
    EXPECT_EQ(8, a1->GetFont().GetPointSize());
    EXPECT_EQ(wxRect(30, 30, 80, 25), b1->GetRect());
}

TEST_F(ScreenTest, SideWindowsStandBesideTheFramesNewOutline)
{
    frame->DoAction("A");
    // Moving the frame before the switch makes the dialog's place depend on the frame's current
    // outline rather than on where it started.
    frame->Move(20, 30);
    ASSERT_TRUE(frame->DoAction("B"));
    const wxRect outline = frame->GetRect();
    const wxSize sideSize = side->GetSize();
    // GetRight is x + width - 1, so the dialog starts one pixel past the frame's last column,
    // level with its top, as tall as the frame and as wide as before.
    EXPECT_EQ(wxPoint(outline.GetRight() + 1, outline.y), side->GetPosition());
    EXPECT_EQ(outline.height, side->GetSize().y);
    EXPECT_EQ(sideSize.x, side->GetSize().x);
}

// Guards against a side window that stays as tall as its picture on the
// display while the toolkit reports the frame's height.
TEST_F(ScreenTest, ASideWindowTallerThanTheFrameIsShrunkOnTheDisplayToo)
{
    // The title is how XWindowHeight finds the native window.
    side->SetTitle("side window under test");
    side->SetClientSize(120, 900);
    ASSERT_TRUE(frame->DoAction("B"));
    EXPECT_EQ(frame->GetSize().y, side->GetSize().y);
    // The native window answers later than wx does, so the height is polled until it settles.
    EXPECT_TRUE(WaitFor([&] { return XWindowHeight("side window under test") == side->GetClientSize().y; }))
        << "on the display: " << XWindowHeight("side window under test");
}

TEST_F(ScreenTest, DialogsLeaveTheirWidgetsWhereTheyAre)
{
    // The button's rect is set by hand; SIDE_RIGHT on a dialog page must leave that rect alone.
    auto* button = new wxButton(side, wxID_ANY, "in dialog", wxPoint(5, 7), wxSize(60, 20));
    FrameSet page("info_right", "info_right", wxNullFont, "");
    page.AddWidget(button, SIDE_RIGHT);
    side->AddSet(page);
    ASSERT_TRUE(side->DoAction("info_right"));
    EXPECT_EQ(wxRect(5, 7, 60, 20), button->GetRect());
    EXPECT_TRUE(button->IsShown());
    // The dialog's client size becomes its page's picture size.
    EXPECT_EQ(wxSize(157, 841), side->GetClientSize());
}

TEST_F(ScreenTest, ActionWordsComeBeforePageNamesAndAreCaseSensitive)
{
    // This page's name equals the action word "show".
    frame->AddSet(FrameSet("license", "show", wxNullFont, ""));
    ASSERT_TRUE(frame->DoAction("A"));
    const wxRect rect = frame->GetRect();

    // None of these is an action word or a page name, since matching is exact and case-sensitive
    // ("a" is not "A"); each must return false and leave the page, the geometry and the visibility
    // as they were.
    for (const char* word : {"Show", " show", "show ", "EXIT", "Hide", "a", "", "nothing"}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(frame->DoAction(word));
        EXPECT_EQ("A", frame->GetCurrent().name);
        EXPECT_EQ(rect, frame->GetRect());
        EXPECT_FALSE(frame->IsShown());
        EXPECT_EQ((std::vector<bool>{true, true, false, false}), Visible());
    }

    // The page named "show" is never reached.
    EXPECT_TRUE(frame->DoAction("show"));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ("A", frame->GetCurrent().name);

    // The frame is moved off centre first, so the second "show" must centre it again.
    frame->Move(0, 0);
    EXPECT_TRUE(frame->DoAction("show"));
    EXPECT_EQ(CentredOnDisplay(frame), frame->GetPosition());

    EXPECT_TRUE(frame->DoAction("hide"));
    EXPECT_FALSE(frame->IsShown());
}

TEST_F(ScreenTest, OfTwoPagesWithOneNameTheLaterWins)
{
    // A second set named "A" is added after the fixture's page A.
    frame->AddSet(FrameSet("license", "A", wxNullFont, "later A"));
    ASSERT_TRUE(frame->DoAction("A"));
    EXPECT_EQ("later A", frame->GetCurrent().hint);
    // The client size follows the later set's picture rather than the first A's.
    EXPECT_EQ(wxSize(551, 471), frame->GetClientSize());
}

TEST_F(ScreenTest, FitCentresOnlyPicturesSmallerThanTheDisplayOnBothAxes)
{
    auto* fitted = Adopt(new PictureFrame);
    const wxSize display = wxGetDisplaySize();
    struct Case
    {
        const char* what;
        wxSize picture;
        bool centred;
    };
    // A picture exactly as wide or as high as the display fails the strict smaller-than test, so
    // the frame goes to (0, 0) instead of the centre.
    const Case cases[] = {
        {"one pixel narrower and lower", {display.x - 1, display.y - 1}, true},
        {"as wide as the display", {display.x, 100}, false},
        {"as high as the display", {100, display.y}, false},
        {"small", {100, 80}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame is moved back before each case, so any position checked afterwards must come
        // from FitToPicture.
        fitted->Move(40, 40);
        fitted->SetPicture(wxBitmap(c.picture.x, c.picture.y));
        fitted->FitToPicture();
        EXPECT_EQ(c.picture, fitted->GetClientSize());
        EXPECT_EQ(c.centred ? CentredOnDisplay(fitted) : wxPoint(0, 0), fitted->GetPosition());
    }
}

TEST_F(ScreenTest, ExitDestroysEveryRegisteredWindow)
{
    // A second TipFrame with frame as its parent; "exit" is sent to it, not to the main frame.
    auto* options = Adopt(new TipFrame(frame, wxCAPTION));
    texts.register_window("main", frame);
    texts.register_window("options", options);
    texts.register_window("tip", tip);
    // The weak references turn null once their windows are destroyed; side is never registered,
    // yet it is expected to be gone as well.
    wxWeakRef<wxWindow> refs[] = {frame, options, tip, side};

    EXPECT_TRUE(options->DoAction("exit"));
    PumpEvents();
    for (auto& ref : refs)
        EXPECT_EQ(nullptr, ref.get());
    // The window tip pointed to has been destroyed, so the pointer is cleared.
    tip = nullptr;
}

TEST_F(ScreenTest, ACloseRequestOnADialogDestroysEveryRegisteredWindow)
{
    texts.register_window("main", frame);
    texts.register_window("tip", tip);
    wxWeakRef<wxWindow> refs[] = {frame, tip, side, a1};
    frame->DoAction("B");
    // Page B is chosen and the frame shown, so the dialog is up when it is closed.
    frame->Show();

    side->Close();
    PumpEvents();
    for (auto& ref : refs)
        EXPECT_EQ(nullptr, ref.get());
    // Closing also removes the "main" registration.
    EXPECT_EQ(nullptr, texts.get_window("main"));
    tip = nullptr;
}

namespace {

struct BesideCase
{
    int side;
    // Sizes come from the toolkit, so the expected rects are built from the frame's measured
    // position and outer size.
    wxRect expected; // relative to a frame at (300, 200), size from the toolkit
};

}

TEST_F(ScreenTest, PlaceBesideSetsTheWindowAgainstTheFramesOutline)
{
    frame->Move(300, 200);
    const wxPoint f = frame->GetPosition();
    const wxSize fs = frame->GetSize();
    const wxSize start(130, 90);
    const wxPoint startAt(5, 6);
    // Left and right keep the window's width and take the frame's height; above and below keep its
    // height and take the frame's width; every other side value leaves the rect untouched.
    const BesideCase cases[] = {
        {SIDE_LEFT, {f.x - start.x, f.y, start.x, fs.y}},
        {SIDE_RIGHT, {f.x + fs.x, f.y, start.x, fs.y}},
        {SIDE_ABOVE, {f.x, f.y - start.y, fs.x, start.y}},
        {SIDE_BELOW, {f.x, f.y + fs.y, fs.x, start.y}},
        {SIDE_NONE, {startAt, start}},
        {-1, {startAt, start}},
        {5, {startAt, start}},
        {99, {startAt, start}},
    };
    for (const BesideCase& c : cases) {
        SCOPED_TRACE(c.side);
        // Each case starts from the same rect, so the cases stay independent of one another.
        side->SetSize(wxRect(startAt, start));
        frame->PlaceBeside(side, c.side);
        EXPECT_EQ(c.expected, side->GetRect());
    }
    // A null window is passed; the test only requires that the call returns.
    frame->PlaceBeside(nullptr, SIDE_LEFT);
}

TEST_F(ScreenTest, AWindowLeftOfAFrameAtTheDisplaysEdgeIsNotPulledBack)
{
    frame->Move(0, 0);
    side->SetSize(100, 80);
    frame->PlaceBeside(side, SIDE_LEFT);
    // The window is placed at x -100, past the display's left edge, and is not clamped to 0.
    EXPECT_EQ(-100, side->GetPosition().x);
}

// RunAction and RunCommand act only on a registered TipFrame.
TEST_F(ScreenTest, CommandsReachOnlyRegisteredFrames)
{
    texts.register_window("main", frame);
    texts.register_window("tip", tip);
    // Page A is current before the commands, so the first case shows that "main\\B" switches.
    frame->DoAction("A");
    TipTargetBase base;

    struct Case
    {
        const char* command;
        const char* page;
        bool shown;
    };
    // Only "main\\<word>" with exactly two parts acts; three parts, an empty part, a differently
    // cased name, an unregistered name, or a registered window that is not a TipFrame change
    // nothing.
    const Case cases[] = {
        {"main\\B", "B", false},
        {"main\\B\\A", "B", false},
        {"main", "B", false},
        {"main\\", "B", false},
        {"\\A", "B", false},
        {"Main\\A", "B", false},
        {"nowhere\\A", "B", false},
        {"tip\\show", "B", false},
        {"main\\A", "A", false},
        {"main\\show", "A", true},
        {"main\\hide", "A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        base.RunCommand(c.command);
        EXPECT_EQ(c.page, frame->GetCurrent().name);
        EXPECT_EQ(c.shown, frame->IsShown());
        EXPECT_FALSE(tip->IsShown());
    }
    // RunAction returns true even when nothing is done, for an unregistered window, for a window
    // that is not a frame and for a page that does not exist.
    EXPECT_TRUE(base.RunAction("nowhere", "A"));
    EXPECT_TRUE(base.RunAction("tip", "show"));
    EXPECT_TRUE(base.RunAction("main", "no such page"));
}
