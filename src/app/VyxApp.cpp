#include "VyxApp.h"

#include "DisplayBackend.h"
#include "ScreenCatalogue.h"
#include "TipGlobals.h"
#include "TipWindow.h"
#include "hover_setting.h"
#include "sources_core_tip.h"

#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

wxIMPLEMENT_APP(VyxApp);

VyxApp::VyxApp()
{
    // A failed toolkit check must never put a dialog in front of the user.
    wxDISABLE_ASSERTS_IN_RELEASE_BUILD();
#ifdef __GLIBC__
    // A screen gives back the pictures of pages it has not shown lately and
    // decodes them again when they return. By default the allocator hands
    // those megabytes to the system at once and faults them in anew for the
    // next picture, which costs twice the decoding; kept in the heap, up to
    // a few pictures' worth, they serve the next picture instead.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

// The program takes no arguments: the toolkit sees only the program's name,
// so no option of its own (a display, a fatal-warnings switch) can act.
bool VyxApp::Initialize(int& argc, wxChar** argv)
{
    int programNameOnly = argc > 0 ? 1 : 0;
    // Only on X11 can the program place its windows itself: a Wayland
    // session runs it through its X server when there is one.
    PreferX11Backend();
    return wxApp::Initialize(programNameOnly, argv);
}

bool VyxApp::OnInit()
{
    if (!RunsOnX11())
        std::fputs("vyxhelp: not on an X server; the side dialogs and the tip are placed by the compositor\n", stderr);
    // Lives for the whole run.
    register_source(new sources_core_tip("lang.ini", wxString()));
    SetTipWindow(new TipWindow(nullptr));
    hover_setting::load();
    BuildScreens();
    return true;
}

int VyxApp::OnExit()
{
    return 0;
}
