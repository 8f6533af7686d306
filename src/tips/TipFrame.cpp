#include "TipFrame.h"

TipFrame::TipFrame(wxWindow* parent, long style) : TipScreen<wxFrame>(parent, style)
{
}

void TipFrame::PlaceBeside(wxWindow* window, int side)
{
    PlaceSideWindow(window, side);
}
