/*
 * Turns one control description, a kind with a rectangle and a text, into pixels on a Canvas.
 * draw_control picks the drawing by kind: plain text, the bevelled widgets from classic_look, or
 * local helpers that combine those pieces with text. Text boxes and tables fill and bevel their
 * rectangle, then draw their content clipped to the interior. Chart shapes, the band and the
 * bubble draw through the canvas's Cairo context inside cairo_save and cairo_restore, so their
 * colour, line width and antialias settings do not reach later controls.
 */
#include "control_drawing.h"

#include "classic_look.h"

#include <cmath>
#include <sstream>

using namespace classic;

namespace {

constexpr Font title_font{17, true, true};
constexpr Font heading_font{16, true};
constexpr Font green_font{13, true};
constexpr Colour grid{192, 192, 192};
constexpr Colour part_fill{255, 255, 225};
constexpr int bar = 16;
constexpr int header_height = 18;
constexpr int row_height = 16;

// std::getline drops a trailing empty piece and yields nothing for an empty string: "a\tb" gives
// two parts, "a\t" one and "" none, while "a\t\tb" keeps an empty middle part.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::istringstream in(s);
    for (std::string part; std::getline(in, part, sep);)
        parts.push_back(part);
    return parts;
}

void text_block(Canvas& c, Rect r, const std::string& s, Font f, Colour ink)
{
    c.text(r, s, f, ink, Align::Start, Align::Start, r.w > 0);
}

// The etched frame starts 6 px down, so its top line runs through the middle of the 14 px title
// strip. A face-coloured patch from r.x + 7, 4 px wider than the title, then hides that line
// behind the text at r.x + 9 with 2 px to spare on each side. For a 40 px title the patch spans
// r.x + 7 to r.x + 51.
void group(Canvas& c, Rect r, const std::string& title, Colour ink)
{
    const int line_y = r.y + 6;
    etched(c, {r.x, line_y, r.w, r.h - 6});
    const int tw = c.text_width(title, dialog_font);
    c.fill({r.x + 7, r.y, tw + 4, 14}, face);
    c.text({r.x + 9, r.y, tw, 14}, title, dialog_font, ink, Align::Start, Align::Centre);
}

// White sunken box with wrapped text, optionally with a vertical scroll bar.
void text_box(Canvas& c, Rect r, const std::string& s, bool scroll)
{
    c.fill({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, white);
    sunken(c, r);
    // This is the width left after the 2 px bevel on each side and the scroll bar. For a box 514
    // wide with a bar, room is 494, the text is 488 wide from r.x + 5, and the bar starts at r.x +
    // 496.
    const int room = r.w - 4 - (scroll ? bar : 0);
    const Rect inside{r.x + 5, r.y + 4, room - 6, r.h - 6};
    c.clipped(inside, [&] { text_block(c, inside, s, dialog_font, black); });
    if (scroll)
        vscroll(c, {r.x + r.w - 2 - bar, r.y + 2, bar, r.h - 4});
}

void table(Canvas& c, Rect r, const std::string& rows)
{
    c.fill({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, white);
    sunken(c, r);
    const Rect inside{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
    // The left column takes three fifths of the interior. A 433 px table has a 429 px interior, so
    // the split is 257 px in.
    const int split_x = inside.x + inside.w * 3 / 5;
    c.clipped(inside, [&] {
        int y = inside.y;
        bool header = true;
        // Every line needs at least one cell. An empty line splits into no cells, and cells.at(0)
        // then throws std::out_of_range.
        for (const std::string& line : split(rows, '\n')) {
            const auto cells = split(line, '\t');
            const int h = header ? header_height : row_height;
            const Rect left{inside.x, y, split_x - inside.x, h};
            const Rect right{split_x, y, inside.x + inside.w - split_x, h};
            if (header) {
                raised(c, left);
                raised(c, right);
            } else {
                // Data rows get a grid line on their last pixel row and another just left of the
                // split. Header cells get raised bevels instead.
                c.hline(inside.x, inside.x + inside.w - 1, y + h - 1, grid);
                c.vline(split_x - 1, y, y + h - 1, grid);
            }
            const Font f = header ? bold_font : dialog_font;
            c.text({left.x + 4, y, left.w - 8, h - 1}, cells.at(0), f, black, Align::Start,
                   Align::Centre);
            if (cells.size() > 1)
                c.text({right.x + 4, y, right.w - 8, h - 1}, cells[1], f, black, Align::Start,
                       Align::Centre);
            y += h;
            header = false;
        }
    });
}

// Both scroll bars stop short of the bottom-right square where they would meet, and that square
// gets face colour. For r {9, 82, 783, 293}, right is 774 and bottom is 357. The vertical bar runs
// from y 84 with height 273, the horizontal bar from x 11 with width 763, and the square sits at
// (774, 357).
void chart_area(Canvas& c, Rect r)
{
    c.fill({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, white);
    sunken(c, r);
    const int right = r.x + r.w - 2 - bar;
    const int bottom = r.y + r.h - 2 - bar;
    vscroll(c, {right, r.y + 2, bar, bottom - r.y - 2});
    hscroll(c, {r.x + 2, bottom, right - r.x - 2, bar});
    c.fill({right, bottom, bar, bar}, face);
}

// Adds a closed rounded-rectangle subpath inset by half a pixel, so a 1 px stroke falls on pixel
// centres. Filling and stroking are left to the caller.
void rounded(cairo_t* cr, Rect r, double radius)
{
    const double x0 = r.x + 0.5, y0 = r.y + 0.5;
    const double x1 = r.x + r.w - 0.5, y1 = r.y + r.h - 0.5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void chart_node(Canvas& c, Rect r, const std::string& s, bool part)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_line_width(cr, 1.0);
    rounded(cr, r, part ? 8.0 : 2.0);
    set_colour(cr, part ? part_fill : white);
    cairo_fill_preserve(cr);
    set_colour(cr, black);
    cairo_stroke(cr);
    cairo_restore(cr);
    c.text({r.x + 4, r.y + 2, r.w - 8, r.h - 4}, s, part ? bold_font : dialog_font, black,
           Align::Centre, Align::Centre, true);
}

// r holds a start point and the offset to the tip, so a zero height gives a horizontal arrow. The
// tip lands at (r.x + r.w, r.y + r.h) itself, not one pixel before it.
void chart_arrow(Canvas& c, Rect r)
{
    cairo_t* cr = c.cr();
    const double x0 = r.x + 0.5, y0 = r.y + 0.5;
    const double x1 = r.x + r.w + 0.5, y1 = r.y + r.h + 0.5;
    const double angle = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    set_colour(cr, black);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x0, y0);
    // The shaft stops 6 px short of the tip so it does not poke through the filled head, which is
    // a triangle with 8 px sides at 0.4 radians either side of the shaft.
    cairo_line_to(cr, x1 - 6 * std::cos(angle), y1 - 6 * std::sin(angle));
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - 8 * std::cos(angle - 0.4), y1 - 8 * std::sin(angle - 0.4));
    cairo_line_to(cr, x1 - 8 * std::cos(angle + 0.4), y1 - 8 * std::sin(angle + 0.4));
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void band(Canvas& c, Rect r)
{
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(r.x, 0, r.x + r.w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 10 / 255.0, 36 / 255.0, 106 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 166 / 255.0, 202 / 255.0, 240 / 255.0);
    cairo_save(cr);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

void bubble(Canvas& c, Rect r)
{
    cairo_t* cr = c.cr();
    // The ellipse centre sits at 42% of the height, with radii of 46% of the width and 34% of the
    // height. For a 180 px bubble at (10, 10) that gives centre (100, 85.6) and radii 82.8 by
    // 61.2.
    const double cx = r.x + r.w / 2.0;
    const double cy = r.y + r.h * 0.42;
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    set_colour(cr, black);
    // The inner save limits the translate and scale to building the unit circle. The path survives
    // cairo_restore, so the fill uses the normal transform and the tail uses plain coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r.w * 0.46, r.h * 0.34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, r.x + r.w * 0.28, r.y + r.h * 0.60);
    cairo_line_to(cr, r.x + r.w * 0.08, r.y + r.h * 0.95);
    cairo_line_to(cr, r.x + r.w * 0.48, r.y + r.h * 0.72);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Each listed kind maps to one drawing, and a kind with no case draws nothing. Rule draws one
// etched line at r.y and ignores the height. Frame draws the etched border alone, without a title.
void draw_control(Canvas& c, const Control& control)
{
    const Rect& r = control.r;
    const std::string& s = control.text;
    switch (control.kind) {
    case Kind::Title: c.text(r, s, title_font, title_red); break;
    case Kind::Heading: text_block(c, r, s, heading_font, black); break;
    case Kind::Label: text_block(c, r, s, dialog_font, black); break;
    case Kind::BoldLabel: text_block(c, r, s, bold_font, black); break;
    case Kind::NoteLabel: text_block(c, r, s, dialog_font, note_red); break;
    case Kind::GreenLabel:
        c.text(r, s, green_font, label_green, Align::Centre, Align::Start, true);
        break;
    case Kind::Button: button(c, r, s, true); break;
    case Kind::GreyButton: button(c, r, s, false); break;
    case Kind::Group: group(c, r, s, black); break;
    case Kind::NoteGroup: group(c, r, s, note_red); break;
    case Kind::Frame: etched(c, r); break;
    case Kind::Edit: field(c, r, s, white, black); break;
    case Kind::GreyEdit: field(c, r, s, face, black); break;
    case Kind::Combo: combo(c, r, s, true); break;
    case Kind::GreyCombo: combo(c, r, s, false); break;
    case Kind::Spin: spin(c, r, s); break;
    case Kind::Radio: radio(c, r, s, false); break;
    case Kind::RadioOn: radio(c, r, s, true); break;
    case Kind::Check: check_box(c, r, s, false); break;
    case Kind::CheckOn: check_box(c, r, s, true); break;
    case Kind::MessageBox: text_box(c, r, s, true); break;
    case Kind::Memo: text_box(c, r, s, false); break;
    case Kind::Table: table(c, r, s); break;
    case Kind::Rule: etched_hline(c, r.x, r.x + r.w - 1, r.y); break;
    case Kind::Band: band(c, r); break;
    case Kind::ChartArea: chart_area(c, r); break;
    case Kind::ChartBox: chart_node(c, r, s, false); break;
    case Kind::ChartPart: chart_node(c, r, s, true); break;
    case Kind::ChartArrow: chart_arrow(c, r); break;
    case Kind::Bubble: bubble(c, r); break;
    }
}
