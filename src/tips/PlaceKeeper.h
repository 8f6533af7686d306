#pragma once

#include "WindowFrames.h"

#include <wx/gdicmn.h>

#include <memory>

class wxWindow;

// Keeps a top-level window where it was last asked to stand, with the size
// it asked for, as the display server shows it: a window manager may map a
// window where it stood before, drop a move made just before or after the
// mapping, or give it a size of its own.
class PlaceKeeper
{
public:
    PlaceKeeper(wxWindow& window, std::unique_ptr<WindowFrames> frames);
    ~PlaceKeeper();
    PlaceKeeper(const PlaceKeeper&) = delete;
    PlaceKeeper& operator=(const PlaceKeeper&) = delete;

    // Asks for the window's outer corner at position with a client area of
    // that size, in the toolkit's pixels, shown or not: a window placed
    // before it is shown is mapped there.
    void Place(wxPoint position, wxSize client);

private:
    void Check();

    wxWindow& window;
    std::unique_ptr<WindowFrames> frames;
    bool watching = false;
    wxPoint position;
    wxSize client;
    // Made since the last place was asked for: a manager that never gives
    // it is not chased.
    int corrections = 0;
};
