#include "TipsTestSupport.h"

#include "sources_core_tip.h"

#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cstdlib>

sources_core* UseProgramSource()
{
    // Never destroyed: the source lives for the whole run, as in the program.
    static sources_core_tip* source = new sources_core_tip("lang.ini", "");
    register_source(source);
    return source;
}

wxString TextTableSource::get_text(const wxString& key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? wxString() : found->second;
}

ScopedSource::ScopedSource(sources_core* source) : m_previous(current_source())
{
    register_source(source);
}

ScopedSource::~ScopedSource()
{
    register_source(m_previous);
}

TipGuiTest::TipGuiTest() : texts(UseProgramSource()), scope(&texts)
{
    tip = new TipWindow(nullptr);
    m_windows.push_back(tip);
    SetTipWindow(tip);
    g_onMove = false;
}

TipGuiTest::~TipGuiTest()
{
    texts.destroy_windows();
    for (wxWindow* window : m_windows)
        if (window)
            window->Destroy();
    PumpEvents();
    SetTipWindow(nullptr);
    g_onMove = false;
}

void TipGuiTest::ShowAndWait(wxWindow* window)
{
    window->Show(true);
    window->Raise();
    EXPECT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
    PumpEvents();
}

void TipGuiTest::MoveTo(wxWindow* window, wxPoint client, int tolerance)
{
    wxPoint seen(-1000, -1000);
    auto probe = [&](wxMouseEvent& event) {
        seen = event.GetPosition();
        event.Skip();
    };
    window->Bind(wxEVT_MOTION, probe);
    sim.MouseMove(window->ClientToScreen(client));
    const bool arrived = WaitFor([&] {
        return std::abs(seen.x - client.x) <= tolerance && std::abs(seen.y - client.y) <= tolerance;
    });
    window->Unbind(wxEVT_MOTION, probe);
    EXPECT_TRUE(arrived) << "no motion at (" << client.x << ", " << client.y << ")";
}

void TipGuiTest::Click(wxWindow* window, int button)
{
    const wxEventTypeTag<wxMouseEvent> upType = button == wxMOUSE_BTN_RIGHT ? wxEVT_RIGHT_UP
                                               : button == wxMOUSE_BTN_MIDDLE ? wxEVT_MIDDLE_UP
                                                                               : wxEVT_LEFT_UP;
    bool released = false;
    auto probe = [&](wxMouseEvent& event) {
        released = true;
        event.Skip();
    };
    window->Bind(upType, probe);
    sim.MouseClick(button);
    const bool arrived = WaitFor([&] { return released; });
    window->Unbind(upType, probe);
    EXPECT_TRUE(arrived) << "no button release";
    PumpEvents();
}

void TipGuiTest::Press(wxWindow* button, wxPoint client)
{
    bool clicked = false;
    auto probe = [&](wxCommandEvent& event) {
        clicked = true;
        event.Skip();
    };
    button->Bind(wxEVT_BUTTON, probe);
    MoveTo(button, client);
    sim.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return clicked; })) << "no click";
    button->Unbind(wxEVT_BUTTON, probe);
    PumpEvents();
}

wxStaticText* TipGuiTest::TipText() const
{
    return static_cast<wxStaticText*>(wxWindow::FindWindowByName("TipTextID", tip));
}

bool TipGuiTest::TipShows(const wxString& text) const
{
    return tip->IsShown() && TipText()->GetLabel() == text;
}
