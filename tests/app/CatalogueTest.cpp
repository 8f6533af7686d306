/*
 * Builds every screen of the help for each test, against a source whose lang.ini the tests write,
 * and finds the windows the tests drive: the main frame, the options frame, both side dialogs by
 * their titles, and the action list as the first widget of the "particular" page. The helpers look
 * buttons up by page and caption, and compare what the toolkit believes with what the X server
 * shows. ShowPage waits on SideDialogsInPlace, so a test that goes on after it starts with the
 * side dialogs settled.
 */
#include "CatalogueTest.h"
#include "hover_setting.h"

#include "ProgramSource.h"
#include "ScreenCatalogue.h"
#include "TipButton.h"
#include "TipDialog.h"
#include "TipGlobals.h"
#include "TipListBox.h"
#include "TipWindow.h"
#include "XWindowProbe.h"

#include <wx/toplevel.h>

#include <fstream>

const char kLangIniDefaultHint[] = "Hint of every page from lang.ini";

namespace {

// The program's source with a "lang.ini" of the tests' own, which it reads
// when it is first made.
void UseCatalogueSource()
{
    // A static initialiser, so the file is written once per process however many tests set up.
    static const bool langIniWritten = [] {
        std::ofstream("lang.ini") << "ID_DEFAULT_HINT=" << kLangIniDefaultHint << "\n";
        return true;
    }();
    (void)langIniWritten;
    UseProgramSource();
}

TipDialog* DialogTitled(const wxString& title)
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<TipDialog*>(window);
        if (dialog && dialog->GetTitle() == title)
            return dialog;
    }
    return nullptr;
}

}

void CatalogueTest::SetUp()
{
    UseCatalogueSource();
    tip = new TipWindow(nullptr);
    SetTipWindow(tip);
    // Hover tips are turned off here and again in TearDown, so each test starts with that setting
    // off whatever the last one left.
    hover_setting::set(false);

    BuildScreens();

    main = dynamic_cast<MainTipFrame*>(sources.get_window("main"));
    options = dynamic_cast<TipFrame*>(sources.get_window("options"));
    infoDialog = DialogTitled("Adjust info");
    orderDialog = DialogTitled("Adjustment order");
    // A fatal failure in SetUp keeps the test body from running, so tests use these pointers
    // without checking them.
    ASSERT_TRUE(main && options && infoDialog && orderDialog);
    // The action list is the first widget of the "particular" page; at(0) throws if that page has
    // no widgets.
    for (const FrameSet& page : main->GetSets())
        if (page.name == "particular")
            actionList = dynamic_cast<TipListBox*>(page.widgets.at(0).window);
    ASSERT_TRUE(actionList);
    // Waits until the main frame is on the screen, then drains pending events, so no showing or
    // layout is still queued when the test begins.
    ASSERT_TRUE(WaitFor([&] { return main->IsShownOnScreen(); }));
    PumpEvents();
}

void CatalogueTest::TearDown()
{
    // Windows are destroyed the way the program ends, and the events that destruction queues are
    // pumped before the tip window is unregistered.
    sources.destroy_windows();
    PumpEvents();
    SetTipWindow(nullptr);
    hover_setting::set(false);
}

TipButton* CatalogueTest::ButtonOn(const wxString& page, const wxString& caption) const
{
    for (const FrameSet& set : main->GetSets()) {
        if (set.name != page)
            continue;
        for (const WidgetPlacement& placement : set.widgets) {
            auto* button = dynamic_cast<TipButton*>(placement.window);
            if (button && button->GetLabel() == caption)
                return button;
        }
    }
    return nullptr;
}

std::vector<wxString> CatalogueTest::ShownButtons(wxWindow* screen) const
{
    std::vector<wxString> captions;
    for (wxWindow* child : screen->GetChildren())
        if (dynamic_cast<TipButton*>(child) && child->IsShown())
            captions.push_back(child->GetLabel());
    return captions;
}

std::vector<wxWindow*> CatalogueTest::ShownTopLevelWindows() const
{
    std::vector<wxWindow*> shown;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            shown.push_back(window);
    return shown;
}

wxString CatalogueTest::CurrentPage() const
{
    return main->GetCurrent().name;
}

bool CatalogueTest::ShowPage(const wxString& page)
{
    main->RunCommand("main\\" + page);
    PumpEvents();
    // A side dialog not yet in place fails the test here, but the return value reports only
    // whether the page became current.
    EXPECT_TRUE(WaitFor([&] { return SideDialogsInPlace(); })) << "side dialogs not beside the main frame";
    return CurrentPage() == page;
}

namespace {

// A window's outline as the X server shows it.
wxRect OutlineOf(const wxTopLevelWindow& window)
{
    const XWindowState seen = XOutlineByTitle(window.GetTitle().utf8_string());
    // A window the server reports as not viewable gives an empty rectangle, which
    // SideDialogsInPlace takes as not in place yet.
    return seen.viewable ? wxRect(seen.x, seen.y, seen.width, seen.height) : wxRect();
}

}

bool CatalogueTest::SideDialogsInPlace() const
{
    // As the toolkit believes, so the server shows it: the frame has come.
    const wxRect frame = OutlineOf(*main);
    if (frame.IsEmpty() || main->GetRect() != frame)
        return false;
    for (TipDialog* dialog : {infoDialog, orderDialog}) {
        if (!dialog->IsShown())
            continue;
        // The whole outline: its page's width, and the frame's top and height.
        const wxRect seen = OutlineOf(*dialog);
        const XWindowState client = XWindowByTitle(dialog->GetTitle().utf8_string());
        // The picture's width plus what the outline adds to the client width: a 300-wide picture
        // in a 306-wide outline around a 300-wide client gives 306.
        const int width = dialog->GetPicture().GetSize().x + seen.width - client.width;
        // The info dialog starts one past the frame's right edge and the order dialog ends just
        // left of it: a frame spanning x 400 to 999 puts a 300-wide info dialog at 1000 and an
        // order dialog at 100.
        const int x = dialog == infoDialog ? frame.GetRight() + 1 : frame.GetLeft() - width;
        if (seen != wxRect(x, frame.y, width, frame.height))
            return false;
    }
    return true;
}

wxPoint CatalogueTest::RowPoint(int row) const
{
    // Scans the client area from the top for the first y whose hit at x 40 is the row both there
    // and three pixels lower, and answers the lower point, so it lies inside the row and not on
    // its top edge.
    for (int y = 0; y < actionList->GetClientSize().y; ++y)
        if (actionList->HitTest(wxPoint(40, y)) == row && actionList->HitTest(wxPoint(40, y + 3)) == row)
            return wxPoint(40, y + 3);
    // With no such y the failure is recorded, but the test goes on with a point at the top of the
    // list.
    ADD_FAILURE() << "row " << row << " is not in view";
    return wxPoint(40, 0);
}
