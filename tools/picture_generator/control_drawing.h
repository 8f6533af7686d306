// Draws one control of a window description in its kind's look.
#pragma once

#include "canvas.h"

void draw_control(Canvas& c, const Control& control);
