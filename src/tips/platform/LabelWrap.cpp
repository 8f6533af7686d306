#include "LabelWrap.h"

#include <wx/stattext.h>

#include <gtk/gtk.h>

int WrappedLabelHeight(const wxStaticText& label, int width)
{
    GtkWidget* widget = label.GetHandle();
    if (!widget)
        return label.GetBestSize().y;
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_height_for_width(widget, width, &minimum, &natural);
    return natural;
}
