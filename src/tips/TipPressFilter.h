#pragma once

class wxWindow;

// Hides the tip window at any mouse button press anywhere in the program,
// before the press reaches its window: also on the parts that the toolkit
// draws and handles itself (a list box's scroll bar, a menu bar), whose
// presses never become the program's own events. The tip never takes the
// focus, so losing the focus cannot be what hides it after a click elsewhere.
// Watches from construction to destruction.
class TipPressFilter
{
public:
    explicit TipPressFilter(wxWindow* tip);
    ~TipPressFilter();
    TipPressFilter(const TipPressFilter&) = delete;
    TipPressFilter& operator=(const TipPressFilter&) = delete;

private:
    wxWindow* tip;
    unsigned signal = 0;
    unsigned long hook = 0;
};
