#include "CatalogueTest.h"

#include "ScreenCatalogue.h"
#include "TipButton.h"
#include "TipDialog.h"
#include "TipListBox.h"
#include "TipGlobals.h"
#include "TipWindow.h"
#include "sources_core_tip.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <fstream>

const char kLangIniDefaultHint[] = "Hint of every page from lang.ini";

namespace {

// The program's source, once per process (it registers the embedded pictures).
// It reads "lang.ini" from the sandbox working directory as it is built.
void UseProgramSource()
{
    static sources_core_tip* source = [] {
        std::ofstream("lang.ini") << "ID_DEFAULT_HINT=" << kLangIniDefaultHint << "\n";
        return new sources_core_tip("lang.ini", "");
    }();
    register_source(source);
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
    UseProgramSource();
    tip = new TipWindow(nullptr);
    SetTipWindow(tip);
    g_onMove = false;

    BuildScreens();

    main = dynamic_cast<MainTipFrame*>(sources.get_window("main"));
    options = dynamic_cast<TipFrame*>(sources.get_window("options"));
    infoDialog = DialogTitled("Adjust info");
    orderDialog = DialogTitled("Adjustment order");
    ASSERT_TRUE(main && options && infoDialog && orderDialog);
    for (const FrameSet& page : main->GetSets())
        if (page.name == "particular")
            actionList = dynamic_cast<TipListBox*>(page.widgets.at(0).window);
    ASSERT_TRUE(actionList);
    ASSERT_TRUE(WaitFor([&] { return main->IsShownOnScreen(); }));
    PumpEvents();
}

void CatalogueTest::TearDown()
{
    sources.destroy_windows();
    PumpEvents();
    SetTipWindow(nullptr);
    g_onMove = false;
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
    return CurrentPage() == page;
}

void CatalogueTest::MovePointer(wxPoint screen)
{
    sim.MouseMove(screen);
    EXPECT_TRUE(WaitFor([&] { return wxGetMousePosition() == screen; }));
    PumpEvents();
}

void CatalogueTest::MoveTo(wxWindow* window, wxPoint client)
{
    if (client == wxDefaultPosition)
        client = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
    wxPoint seen(-1000, -1000);
    auto probe = [&](wxMouseEvent& event) {
        seen = event.GetPosition();
        event.Skip();
    };
    window->Bind(wxEVT_MOTION, probe);
    // Coming from outside, so that the window sees the pointer enter.
    MovePointer(window->GetScreenRect().GetTopLeft() - wxPoint(3, 3));
    bool arrived = false;
    for (int attempt = 0; attempt < 3 && !arrived; ++attempt) {
        sim.MouseMove(window->ClientToScreen(client));
        arrived = WaitFor([&] { return seen == client; }, 1000);
        if (!arrived)
            sim.MouseMove(window->ClientToScreen(client) + wxPoint(1, 1));
    }
    window->Unbind(wxEVT_MOTION, probe);
    ASSERT_TRUE(arrived) << "no motion at (" << client.x << ", " << client.y << "), last seen at ("
                         << seen.x << ", " << seen.y << ")";
}

void CatalogueTest::Click(wxWindow* window, int button)
{
    const wxEventTypeTag<wxMouseEvent> upType = button == wxMOUSE_BTN_RIGHT ? wxEVT_RIGHT_UP : wxEVT_LEFT_UP;
    bool released = false;
    auto probe = [&](wxMouseEvent& event) {
        released = true;
        event.Skip();
    };
    window->Bind(upType, probe);
    // A click that quits destroys the window while we wait.
    wxWeakRef<wxWindow> alive(window);
    sim.MouseClick(button);
    const bool arrived = WaitFor([&] { return released; });
    if (alive)
        window->Unbind(upType, probe);
    EXPECT_TRUE(arrived) << "no button release";
    PumpEvents();
}

wxPoint CatalogueTest::RowPoint(int row) const
{
    for (int y = 0; y < actionList->GetClientSize().y; ++y)
        if (actionList->HitTest(wxPoint(40, y)) == row && actionList->HitTest(wxPoint(40, y + 3)) == row)
            return wxPoint(40, y + 3);
    ADD_FAILURE() << "row " << row << " is not in view";
    return wxPoint(40, 0);
}
