#include "ini_text_store.h"

#include "file_bytes.h"
#include "user_folders.h"

#include <wx/app.h>
#include <wx/fileconf.h>

#include <sys/stat.h>

namespace {

// As the toolkit's wxFileExists: a regular file, links followed.
bool is_regular_file(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The file's bytes; when they cannot be had, one line on stderr says why.
std::optional<std::string> read_texts(const std::string& path)
{
    file_read file = read_file_bytes(path, ini_text_store::max_file_size);
    if (!file.bytes)
        report_file_problem("cannot read the tip texts of", path, file.problem);
    return std::move(file.bytes);
}

void add_file(std::vector<ini_root_entries>& files, const std::string& path)
{
    if (auto bytes = read_texts(path))
        files.emplace_back(std::move(*bytes), wxString(path.c_str(), *wxConvFileName));
}

}

ini_text_store::ini_text_store(const wxString& file_name)
{
    const std::string path(file_name.fn_str());
    if (is_regular_file(path)) {
        // A file that cannot be read gives no entries, not the fallback.
        add_file(files, path);
        return;
    }
    // The toolkit's own INI files of the application stand in, read by the
    // same rules; the per-user file's entries win. The user's is found as
    // the toolkit would find it (~/.name), from HOME as it is given.
    const wxString app = wxTheApp ? wxTheApp->GetAppName() : wxString();
    std::vector<std::string> paths;
    if (const auto home = home_folder())
        paths.push_back(*home + (home->back() == '/' ? "." : "/.") + std::string(app.fn_str()));
    paths.emplace_back(wxFileConfig::GetGlobalFileName(app).fn_str());
    for (const std::string& path : paths)
        if (is_regular_file(path))
            add_file(files, path);
}

std::optional<wxString> ini_text_store::find(const wxString& key) const
{
    for (const ini_root_entries& file : files)
        if (auto value = file.find(key))
            return value;
    return std::nullopt;
}
