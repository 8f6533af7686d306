/*
 * Keeps the tip window pointer in a file-local variable; the hover flag comes from hover_setting.
 */
#include "TipGlobals.h"

#include "hover_setting.h"

namespace {

TipWindow* g_tipWindow = nullptr;

}

void SetTipWindow(TipWindow* window)
{
    g_tipWindow = window;
}

TipWindow* GetTipWindow()
{
    return g_tipWindow;
}

bool GetOnMove()
{
    return hover_setting::on();
}
