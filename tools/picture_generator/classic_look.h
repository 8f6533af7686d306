// The grey 3D look of a classic service dialog: bevels, buttons, fields,
// scroll bars, check marks and radio dots.
#pragma once

#include "canvas.h"

namespace classic {

constexpr Colour face{212, 208, 200};
constexpr Colour white{255, 255, 255};
constexpr Colour shadow{128, 128, 128};
constexpr Colour dark{64, 64, 64};
constexpr Colour black{0, 0, 0};
constexpr Colour track{234, 232, 228};
constexpr Colour grey_text{128, 128, 128};
constexpr Colour title_red{128, 0, 0};
constexpr Colour note_red{192, 0, 0};
constexpr Colour label_green{0, 128, 0};

constexpr Font dialog_font{11};
constexpr Font bold_font{11, true};

enum class Arrow { Up, Down, Left, Right };

void raised(Canvas& c, Rect r);  // button bevel, face inside
void sunken(Canvas& c, Rect r);  // field bevel, inside left as it is
void etched(Canvas& c, Rect r);
void etched_hline(Canvas& c, int x0, int x1, int y);
void arrow(Canvas& c, Rect r, Arrow a, Colour colour);

void button(Canvas& c, Rect r, const std::string& caption, bool enabled);
void field(Canvas& c, Rect r, const std::string& text, Colour inside, Colour ink);
void combo(Canvas& c, Rect r, const std::string& text, bool enabled);
void spin(Canvas& c, Rect r, const std::string& text);
void vscroll(Canvas& c, Rect r);  // r is the whole bar, 16 px wide
void hscroll(Canvas& c, Rect r);  // r is the whole bar, 16 px high
void check_box(Canvas& c, Rect r, const std::string& label, bool on);
void radio(Canvas& c, Rect r, const std::string& label, bool on);

}  // namespace classic
