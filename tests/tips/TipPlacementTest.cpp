/*
 * Checks TipWindow::PlaceTip as a plain function of pointer, tip size and display size, with no
 * window shown. Each table row gives the inputs and the exact top-left corner expected, covering
 * the fifteen-pixel offset, the flip at the right and bottom edges, the pull back onto the display
 * and tips larger than it.
 */
#include "TipWindow.h"

#include <gtest/gtest.h>

namespace {

// One placement: a label for failure traces, the pointer in screen pixels, the tip's size and its
// expected top-left corner.
struct PlacementCase
{
    const char* what;
    wxPoint mouse;
    wxSize tip;
    wxPoint expected;
};

// A fixed display size keeps the expectations independent of the real screen.
const wxSize kDisplay(1024, 768);

// Edge cases come in pairs one pixel apart: at pointer x 809 the tip ends at 809+15+200=1024, on
// the edge, while 810 ends at 1025 and flips to 810-15-200=595.
const PlacementCase kPlacementCases[] = {
    {"room on both axes", {100, 100}, {200, 50}, {115, 115}},
    {"worked example: right edge flips x", {900, 100}, {200, 50}, {685, 115}},
    {"worked example: bottom edge flips y", {100, 740}, {200, 50}, {115, 675}},
    {"both edges flip", {900, 740}, {200, 50}, {685, 675}},
    {"touching the right edge is not crossing it", {809, 100}, {200, 50}, {824, 115}},
    {"one pixel over the right edge flips", {810, 100}, {200, 50}, {595, 115}},
    {"touching the bottom edge is not crossing it", {100, 703}, {200, 50}, {115, 718}},
    // Past the flip the tip is pulled back onto the display where it fits.
    {"wide tip, pointer left of the middle: pulled back from the right edge", {400, 100}, {700, 50}, {324, 115}},
    {"wide tip, pointer right of the middle: flips, pulled back to the left edge", {500, 100}, {700, 50}, {0, 115}},
    {"wide tip exactly at the middle: pulled back from the right edge", {497, 100}, {700, 50}, {324, 115}},
    {"tall tip, pointer above the middle: pulled back from the bottom edge", {100, 300}, {200, 500}, {115, 268}},
    {"tall tip, pointer below the middle: flips, pulled back to the top edge", {100, 400}, {200, 500}, {115, 0}},
    {"wide and tall tip in a corner", {1000, 750}, {700, 500}, {285, 235}},
    {"tip as wide as the display", {300, 100}, {1024, 50}, {0, 115}},
    {"tip larger than the display, pointer left of the middle", {100, 100}, {1100, 800}, {0, 0}},
    {"tip larger than the display, pointer right of the middle", {900, 700}, {1100, 800}, {0, 0}},
    {"pointer beyond the display's right edge", {1100, 100}, {200, 50}, {824, 115}},
};

}

TEST(TipPlacementTest, FifteenPixelsBesideThePointerFlippingAtTheFarEdgesAndOnTheDisplay)
{
    for (const PlacementCase& c : kPlacementCases) {
        // Names the failing case, since all cases share one test.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, TipWindow::PlaceTip(c.mouse, c.tip, kDisplay));
    }
}
