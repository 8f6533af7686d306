#pragma once

class wxWindow;

// Where a screen puts a page's widget when the page becomes current.
enum WidgetSide : int
{
    SIDE_NONE = 0,
    SIDE_LEFT = 1,
    SIDE_RIGHT = 2,
    SIDE_ABOVE = 3,
    SIDE_BELOW = 4,
};

// One widget shown with a page; the window is not owned.
struct WidgetPlacement
{
    wxWindow* window = nullptr;
    int side = SIDE_NONE;
};
