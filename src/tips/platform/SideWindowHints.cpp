#include "SideWindowHints.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

void ShowWithoutFocus(wxTopLevelWindow& window)
{
    // Mapped with a user time of 0, which managers read as "not asked for by the user".
    gtk_window_set_focus_on_map(GTK_WINDOW(window.GetHandle()), FALSE);
}
