#pragma once

#include <wx/string.h>

#include <map>
#include <optional>
#include <string>

class wxConfigBase;
class wxMBConv;

// The entries of an INI text's root group as the toolkit's INI reader takes
// them, kept unexpanded. Keys match without regard to the case of A to Z.
class ini_root_entries
{
public:
    ini_root_entries() = default;
    // Parses text; only the part before the first group header is read.
    explicit ini_root_entries(const wxString& text);

    std::optional<wxString> find(const wxString& key) const;
    void set(const wxString& key, const wxString& value);
    // Takes every entry of later, over the entries already here.
    void merge(const ini_root_entries& later);
    bool empty() const { return values.empty(); }

    // The entries as an INI file in the given encoding; none when the
    // file would not read back as these entries.
    std::optional<std::string> to_bytes(const wxMBConv& conv) const;

private:
    struct ascii_case_less
    {
        bool operator()(const wxString& a, const wxString& b) const;
    };

    void collect(wxConfigBase& config);

    std::map<wxString, wxString, ascii_case_less> values;
};
