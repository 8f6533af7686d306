#pragma once

#include "TipScreen.h"

#include <wx/frame.h>

// A simulated screen in a frame; side windows of its pages go beside it.
class TipFrame : public TipScreen<wxFrame>
{
public:
    TipFrame(wxWindow* parent, long style);

    void PlaceBeside(wxWindow* window, int side);
};
