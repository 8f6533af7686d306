// The frame every action window shares: a red title, a message box with a
// scroll bar, the operation's own controls and, in full-height windows, a
// rule over the empty strip where the screen lays its five buttons.
#pragma once

#include "window_description.h"

constexpr int action_height = 525;

WindowPicture action_window(const char* name, int width, const char* title,
                            const char* message, std::vector<Control> body,
                            int height = action_height, int message_height = 64);
