/*
 * Gives two classic indices fixed colours and passes every other index in range to the system
 * settings.
 */
#include "ClassicColours.h"

#include <wx/settings.h>

wxColour GetClassicSysColour(int index)
{
    switch (index) {
    case COLOUR_INACTIVE_CAPTION_TEXT:
        return wxColour(216, 228, 248);
    case COLOUR_HOT_LIGHT:
        return wxColour(0, 0, 128);
    default:
        // An out-of-range index gives a null colour rather than a cast to an invalid
        // wxSystemColour.
        if (index < 0 || index >= wxSYS_COLOUR_MAX)
            return wxNullColour;
        return wxSystemSettings::GetColour(static_cast<wxSystemColour>(index));
    }
}
