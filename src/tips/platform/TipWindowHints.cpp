#include "TipWindowHints.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <utility>

namespace {

// A manager that unmanages a hidden window may drop its state just after the
// toolkit has set it for the next showing, and one that maps a new window
// puts it at the top of its layer only as it sees fit: the state and the
// place on top are asked for again each time the tip is on the screen.
gboolean OnMapped(GtkWidget* widget, GdkEvent* /*event*/, gpointer /*data*/)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    gdk_window_set_keep_above(window, TRUE);
    gdk_window_set_skip_taskbar_hint(window, TRUE);
    gdk_window_set_skip_pager_hint(window, TRUE);
    gdk_window_raise(window);
    return FALSE;
}

}

void MarkAsTip(wxTopLevelWindow& tip)
{
    GtkWindow* window = GTK_WINDOW(tip.GetHandle());
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_TOOLTIP);
    gtk_window_set_decorated(window, FALSE);
    // Input refused by the window's own hints, not by a zero user time: a
    // window mapped with that time is one that some managers mark urgent.
    gtk_window_set_accept_focus(window, FALSE);
    gtk_window_set_focus_on_map(window, TRUE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_skip_pager_hint(window, TRUE);
    gtk_window_set_keep_above(window, TRUE);
    g_signal_connect(tip.GetHandle(), "map-event", G_CALLBACK(OnMapped), nullptr);
}

namespace {

void OnCheckResize(GtkContainer* container, gpointer data)
{
    // Only as the window is shown: the fit resizes it, which asks again.
    if (!gtk_widget_get_mapped(GTK_WIDGET(container)))
        (*static_cast<std::function<void()>*>(data))();
}

void DeleteFit(gpointer data, GClosure* /*closure*/)
{
    delete static_cast<std::function<void()>*>(data);
}

}

void FitTipBeforeMapping(wxTopLevelWindow& tip, std::function<void()> fit)
{
    g_signal_connect_data(tip.GetHandle(), "check-resize", G_CALLBACK(OnCheckResize),
                          new std::function<void()>(std::move(fit)), &DeleteFit, GConnectFlags(0));
}

void MakeTipTransientFor(wxTopLevelWindow& tip, wxWindow* owner)
{
    wxWindow* top = owner ? wxGetTopLevelParent(owner) : nullptr;
    if (!top || top == &tip)
        return;
    gtk_window_set_transient_for(GTK_WINDOW(tip.GetHandle()), GTK_WINDOW(top->GetHandle()));
}
