#include "LabelWrap.h"

#include <wx/stattext.h>

#include <gtk/gtk.h>

int WrappedLabelHeight(const wxStaticText& label, int width)
{
    GtkWidget* widget = label.GetHandle();
    if (!widget)
        return label.GetBestSize().y;
    // The toolkit counts the size last set on the label as its least, so it
    // is measured without it: a text that needs fewer lines than the label
    // has gives back the height.
    int requestedWidth = -1;
    int requestedHeight = -1;
    gtk_widget_get_size_request(widget, &requestedWidth, &requestedHeight);
    gtk_widget_set_size_request(widget, -1, -1);
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_height_for_width(widget, width, &minimum, &natural);
    gtk_widget_set_size_request(widget, requestedWidth, requestedHeight);
    return natural;
}
