#pragma once

class wxTopLevelWindow;
class wxWindow;

// What the tip window tells the window manager, so that every manager treats
// it as a tip: no frame, never the focus, never urgent, above the program's
// windows. The window stays a frame of the toolkit; only its hints change.

// Marks a top-level window as a tip. Call it once, before the window is
// first shown.
void MarkAsTip(wxTopLevelWindow& tip);

// Makes the tip belong to the top-level window of owner, before it is shown.
void MakeTipTransientFor(wxTopLevelWindow& tip, wxWindow* owner);
