#pragma once

#include <wx/font.h>

// Arial bold of the given point size, the font of tips, hints and pages.
wxFont MakeArialBold(int pointSize);
