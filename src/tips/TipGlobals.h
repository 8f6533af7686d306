#pragma once

class TipWindow;

// The two values every tip widget shares with start-up: the one tip window
// and whether tips follow the pointer.

// The one tip window, set once at start-up; none before that and after it
// is destroyed.
void SetTipWindow(TipWindow* window);
TipWindow* GetTipWindow();

// Whether tips follow the pointer: the run's value of hover_setting, taken
// from the store at start-up and changed by the hint panel's check box.
bool GetOnMove();
