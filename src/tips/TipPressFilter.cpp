/*
 * Installs a GLib emission hook on the button-press-event signal of every GtkWidget, so it sees
 * each press before any handler does. It remembers the innermost widget pressed and hides the tip.
 * That widget is held through a weak pointer, which becomes null if the widget is destroyed, and
 * PressBeganOn compares it with a window's handle.
 */
#include "TipPressFilter.h"

#include <wx/window.h>

#include <gtk/gtk.h>

TipPressFilter::TipPressFilter(wxWindow* tip)
    : tip(tip), signal(g_signal_lookup("button-press-event", GTK_TYPE_WIDGET))
{
    // The hook has no detail and no destroy notify; the destructor removes it.
    hook = g_signal_add_emission_hook(signal, 0, &TipPressFilter::OnPress, this, nullptr);
}

TipPressFilter::~TipPressFilter()
{
    g_signal_remove_emission_hook(signal, hook);
    // Drops the weak pointer so the widget no longer points into this filter.
    Pressed(nullptr, nullptr);
}

bool TipPressFilter::PressBeganOn(const wxWindow& window) const
{
    GtkWidget* widget = window.GetHandle();
    // Counts a press on the window's own widget or on any widget inside it.
    return pressed && widget && (pressed == widget || gtk_widget_is_ancestor(pressed, widget));
}

// Runs before any handler of a press on any widget, double and triple
// presses included.
int TipPressFilter::OnPress(GSignalInvocationHint* /*hint*/, unsigned count, const GValue* values, void* self)
{
    auto* filter = static_cast<TipPressFilter*>(self);
    // values[0] is the widget emitting the signal and values[1] is its button event.
    if (count >= 2)
        filter->Pressed(GTK_WIDGET(g_value_get_object(&values[0])), g_value_get_boxed(&values[1]));
    if (filter->tip->IsShown())
        filter->tip->Show(false);
    // TRUE keeps the hook installed for later presses.
    return TRUE;
}

void TipPressFilter::Pressed(GtkWidget* widget, const void* event)
{
    const auto* button = static_cast<const GdkEventButton*>(event);
    const unsigned time = button ? button->time : 0;
    // The same press travelling up to the widget's parents.
    if (widget && event == pressEvent && time == pressTime)
        return;
    // The weak pointer moves from the old widget to the new one.
    if (pressed)
        g_object_remove_weak_pointer(G_OBJECT(pressed), reinterpret_cast<gpointer*>(&pressed));
    pressed = widget;
    pressEvent = event;
    pressTime = time;
    if (pressed)
        g_object_add_weak_pointer(G_OBJECT(pressed), reinterpret_cast<gpointer*>(&pressed));
}
