#pragma once

class wxStaticText;

// The height that a wrapping label needs to show all of its lines at that
// width, as the toolkit lays them out: its own measure of its text.
int WrappedLabelHeight(const wxStaticText& label, int width);
