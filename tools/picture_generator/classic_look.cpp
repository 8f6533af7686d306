/*
 * Draws the classic bevelled widget look on a Canvas. Bevels are built from one-pixel lines in the
 * face, white, shadow and dark colours, and buttons, fields, combos, spin boxes, scroll bars,
 * check boxes and radio buttons are composed from them. Composite widgets draw their bevels first
 * and arrows or text on top, so later strokes overwrite earlier ones. The radio button draws
 * straight through cairo with antialiasing on, saving and restoring the context around that work.
 */
#include "classic_look.h"

#include <cmath>

namespace classic {

namespace {

constexpr int box_side = 13;    // check box and radio circle
constexpr int label_gap = 5;
constexpr int bar = 16;         // scroll bar and drop-down button width

// Shrinks r by d on every side; inset({0, 0, 20, 10}, 2) gives {2, 2, 16, 6}.
Rect inset(Rect r, int d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }

void label_after_box(Canvas& c, Rect r, const std::string& label)
{
    c.text({r.x + box_side + label_gap, r.y, r.w - box_side - label_gap, r.h}, label,
           dialog_font, black, Align::Start, Align::Centre);
}

}  // namespace

// The white top and left edges stop one pixel short of the far corners, which the dark bottom and
// right edges then claim. The shadow line runs one pixel inside the bottom and right edges.
void raised(Canvas& c, Rect r)
{
    const int x1 = r.x + r.w - 1;
    const int y1 = r.y + r.h - 1;
    c.fill(r, face);
    c.hline(r.x, x1 - 1, r.y, white);
    c.vline(r.x, r.y, y1 - 1, white);
    c.hline(r.x, x1, y1, dark);
    c.vline(x1, r.y, y1, dark);
    c.hline(r.x + 1, x1 - 1, y1 - 1, shadow);
    c.vline(x1 - 1, r.y + 1, y1 - 1, shadow);
}

// The mirror of raised: shadow and dark on the top and left, white and face on the bottom and
// right. It does not fill the interior, so callers fill it first.
void sunken(Canvas& c, Rect r)
{
    const int x1 = r.x + r.w - 1;
    const int y1 = r.y + r.h - 1;
    c.hline(r.x, x1 - 1, r.y, shadow);
    c.vline(r.x, r.y, y1 - 1, shadow);
    c.hline(r.x + 1, x1 - 2, r.y + 1, dark);
    c.vline(r.x + 1, r.y + 1, y1 - 2, dark);
    c.hline(r.x, x1, y1, white);
    c.vline(x1, r.y, y1, white);
    c.hline(r.x + 1, x1 - 1, y1 - 1, face);
    c.vline(x1 - 1, r.y + 1, y1 - 1, face);
}

// Draws two outlines, white offset by one pixel and shadow drawn after it one pixel smaller, so
// shadow wins wherever the two cross.
void etched(Canvas& c, Rect r)
{
    c.outline({r.x + 1, r.y + 1, r.w - 1, r.h - 1}, white);
    c.outline({r.x, r.y, r.w - 1, r.h - 1}, shadow);
}

void etched_hline(Canvas& c, int x0, int x1, int y)
{
    c.hline(x0, x1, y, shadow);
    c.hline(x0, x1, y + 1, white);
}

void arrow(Canvas& c, Rect r, Arrow a, Colour colour)
{
    // A solid triangle of 4 rows, pixel for pixel like the stock glyph.
    const int cx = r.x + r.w / 2;
    const int cy = r.y + r.h / 2;
    // Row i is 7 - 2i pixels wide, giving rows of 7, 5, 3 and 1. For Down with cy 10, the rows lie
    // at y 8 to 11 with the widest at the top.
    for (int i = 0; i < 4; ++i) {
        switch (a) {
        case Arrow::Down: c.hline(cx - 3 + i, cx + 3 - i, cy - 2 + i, colour); break;
        case Arrow::Up: c.hline(cx - 3 + i, cx + 3 - i, cy + 1 - i, colour); break;
        case Arrow::Right: c.vline(cx - 2 + i, cy - 3 + i, cy + 3 - i, colour); break;
        case Arrow::Left: c.vline(cx + 1 - i, cy - 3 + i, cy + 3 - i, colour); break;
        }
    }
}

void button(Canvas& c, Rect r, const std::string& caption, bool enabled)
{
    raised(c, r);
    const Rect inside{r.x, r.y, r.w - 1, r.h - 1};
    // A disabled caption is drawn twice, first in white shifted one pixel down and right and then
    // in grey on top, which gives an embossed look.
    if (!enabled) {
        c.text({inside.x + 1, inside.y + 1, inside.w, inside.h}, caption, dialog_font, white,
               Align::Centre, Align::Centre);
    }
    c.text(inside, caption, dialog_font, enabled ? black : grey_text, Align::Centre,
           Align::Centre);
}

void field(Canvas& c, Rect r, const std::string& text, Colour inside, Colour ink)
{
    c.fill(inset(r, 2), inside);
    sunken(c, r);
    c.text({r.x + 5, r.y + 2, r.w - 8, r.h - 4}, text, dialog_font, ink, Align::Start,
           Align::Centre);
}

void combo(Canvas& c, Rect r, const std::string& text, bool enabled)
{
    field(c, r, text, enabled ? white : face, enabled ? black : grey_text);
    // The knob sits 2 pixels inside the top and right edges, clear of the sunken border that field
    // drew.
    const Rect knob{r.x + r.w - 2 - bar, r.y + 2, bar, r.h - 4};
    raised(c, knob);
    arrow(c, knob, Arrow::Down, enabled ? black : grey_text);
}

void spin(Canvas& c, Rect r, const std::string& text)
{
    field(c, r, text, white, black);
    // When the inner height is odd, the lower button gets the extra pixel: with r.h 21 the inner
    // height is 17, so the up button is 8 pixels and the down button 9.
    const int half = (r.h - 4) / 2;
    const Rect up{r.x + r.w - 2 - bar, r.y + 2, bar, half};
    const Rect down{up.x, up.y + half, bar, r.h - 4 - half};
    raised(c, up);
    raised(c, down);
    arrow(c, up, Arrow::Up, black);
    arrow(c, down, Arrow::Down, black);
}

void vscroll(Canvas& c, Rect r)
{
    c.fill(r, track);
    const Rect up{r.x, r.y, r.w, bar};
    const Rect down{r.x, r.y + r.h - bar, r.w, bar};
    raised(c, up);
    raised(c, down);
    arrow(c, up, Arrow::Up, black);
    arrow(c, down, Arrow::Down, black);
    const int room = r.h - 2 * bar;
    // The thumb is drawn only when the track between the buttons is at least three bar widths (48
    // px). It then covers a third of the track, starting at the top.
    if (room >= 3 * bar)
        raised(c, {r.x, r.y + bar, r.w, room / 3});
}

void hscroll(Canvas& c, Rect r)
{
    c.fill(r, track);
    const Rect left{r.x, r.y, bar, r.h};
    const Rect right{r.x + r.w - bar, r.y, bar, r.h};
    raised(c, left);
    raised(c, right);
    arrow(c, left, Arrow::Left, black);
    arrow(c, right, Arrow::Right, black);
    const int room = r.w - 2 * bar;
    // Follows the same 48 px rule as vscroll, but the horizontal thumb covers two thirds of the
    // track, starting at the left.
    if (room >= 3 * bar)
        raised(c, {r.x + bar, r.y, room * 2 / 3, r.h});
}

void check_box(Canvas& c, Rect r, const std::string& label, bool on)
{
    // The box is centred vertically in r by integer division; with r.h 20 it starts 3 pixels down.
    const Rect box{r.x, r.y + (r.h - box_side) / 2, box_side, box_side};
    c.fill(box, white);
    sunken(c, box);
    if (on) {
        // The stock tick: a short stroke down and a long one up, 3 px thick.
        for (int i = 0; i < 7; ++i) {
            // The tick covers box columns 3 to 9. The first three columns step down from row 5 to
            // row 7, the other four step up from row 6 to row 3, and each column is 3 pixels tall.
            const int x = box.x + 3 + i;
            const int y = i < 3 ? box.y + 5 + i : box.y + 9 - i;
            c.vline(x, y, y + 2, black);
        }
    }
    label_after_box(c, r, label);
}

void radio(Canvas& c, Rect r, const std::string& label, bool on)
{
    // Centred on a pixel corner so that the 1 px rings fall on whole pixels.
    const double cx = r.x + 6;
    const double cy = r.y + r.h / 2;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_line_width(cr, 1.0);
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    set_colour(cr, white);
    cairo_fill(cr);
    // Shadow on the upper left half, light on the lower right, as a bevel.
    const struct { double radius, from; Colour colour; } rings[] = {
        {5.5, 0.75, shadow}, {4.5, 0.75, dark}, {5.5, -0.25, white}, {4.5, -0.25, face}};
    // With a 1 px line, radii 5.5 and 4.5 cover exactly the pixel bands 5 to 6 and 4 to 5 from the
    // centre, so each ring fills whole pixels.
    for (const auto& ring : rings) {
        cairo_new_path(cr);
        // The start point from is counted in half-turns, and cairo angles turn clockwise on
        // screen. So 0.75π to 1.75π covers the upper-left half, and -0.25π to 0.75π covers the
        // lower-right half.
        cairo_arc(cr, cx, cy, ring.radius, ring.from * M_PI, (ring.from + 1) * M_PI);
        set_colour(cr, ring.colour);
        cairo_stroke(cr);
    }
    if (on) {
        cairo_arc(cr, cx, cy, 2, 0, 2 * M_PI);
        set_colour(cr, black);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    label_after_box(c, r, label);
}

}  // namespace classic
