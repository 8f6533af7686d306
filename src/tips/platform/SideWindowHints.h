#pragma once

class wxTopLevelWindow;

// Lets a side window appear beside its screen without taking the keyboard
// focus from the window that has it; a click still gives it the focus. Call
// it once, before the window is first shown.
void ShowWithoutFocus(wxTopLevelWindow& window);
