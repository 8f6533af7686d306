#pragma once

#include <wx/app.h>

// The application: makes the value source current, creates the tip window,
// reads the hover option and builds every screen.
class VyxApp : public wxApp
{
public:
    VyxApp();

    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;
};
