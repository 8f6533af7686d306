#include "ini_text_store.h"

#include "file_bytes.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/fileconf.h>

namespace {

// The file's bytes; when they cannot be had, one line on stderr says why.
std::optional<std::string> read_texts(const wxString& path)
{
    file_read file = read_file_bytes(path, ini_text_store::max_file_size);
    if (!file.bytes)
        report_file_problem("cannot read the tip texts of", path, file.problem);
    return std::move(file.bytes);
}

}

ini_text_store::ini_text_store(const wxString& file_name)
{
    if (!file_name.empty() && wxFileExists(file_name)) {
        // A file that cannot be read gives no entries, not the fallback.
        if (auto bytes = read_texts(file_name))
            files.emplace_back(std::move(*bytes), file_name);
        return;
    }
    // The toolkit's own INI files of the application stand in, read by the
    // same rules; the per-user file's entries win.
    const wxString app = wxTheApp ? wxTheApp->GetAppName() : wxString();
    for (const wxString& path : {wxFileConfig::GetLocalFileName(app), wxFileConfig::GetGlobalFileName(app)}) {
        if (!wxFileExists(path))
            continue;
        if (auto bytes = read_texts(path))
            files.emplace_back(std::move(*bytes), path);
    }
}

std::optional<wxString> ini_text_store::find(const wxString& key) const
{
    for (const ini_root_entries& file : files)
        if (auto value = file.find(key))
            return value;
    return std::nullopt;
}
