#include "FontPixels.h"

#include <wx/font.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <string>

namespace {

constexpr char kProviderKey[] = "vyx-pixel-font";

// The toolkit styles a composite widget's parts (a button's label, a list's
// rows) on their own: each carries the size itself.
void AddProvider(GtkWidget* widget, GtkStyleProvider* provider);

void AddToChild(GtkWidget* child, gpointer provider)
{
    AddProvider(child, static_cast<GtkStyleProvider*>(provider));
}

void AddProvider(GtkWidget* widget, GtkStyleProvider* provider)
{
    // Above the toolkit's own font rule for the widget, which names points.
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), provider,
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), &AddToChild, provider);
}

}

double FontPixelsAt96Dpi(const wxFont& font)
{
    return font.GetFractionalPointSize() * 96.0 / 72.0;
}

void PinFontPixels(wxWindow& widget, const wxFont& font)
{
    GtkWidget* handle = widget.GetHandle();
    if (!handle || !font.IsOk())
        return;

    // CSS wants a dot whatever the user's locale writes.
    char size[G_ASCII_DTOSTR_BUF_SIZE];
    g_ascii_formatd(size, sizeof size, "%.6f", FontPixelsAt96Dpi(font));
    const std::string css = std::string("* { font-size: ") + size + "px; }";

    auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(handle), kProviderKey));
    if (provider) {
        gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
        return;
    }
    provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    AddProvider(handle, GTK_STYLE_PROVIDER(provider));
    // The widget holds the one reference from now on.
    g_object_set_data_full(G_OBJECT(handle), kProviderKey, provider, g_object_unref);
}
