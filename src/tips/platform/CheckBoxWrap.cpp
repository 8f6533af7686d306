#include "CheckBoxWrap.h"

#include <wx/checkbox.h>

#include <gtk/gtk.h>

#include <algorithm>

int WrapCheckBoxCaption(wxCheckBox& box, int width)
{
    GtkWidget* widget = box.GetHandle();
    if (!widget)
        return box.GetBestSize().y;
    GtkWidget* caption = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (caption && GTK_IS_LABEL(caption)) {
        gtk_label_set_line_wrap(GTK_LABEL(caption), TRUE);
        gtk_label_set_line_wrap_mode(GTK_LABEL(caption), PANGO_WRAP_WORD_CHAR);
    }

    // The toolkit counts the size last set on the button as its least, so
    // it is measured without it: a caption that needs fewer lines than
    // before gives back the height.
    int requestedWidth = -1;
    int requestedHeight = -1;
    gtk_widget_get_size_request(widget, &requestedWidth, &requestedHeight);
    gtk_widget_set_size_request(widget, -1, -1);
    int height = 0;
    gtk_widget_get_preferred_height_for_width(widget, width, nullptr, &height);
    if (caption && GTK_IS_LABEL(caption)) {
        // The button asks its caption's height for its own whole width,
        // indicator included, and so answers too few lines when the caption
        // only just fits that width. So the caption is measured at what the
        // button leaves it beside the indicator, and the button's indicator
        // and padding added around it.
        int boxWidth = 0;
        int captionWidth = 0;
        int boxHeight = 0;
        int captionHeight = 0;
        gtk_widget_get_preferred_width(widget, nullptr, &boxWidth);
        gtk_widget_get_preferred_width(caption, nullptr, &captionWidth);
        gtk_widget_get_preferred_height(widget, nullptr, &boxHeight);
        gtk_widget_get_preferred_height(caption, nullptr, &captionHeight);
        int wrapped = 0;
        gtk_widget_get_preferred_height_for_width(caption, std::max(1, width - (boxWidth - captionWidth)), nullptr,
                                                  &wrapped);
        height = std::max(height, wrapped + boxHeight - captionHeight);
    }
    gtk_widget_set_size_request(widget, requestedWidth, requestedHeight);
    return height;
}
