// An opaque RGB drawing surface with pixel-exact lines and antialiased text.
#pragma once

#include "window_description.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

struct Font {
    double px = 11;
    bool bold = false;
    bool italic = false;
};

enum class Align { Start, Centre, End };

class Canvas {
public:
    Canvas(int width, int height, Colour background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }

    void fill(Rect r, Colour c);
    void hline(int x0, int x1, int y, Colour c);  // x0 and x1 inclusive
    void vline(int x, int y0, int y1, Colour c);  // y0 and y1 inclusive
    void outline(Rect r, Colour c);
    // Keeps the drawing of fn inside r.
    template <typename Fn> void clipped(Rect r, Fn fn)
    {
        cairo_save(cr_);
        cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
        cairo_clip(cr_);
        fn();
        cairo_restore(cr_);
    }

    // Text laid out in box: wrapped at the box width when wrap is set,
    // aligned horizontally and vertically inside the box.
    void text(Rect box, const std::string& s, Font f, Colour c,
              Align h = Align::Start, Align v = Align::Start, bool wrap = false);
    int text_width(const std::string& s, Font f) const;

    // Straight RGBA rows, alpha 255 everywhere.
    std::vector<std::uint8_t> rgba() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    cairo_font_options_t* font_options_;
};

void set_colour(cairo_t* cr, Colour c);
