#pragma once

#include "GuiTestSupport.h"
#include "ProgramSource.h"
#include "RealPointer.h"
#include "TipGlobals.h"
#include "TipWindow.h"
#include "sources_core.h"

#include <gtest/gtest.h>

#include <wx/weakref.h>

#include <map>
#include <vector>

class wxStaticText;

// A source with a text table of its own that answers everything else from
// another source, so that tests choose their tip texts but keep the program's
// pictures, cursors, options and window registry.
class TextTableSource : public sources_core
{
public:
    explicit TextTableSource(sources_core* rest) : rest(rest) {}

    std::map<wxString, wxString> texts;

    wxString get_text(const wxString& key) override;
    wxBitmap get_bitmap(const wxString& key, wxSize size) override { return rest->get_bitmap(key, size); }
    wxSize get_bitmap_size(const wxString& key) override { return rest->get_bitmap_size(key); }
    wxCursor get_cursor(const wxString& key) override { return rest->get_cursor(key); }
    wxString get_option(const wxString& key) override { return rest->get_option(key); }
    bool set_option(const wxString& key, const wxString& value) override
    {
        return rest->set_option(key, value);
    }
    bool register_window(const wxString& name, wxWindow* window) override
    {
        return rest->register_window(name, window);
    }
    wxWindow* get_window(const wxString& name) override { return rest->get_window(name); }
    bool unregister_window(const wxString& name, bool destroy) override
    {
        return rest->unregister_window(name, destroy);
    }
    bool destroy_windows() override { return rest->destroy_windows(); }

private:
    sources_core* rest;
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
    sources_core* previous;
};

// GUI fixture: a tip window set as the global one, tip texts of the test's
// choice, hover tips off; every window the test adopts and the tip window
// are destroyed afterwards, and the registry is emptied.
class TipGuiTest : public ::testing::Test, protected RealPointer
{
protected:
    TipGuiTest();
    ~TipGuiTest() override;

    // Top-level windows created by the test, destroyed in the destructor.
    template <class T>
    T* Adopt(T* window)
    {
        adopted.push_back(window);
        return window;
    }

    // Shows a top-level window and waits until it is on the screen.
    void ShowAndWait(wxWindow* window);

    wxStaticText* TipText() const;
    bool TipShows(const wxString& text) const;

    TextTableSource texts;
    ScopedSource scope;
    TipWindow* tip = nullptr;

private:
    std::vector<wxWeakRef<wxWindow>> adopted;
};
