#pragma once

#include "GuiTestSupport.h"
#include "TipGlobals.h"
#include "TipWindow.h"
#include "sources_core.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <map>
#include <vector>

class wxStaticText;

// The program's own source, created once per test binary (its constructor
// registers the embedded pictures, which may happen only once per process)
// and made current.
sources_core* UseProgramSource();

// A source with a text table of its own that answers everything else from
// another source, so that tests choose their tip texts but keep the program's
// pictures, cursors, options and window registry.
class TextTableSource : public sources_core
{
public:
    explicit TextTableSource(sources_core* rest) : m_rest(rest) {}

    std::map<wxString, wxString> texts;

    wxString get_text(const wxString& key) override;
    wxBitmap get_bitmap(const wxString& key, wxSize size) override { return m_rest->get_bitmap(key, size); }
    wxSize get_bitmap_size(const wxString& key) override { return m_rest->get_bitmap_size(key); }
    wxCursor get_cursor(const wxString& key) override { return m_rest->get_cursor(key); }
    wxString get_option(const wxString& key) override { return m_rest->get_option(key); }
    bool set_option(const wxString& key, const wxString& value) override
    {
        return m_rest->set_option(key, value);
    }
    bool register_window(const wxString& name, wxWindow* window) override
    {
        return m_rest->register_window(name, window);
    }
    wxWindow* get_window(const wxString& name) override { return m_rest->get_window(name); }
    bool unregister_window(const wxString& name, bool destroy) override
    {
        return m_rest->unregister_window(name, destroy);
    }
    bool destroy_windows() override { return m_rest->destroy_windows(); }

private:
    sources_core* m_rest;
};

// Makes a source current for its lifetime and puts the previous one back.
class ScopedSource
{
public:
    explicit ScopedSource(sources_core* source);
    ~ScopedSource();
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

private:
    sources_core* m_previous;
};

// GUI fixture: a tip window set as the global one, tip texts of the test's
// choice, hover tips off; every window the test adopts and the tip window
// are destroyed afterwards, and the registry is emptied.
class TipGuiTest : public ::testing::Test
{
protected:
    TipGuiTest();
    ~TipGuiTest() override;

    // Top-level windows created by the test, destroyed in the destructor.
    template <class T>
    T* Adopt(T* window)
    {
        m_windows.push_back(window);
        return window;
    }

    // Shows a top-level window and waits until it is on the screen.
    void ShowAndWait(wxWindow* window);

    // Moves the real pointer to a point in the window's client area and waits
    // until the window has seen the movement there. A list box reports its
    // events one pixel off its client origin: it needs a tolerance of 1.
    void MoveTo(wxWindow* window, wxPoint client, int tolerance = 0);
    // Clicks a button at the pointer and waits until the window has seen the release.
    void Click(wxWindow* window, int button);
    // Presses a push button at a point with the real pointer and waits until
    // its click arrived. Handlers bound before this one have run by then.
    void Press(wxWindow* button, wxPoint client);

    wxStaticText* TipText() const;
    bool TipShows(const wxString& text) const;

    TextTableSource texts;
    ScopedSource scope;
    TipWindow* tip = nullptr;
    wxUIActionSimulator sim;

private:
    std::vector<wxWeakRef<wxWindow>> m_windows;
};
