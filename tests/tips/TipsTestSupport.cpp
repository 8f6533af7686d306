/*
 * Implements the tip test helpers. A text source answers texts from its own map and passes every
 * other request on to another source. A guard records the current source, installs a new one and
 * restores the old one when it goes out of scope. The fixture makes a fresh tip window the global
 * one and undoes all of this in its destructor.
 */
#include "TipsTestSupport.h"
#include "hover_setting.h"

#include <wx/stattext.h>
#include <wx/toplevel.h>

wxString TextTableSource::get_text(const wxString& key)
{
    const auto found = texts.find(key);
    // A key that is not in the map yields an empty string; it is never looked up in the wrapped
    // source.
    return found == texts.end() ? wxString() : found->second;
}

ScopedSource::ScopedSource(sources_core* source) : previous(current_source())
{
    register_source(source);
}

ScopedSource::~ScopedSource()
{
    register_source(previous);
}

TipGuiTest::TipGuiTest() : texts(UseProgramSource()), scope(&texts)
{
    tip = new TipWindow(nullptr);
    adopted.push_back(tip);
    SetTipWindow(tip);
    hover_setting::set(false);
}

TipGuiTest::~TipGuiTest()
{
    texts.destroy_windows();
    for (wxWindow* window : adopted)
        if (window)
            window->Destroy();
    PumpEvents();
    SetTipWindow(nullptr);
    hover_setting::set(false);
}

void TipGuiTest::ShowAndWait(wxWindow* window)
{
    window->Show(true);
    window->Raise();
    EXPECT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
    PumpEvents();
}

wxStaticText* TipGuiTest::TipText() const
{
    return static_cast<wxStaticText*>(wxWindow::FindWindowByName("TipTextID", tip));
}

bool TipGuiTest::TipShows(const wxString& text) const
{
    return tip->IsShown() && TipText()->GetLabel() == text;
}
