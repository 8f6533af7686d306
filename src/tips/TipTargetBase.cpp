/*
 * Carries out the tip and command calls of TipTargetBase: each tip call looks up the global tip
 * window afresh and reports false when there is none, and a command is split into target and
 * action, the target being looked up among the registered sources.
 */
#include "TipTargetBase.h"

#include "ScreenActions.h"
#include "TipGlobals.h"
#include "TipWindow.h"

bool TipTargetBase::ShowTip(wxWindow* owner, const wxString& key)
{
    // Looked up on every call, so a tip window that was replaced or cleared since the last call is
    // not used.
    tipWindow = GetTipWindow();
    if (!tipWindow || !owner || key.empty())
        return false;
    tipWindow->ShowTip(owner, key);
    return true;
}

bool TipTargetBase::HideTip()
{
    tipWindow = GetTipWindow();
    if (!tipWindow)
        return false;
    tipWindow->Show(false);
    return true;
}

bool TipTargetBase::RunAction(const wxString& target, const wxString& action)
{
    wxWindow* window = sources.get_window(target);
    // Only screens act; the tip window is registered too but takes no actions.
    if (auto* screen = dynamic_cast<ScreenActions*>(window))
        screen->RunScreenAction(action);
    return true;
}

void TipTargetBase::RunCommand(const wxString& command)
{
    const CommandParts split = CommandParts::Split(command);
    RunAction(split.target, split.action);
}

bool TipTargetBase::PressBeganOn(const wxWindow& window)
{
    const TipWindow* tip = GetTipWindow();
    return !tip || tip->PressBeganOn(window);
}
