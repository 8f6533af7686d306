/*
 * Asks the X server directly about windows found by their title: their place and size, a 32-bit
 * property, atom names, the window id, pixels of the root window, and a request to close. Each
 * call opens its own display connection, and DisplayPtr closes it on return, so the calls share no
 * state. When the connection cannot be made, a call returns an empty or zero result. Windows are
 * found by a depth-first walk of the window tree starting at the root.
 */
#include "XWindowProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A window with no name never matches, and the fetched name must be released with XFree.
bool IsTitled(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool match = title == name;
    XFree(name);
    return match;
}

bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth first, so that it finds the client window inside a window manager's
// frame; 0 when no window matches.
template <class Match>
Window FindFirst(Display* display, Window window, const Match& match)
{
    if (match(window))
        return window;
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // Stops at the first child subtree that yields a match, so the first match in the order
        // XQueryTree lists the children wins.
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindFirst(display, children[i], match);
        if (children)
            XFree(children);
    }
    return found;
}

Window FindTitled(Display* display, const std::string& title)
{
    return FindFirst(display, DefaultRootWindow(display),
                     [&](Window window) { return IsTitled(display, window, title); });
}

}

XWindowState XWindowByTitle(const std::string& title)
{
    XWindowState state;
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return state;
    Display* d = display.get();
    // Unlike FindTitled, this skips a titled window that is not viewable, so a hidden window with
    // the same title cannot hide a shown one.
    const Window window = FindFirst(d, DefaultRootWindow(d), [&](Window candidate) {
        return IsTitled(d, candidate, title) && IsOnScreen(d, candidate);
    });
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(d, window, &attributes))
        return state;
    Window child;
    // Translating the window's origin to root coordinates gives its place on the screen even
    // inside a window manager frame; attributes.x and y are relative to the parent instead.
    XTranslateCoordinates(d, window, attributes.root, 0, 0, &state.x, &state.y, &child);
    state.width = attributes.width;
    state.height = attributes.height;
    // Only this path sets viewable; every early return hands back the state exactly as
    // XWindowState's constructor left it.
    state.viewable = true;
    return state;
}

std::vector<unsigned long> XPropertyOf(const std::string& title, const std::string& property)
{
    std::vector<unsigned long> items;
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return items;
    const Window window = FindTitled(display.get(), title);
    if (!window)
        return items;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display.get(), property.c_str(), False);
    // Reads at most 1024 items from offset 0; a longer property is cut short, and the number of
    // bytes left over is reported in after.
    if (XGetWindowProperty(display.get(), window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success && data) {
        // Xlib hands 32-bit items over as longs.
        if (format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            // Items of format 8 or 16 are dropped, so for such properties the result stays empty.
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

std::string XAtomName(unsigned long atom)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display || atom == None)
        return {};
    char* name = XGetAtomName(display.get(), atom);
    if (!name)
        return {};
    std::string result(name);
    XFree(name);
    return result;
}

unsigned long XWindowIdByTitle(const std::string& title)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    return display ? FindTitled(display.get(), title) : 0;
}

int XWindowHeight(const std::string& title)
{
    return XWindowByTitle(title).height;
}

std::vector<unsigned long> XScreenPixels(int x, int y, int width, int height)
{
    std::vector<unsigned long> pixels;
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return pixels;
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    // Pixels are stored row by row, left to right, so pixel (column, row) lands at index row *
    // width + column; with width 4, pixel (1, 2) is at index 9. The mask keeps the low 24 bits.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

bool XRequestClose(const std::string& title)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    Display* d = display.get();
    const Window window = FindTitled(d, title);
    if (!window)
        return false;
    // The message is the standard WM_PROTOCOLS / WM_DELETE_WINDOW request, the same one a window
    // manager sends for its close button; the client decides whether to close.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    // XSync makes the server process the sent event before the function reports success.
    XSync(d, False);
    return true;
}
