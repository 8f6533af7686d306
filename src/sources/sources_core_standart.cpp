#include "sources_core_standart.h"

#include "environment_expansion.h"
#include "register_resources.h"

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>
#include <wx/xrc/xh_bmp.h>
#include <wx/xrc/xmlres.h>

sources_core_standart::sources_core_standart(const wxString& file_name, const wxString& app_name)
    : default_cursor(wxCURSOR_ARROW)
{
    // The toolkit keeps the first handler of a type and drops a second one.
    wxImage::AddHandler(new wxPNGHandler);
    wxXmlResource::Get()->AddHandler(new wxBitmapXmlHandler);
    register_resources();
    text_store = ini_text_store(file_name);
    option_store = file_option_store(app_name);
}

sources_core_standart::~sources_core_standart()
{
    for (const auto& [name, window] : windows)
        unwatch(window);
}

wxString sources_core_standart::get_text(const wxString& key)
{
    const auto builtin = builtin_texts.find(key);
    wxString text = builtin != builtin_texts.end() ? builtin->second : default_text;
    if (auto stored = text_store.find(key))
        text = *stored;
    // The texts are Windows-1251 text, and so is what a variable brings in.
    text = expand_environment_variables(text, expanded_values::windows_1251);
    if (text.length() > max_text_length) {
        text.Truncate(max_text_length);
        text += wxUniChar(0x2026); // an ellipsis: the rest is not shown
    }
    return text;
}

wxBitmap sources_core_standart::get_bitmap(const wxString& key, wxSize size)
{
    return size_bitmap(wxXmlResource::Get()->LoadBitmap(key), size);
}

wxSize sources_core_standart::get_bitmap_size(const wxString& key)
{
    // The PNG header tells without decoding; anything else is decoded.
    const wxSize size = embedded_picture_size(key);
    return size != wxDefaultSize ? size : sources_core::get_bitmap_size(key);
}

wxCursor sources_core_standart::get_cursor(const wxString& key)
{
    const auto it = cursors.find(key);
    return it != cursors.end() ? it->second : default_cursor;
}

wxString sources_core_standart::get_option(const wxString& key)
{
    const auto builtin = builtin_options.find(key);
    if (builtin == builtin_options.end()) {
        return expand_environment_variables(option_store.read(key).value_or(default_text));
    }
    if (builtin->second.flags & _option::OPTION_FIXED)
        return builtin->second.value;
    return expand_environment_variables(option_store.read(key).value_or(builtin->second.value));
}

bool sources_core_standart::set_option(const wxString& key, const wxString& value)
{
    const auto builtin = builtin_options.find(key);
    if (builtin != builtin_options.end() && (builtin->second.flags & _option::OPTION_FIXED))
        return false;
    return option_store.write(key, value);
}

bool sources_core_standart::reset_options()
{
    for (const auto& [key, option] : builtin_options)
        if (!(option.flags & _option::OPTION_NO_RESET))
            set_option(key, option.value);
    return true;
}

bool sources_core_standart::register_window(const wxString& name, wxWindow* window)
{
    if (name.empty() || !window || windows.count(name))
        return false;
    windows.emplace(name, window);
    watch(window);
    return true;
}

wxWindow* sources_core_standart::get_window(const wxString& name)
{
    const auto it = windows.find(name);
    return it != windows.end() ? it->second : nullptr;
}

bool sources_core_standart::unregister_window(const wxString& name, bool destroy)
{
    const auto it = windows.find(name);
    if (it == windows.end())
        return false;
    wxWindow* window = it->second;
    windows.erase(it);
    unwatch(window);
    if (destroy)
        window->Destroy();
    return true;
}

bool sources_core_standart::destroy_windows()
{
    // A window may take other registered ones with it (its children, at
    // once when it is not a top-level window): they leave the registry
    // through their destroy events, so every window met here is alive.
    while (!windows.empty()) {
        const auto first = windows.begin();
        wxWindow* window = first->second;
        windows.erase(first);
        unwatch(window);
        window->Destroy();
    }
    return true;
}

void sources_core_standart::watch(wxWindow* window)
{
    window->Bind(wxEVT_DESTROY, &sources_core_standart::on_window_destroyed, this);
}

void sources_core_standart::unwatch(wxWindow* window)
{
    window->Unbind(wxEVT_DESTROY, &sources_core_standart::on_window_destroyed, this);
}

void sources_core_standart::on_window_destroyed(wxWindowDestroyEvent& event)
{
    // A registered window destroyed by other means (a close request the
    // window does not handle, its parent going) must not stay registered.
    event.Skip();
    for (auto it = windows.begin(); it != windows.end();) {
        if (it->second == event.GetEventObject()) {
            unwatch(it->second);
            it = windows.erase(it);
        } else {
            ++it;
        }
    }
}
