#include "ini_text_store.h"

#include "file_bytes.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/fileconf.h>

ini_text_store::ini_text_store(const wxString& file_name)
{
    if (!file_name.empty() && wxFileExists(file_name)) {
        // A file that cannot be read gives no entries, not the fallback.
        if (auto bytes = read_file_bytes(file_name))
            files.emplace_back(std::move(*bytes), file_name);
        return;
    }
    // The toolkit's own INI files of the application stand in, read by the
    // same rules; the per-user file's entries win.
    const wxString app = wxTheApp ? wxTheApp->GetAppName() : wxString();
    for (const wxString& path : {wxFileConfig::GetLocalFileName(app), wxFileConfig::GetGlobalFileName(app)}) {
        if (!wxFileExists(path))
            continue;
        if (auto bytes = read_file_bytes(path))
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
