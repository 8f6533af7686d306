#include "ini_text_store.h"

#include "file_bytes.h"
#include "windows_1251.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/fileconf.h>

namespace {

// The toolkit's own INI files of the application stand in for a missing
// file, read by the same rules; the per-user file's entries win.
ini_root_entries application_defaults()
{
    const wxString app = wxTheApp ? wxTheApp->GetAppName() : wxString();
    ini_root_entries entries;
    for (const wxString& path : {wxFileConfig::GetGlobalFileName(app), wxFileConfig::GetLocalFileName(app)}) {
        if (!wxFileExists(path))
            continue;
        if (const auto bytes = read_file_bytes(path))
            entries.merge(ini_root_entries(decode_windows_1251(*bytes)));
    }
    return entries;
}

}

ini_text_store::ini_text_store(const wxString& file_name)
{
    if (!file_name.empty() && wxFileExists(file_name)) {
        // A file that cannot be read gives no entries, not the fallback.
        if (const auto bytes = read_file_bytes(file_name))
            entries = ini_root_entries(decode_windows_1251(*bytes));
        return;
    }
    entries = application_defaults();
}

std::optional<wxString> ini_text_store::find(const wxString& key) const
{
    return entries.find(key);
}
