#include "file_option_store.h"

#include "file_bytes.h"
#include "ini_root_entries.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <filesystem>
#include <system_error>

namespace {

const char fallback_app_name[] = "vyxhelp";

wxString application_name(const wxString& app_name)
{
    if (!app_name.empty())
        return app_name;
    if (wxTheApp && !wxTheApp->GetAppName().empty())
        return wxTheApp->GetAppName();
    return fallback_app_name;
}

wxString user_config_folder()
{
    wxString folder;
    if (wxGetEnv("XDG_CONFIG_HOME", &folder) && wxFileName(folder).IsAbsolute())
        return folder;
    return wxGetHomeDir() + "/.config";
}

wxString file_in(const wxString& folder, const wxString& app_name)
{
    return wxFileName(folder, application_name(app_name) + ".conf").GetFullPath();
}

// Our own file is UTF-8; bytes that are not keep their place instead of
// making the whole file unreadable.
const wxMBConvUTF8& file_encoding()
{
    static const wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}

ini_root_entries read_entries(const wxString& path)
{
    const auto bytes = read_file_bytes(path);
    if (!bytes)
        return ini_root_entries();
    return ini_root_entries(wxString(bytes->data(), file_encoding(), bytes->size()));
}

}

file_option_store::file_option_store(const wxString& app_name)
    : file_option_store(user_config_folder(), "/etc", app_name)
{
}

file_option_store::file_option_store(const wxString& user_folder, const wxString& system_folder,
                                     const wxString& app_name)
    : user_path(file_in(user_folder, app_name)), system_path(file_in(system_folder, app_name))
{
    std::error_code ignored;
    std::filesystem::create_directories(std::string(user_folder.fn_str()), ignored);
}

std::optional<wxString> file_option_store::read(const wxString& key) const
{
    if (user_path.empty())
        return std::nullopt;
    if (auto value = read_entries(user_path).find(key))
        return value;
    return read_entries(system_path).find(key);
}

bool file_option_store::write(const wxString& key, const wxString& value)
{
    if (user_path.empty())
        return false;
    // A damaged or unreadable file gives what can be read of it, or nothing,
    // and is replaced whole.
    ini_root_entries entries = read_entries(user_path);
    entries.set(key, value);
    const auto bytes = entries.to_bytes(file_encoding());
    if (!bytes)
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(
        std::string(wxFileName(user_path).GetPath().fn_str()), ignored);
    return replace_file_durably(user_path, *bytes);
}
