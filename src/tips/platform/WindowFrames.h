#pragma once

#include <wx/gdicmn.h>

#include <functional>

class wxWindow;

// Top-level windows as the display server shows them, and requests to the
// window manager to move them: what side windows are placed by. Positions
// and sizes are in the server's device pixels; the toolkit's own are
// logical pixels, Scale() device pixels each.
class WindowFrames
{
public:
    struct Reading
    {
        // Whether the window is on the screen, so that the rest means something.
        bool known = false;
        // The outline the user sees: a window manager's frame cut to the
        // extents it reports, or the window itself without a manager.
        wxRect outer;
        // The window itself.
        wxRect client;
        // What holds the window under the root: a manager's frame, or the
        // window itself. Another one is another manager's frame.
        unsigned long holder = 0;
    };

    virtual ~WindowFrames() = default;

    virtual Reading Read(const wxWindow& window) = 0;
    virtual int Scale(const wxWindow& window) = 0;
    // Asks the window manager to put the window's frame at position (as a
    // manager reads a window's requested position) with a client area of
    // that size, and gives the toolkit the same size.
    virtual void Request(wxWindow& window, wxPoint position, wxSize client) = 0;
    // Calls changed whenever the server reports that the window was moved,
    // resized, mapped, reparented or given other frame extents, until this
    // object goes.
    virtual void Watch(wxWindow& window, std::function<void()> changed) = 0;
};
