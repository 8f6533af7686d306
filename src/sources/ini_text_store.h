#pragma once

#include "ini_root_entries.h"

#include <wx/string.h>

#include <optional>
#include <vector>

// Tip texts read once from an INI file whose bytes are Windows-1251 text.
// Without such a file, the toolkit's default INI configuration of the
// application stands in.
class ini_text_store
{
public:
    ini_text_store() = default;
    explicit ini_text_store(const wxString& file_name);

    // The unexpanded root-group value of the key, matched without regard to case.
    std::optional<wxString> find(const wxString& key) const;

private:
    // The file whose entries win comes first.
    std::vector<ini_root_entries> files;
};
