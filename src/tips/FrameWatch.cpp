/*
 * Connects GTK frame signals of each watched window to one callback and disconnects them on
 * destruction, using this object as the handler data.
 */
#include "FrameWatch.h"

#include <gtk/gtk.h>

#include <utility>

FrameWatch::FrameWatch(std::function<void()> changed) : changed(std::move(changed))
{
}

FrameWatch::~FrameWatch()
{
    // Weak references skip windows already destroyed, whose handlers went with them.
    for (const wxWeakRef<wxWindow>& window : watched)
        if (window && window->GetHandle())
            g_signal_handlers_disconnect_by_data(window->GetHandle(), this);
}

void FrameWatch::Watch(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (!widget)
        return;
    // Watching a window twice connects twice, so the callback runs twice per change.
    for (const char* signal : {"configure-event", "map-event", "property-notify-event"})
        g_signal_connect(widget, signal, G_CALLBACK(&FrameWatch::OnChange), this);
    watched.emplace_back(&window);
}

int FrameWatch::OnChange(void* /*widget*/, void* /*event*/, void* self)
{
    static_cast<FrameWatch*>(self)->changed();
    // FALSE lets the toolkit's own handlers still see the event.
    return FALSE;
}
