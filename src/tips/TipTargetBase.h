#pragma once

#include "CommandParts.h"
#include "sources_manager.h"

#include <wx/string.h>

class TipWindow;
class wxWindow;

// Second base of every tip-carrying widget and screen: shows and hides the
// one tip window and makes a registered screen act on a command.
class TipTargetBase
{
public:
    TipTargetBase() = default;
    virtual ~TipTargetBase() = default;

    virtual bool ShowTip(wxWindow* owner, const wxString& key);
    virtual bool HideTip();
    virtual bool RunAction(const wxString& target, const wxString& action);

    // Runs "target\action"; see CommandParts.
    void RunCommand(const wxString& command);

    // Whether a button release on window ends a press that came down there
    // too, as a click does; without a tip window, any release does.
    static bool PressBeganOn(const wxWindow& window);

protected:
    sources_manager sources;

private:
    TipWindow* tipWindow = nullptr;
};
