#include "TipPressFilter.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// Runs before any handler of a press on any widget, double and triple
// presses included.
gboolean OnPress(GSignalInvocationHint* /*hint*/, guint /*count*/, const GValue* /*values*/, gpointer data)
{
    auto* tip = static_cast<wxWindow*>(data);
    if (tip->IsShown())
        tip->Show(false);
    return TRUE;
}

}

TipPressFilter::TipPressFilter(wxWindow* tip)
    : tip(tip), signal(g_signal_lookup("button-press-event", GTK_TYPE_WIDGET))
{
    hook = g_signal_add_emission_hook(signal, 0, OnPress, tip, nullptr);
}

TipPressFilter::~TipPressFilter()
{
    g_signal_remove_emission_hook(signal, hook);
}
