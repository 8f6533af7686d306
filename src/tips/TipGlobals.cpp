#include "TipGlobals.h"

namespace {

TipWindow* g_tipWindow = nullptr;

}

bool g_onMove = false;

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
    return g_onMove;
}
