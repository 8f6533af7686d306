#pragma once

#include "PlaceKeeper.h"
#include "TipPressFilter.h"
#include "sources_manager.h"

#include <wx/frame.h>

class wxCloseEvent;
class wxStaticText;
class wxPaintEvent;

// The one floating window that shows tip texts beside the pointer.
class TipWindow : public wxFrame
{
public:
    explicit TipWindow(wxWindow* parent);
    // Forgets itself as the global tip window, should something other than
    // the shut-down destroy it. A close request only hides it.
    ~TipWindow() override;

    void ShowTip(wxWindow* owner, const wxString& key);

    // Whether the last mouse press came down on window or inside it: a
    // release that ends a click elsewhere is no click on window.
    bool PressBeganOn(const wxWindow& window) const { return pressFilter.PressBeganOn(window); }

    // Where a tip of outer size tip goes for the pointer at mouse on a
    // display of size display: 15 pixels beside the pointer,
    // flipped to the other side near the right or bottom edge, and kept on
    // the display where it fits.
    static wxPoint PlaceTip(wxPoint mouse, wxSize tip, wxSize display);

private:
    // Gives the window exactly its text's size and the border around it.
    void FitToText();

    void OnClose(wxCloseEvent& event);
    void OnPaint(wxPaintEvent& event);

    int border = 0;
    // The key whose text the window holds; only a new one is looked up.
    wxString shownKey;
    sources_manager sources;
    wxStaticText* text = nullptr;
    TipPressFilter pressFilter{this};
    PlaceKeeper placeKeeper;
};
