/*
 * Drives the display's real pointer with wxUIActionSimulator and confirms each step by an event. A
 * handler that captures locals is bound to the window, the action is simulated, WaitFor pumps
 * events until the handler has run, and then the handler is unbound. Every press goes through
 * WaitToPress before the simulator call and Pressed after it, and the two share sinceLastPress and
 * nextPressAfterMs. A missed step is reported by EXPECT or ADD_FAILURE, so the test keeps running.
 */
#include "RealPointer.h"

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/settings.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdlib>

void RealPointer::MovePointer(wxPoint screen)
{
    sim.MouseMove(screen);
    EXPECT_TRUE(WaitFor([&] { return wxGetMousePosition() == screen; }));
    PumpEvents();
}

void RealPointer::MoveTo(wxWindow* window, wxPoint client, int tolerance)
{
    // wxDefaultPosition asks for the centre: a 200x100 client area gives (100, 50).
    if (client == wxDefaultPosition)
        client = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    if (!WaitFor([&] { return window->IsShownOnScreen(); })) {
        ADD_FAILURE() << "the window is not on the screen";
        return;
    }
    // Far outside any client area, so that there() holds only once a motion event has arrived.
    wxPoint seen(-1000, -1000);
    auto probe = [&](wxMouseEvent& event) {
        seen = event.GetPosition();
        event.Skip();
    };
    auto there = [&] {
        return std::abs(seen.x - client.x) <= tolerance && std::abs(seen.y - client.y) <= tolerance;
    };
    window->Bind(wxEVT_MOTION, probe);
    // A window can miss a single movement: nudge and try again.
    bool arrived = false;
    // A miss moves one pixel down and right, so the next round's move back to the target is a real
    // change of position.
    for (int attempt = 0; attempt < 3 && !arrived; ++attempt) {
        sim.MouseMove(window->ClientToScreen(client));
        arrived = WaitFor(there, 1000);
        if (!arrived)
            sim.MouseMove(window->ClientToScreen(client) + wxPoint(1, 1));
    }
    // The lambdas capture locals by reference and must be unbound before this frame returns.
    window->Unbind(wxEVT_MOTION, probe);
    EXPECT_TRUE(arrived) << "no motion at (" << client.x << ", " << client.y << "), last seen at ("
                         << seen.x << ", " << seen.y << ")";
}

void RealPointer::EnterAt(wxWindow* window, wxPoint client)
{
    // Three pixels above and left of the window's screen rectangle, so the next move crosses its
    // edge.
    MovePointer(window->GetScreenRect().GetTopLeft() - wxPoint(3, 3));
    MoveTo(window, client);
}

void RealPointer::Click(wxWindow* window, int button)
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
    // A click that quits destroys the window while we wait.
    wxWeakRef<wxWindow> alive(window);
    ClickHere(button);
    const bool arrived = WaitFor([&] { return released; });
    // The weak reference turns null once the window is destroyed, and then there is nothing left
    // to unbind.
    if (alive)
        window->Unbind(upType, probe);
    EXPECT_TRUE(arrived) << "no button release";
    PumpEvents();
}

void RealPointer::Press(wxWindow* button, wxPoint client)
{
    bool clicked = false;
    auto probe = [&](wxCommandEvent& event) {
        clicked = true;
        event.Skip();
    };
    button->Bind(wxEVT_BUTTON, probe);
    MoveTo(button, client);
    ClickHere();
    EXPECT_TRUE(WaitFor([&] { return clicked; })) << "no click";
    button->Unbind(wxEVT_BUTTON, probe);
    PumpEvents();
}

void RealPointer::ClickHere(int button)
{
    WaitToPress();
    sim.MouseClick(button);
    Pressed(1);
}

void RealPointer::DoubleClickHere()
{
    WaitToPress();
    sim.MouseDblClick();
    Pressed(2);
}

void RealPointer::ButtonDown(int button)
{
    WaitToPress();
    sim.MouseDown(button);
    Pressed(1);
}

void RealPointer::WaitToPress()
{
    // Zero only before the first press, so the first press never waits.
    if (nextPressAfterMs == 0)
        return;
    EXPECT_TRUE(WaitFor([&] { return sinceLastPress.Time() > nextPressAfterMs; }, nextPressAfterMs + 1000))
        << "the double-click time did not pass";
}

void RealPointer::Pressed(int clicks)
{
    int doubleClickMs = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    if (doubleClickMs <= 0)
        doubleClickMs = 500;
    // The simulator's events are on their way to the X server: a little more.
    nextPressAfterMs = clicks * doubleClickMs + 50;
    // With a 500 ms double-click time, a single click makes the next press wait more than 550 ms
    // and a double click more than 1050 ms.
    sinceLastPress.Start();
}
