#pragma once

// What the toolkit itself does with a widget, asked of the native widget:
// how it wrapped a label's text and where it laid the widget out.

#include <wx/defs.h>
#include <wx/gdicmn.h>

class wxCheckBox;
class wxStaticText;
class wxWindow;

// Whether a label's native text wraps, and into how many lines it did at
// the width the toolkit last gave the label.
bool NativeWraps(const wxStaticText& label);
int NativeLineCount(const wxStaticText& label);

// The size of all the lines of a native label's text as the toolkit has
// wrapped them at the width it last gave the label, whatever of it shows.
wxSize NativeTextSize(WXWidget label);
int NativeTextHeight(const wxWindow& label);

// Where and how large the toolkit last laid a native widget out; a widget
// without a window of its own, as a check box and its caption, in its
// parent's coordinates.
wxRect NativeArea(WXWidget widget);

// The size the toolkit last gave a widget: what it draws in.
wxSize NativeAllocation(const wxWindow& window);

// The X window of a realized top-level window; 0 before it is realized.
unsigned long NativeXWindow(const wxWindow& window);

// The native label that shows a check box's caption; nullptr when none.
WXWidget NativeCaption(const wxCheckBox& box);

// The desktop's text scale, as GDK_DPI_SCALE sets it at start-up, changed
// while the program runs through the toolkit's own setting; put back after.
// The toolkit restyles its widgets a moment after the setting changes, so
// both ways it waits until the text of an ordinary label, the witness, shows
// the change.
class ScopedTextScale
{
public:
    ScopedTextScale(double scale, const wxStaticText* witness);
    ~ScopedTextScale();
    ScopedTextScale(const ScopedTextScale&) = delete;
    ScopedTextScale& operator=(const ScopedTextScale&) = delete;

    // Whether the witness's text showed the new scale within the deadline.
    bool TookEffect() const { return took; }

private:
    const wxStaticText* witness;
    int before = -1;
    int textBefore = 0;
    bool took = false;
};
