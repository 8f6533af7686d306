#include "ServerWindowFrames.h"

#include "DisplayBackend.h"
#include "XErrorTrap.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <utility>

namespace {

GdkWindow* ServerWindow(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdkWindow && RunsOnX11() ? gdkWindow : nullptr;
}

// The child of the root that holds window: a manager's frame, or the window
// itself; 0 when a window on the way is gone.
Window HolderOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return 0;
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
        // Xlib hands 32-bit items over as longs.
        const auto* values = reinterpret_cast<const long*>(data);
        for (int i = 0; i < 4; ++i)
            extents[i] = values[i];
        reported = true;
    }
    if (data)
        XFree(data);
    return reported;
}

// A device length in logical pixels, to the nearest.
int ToLogical(int device, int scale)
{
    const int twice = 2 * device + scale;
    const int quotient = twice / (2 * scale);
    return twice % (2 * scale) < 0 ? quotient - 1 : quotient;
}

gboolean OnChange(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer data)
{
    (*static_cast<std::function<void()>*>(data))();
    return FALSE;
}

}

ServerWindowFrames::ServerWindowFrames() = default;

ServerWindowFrames::~ServerWindowFrames()
{
    for (const Watched& watch : watched)
        if (watch.window && watch.window->GetHandle())
            g_signal_handlers_disconnect_by_data(watch.window->GetHandle(), watch.changed.get());
}

WindowFrames::Reading ServerWindowFrames::Read(const wxWindow& window)
{
    Reading reading;
    GdkWindow* gdkWindow = ServerWindow(window);
    if (!gdkWindow)
        return reading;
    Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
    const Window xid = GDK_WINDOW_XID(gdkWindow);

    // The window is the program's own, its frame the manager's: either may
    // go while it is read.
    XErrorTrap trap;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xid, &attributes) || attributes.map_state != IsViewable)
        return reading;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, xid, attributes.root, 0, 0, &x, &y, &child);
    long extents[4] = {0, 0, 0, 0};
    const bool reported = ReportedExtents(display, xid, extents);
    const Window holder = HolderOf(display, xid);
    XWindowAttributes frame;
    if (!holder || (holder != xid && !XGetWindowAttributes(display, holder, &frame)) || trap.Failed())
        return reading;

    reading.client = wxRect(x, y, attributes.width, attributes.height);
    reading.holder = holder;
    int border = attributes.border_width;
    if (holder != xid) {
        // The frame's position is that of its border's outer corner.
        border = frame.border_width;
        reading.outer = wxRect(frame.x, frame.y, frame.width + 2 * border, frame.height + 2 * border);
    }
    if (reported || holder == xid) {
        // A frame may hold invisible resize borders beyond what the user
        // sees, and some managers' extents leave out the frame's X border:
        // the outline is the frame cut to the extents plus that border.
        const wxRect seen(x - border - extents[0], y - border - extents[2],
                          attributes.width + 2 * border + extents[0] + extents[1],
                          attributes.height + 2 * border + extents[2] + extents[3]);
        reading.outer = holder == xid ? seen : reading.outer.Intersect(seen);
    }
    reading.known = true;
    return reading;
}

int ServerWindowFrames::Scale(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    const int scale = widget ? gtk_widget_get_scale_factor(widget) : 1;
    return scale > 0 ? scale : 1;
}

void ServerWindowFrames::Request(wxWindow& window, wxPoint position, wxSize client)
{
    const int scale = Scale(window);
    const wxPoint at(ToLogical(position.x, scale), ToLogical(position.y, scale));
    // GTK keeps a top-level window's client area at least as large as it was
    // last set: the size goes as a client size.
    window.SetClientSize(ToLogical(client.x, scale), ToLogical(client.y, scale));
    window.Move(at.x, at.y, wxSIZE_ALLOW_MINUS_ONE);
    // The toolkit leaves out a move to where it believes the window stands,
    // and its belief counts decorations it may have guessed: the move goes to
    // the manager in any case.
    GtkWidget* widget = window.GetHandle();
    if (widget && GTK_IS_WINDOW(widget))
        gtk_window_move(GTK_WINDOW(widget), at.x, at.y);
    // The size too, in the server's own pixels: the toolkit leaves out a
    // size it believes the window has, and a manager may have given it
    // another one.
    GdkWindow* gdkWindow = ServerWindow(window);
    if (gdkWindow && gdk_window_is_viewable(gdkWindow) && client.x > 0 && client.y > 0) {
        XErrorTrap trap;
        XMoveResizeWindow(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow), position.x, position.y,
                          client.x, client.y);
        trap.Failed();
    }
}

void ServerWindowFrames::Watch(wxWindow& window, std::function<void()> changed)
{
    GtkWidget* widget = window.GetHandle();
    if (!widget)
        return;
    watched.push_back(Watched{&window, std::make_unique<std::function<void()>>(std::move(changed))});
    for (const char* signal : {"configure-event", "map-event", "property-notify-event"})
        g_signal_connect(widget, signal, G_CALLBACK(OnChange), watched.back().changed.get());
}
