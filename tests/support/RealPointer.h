#pragma once

#include <wx/gdicmn.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

class wxWindow;

// Real input through the display's one pointer, for GUI test fixtures: each
// step waits until the pointer or the window has seen it, never a fixed time.
class RealPointer
{
protected:
    // Moves the pointer to a point of the screen and waits until it is there.
    void MovePointer(wxPoint screen);
    // Moves the pointer to a point of the window's client area (its centre
    // by default) and waits until the window has seen the movement there. A
    // list box reports its events one pixel off its client origin: it needs
    // a tolerance of 1.
    void MoveTo(wxWindow* window, wxPoint client = wxDefaultPosition, int tolerance = 0);
    // The same coming from just outside the window, so that it sees the
    // pointer enter.
    void EnterAt(wxWindow* window, wxPoint client = wxDefaultPosition);
    // Presses and releases a mouse button at the pointer and waits until the
    // window has seen the release.
    void Click(wxWindow* window, int button = wxMOUSE_BTN_LEFT);
    // Presses a push button at a point and waits until its click arrived.
    // Handlers bound before this one have run by then.
    void Press(wxWindow* button, wxPoint client);

    // A click, a double click and a press of a button at the pointer, each
    // no sooner than the toolkit's double-click time after the last press
    // (twice that after a double click), so that the toolkit never pairs
    // presses meant as separate clicks. Every press goes through these.
    void ClickHere(int button = wxMOUSE_BTN_LEFT);
    void DoubleClickHere();
    void ButtonDown(int button);

    wxUIActionSimulator sim;

private:
    // Waits, pumping events, until a press may follow the last one.
    void WaitToPress();
    // Starts the wait for the next press: the last came just now.
    void Pressed(int clicks);

    wxStopWatch sinceLastPress;
    long nextPressAfterMs = 0;
};
