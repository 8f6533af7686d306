#pragma once

#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string>

// Options kept as string values in a per-user INI file named after the
// application, with a machine-wide file of the same name as read fallback.
// A write changes the one value's line and keeps every other byte of the
// user's file; it is on disk before it answers. A user's file that exists
// but cannot be read is never written: the first failed read is reported
// on stderr and every later write refuses, and so does a failed write.
class file_option_store
{
public:
    // No honest option file comes near this; a larger one is not read.
    static constexpr size_t max_file_size = 1024 * 1024;

    // A store with no files: reads find nothing and writes fail.
    file_option_store() = default;
    // The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config) and
    // /etc; the empty name stands for the application's own name.
    explicit file_option_store(const wxString& app_name);
    // The same in the given folders, paths as bytes. Nothing is made on disk
    // before the first write, which makes the user's folder when missing.
    file_option_store(const std::string& user_folder, const std::string& system_folder,
                      const wxString& app_name);

    // The stored value, unexpanded: the user's, else the machine-wide one.
    std::optional<wxString> read(const wxString& key) const;
    // Writes the user's value; false, with a line on stderr, when it could
    // not be stored.
    bool write(const wxString& key, const wxString& value);

    // The path's bytes as the toolkit names files.
    wxString user_file() const;

private:
    // A file's bytes; the first time they cannot be had for another reason
    // than that it does not exist, the reason is kept and reported.
    std::optional<std::string> read_file(const std::string& path, std::string& problem) const;

    std::string user_path;
    std::string system_path;
    // Why there is no user's file at all, for the report of a write.
    std::string no_user_file;
    // Why a file could not be read; for the user's file also why it is
    // not written.
    mutable std::string user_file_problem;
    mutable std::string system_file_problem;
};
