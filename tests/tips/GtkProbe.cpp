/*
 * Answers the probe questions by reaching through each wx window's native handle to GTK and Pango:
 * a label's PangoLayout gives its wrapping, line count and text size, a widget's allocation gives
 * its laid-out area, and GDK gives the X id. ScopedTextScale changes the gtk-xft-dpi property of
 * the default GtkSettings, so it records the old value and the witness's text height first, and
 * its destructor restores both before the next case runs.
 */
#include "GtkProbe.h"

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

// In 1024ths of a dot per inch; unset is 96.
constexpr int kDpiOne = 96 * 1024;

PangoLayout* LayoutOf(const wxStaticText& label)
{
    return gtk_label_get_layout(GTK_LABEL(label.GetHandle()));
}

void SetDpi(int dpi)
{
    g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", dpi, nullptr);
}

}

bool NativeWraps(const wxStaticText& label)
{
    return gtk_label_get_line_wrap(GTK_LABEL(label.GetHandle()));
}

int NativeLineCount(const wxStaticText& label)
{
    return pango_layout_get_line_count(LayoutOf(label));
}

wxSize NativeTextSize(WXWidget label)
{
    wxSize size;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label)), &size.x, &size.y);
    return size;
}

int NativeTextHeight(const wxWindow& label)
{
    return NativeTextSize(label.GetHandle()).y;
}

wxRect NativeArea(WXWidget widget)
{
    GtkAllocation area{};
    gtk_widget_get_allocation(widget, &area);
    return wxRect(area.x, area.y, area.width, area.height);
}

wxSize NativeAllocation(const wxWindow& window)
{
    return NativeArea(window.GetHandle()).GetSize();
}

WXWidget NativeCaption(const wxCheckBox& box)
{
    return gtk_bin_get_child(GTK_BIN(box.GetHandle()));
}

ScopedTextScale::ScopedTextScale(double scale, const wxStaticText* witness) : witness(witness)
{
    g_object_get(gtk_settings_get_default(), "gtk-xft-dpi", &before, nullptr);
    const int after = static_cast<int>(kDpiOne * scale);
    textBefore = NativeTextHeight(*witness);
    SetDpi(after);
    // When the new value equals the current one, with 0 or below counting as 96 dpi, the text
    // cannot change, so the scale counts as taken without waiting; e.g. scale 1.0 with the setting
    // unset gives 98304 == 98304.
    took = after == (before > 0 ? before : kDpiOne) || WaitFor([&] { return NativeTextHeight(*witness) != textBefore; });
}

ScopedTextScale::~ScopedTextScale()
{
    // Restores exactly the value read in the constructor, even an unset one.
    SetDpi(before);
    // The next case starts from the text as it was.
    if (!WaitFor([&] { return NativeTextHeight(*witness) == textBefore; }))
        ADD_FAILURE() << "the witness's text never came back to its height before the change";
}

unsigned long NativeXWindow(const wxWindow& window)
{
    // A window without a native widget yet, or a GDK window of a backend other than X11, gives 0
    // instead of an X id.
    GdkWindow* native = window.GetHandle() ? gtk_widget_get_window(window.GetHandle()) : nullptr;
    return native && GDK_IS_X11_WINDOW(native) ? gdk_x11_window_get_xid(native) : 0;
}
