/*
 * Wraps a cairo RGB24 image surface for drawing window pictures. Fills and one-pixel lines are
 * drawn with antialiasing off, and Pango text uses fixed font options. Each text call builds a
 * throwaway layout in the canvas's font family and size, measures it, places it inside a box by
 * alignment and then frees it. rgba() flushes the surface and turns its native pixel words into
 * byte-ordered RGBA rows.
 */
#include "canvas.h"

#include <pango/pangocairo.h>

namespace {

const char* const font_family = "Liberation Sans";

PangoLayout* make_layout(cairo_t* cr, const cairo_font_options_t* options,
                         const std::string& s, Font f)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    pango_layout_context_changed(layout);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font_family);
    // An absolute size is given in device units rather than points, so Font::px is the size in
    // pixels whatever the surface resolution.
    pango_font_description_set_absolute_size(desc, f.px * PANGO_SCALE);
    pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, s.c_str(), -1);
    return layout;
}

// Returns where the used span starts inside room. With room 100 and used 30, Centre gives 35 and
// End gives 70. Integer division rounds a centred span toward the start, and a span wider than
// room gives a negative offset.
int offset(Align a, int room, int used)
{
    switch (a) {
    case Align::Centre: return (room - used) / 2;
    case Align::End: return room - used;
    case Align::Start: break;
    }
    return 0;
}

}  // namespace

void set_colour(cairo_t* cr, Colour c)
{
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

Canvas::Canvas(int width, int height, Colour background)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)),
      font_options_(cairo_font_options_create())
{
    // Grey antialiasing without hinting: smooth text that comes out the
    // same on every run, with no colour fringes.
    cairo_font_options_set_antialias(font_options_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(font_options_, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(font_options_, CAIRO_HINT_METRICS_OFF);
    // Turning antialiasing off for shapes keeps rectangle edges on whole pixels; text gets its
    // smoothing from font_options_ instead.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    fill({0, 0, width, height}, background);
}

Canvas::~Canvas()
{
    cairo_font_options_destroy(font_options_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::fill(Rect r, Colour c)
{
    set_colour(cr_, c);
    cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
    cairo_fill(cr_);
}

void Canvas::hline(int x0, int x1, int y, Colour c)
{
    // Both ends are inclusive, so hline(3, 5, y, c) fills three pixels, x 3 to 5.
    fill({x0, y, x1 - x0 + 1, 1}, c);
}

void Canvas::vline(int x, int y0, int y1, Colour c)
{
    fill({x, y0, 1, y1 - y0 + 1}, c);
}

void Canvas::outline(Rect r, Colour c)
{
    hline(r.x, r.x + r.w - 1, r.y, c);
    hline(r.x, r.x + r.w - 1, r.y + r.h - 1, c);
    vline(r.x, r.y, r.y + r.h - 1, c);
    vline(r.x + r.w - 1, r.y, r.y + r.h - 1, c);
}

void Canvas::text(Rect box, const std::string& s, Font f, Colour c, Align h, Align v, bool wrap)
{
    PangoLayout* layout = make_layout(cr_, font_options_, s, f);
    if (wrap) {
        pango_layout_set_width(layout, box.w * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    PangoAlignment alignment = h == Align::Centre ? PANGO_ALIGN_CENTER
                               : h == Align::End  ? PANGO_ALIGN_RIGHT
                                                  : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout, alignment);
    int tw = 0;
    int th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    // With wrapping, Pango aligns each line within the box width, so only the vertical offset is
    // computed here; without wrapping, the whole block is shifted by offset.
    const int x = wrap ? box.x : box.x + offset(h, box.w, tw);
    const int y = box.y + offset(v, box.h, th);
    cairo_save(cr_);
    set_colour(cr_, c);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
}

int Canvas::text_width(const std::string& s, Font f) const
{
    PangoLayout* layout = make_layout(cr_, font_options_, s, f);
    int tw = 0;
    int th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    g_object_unref(layout);
    return tw;
}

// An RGB24 pixel is a native-endian 32-bit word with red in bits 16 to 23, green in 8 to 15, blue
// in 0 to 7, and an unused top byte. Each word is split into R, G and B, and alpha is set to 255.
// Rows are read by stride, which can be larger than width * 4.
std::vector<std::uint8_t> Canvas::rgba() const
{
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = row[x];
            out.push_back(static_cast<std::uint8_t>(p >> 16));
            out.push_back(static_cast<std::uint8_t>(p >> 8));
            out.push_back(static_cast<std::uint8_t>(p));
            out.push_back(255);
        }
    }
    return out;
}
