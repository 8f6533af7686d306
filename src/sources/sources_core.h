#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <cstdint>

class wxWindow;

// Asks for a picture as stored, without scaling.
extern const wxSize unscaled_size;

// Base of every value source. Each operation has a default answer, so a
// source overrides only what it provides.
class sources_core
{
public:
    virtual ~sources_core();

    virtual wxString get_text(const wxString& key);
    virtual wxBitmap get_bitmap(const wxString& key, wxSize size);
    // The stored size of a picture, wxDefaultSize for none. Lets a picture be
    // laid out before it is decoded; by default it is decoded to tell.
    virtual wxSize get_bitmap_size(const wxString& key);
    virtual wxIcon get_icon(const wxString& key, wxSize size);
    virtual wxCursor get_cursor(const wxString& key);
    virtual wxString get_option(const wxString& key);
    virtual std::uint32_t get_option_int(const wxString& key);
    virtual bool set_option(const wxString& key, const wxString& value);
    virtual bool reset_options();
    virtual bool register_window(const wxString& name, wxWindow* window);
    virtual wxWindow* get_window(const wxString& name);
    virtual bool unregister_window(const wxString& name, bool destroy);
    virtual bool destroy_windows();
};

// The one current source, not owned. Registering none keeps the current one.
bool register_source(sources_core* source);
sources_core* current_source();

// The sizing rule shared by every source's get_bitmap.
wxBitmap size_bitmap(const wxBitmap& picture, wxSize size);

// An option text read as an unsigned 32-bit number; 0 for anything malformed.
std::uint32_t option_text_to_uint32(const wxString& text);
