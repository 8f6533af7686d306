#include "ini_text_store.h"

#include "file_bytes.h"
#include "windows_1251.h"

#include <wx/filefn.h>
#include <wx/fileconf.h>

ini_text_store::ini_text_store(const wxString& file_name)
{
    if (!file_name.empty() && wxFileExists(file_name)) {
        // A file that cannot be read gives no entries, not the fallback.
        if (const auto bytes = read_file_bytes(file_name))
            entries = ini_root_entries(decode_windows_1251(*bytes));
        return;
    }
    wxFileConfig defaults(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString,
                          wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    entries = ini_root_entries(defaults);
}

std::optional<wxString> ini_text_store::find(const wxString& key) const
{
    return entries.find(key);
}
