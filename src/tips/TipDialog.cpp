#include "TipDialog.h"

#include "SideWindowHints.h"

TipDialog::TipDialog(wxWindow* parent, long style) : TipScreen<wxDialog>(parent, style)
{
    // Shown beside the screen the user works in, which keeps the keys.
    ShowWithoutFocus(*this);
}
