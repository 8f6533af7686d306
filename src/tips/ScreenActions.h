#pragma once

class wxString;

// A screen that a command's action reaches by its registered name: it shows
// a page, shows or hides itself, or ends the program.
class ScreenActions
{
public:
    virtual ~ScreenActions() = default;

    // Acts on the action and shows the result at once.
    virtual void RunScreenAction(const wxString& action) = 0;
};
