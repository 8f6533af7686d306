#pragma once

#include <string>
#include <vector>

// A top-level window as the X server has it: what the user sees, whatever
// the toolkit believes.
struct XWindowState
{
    bool viewable = false;
    int x = 0; // absolute position of the client window, or of the outline
    int y = 0;
    int width = 0;
    int height = 0;
};

// The viewable top-level window titled so (by its UTF-8 title or its plain
// one); not viewable when there is none.
XWindowState XWindowByTitle(const std::string& title);

// The outline that the user sees of the viewable top-level window titled
// so: the frame a window manager put around it, cut to the frame extents it
// reports and the frame's X border; the window itself without a manager.
// Not viewable when there is none.
XWindowState XOutlineByTitle(const std::string& title);

// The 32-bit items of a property of the top-level window titled so, viewable
// or not (ATOM, CARDINAL, WINDOW, WM_HINTS and the like); empty when the
// window or the property is missing.
std::vector<unsigned long> XPropertyOf(const std::string& title, const std::string& property);

// The name of an atom, as a property of XPropertyOf holds it.
std::string XAtomName(unsigned long atom);

// The X id of the top-level window titled so, viewable or not; 0 when none.
unsigned long XWindowIdByTitle(const std::string& title);

// The height of the viewable top-level window titled so, or 0.
int XWindowHeight(const std::string& title);

// The screen's pixels in the rectangle, row by row, each 0xRRGGBB.
std::vector<unsigned long> XScreenPixels(int x, int y, int width, int height);

// Asks the top-level window titled so to close, as a session tool does
// (WM_DELETE_WINDOW), and waits until the X server has the request; false
// when there is no such window.
bool XRequestClose(const std::string& title);
