/*
 * Builds the tip font, Swiss family, upright and not underlined.
 */
#include "TipFonts.h"

wxFont MakeArialBold(int pointSize)
{
    return wxFont(pointSize, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
}
