// The floor the help's start-up is measured against: a frame of the same
// toolkit with a menu bar and one embedded picture, decoded and painted.

#include "embedded_files.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/mstream.h>

namespace {

// A frame with a caption, close and minimise boxes but no resize border, holding one picture that
// it paints at the top-left corner of its client area.
class BareFrame : public wxFrame
{
public:
    explicit BareFrame(const wxBitmap& picture)
        : wxFrame(nullptr, wxID_ANY, "bare frame", wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX),
          picture(picture)
    {
        auto* menuBar = new wxMenuBar;
        auto* fileMenu = new wxMenu;
        fileMenu->Append(wxID_EXIT, "Exit");
        menuBar->Append(fileMenu, "File");
        auto* helpMenu = new wxMenu;
        helpMenu->Append(wxID_ABOUT, "About");
        menuBar->Append(helpMenu, "Help");
        SetMenuBar(menuBar);
        // Set after the menu bar is in place, so the client area left for the picture is measured
        // with the bar already there.
        SetClientSize(picture.GetSize());
        Bind(wxEVT_PAINT, &BareFrame::OnPaint, this);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        // The last argument draws through the bitmap's mask, so transparent pixels show the
        // frame's background.
        dc.DrawBitmap(picture, 0, 0, true);
    }

    wxBitmap picture;
};

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        // The PNG handler must be registered before the image below decodes the stream.
        wxImage::AddHandler(new wxPNGHandler);
        // The picture is read straight from memory, from the first embedded file.
        wxMemoryInputStream bytes(embedded_files[0].data, embedded_files[0].size);
        auto* frame = new BareFrame(wxBitmap(wxImage(bytes, wxBITMAP_TYPE_PNG)));
        frame->Centre(wxBOTH);
        frame->Show(true);
        return true;
    }
};

}

wxIMPLEMENT_APP(BareApp);
