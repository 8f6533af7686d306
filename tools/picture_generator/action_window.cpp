/*
 * Builds the description of an action window. The title and message box sit at fixed places and
 * stretch to the width, and a rule is added over the button strip only when the window has full
 * height. The caller's controls are appended after the frame's own.
 */
#include "action_window.h"

#include "classic_look.h"

namespace {

constexpr int message_top = 36;
constexpr int rule_y = 478;

}  // namespace

WindowPicture action_window(const char* name, int width, const char* title,
                            const char* message, std::vector<Control> body, int height,
                            int message_height)
{
    WindowPicture p{name, width, height, classic::face, {}};
    p.controls = {
        {Kind::Title, {12, 8, width - 24, 24}, title},
        {Kind::MessageBox, {10, message_top, width - 20, message_height}, message},
    };
    // Shorter windows have buttons of their own instead of the strip.
    if (height == action_height)
        p.controls.push_back({Kind::Rule, {6, rule_y, width - 12, 2}, ""});
    p.controls.insert(p.controls.end(), body.begin(), body.end());
    return p;
}
