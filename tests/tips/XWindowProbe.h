#pragma once

#include <string>

// The height of the top-level window titled so, as the X server has it, or 0
// when there is none: what the user sees, whatever the toolkit believes.
int XWindowHeight(const std::string& title);
