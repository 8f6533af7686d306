/*
 * Forwards each request to the source that current_source() returns and answers a fixed fallback
 * while it returns none. The fallbacks are an empty text or option, a null bitmap or icon, the
 * default size, an arrow cursor, zero, false or a null window. Nothing is cached, so a source
 * registered between two calls answers the second one.
 */
#include "sources_manager.h"

wxString sources_manager::get_text(const wxString& key)
{
    // The member is overwritten here and by every other call, so it only tells which source the
    // latest call used.
    source = current_source();
    return source ? source->get_text(key) : wxString();
}

wxBitmap sources_manager::get_bitmap(const wxString& key, wxSize size)
{
    source = current_source();
    return source ? source->get_bitmap(key, size) : wxNullBitmap;
}

wxSize sources_manager::get_bitmap_size(const wxString& key)
{
    source = current_source();
    return source ? source->get_bitmap_size(key) : wxDefaultSize;
}

wxIcon sources_manager::get_icon(const wxString& key, wxSize size)
{
    source = current_source();
    return source ? source->get_icon(key, size) : wxNullIcon;
}

wxCursor sources_manager::get_cursor(const wxString& key)
{
    source = current_source();
    // An arrow cursor rather than a null one, so callers can always set what they get.
    return source ? source->get_cursor(key) : wxCursor(wxCURSOR_ARROW);
}

wxString sources_manager::get_option(const wxString& key)
{
    source = current_source();
    return source ? source->get_option(key) : wxString();
}

std::uint32_t sources_manager::get_option_int(const wxString& key)
{
    source = current_source();
    return source ? source->get_option_int(key) : 0;
}

bool sources_manager::set_option(const wxString& key, const wxString& value)
{
    source = current_source();
    return source ? source->set_option(key, value) : false;
}

bool sources_manager::reset_options()
{
    source = current_source();
    return source ? source->reset_options() : false;
}

bool sources_manager::register_window(const wxString& name, wxWindow* window)
{
    source = current_source();
    return source ? source->register_window(name, window) : false;
}

wxWindow* sources_manager::get_window(const wxString& name)
{
    source = current_source();
    return source ? source->get_window(name) : nullptr;
}

bool sources_manager::unregister_window(const wxString& name, bool destroy)
{
    source = current_source();
    return source ? source->unregister_window(name, destroy) : false;
}

bool sources_manager::destroy_windows()
{
    source = current_source();
    return source ? source->destroy_windows() : false;
}
