/*
 * Pushes a GDK error trap on the default display at construction and pops it once: Failed() pops
 * it and keeps the answer, otherwise the destructor pops it ignoring errors.
 */
#include "XErrorTrap.h"

#include <gdk/gdkx.h>

namespace {

GdkDisplay* DefaultDisplay()
{
    return gdk_display_get_default();
}

}

XErrorTrap::XErrorTrap()
{
    gdk_x11_display_error_trap_push(DefaultDisplay());
}

XErrorTrap::~XErrorTrap()
{
    if (!popped)
        gdk_x11_display_error_trap_pop_ignored(DefaultDisplay());
}

bool XErrorTrap::Failed()
{
    if (!popped) {
        failed = gdk_x11_display_error_trap_pop(DefaultDisplay()) != 0;
        popped = true;
    }
    return failed;
}
