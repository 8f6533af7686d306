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

bool IsViewableTitled(Display* display, Window window, const std::string& title, XWindowAttributes& attributes)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool match = title == name;
    XFree(name);
    return match && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth first, so that it finds the client window inside a window manager's frame.
bool Find(Display* display, Window window, const std::string& title, XWindowState& state)
{
    XWindowAttributes attributes;
    if (IsViewableTitled(display, window, title, attributes)) {
        Window child;
        XTranslateCoordinates(display, window, attributes.root, 0, 0, &state.x, &state.y, &child);
        state.width = attributes.width;
        state.height = attributes.height;
        state.viewable = true;
        return true;
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = Find(display, children[i], title, state);
        if (children)
            XFree(children);
    }
    return found;
}

}

XWindowState XWindowByTitle(const std::string& title)
{
    XWindowState state;
    DisplayPtr display(XOpenDisplay(nullptr));
    if (display)
        Find(display.get(), DefaultRootWindow(display.get()), title, state);
    return state;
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
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}
