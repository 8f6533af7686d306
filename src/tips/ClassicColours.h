#pragma once

#include <wx/colour.h>

// Window system colours by their classic index, as the screens were drawn
// against them; this platform's theme colours would make the hint unreadable.
enum ClassicColourIndex : int
{
    COLOUR_INACTIVE_CAPTION_TEXT = 19,
    COLOUR_HOT_LIGHT = 26,
};

wxColour GetClassicSysColour(int index);
