#pragma once

#include <wx/string.h>

// A command's target and action: the text before the first backslash, and
// the text from there to the second backslash or to the end.
struct CommandParts
{
    wxString target;
    wxString action;

    static CommandParts Split(const wxString& command);
};
