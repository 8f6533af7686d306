#include "XWindowProbe.h"

#include <X11/Xlib.h>

#include <memory>

namespace {

struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

int FindHeight(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = title == name;
        XFree(name);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return attributes.height;
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    int height = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && height == 0; ++i)
            height = FindHeight(display, children[i], title);
        if (children)
            XFree(children);
    }
    return height;
}

}

int XWindowHeight(const std::string& title)
{
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return 0;
    return FindHeight(display.get(), DefaultRootWindow(display.get()), title);
}
