#pragma once

#include "TipScreen.h"

#include <wx/dialog.h>

// A simulated side window, shown modeless; its widgets keep their own places.
class TipDialog : public TipScreen<wxDialog>
{
public:
    TipDialog(wxWindow* parent, long style);
};
