#pragma once

class wxCheckBox;

// Lets a check box's caption wrap onto further lines, at word boundaries and
// inside a word only when the word alone is too long for a line, and answers
// the height that the check box then needs to show it whole at that width,
// as the toolkit measures it. The caption's text is left as it is.
int WrapCheckBoxCaption(wxCheckBox& box, int width);
