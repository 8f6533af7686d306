/*
 * Wraps GDK's backend choice and display check; built without X11 support, no display counts as
 * X11.
 */
#include "DisplayBackend.h"

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

void PreferX11Backend()
{
    gdk_set_allowed_backends("x11,*");
}

bool RunsOnX11()
{
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    return display && GDK_IS_X11_DISPLAY(display);
#else
    return false;
#endif
}
