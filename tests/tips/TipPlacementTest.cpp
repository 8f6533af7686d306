#include "TipWindow.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    const char* what;
    wxPoint mouse;
    wxSize tip;
    wxPoint expected;
};

const wxSize kDisplay(1024, 768);

const PlacementCase kPlacementCases[] = {
    {"room on both axes", {100, 100}, {200, 50}, {115, 115}},
    {"worked example: right edge flips x", {900, 100}, {200, 50}, {685, 115}},
    {"worked example: bottom edge flips y", {100, 740}, {200, 50}, {115, 675}},
    {"both edges flip", {900, 740}, {200, 50}, {685, 675}},
    {"touching the right edge is not crossing it", {809, 100}, {200, 50}, {824, 115}},
    {"one pixel over the right edge flips", {810, 100}, {200, 50}, {595, 115}},
    {"touching the bottom edge is not crossing it", {100, 703}, {200, 50}, {115, 718}},
    {"wide tip, pointer left of the middle: stays, crossing the edge", {400, 100}, {700, 50}, {415, 115}},
    {"wide tip, pointer right of the middle: flips off the display", {500, 100}, {700, 50}, {-215, 115}},
    {"wide tip exactly at the middle: stays", {497, 100}, {700, 50}, {512, 115}},
    {"tall tip, pointer above the middle: stays", {100, 300}, {200, 500}, {115, 315}},
    {"tall tip, pointer below the middle: flips off the display", {100, 400}, {200, 500}, {115, -115}},
    {"pointer beyond the display's right edge", {1100, 100}, {200, 50}, {885, 115}},
};

}

TEST(TipPlacementTest, FifteenPixelsBesideThePointerFlippingAtTheFarEdges)
{
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, TipWindow::PlaceTip(c.mouse, c.tip, kDisplay));
    }
}
