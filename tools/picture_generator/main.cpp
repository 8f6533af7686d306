// Draws the window pictures and the program icon into the resources folder;
// with --overlay also writes each picture with the screens' widget places
// and hot areas outlined, and names every widget place that is not empty.
#include "CataloguePlaces.h"
#include "canvas.h"
#include "control_drawing.h"
#include "png_file.h"
#include "program_icon.h"

#include <iostream>
#include <string>

namespace {

// These colours tell widget places apart from hot areas in the overlay pictures.
constexpr Colour widget_outline{255, 0, 255};
constexpr Colour hot_outline{255, 96, 0};

// Returns true when every pixel of r has the RGB of r's top-left pixel; alpha is ignored. The
// loops stop at the picture's right and bottom edges, but the top-left pixel is read without a
// check, so r's origin must lie inside the picture.
bool is_plain(const std::vector<std::uint8_t>& rgba, int width, int height, Rect r)
{
    auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; };
    const std::uint8_t* first = at(r.x, r.y);
    for (int y = r.y; y < r.y + r.h && y < height; ++y)
        for (int x = r.x; x < r.x + r.w && x < width; ++x)
            for (int i = 0; i < 3; ++i)
                if (at(x, y)[i] != first[i])
                    return false;
    return true;
}

// Outlines the places on the canvas; returns the number of widget places
// that the picture does not leave empty.
int overlay(Canvas& canvas, const WindowPicture& picture)
{
    // The pixels are copied before any outline is drawn, so the outlines of earlier places cannot
    // make a later, overlapping place look filled.
    const auto pixels = canvas.rgba();
    int clashes = 0;
    for (const NamedPlace& p : PlacesOnPicture(picture.name)) {
        const Rect r{p.rect.x, p.rect.y, p.rect.width, p.rect.height};
        const bool widget = p.kind == PlaceKind::Widget;
        if (widget && !is_plain(pixels, picture.width, picture.height, r)) {
            std::cerr << picture.name << ": widget place (" << r.x << ", " << r.y << ", " << r.w
                      << " x " << r.h << ") is not empty\n";
            ++clashes;
        }
        canvas.outline(r, widget ? widget_outline : hot_outline);
    }
    return clashes;
}

int usage()
{
    std::cerr << "usage: picture_generator RESOURCES_DIR [--overlay OVERLAY_DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Accepts exactly one argument, or three with --overlay in the middle.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--overlay"))
        return usage();
    const std::string out_dir = argv[1];
    const std::string overlay_dir = argc == 4 ? argv[3] : "";

    std::vector<WindowPicture> pictures;
    for (auto part : {adjustment_windows, maintenance_windows, program_windows})
        for (WindowPicture& p : part())
            pictures.push_back(std::move(p));

    int failures = 0;
    auto report = [&failures](const std::string& error) {
        if (!error.empty()) {
            std::cerr << error << '\n';
            ++failures;
        }
    };
    for (const WindowPicture& picture : pictures) {
        Canvas canvas(picture.width, picture.height, picture.background);
        for (const Control& control : picture.controls)
            draw_control(canvas, control);
        report(write_png(out_dir + "/" + picture.name + ".png", picture.width, picture.height,
                         canvas.rgba()));
        // The overlay is drawn only after the plain picture is written, because it paints outlines
        // onto the same canvas. Each non-empty widget place counts as a failure, as does each
        // failed write, and any failure makes the exit status 1.
        if (!overlay_dir.empty()) {
            failures += overlay(canvas, picture);
            report(write_png(overlay_dir + "/" + picture.name + ".png", picture.width,
                             picture.height, canvas.rgba()));
        }
    }
    // The icon is written even when some pictures failed.
    report(write_program_icon(out_dir + "/aaaa.xpm"));
    return failures == 0 ? 0 : 1;
}
