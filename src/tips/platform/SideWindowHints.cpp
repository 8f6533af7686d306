/*
 * Clears the accept-focus hint on the window's native GTK handle.
 */
#include "SideWindowHints.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

void ShowWithoutFocus(wxTopLevelWindow& window)
{
    gtk_window_set_accept_focus(GTK_WINDOW(window.GetHandle()), FALSE);
}
