#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// A top-level window's outline as the X server shows it, read at
// construction: the frame a window manager put around it, that frame's X
// border included, cut to the frame extents the manager reports (plus that
// border); without such a frame, the window itself widened by the extents
// (none without a manager). The toolkit's
// own sizes are estimates that a manager may never confirm.
class FrameExtents
{
public:
    explicit FrameExtents(const wxWindow& window);

    // Whether the window is on the screen, so that the rectangles mean something.
    bool IsKnown() const { return known; }
    // Screen coordinates.
    const wxRect& Outer() const { return outer; }
    const wxRect& Client() const { return client; }

    // Asks the window manager to put a shown top-level window's frame at
    // position (as a manager reads a window's requested position) with a
    // client area of size client, also where the toolkit believes the window
    // stands there already.
    static void Request(wxWindow& window, wxPoint position, wxSize client);

private:
    bool known = false;
    wxRect outer;
    wxRect client;
};
