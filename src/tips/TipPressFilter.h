#pragma once

#include <wx/eventfilter.h>

class wxWindow;

// Hides the tip window at any mouse button press anywhere in the program
// (the opening of a menu included), before the press reaches its window.
// The tip never takes the focus, so losing the focus cannot be what hides it
// after a click elsewhere.
class TipPressFilter : public wxEventFilter
{
public:
    explicit TipPressFilter(wxWindow* tip);

    int FilterEvent(wxEvent& event) override;

private:
    wxWindow* tip;
};
