#pragma once

#include <memory>

class wxWindow;

// Hides the tip window at any mouse button press anywhere in the program,
// before the press reaches its window: also on the parts that the toolkit
// draws and handles itself (a list box's scroll bar, a menu bar), whose
// presses never become the program's own events. The tip never takes the
// focus, so losing the focus cannot be what hides it after a click elsewhere.
// Watches from construction to destruction.
//
// It also keeps where the last press came down. A press on the tip hides it,
// and the X server then gives the release to whatever lies beneath: a
// release there ends no click of its own.
class TipPressFilter
{
public:
    explicit TipPressFilter(wxWindow* tip);
    ~TipPressFilter();
    TipPressFilter(const TipPressFilter&) = delete;
    TipPressFilter& operator=(const TipPressFilter&) = delete;

    // Whether the last press came down on window or inside it.
    bool PressBeganOn(const wxWindow& window) const;

private:
    // The toolkit's side: the hook and the last press.
    class Hook;
    std::unique_ptr<Hook> hook;
};
