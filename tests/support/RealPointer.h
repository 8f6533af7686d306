#pragma once

#include <wx/gdicmn.h>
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

    wxUIActionSimulator sim;
};
