#pragma once

class wxTopLevelWindow;

// Keeps a side window from taking the keyboard focus, on showing or later:
// it holds nothing to type into, and the screen beside it keeps the keys.
// Refused by the window's own input hint, which every manager reads at the
// moment it maps a window; a zero user time would leave some managers
// giving it the focus, and make others mark it as demanding attention.
// Call it once, before the window is first shown.
void ShowWithoutFocus(wxTopLevelWindow& window);
