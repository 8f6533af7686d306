/*
 * Parses an INI text's root-group entries in one pass at construction, mapping each entry's
 * case-folded UTF-8 key to the byte span of its line in the kept bytes. find folds the asked key
 * the same way and parses only that one line again, decoding its value from Windows-1251. Reports
 * go through a per-file counter that stops at max_reports.
 */
#include "ini_root_entries.h"

#include "ini_line.h"
#include "windows_1251.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace {

// The toolkit's log shows every report in one list; past this many a file
// of thousands of bad lines would keep the program busy filling it.
const unsigned max_reports = 100;

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

// Keys are kept in UTF-8, the form a key asked for comes in.
std::string lookup_form(std::string name)
{
    // ASCII keys are kept as they are; other bytes are decoded as Windows-1251 and re-encoded as
    // UTF-8, so that a file key matches a key asked for in UTF-8.
    if (!is_ascii(name))
        name = utf8(decode_windows_1251(name));
    ini_line::fold_case(name);
    return name;
}

// The toolkit's own reports, in its words.
class line_reports
{
public:
    explicit line_reports(const wxString& file_name) : file_name(file_name) {}

    void no_equals(size_t line)
    {
        if (take())
            wxLogError(wxGetTranslation("file '%s', line %zu: '=' expected."), file_name, line);
    }

    void given_twice(size_t line, const std::string& name, size_t first_line)
    {
        if (take())
            wxLogWarning(wxGetTranslation("file '%s', line %zu: key '%s' was first found at line %d."),
                         file_name, line, decode_windows_1251(name), static_cast<int>(first_line));
    }

private:
    bool take()
    {
        // Without a file name nothing is reported; past max_reports the rest are dropped without a
        // word, counted per file.
        if (file_name.empty() || reported == max_reports)
            return false;
        ++reported;
        return true;
    }

    wxString file_name;
    unsigned reported = 0;
};

}

ini_root_entries::ini_root_entries(std::string content, const wxString& file_name) : bytes(std::move(content))
{
    line_reports reports(file_name);
    const std::string_view text(bytes);
    size_t pos = 0;
    size_t number = 0;
    std::string_view line;
    bool in_root = true;
    while (ini_line::next(text, pos, line)) {
        ++number;
        const ini_line parsed(line);
        // A header decides whether the lines after it count: one leading back to the root makes
        // them count again, and any other hides them up to the next header.
        if (parsed.type() == ini_line::kind::group_header)
            in_root = parsed.opens_root_group();
        if (!in_root)
            continue;
        // The "'=' expected" report is given only for lines in the root group.
        if (parsed.type() == ini_line::kind::no_equals)
            reports.no_equals(number);
        if (parsed.type() != ini_line::kind::entry)
            continue;
        // The views that next hands out point into bytes, so the difference of the pointers is the
        // line's offset in the kept text.
        const size_t start = static_cast<size_t>(line.data() - bytes.data());
        const auto [it, added] = lines.try_emplace(lookup_form(parsed.name()), line_span{start, line.size(), number});
        if (!added) {
            reports.given_twice(number, parsed.name(), it->second.first_line);
            it->second.start = start;
            it->second.length = line.size();
        }
    }
}

std::optional<wxString> ini_root_entries::find(const wxString& key) const
{
    // The asked key is taken as UTF-8 and folded for A to Z only, the same form lookup_form gives
    // to file keys.
    std::string name = utf8(key);
    ini_line::fold_case(name);
    const auto it = lines.find(name);
    if (it == lines.end())
        return std::nullopt;
    // The value's quotes and escapes are resolved on the raw bytes before the Windows-1251
    // decoding.
    const ini_line line(std::string_view(bytes).substr(it->second.start, it->second.length));
    return decode_windows_1251(line.value());
}
