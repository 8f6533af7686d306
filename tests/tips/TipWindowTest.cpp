#include "GtkProbe.h"
#include "TipFonts.h"
#include "TipTargetBase.h"
#include "TipsTestSupport.h"
#include "XWindowProbe.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <map>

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
        EXPECT_TRUE(WaitFor([] { return wxGetMousePosition() == wxPoint(300, 300); }))
            << "the pointer did not move";
    }

    // Moves the pointer over the owner and waits until it is there.
    void PointAt(wxPoint screen)
    {
        sim.MouseMove(screen);
        EXPECT_TRUE(WaitFor([&] { return wxGetMousePosition() == screen; }));
    }

    // The size the X server gives the window titled so.
    static wxSize OnDisplay(const std::string& title)
    {
        const XWindowState state = XWindowByTitle(title);
        return wxSize(state.width, state.height);
    }

    // What the text needs as a label in the tip's font in an ordinary shown
    // window, with the 5-pixel margin on each side.
    wxSize TextAndMargin(const wxString& text)
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "reference");
        auto* label = new wxStaticText(frame, wxID_ANY, wxEmptyString);
        label->SetFont(MakeArialBold(10));
        label->SetLabel(text);
        label->Wrap(400);
        ShowAndWait(frame);
        label->InvalidateBestSize();
        const wxSize size = label->GetBestSize() + wxSize(10, 10);
        frame->Destroy();
        PumpEvents();
        return size;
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

// Guards against a first tip mapped at the size its text measured while the
// window was hidden (without its font) and resized a moment later: a busy
// window manager showed that size.
TEST_F(TipWindowTest, TheFirstTipIsMappedAtTheSizeOfItsText)
{
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(nullptr, x) << "no X display";
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    tip->ShowTip(owner, "ID_ONE");
    ASSERT_TRUE(TipShows("First tip"));
    const unsigned long id = NativeXWindow(*tip);
    XWindowAttributes attributes;
    ASSERT_TRUE(id && XGetWindowAttributes(x, id, &attributes)) << "the tip has no X window";
    const wxSize shown(attributes.width, attributes.height);

    // The tip's size as the server had it when it was mapped.
    XSync(x, False);
    wxSize atMap;
    bool mapped = false;
    wxSize size;
    while (XPending(x) && !mapped) {
        XEvent event;
        XNextEvent(x, &event);
        if (event.type == CreateNotify && event.xcreatewindow.window == id)
            size = wxSize(event.xcreatewindow.width, event.xcreatewindow.height);
        else if (event.type == ConfigureNotify && event.xconfigure.window == id)
            size = wxSize(event.xconfigure.width, event.xconfigure.height);
        else if (event.type == MapNotify && event.xmap.window == id)
            mapped = true;
    }
    XCloseDisplay(x);
    ASSERT_TRUE(mapped) << "the server reported no map of the tip";
    EXPECT_EQ(shown, tip->GetSize()) << "the server and the toolkit disagree on the tip's size";
    EXPECT_EQ(shown, size) << "the tip was mapped at another size than the one it shows";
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
            ClickHere(button);
            EXPECT_TRUE(WaitFor([&] { return !tip->IsShown(); }));
        }
    }
}

// Guards against a window that keeps the size of an earlier, larger tip, or
// the size its first tip measured before the window had ever been shown.
TEST_F(TipWindowTest, OnTheDisplayEachNewTextGetsExactlyItsSizeWhateverCameBefore)
{
    std::map<wxString, wxSize> expected;
    for (const char* key : {"ID_LICENSE_ACCEPT", "ID_LICENSE_CANCEL", "ID_MAIN_QUIT", "ID_OPTIONS_OK",
                            "ID_ACTION_EEPROM_DATACOPY"}) {
        texts.texts[key] = UseProgramSource()->get_text(key);
        expected[key] = TextAndMargin(texts.texts[key]);
    }
    struct Case
    {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"ID_LICENSE_CANCEL", "ID_LICENSE_ACCEPT"},
        {"ID_LICENSE_ACCEPT", "ID_LICENSE_CANCEL"},
        {"ID_ACTION_EEPROM_DATACOPY", "ID_OPTIONS_OK"},
        {"ID_OPTIONS_OK", "ID_ACTION_EEPROM_DATACOPY"},
        {"ID_LICENSE_ACCEPT", "ID_MAIN_QUIT"},
    };
    for (const Case& c : cases) {
        for (bool hiddenBetween : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.first << " then " << c.second
                                            << (hiddenBetween ? ", hidden between" : ", shown between"));
            // A window of its own: its first tip is the first of a run.
            auto* fresh = Adopt(new TipWindow(nullptr));
            fresh->SetTitle("fresh tip");
            for (const char* key : {c.first, c.second, c.first}) {
                fresh->ShowTip(owner, key);
                EXPECT_TRUE(WaitFor([&] { return OnDisplay("fresh tip") == expected[key]; }))
                    << key << ": " << OnDisplay("fresh tip").x << "x" << OnDisplay("fresh tip").y << " instead of "
                    << expected[key].x << "x" << expected[key].y;
                if (hiddenBetween) {
                    // The toolkit must have seen the window mapped before it unmaps it.
                    PumpEvents();
                    fresh->Hide();
                    EXPECT_TRUE(WaitFor([&] { return !XWindowByTitle("fresh tip").viewable; }));
                }
            }
            fresh->Destroy();
            PumpEvents();
        }
    }
}

// Guards against a tip whose pale colours vanish over a white page: the
// toolkit draws no border around a top-level window here.
TEST_F(TipWindowTest, ADarkOutlineOnePixelWideRunsAroundTheTipInsideItsSize)
{
    tip->SetTitle("tip under test");
    owner->SetBackgroundColour(*wxWHITE);
    owner->Refresh();
    wxString longText;
    for (int i = 0; i < 30; ++i)
        longText += "word ";
    texts.texts["ID_LONG"] = longText;
    const unsigned long background = 0xF0F0FA;
    auto outlined = [&] {
        const XWindowState on = XWindowByTitle("tip under test");
        if (!on.viewable || on.width != tip->GetClientSize().x || on.height != tip->GetClientSize().y)
            return false;
        const std::vector<unsigned long> pixels = XScreenPixels(on.x, on.y, on.width, on.height);
        auto at = [&](int x, int y) { return pixels[y * on.width + x]; };
        const unsigned long outline = at(0, 0);
        auto dark = [](unsigned long c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 0x80; };
        if (!dark(outline))
            return false;
        for (int x = 0; x < on.width; ++x)
            if (at(x, 0) != outline || at(x, on.height - 1) != outline || (x > 0 && x < on.width - 1 &&
                                                                             (at(x, 1) != background || at(x, on.height - 2) != background)))
                return false;
        for (int y = 0; y < on.height; ++y)
            if (at(0, y) != outline || at(on.width - 1, y) != outline || (y > 0 && y < on.height - 1 &&
                                                                            (at(1, y) != background || at(on.width - 2, y) != background)))
                return false;
        return true;
    };
    PointAt(wxPoint(150, 150));
    // Larger, smaller, larger: no line of an earlier outline may stay.
    for (const char* key : {"ID_TWO", "ID_LONG", "ID_ONE", "ID_LONG"}) {
        SCOPED_TRACE(key);
        tip->ShowTip(owner, key);
        EXPECT_TRUE(WaitFor(outlined));
    }
}

// Guards against a tip that floats over every later page: the tip never has
// the focus, so only the press itself can hide it.
TEST_F(TipWindowTest, APressOnAnyWindowHidesTheTipBeforeTheWindowSeesIt)
{
    auto* other = Adopt(new wxFrame(nullptr, wxID_ANY, "other", wxPoint(500, 100), wxSize(200, 150)));
    ShowAndWait(other);
    struct Case
    {
        int button;
        wxEventTypeTag<wxMouseEvent> press;
    };
    const Case cases[] = {
        {wxMOUSE_BTN_LEFT, wxEVT_LEFT_DOWN},
        {wxMOUSE_BTN_MIDDLE, wxEVT_MIDDLE_DOWN},
        {wxMOUSE_BTN_RIGHT, wxEVT_RIGHT_DOWN},
    };
    for (const Case& c : cases) {
        for (wxFrame* window : {owner, other}) {
            SCOPED_TRACE(testing::Message() << "button " << c.button << " on " << window->GetTitle());
            PointAt(wxPoint(300, 300));
            tip->ShowTip(owner, "ID_ONE");
            ASSERT_TRUE(WaitFor([&] { return tip->IsShownOnScreen(); }));
            bool arrived = false;
            bool shownAtPress = true;
            auto probe = [&](wxMouseEvent& event) {
                arrived = true;
                shownAtPress = tip->IsShown();
                event.Skip();
            };
            window->Bind(c.press, probe);
            MoveTo(window, wxPoint(40, 40));
            ButtonDown(c.button);
            EXPECT_TRUE(WaitFor([&] { return arrived; }));
            sim.MouseUp(c.button);
            PumpEvents();
            window->Unbind(c.press, probe);
            EXPECT_FALSE(shownAtPress);
            EXPECT_FALSE(tip->IsShown());
        }
    }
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

// Guards against a tip window that a session tool's close request destroys:
// no tip came again for the rest of the run.
TEST_F(TipWindowTest, ACloseRequestHidesTheTipAndTheNextTipShows)
{
    tip->SetTitle("closable tip");
    tip->ShowTip(owner, "ID_ONE");
    ASSERT_TRUE(WaitFor([&] { return XWindowByTitle("closable tip").viewable; })) << "the tip never showed";
    ASSERT_TRUE(XRequestClose("closable tip"));
    EXPECT_TRUE(WaitFor([&] { return !XWindowByTitle("closable tip").viewable; }))
        << "the tip stayed on the screen after the close request";
    PumpEvents();
    EXPECT_EQ(tip, GetTipWindow());

    EXPECT_TRUE(TipTargetBase().ShowTip(owner, "ID_TWO"));
    EXPECT_TRUE(WaitFor([&] { return XWindowByTitle("closable tip").viewable; })) << "no tip after the close";
    EXPECT_TRUE(TipShows("Second tip"));
}

// Guards against a dangling tip window when something other than the
// shut-down destroys it.
TEST_F(TipWindowTest, ADestroyedTipLeavesNoDanglingTipWindow)
{
    texts.register_window("tip", tip);
    tip->ShowTip(owner, "ID_ONE");
    tip->Destroy();
    PumpEvents();

    EXPECT_EQ(nullptr, GetTipWindow());
    EXPECT_EQ(nullptr, texts.get_window("tip"));
    EXPECT_FALSE(TipTargetBase().ShowTip(owner, "ID_TWO"));
    EXPECT_TRUE(texts.destroy_windows());
    tip = nullptr;
}

// Guards against a tip that a window manager frames, gives the focus, marks
// urgent or stacks below the program's windows: what the window tells the
// manager before it is mapped, read from the X server.
TEST_F(TipWindowTest, TellsTheWindowManagerItIsATipOfTheOwnersWindow)
{
    auto* button = new wxButton(owner, wxID_ANY, "owner's button");
    tip->SetTitle("hinted tip");
    tip->ShowTip(button, "ID_ONE");
    ASSERT_TRUE(WaitFor([] { return XWindowByTitle("hinted tip").viewable; }));

    auto atoms = [](const char* property) {
        std::vector<std::string> names;
        for (unsigned long atom : XPropertyOf("hinted tip", property))
            names.push_back(XAtomName(atom));
        return names;
    };
    auto has = [](const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_EQ(std::vector<std::string>{"_NET_WM_WINDOW_TYPE_TOOLTIP"}, atoms("_NET_WM_WINDOW_TYPE"));
    const std::vector<std::string> state = atoms("_NET_WM_STATE");
    for (const char* name : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(has(state, name));
    }

    // Refuses the input (flag 1 of WM_HINTS, then the input field).
    const std::vector<unsigned long> hints = XPropertyOf("hinted tip", "WM_HINTS");
    ASSERT_GE(hints.size(), 2u);
    EXPECT_TRUE(hints[0] & 1);
    EXPECT_EQ(0u, hints[1]);
    // No decorations at all (flag 2 of the Motif hints, then the third field).
    const std::vector<unsigned long> motif = XPropertyOf("hinted tip", "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_TRUE(motif[0] & 2);
    EXPECT_EQ(0u, motif[2]);
    // Belongs to the owner's top-level window, not to the button.
    EXPECT_EQ(std::vector<unsigned long>{XWindowIdByTitle("owner")}, XPropertyOf("hinted tip", "WM_TRANSIENT_FOR"));
    // A zero user time asks to be mapped without activation, which some
    // managers answer by marking the window urgent.
    for (unsigned long time : XPropertyOf("hinted tip", "_NET_WM_USER_TIME"))
        EXPECT_NE(0u, time);
}
