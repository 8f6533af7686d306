/*
 * Renders the program icon with Cairo and Pango on a 64 × 64 ARGB surface and writes it out as XPM
 * source text. Shapes are drawn in painter's order, so the help mark covers the printer. The
 * conversion thresholds each pixel on alpha, undoes Cairo's premultiplication and numbers colours
 * in the order they are first met. Every colour gets a two-character code, and transparency gets
 * two spaces. Like write_png, the writer returns an empty string on success.
 */
#include "program_icon.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr int side = 64;
// There are 64 symbols, so two-character codes cover 4096 colours. The space is left out because
// two spaces mean transparent.
constexpr char code_chars[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";

void rgb(cairo_t* cr, int r, int g, int b) { cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0); }

// Draws the same rounded outline as the dialog charts, but callers pass the half-pixel offsets
// themselves.
void box(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void draw(cairo_t* cr)
{
    cairo_set_line_width(cr, 1.5);
    // Sheet going in at the back.
    cairo_rectangle(cr, 16.5, 4.5, 28, 20);
    rgb(cr, 255, 255, 255);
    cairo_fill_preserve(cr);
    rgb(cr, 90, 90, 90);
    cairo_stroke(cr);
    // Printer body with its output slot.
    box(cr, 4.5, 20.5, 52, 24, 4);
    rgb(cr, 200, 200, 196);
    cairo_fill_preserve(cr);
    rgb(cr, 60, 60, 60);
    cairo_stroke(cr);
    cairo_rectangle(cr, 12, 34, 36, 4);
    rgb(cr, 70, 70, 70);
    cairo_fill(cr);
    cairo_arc(cr, 49, 27, 2.2, 0, 2 * M_PI);
    rgb(cr, 40, 170, 60);
    cairo_fill(cr);
    // Printed sheet coming out in front.
    cairo_rectangle(cr, 14.5, 37.5, 32, 20);
    rgb(cr, 255, 255, 255);
    cairo_fill_preserve(cr);
    rgb(cr, 90, 90, 90);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 18, 43 + 4 * i, i == 2 ? 14 : 24, 1.5);
        rgb(cr, 120, 140, 170);
        cairo_fill(cr);
    }
    // The help mark in front of it all.
    cairo_arc(cr, 46, 46, 16, 0, 2 * M_PI);
    rgb(cr, 255, 255, 255);
    cairo_fill(cr);
    cairo_arc(cr, 46, 46, 14, 0, 2 * M_PI);
    rgb(cr, 20, 90, 200);
    cairo_fill(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string("Liberation Sans Bold");
    pango_font_description_set_absolute_size(desc, 24 * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, "?", -1);
    int tw = 0;
    int th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    rgb(cr, 255, 255, 255);
    cairo_move_to(cr, 46 - tw / 2.0, 46 - th / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

std::string code(std::size_t index)
{
    const std::size_t base = sizeof code_chars - 1;
    // Index 70 gives "bg", since 70 / 64 = 1 and 70 % 64 = 6. The index must stay below 4096 for
    // both subscripts to fall inside the table.
    return {code_chars[index / base], code_chars[index % base]};
}

}  // namespace

std::string write_program_icon(const std::string& path)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    // The surface is flushed before its pixel memory is read directly.
    cairo_surface_flush(surface);

    // Pixels that are more than half covered keep their colour, the rest
    // become transparent: XPM has no partial alpha.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::map<std::uint32_t, std::size_t> palette;
    std::vector<std::uint32_t> order;
    std::vector<std::string> rows;
    for (int y = 0; y < side; ++y) {
        std::string row;
        // ARGB32 pixels are native-endian 32-bit words, so the shifts below pick out alpha, red,
        // green and blue on any byte order.
        const auto* line = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < side; ++x) {
            const std::uint32_t p = line[x];
            const unsigned a = p >> 24;
            if (a < 128) {
                row += "  ";
                continue;
            }
            // Undoes the premultiplication with rounding: alpha 200 and a stored 100 give (25500 +
            // 100) / 200 = 128.
            auto straight = [a](unsigned v) { return (v * 255 + a / 2) / a; };
            const std::uint32_t colour = straight((p >> 16) & 255) << 16 |
                                         straight((p >> 8) & 255) << 8 | straight(p & 255);
            // emplace leaves an existing entry alone, so a colour seen before keeps its first
            // index.
            auto found = palette.emplace(colour, order.size());
            if (found.second)
                order.push_back(colour);
            row += code(found.first->second);
        }
        rows.push_back(row);
    }
    cairo_surface_destroy(surface);

    std::ostringstream out;
    out << "/* XPM */\nstatic const char* const aaaa_xpm[] = {\n";
    // The XPM header holds the width, the height, the colour count including None, and two
    // characters per pixel.
    out << '"' << side << ' ' << side << ' ' << order.size() + 1 << " 2\",\n";
    out << "\"   c None\",\n";
    for (std::size_t i = 0; i < order.size(); ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(order[i]));
        out << '"' << code(i) << " c " << hex << "\",\n";
    }
    for (std::size_t y = 0; y < rows.size(); ++y)
        out << '"' << rows[y] << '"' << (y + 1 < rows.size() ? ",\n" : "\n");
    out << "};\n";

    std::ofstream file(path, std::ios::binary);
    file << out.str();
    if (!file)
        return path + ": cannot write";
    return {};
}
