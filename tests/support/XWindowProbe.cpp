/*
 * Asks the X server directly about windows found by title: their position and size, raw 32-bit
 * properties, the outline that includes a manager's frame, and a close request; it also reads atom
 * names and screen pixels. Each public function opens its own display connection, which DisplayPtr
 * closes on return, so calls share no state and see the server as it is at that moment. Windows
 * are found depth first from the root. XWindowByTitle and XOutlineByTitle take the first viewable
 * window with the title, and the others take the first window with the title. A missing display or
 * window makes a function return early with a default state, an empty list, 0 or false.
 */
#include "XWindowProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace {

struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// The items of a property, as bytes; empty when it is missing.
std::string PropertyBytes(Display* display, Window window, const char* property, Atom type)
{
    std::string bytes;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Reads up to 1024 32-bit units, 4096 bytes, without deleting the property. Only 8-bit data is
    // kept, so a missing property or any other format gives an empty string.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, type,
                           &actualType, &format, &count, &after, &data) == Success && data) {
        if (format == 8)
            bytes.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return bytes;
}

// By the UTF-8 title that the toolkit sets, or by the plain one.
bool IsTitled(Display* display, Window window, const std::string& title)
{
    // _NET_WM_NAME holds UTF-8 and is tried first; XFetchName reads WM_NAME, which is compared
    // byte for byte.
    if (PropertyBytes(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False)) == title)
        return true;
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
    // IsViewable needs the window and every ancestor mapped, so a window inside an unmapped frame
    // fails.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth first, so that it finds the client window inside a window manager's
// frame; 0 when no window matches.
template <class Match>
Window FindFirst(Display* display, Window window, const Match& match)
{
    // Each window is tested before its children, and XQueryTree lists those children from the
    // bottom of the stacking order first.
    if (match(window))
        return window;
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // The loop ends at the first match, and the children list is freed either way.
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindFirst(display, children[i], match);
        if (children)
            XFree(children);
    }
    return found;
}

std::vector<unsigned long> Items32(Display* display, Window window, const char* property)
{
    std::vector<unsigned long> items;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, property, False);
    if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success && data) {
        // Xlib hands 32-bit items over as longs.
        if (format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            // count is the number of items, not bytes, so the copy takes them all.
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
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
    // Only a viewable window counts, so a hidden window sharing the title is passed over.
    const Window window = FindFirst(d, DefaultRootWindow(d), [&](Window candidate) {
        return IsTitled(d, candidate, title) && IsOnScreen(d, candidate);
    });
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(d, window, &attributes))
        return state;
    Window child;
    // Translating the origin gives the position on the screen even inside a manager's frame, where
    // attributes.x and y would be relative to that frame.
    XTranslateCoordinates(d, window, attributes.root, 0, 0, &state.x, &state.y, &child);
    state.width = attributes.width;
    state.height = attributes.height;
    state.viewable = true;
    return state;
}

std::vector<unsigned long> XPropertyOf(const std::string& title, const std::string& property)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    // Unlike XWindowByTitle, the match need not be viewable.
    const Window window = FindTitled(display.get(), title);
    return window ? Items32(display.get(), window, property.c_str()) : std::vector<unsigned long>();
}

std::string XAtomName(unsigned long atom)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    // None names no atom, so the server is not asked.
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

XWindowState XOutlineByTitle(const std::string& title)
{
    XWindowState outline;
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return outline;
    Display* d = display.get();
    const Window window = FindFirst(d, DefaultRootWindow(d), [&](Window candidate) {
        return IsTitled(d, candidate, title) && IsOnScreen(d, candidate);
    });
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(d, window, &attributes))
        return outline;
    int x = 0;
    int y = 0;
    Window child;
    XTranslateCoordinates(d, window, attributes.root, 0, 0, &x, &y, &child);

    // The child of the root that holds the window: a manager's frame, or the window itself.
    Window holder = window;
    XWindowAttributes held = attributes;
    for (;;) {
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, holder, &root, &parent, &children, &count))
            return outline;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        holder = parent;
    }
    if (holder != window && !XGetWindowAttributes(d, holder, &held))
        return outline;
    // holder is a child of the root, so held.x and y are screen positions. Width and height
    // exclude the X border, hence the 2 * border on the far edges.
    const int border = held.border_width;
    int x0 = held.x;
    int y0 = held.y;
    int x1 = held.x + held.width + 2 * border;
    int y1 = held.y + held.height + 2 * border;
    // With no frame, the translated origin lies inside the border: origin (100, 50), size 300x200
    // and border 1 give 99, 49 to 401, 251.
    if (holder == window) {
        x0 = x - border;
        y0 = y - border;
        x1 = x + attributes.width + border;
        y1 = y + attributes.height + border;
    }
    // Cut to the frame extents the manager reports, and the frame's X border.
    const std::vector<unsigned long> extents = Items32(d, window, "_NET_FRAME_EXTENTS");
    // The extents come as left, right, top, bottom, and max and min can only narrow the outline.
    // For a window at x 100 with border 0 and a left extent of 4, a frame edge at x 90 is cut to
    // 96.
    if (extents.size() == 4) {
        const auto e = [&](int i) { return static_cast<int>(extents[i]); };
        x0 = std::max(x0, x - border - e(0));
        x1 = std::min(x1, x + attributes.width + border + e(1));
        y0 = std::max(y0, y - border - e(2));
        y1 = std::min(y1, y + attributes.height + border + e(3));
    }
    outline.viewable = true;
    outline.x = x0;
    outline.y = y0;
    outline.width = x1 - x0;
    outline.height = y1 - y0;
    return outline;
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
    // Row after row, width * height pixels, each kept to its low 24 bits.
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
    // WM_PROTOCOLS carrying WM_DELETE_WINDOW asks the client to close the window, as a manager's
    // close button does; the client may refuse.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window; XSync waits until
    // the server has handled it before the connection closes.
    XSendEvent(d, window, False, NoEventMask, &event);
    XSync(d, False);
    return true;
}
