#include "TipPressFilter.h"

#include <wx/event.h>
#include <wx/window.h>

#include <algorithm>
#include <iterator>

namespace {

bool IsButtonPress(wxEventType type)
{
    // A double click is a press too; GTK reports it as one event of its own.
    static const wxEventType presses[] = {
        wxEVT_LEFT_DOWN,   wxEVT_MIDDLE_DOWN,   wxEVT_RIGHT_DOWN,   wxEVT_AUX1_DOWN,   wxEVT_AUX2_DOWN,
        wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DCLICK,
    };
    return std::find(std::begin(presses), std::end(presses), type) != std::end(presses);
}

}

TipPressFilter::TipPressFilter(wxWindow* tip) : tip(tip)
{
}

int TipPressFilter::FilterEvent(wxEvent& event)
{
    // A press on the tip itself hides it as well: no need to tell them apart.
    // A press on a menu bar reaches the program only as the menu opening.
    const wxEventType type = event.GetEventType();
    if ((IsButtonPress(type) || type == wxEVT_MENU_OPEN) && tip->IsShown())
        tip->Show(false);
    return Event_Skip;
}
