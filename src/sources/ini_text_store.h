#pragma once

#include "ini_root_entries.h"

#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <vector>

// Tip texts read once from an INI file whose bytes are Windows-1251 text.
// Without such a file, the toolkit's default INI configuration of the
// application stands in. A file that cannot be read, or is too large, gives
// no entries, and one line on stderr says why.
class ini_text_store
{
public:
    // Far beyond any honest file of tip texts; a larger one is not read.
    static constexpr size_t max_file_size = 16 * 1024 * 1024;

    ini_text_store() = default;
    explicit ini_text_store(const wxString& file_name);

    // The unexpanded root-group value of the key, matched without regard to case.
    std::optional<wxString> find(const wxString& key) const;

private:
    // The file whose entries win comes first.
    std::vector<ini_root_entries> files;
};
