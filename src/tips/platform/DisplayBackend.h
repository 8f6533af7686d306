#pragma once

// Which display system the toolkit runs on. Only on X11 can the program place
// its own windows; a Wayland compositor places them itself.

// Asks the toolkit for X11 first and any other backend after; a backend the
// user names in GDK_BACKEND still wins. Call it before the toolkit starts.
void PreferX11Backend();

// Whether the toolkit's display is an X11 one.
bool RunsOnX11();
