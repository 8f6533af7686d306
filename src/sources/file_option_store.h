#pragma once

#include <wx/string.h>

#include <optional>

// Options kept as string values in a per-user INI file named after the
// application, with a machine-wide file of the same name as read fallback.
// A write changes the one value's line and keeps every other byte of the
// user's file; it is on disk before it answers.
class file_option_store
{
public:
    // A store with no files: reads find nothing and writes fail.
    file_option_store() = default;
    // The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config) and
    // /etc; the empty name stands for the application's own name.
    explicit file_option_store(const wxString& app_name);
    // The same in the given folders; creates the user's folder when missing.
    file_option_store(const wxString& user_folder, const wxString& system_folder,
                      const wxString& app_name);

    // The stored value, unexpanded: the user's, else the machine-wide one.
    std::optional<wxString> read(const wxString& key) const;
    // Writes the user's value; false when it could not be stored.
    bool write(const wxString& key, const wxString& value);

    const wxString& user_file() const { return user_path; }

private:
    wxString user_path;
    wxString system_path;
};
