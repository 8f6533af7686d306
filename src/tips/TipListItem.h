#pragma once

#include <wx/string.h>

// One row of a TipListBox.
struct TipListItem
{
    wxString caption;
    wxString key;
    wxString command;
};
