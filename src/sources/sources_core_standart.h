#pragma once

#include "_option.h"
#include "file_option_store.h"
#include "ini_text_store.h"
#include "sources_core.h"

#include <cstddef>
#include <map>

class wxWindowDestroyEvent;

// The working value source: texts from an INI file over built-in texts,
// pictures from the embedded resources, cursors and options from tables,
// options stored per user, and the registry of named top-level windows.
// Its tables start empty; a derived source fills them.
class sources_core_standart : public sources_core
{
public:
    // Texts are cut to this many characters. The tip window's layout time
    // grows with the square of the length: this many take a few tens of
    // milliseconds, and fill more than half of a common display.
    static constexpr size_t max_text_length = 2000;

    sources_core_standart(const wxString& file_name, const wxString& app_name);
    ~sources_core_standart() override;

    wxString get_text(const wxString& key) override;
    wxBitmap get_bitmap(const wxString& key, wxSize size) override;
    wxSize get_bitmap_size(const wxString& key) override;
    wxCursor get_cursor(const wxString& key) override;
    wxString get_option(const wxString& key) override;
    bool set_option(const wxString& key, const wxString& value) override;
    bool reset_options() override;
    bool register_window(const wxString& name, wxWindow* window) override;
    wxWindow* get_window(const wxString& name) override;
    bool unregister_window(const wxString& name, bool destroy) override;
    bool destroy_windows() override;

protected:
    wxString default_text;
    wxCursor default_cursor;
    std::map<wxString, wxString> builtin_texts;
    std::map<wxString, _option> builtin_options;
    std::map<wxString, wxWindow*> windows;
    std::map<wxString, wxCursor> cursors;
    ini_text_store text_store;
    file_option_store option_store;

private:
    // The registry forgets a window that is destroyed while registered.
    void watch(wxWindow* window);
    void unwatch(wxWindow* window);
    void on_window_destroyed(wxWindowDestroyEvent& event);
};
