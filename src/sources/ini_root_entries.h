#pragma once

#include <wx/string.h>

#include <optional>
#include <string>
#include <unordered_map>

// The entries of an INI file's root group, its bytes taken as Windows-1251
// text, read as the toolkit's INI reader reads them and kept unexpanded.
// Keys match without regard to the case of A to Z; of a key given twice
// the later line holds. A header that leads back to the root group ("[]",
// "[..]") makes the entries after it root entries again. Reading is one pass over the bytes, which are kept
// as they are: a value is decoded when it is asked for.
class ini_root_entries
{
public:
    ini_root_entries() = default;
    // With a file name, lines that cannot be used and keys given twice are
    // reported through the toolkit's log, as its INI reader reports them.
    explicit ini_root_entries(std::string bytes, const wxString& file_name = wxString());

    std::optional<wxString> find(const wxString& key) const;

private:
    struct line_span
    {
        size_t start;
        size_t length;
        size_t first_line; // for the report of a key given twice
    };

    std::string bytes;
    // Folded key (UTF-8) to the line that holds its value.
    std::unordered_map<std::string, line_span> lines;
};
