#pragma once

#include "TipPressFilter.h"
#include "sources_manager.h"

#include <wx/frame.h>

class wxStaticText;
class wxMouseEvent;
class wxFocusEvent;
class wxPaintEvent;

// The one floating window that shows tip texts beside the pointer.
class TipWindow : public wxFrame
{
public:
    explicit TipWindow(wxWindow* parent);
    // Forgets itself as the global tip window, should something other than
    // the shut-down destroy it (a window manager's close request).
    ~TipWindow() override;

    void ShowTip(wxWindow* owner, const wxString& key);

    // Where the tip goes for a pointer at (mx, my), a tip of outer size
    // (sw, sh) and a display of (dw, dh): 15 pixels beside the pointer,
    // flipped to the other side near the right or bottom edge, and kept on
    // the display where it fits.
    static wxPoint PlaceTip(wxPoint mouse, wxSize tip, wxSize display);

private:
    // Gives the window exactly its text's size and the border around it.
    void FitToText();

    void OnMouseDown(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnPaint(wxPaintEvent& event);

    int m_border = 0;
    wxString m_key;
    sources_manager m_sources;
    wxStaticText* m_text = nullptr;
    TipPressFilter m_pressFilter{this};
};
