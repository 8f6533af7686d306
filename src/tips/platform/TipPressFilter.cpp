#include "TipPressFilter.h"

#include <wx/window.h>

#include <gtk/gtk.h>

class TipPressFilter::Hook
{
public:
    explicit Hook(wxWindow* tip) : tip(tip), signal(g_signal_lookup("button-press-event", GTK_TYPE_WIDGET))
    {
        id = g_signal_add_emission_hook(signal, 0, &Hook::OnPress, this, nullptr);
    }

    ~Hook()
    {
        g_signal_remove_emission_hook(signal, id);
        Pressed(nullptr, nullptr);
    }

    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    bool PressBeganOn(const wxWindow& window) const
    {
        GtkWidget* widget = window.GetHandle();
        return pressed && widget && (pressed == widget || gtk_widget_is_ancestor(pressed, widget));
    }

private:
    // Runs before any handler of a press on any widget, double and triple
    // presses included.
    static gboolean OnPress(GSignalInvocationHint* /*hint*/, guint count, const GValue* values, gpointer self)
    {
        auto* hook = static_cast<Hook*>(self);
        if (count >= 2)
            hook->Pressed(GTK_WIDGET(g_value_get_object(&values[0])),
                          static_cast<const GdkEventButton*>(g_value_get_boxed(&values[1])));
        if (hook->tip->IsShown())
            hook->tip->Show(false);
        return TRUE;
    }

    void Pressed(GtkWidget* widget, const GdkEventButton* event)
    {
        const guint32 time = event ? event->time : 0;
        // The same press travelling up to the widget's parents.
        if (widget && event == pressEvent && time == pressTime)
            return;
        if (pressed)
            g_object_remove_weak_pointer(G_OBJECT(pressed), reinterpret_cast<gpointer*>(&pressed));
        pressed = widget;
        pressEvent = event;
        pressTime = time;
        if (pressed)
            g_object_add_weak_pointer(G_OBJECT(pressed), reinterpret_cast<gpointer*>(&pressed));
    }

    wxWindow* tip;
    guint signal = 0;
    gulong id = 0;
    // The widget that first saw the last press (its parents see it after,
    // as the same event), cleared should it be destroyed.
    GtkWidget* pressed = nullptr;
    const GdkEventButton* pressEvent = nullptr;
    guint32 pressTime = 0;
};

TipPressFilter::TipPressFilter(wxWindow* tip) : hook(std::make_unique<Hook>(tip))
{
}

TipPressFilter::~TipPressFilter() = default;

bool TipPressFilter::PressBeganOn(const wxWindow& window) const
{
    return hook->PressBeganOn(window);
}
