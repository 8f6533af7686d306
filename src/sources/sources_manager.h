#pragma once

#include "sources_core.h"

// Facade through which every part asks for named values. It forwards to the
// current source and answers fixed fallbacks while none is registered.
class sources_manager
{
public:
    virtual ~sources_manager() = default;

    virtual wxString get_text(const wxString& key);
    virtual wxBitmap get_bitmap(const wxString& key, wxSize size);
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

private:
    // The source the latest call looked up; overwritten by every call.
    sources_core* source = nullptr;
};
