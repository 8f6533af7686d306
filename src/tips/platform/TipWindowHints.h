#pragma once

class wxTopLevelWindow;
class wxWindow;

#include <functional>

// What the tip window tells the window manager, so that every manager treats
// it as a tip: no frame, never the focus, never urgent, above the program's
// windows. The window stays a frame of the toolkit; only its hints change.

// Marks a top-level window as a tip. Call it once, before the window is
// first shown.
void MarkAsTip(wxTopLevelWindow& tip);

// Makes the tip belong to the top-level window of owner, before it is shown.
void MakeTipTransientFor(wxTopLevelWindow& tip, wxWindow* owner);

// Calls fit each time the tip is about to be mapped, once the toolkit has
// brought its styles up to date and before the window manager sees it: a
// text measured while the window was hidden lacks its font, and the first
// tip would be mapped at that size.
void FitTipBeforeMapping(wxTopLevelWindow& tip, std::function<void()> fit);
