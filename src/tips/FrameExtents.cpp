#include "FrameExtents.h"

#include <wx/window.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The child of the root that holds window: a manager's frame, or the window itself.
Window TopOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

// Left, right, top and bottom, as the manager reports them; false without a report.
bool ReportedExtents(Display* display, Window window, long extents[4])
{
    bool reported = false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, window, name, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        for (int i = 0; i < 4; ++i)
            extents[i] = values[i];
        reported = true;
    }
    if (data)
        XFree(data);
    return reported;
}

}

FrameExtents::FrameExtents(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow))
        return;
    Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
    const Window xid = GDK_WINDOW_XID(gdkWindow);

    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xid, &attributes) || attributes.map_state != IsViewable)
        return;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, xid, attributes.root, 0, 0, &x, &y, &child);
    client = wxRect(x, y, attributes.width, attributes.height);

    long extents[4] = {0, 0, 0, 0};
    const bool reported = ReportedExtents(display, xid, extents);
    const Window top = TopOf(display, xid);
    int border = attributes.border_width;
    if (top != xid) {
        XWindowAttributes frame;
        if (!XGetWindowAttributes(display, top, &frame))
            return;
        // The frame's position is that of its border's outer corner.
        border = frame.border_width;
        outer = wxRect(frame.x, frame.y, frame.width + 2 * border, frame.height + 2 * border);
    }
    if (reported || top == xid) {
        // A frame may hold invisible resize borders beyond what the user
        // sees, and some managers' extents leave out the frame's X border:
        // the outline is the frame cut to the extents plus that border.
        const wxRect seen(x - border - extents[0], y - border - extents[2],
                          attributes.width + 2 * border + extents[0] + extents[1],
                          attributes.height + 2 * border + extents[2] + extents[3]);
        outer = top == xid ? seen : outer.Intersect(seen);
    }
    known = true;
}

void FrameExtents::Request(wxWindow& window, wxPoint position, wxSize clientSize)
{
    GtkWidget* widget = window.GetHandle();
    if (!widget || !GTK_IS_WINDOW(widget))
        return;
    // The toolkit leaves out a move to where it believes the window stands,
    // and its belief counts decorations it may have guessed: the move goes to
    // the manager in any case. The client size it knows exactly, and keeps
    // the window at least as large as it last set it.
    gtk_window_move(GTK_WINDOW(widget), position.x, position.y);
    window.SetClientSize(clientSize);
}
