#include "TipDialog.h"

TipDialog::TipDialog(wxWindow* parent, long style) : TipScreen<wxDialog>(parent, style)
{
}
