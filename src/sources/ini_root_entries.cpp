#include "ini_root_entries.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <algorithm>

namespace {

// The toolkit's reader takes a slash in a key as a path; keys travel
// through it with this private-use character in its place.
const wxUniChar slash_stand_in = 0xE000;

wxUniChar fold_ascii(wxUniChar c)
{
    return (c >= 'A' && c <= 'Z') ? wxUniChar(c.GetValue() + ('a' - 'A')) : c;
}

size_t first_non_blank(const wxString& line)
{
    for (size_t i = 0; i < line.length(); ++i)
        if (!wxIsspace(line[i]))
            return i;
    return wxString::npos;
}

// Looks for the closing bracket as the toolkit's reader does: a backslash
// makes the next character plain.
bool closes_group_header(const wxString& line, size_t open)
{
    for (size_t i = open + 1; i < line.length(); ++i) {
        if (line[i] == ']')
            return true;
        if (line[i] == '\\')
            ++i;
    }
    return false;
}

// End of the key: the first '=' that no backslash makes plain, or npos.
size_t key_end(const wxString& line, size_t start)
{
    for (size_t i = start; i < line.length(); ++i) {
        if (line[i] == '=')
            return i;
        if (line[i] == '\\')
            ++i;
    }
    return wxString::npos;
}

// The name the toolkit makes of a key: trailing blanks go, then each
// backslash makes the next character plain.
wxString entry_name(const wxString& key)
{
    wxString name;
    size_t end = key.length();
    while (end > 0 && key[end - 1] < 127 && wxIsspace(key[end - 1]))
        --end;
    for (size_t i = 0; i < end; ++i) {
        if (key[i] == '\\' && ++i == end)
            break;
        name << key[i];
    }
    return name;
}

// In a quoted value the toolkit drops the inner quotes that no backslash
// escapes, but its report of each one asserts; drop them here instead.
wxString without_inner_quotes(const wxString& value)
{
    wxString result(value[0]);
    const size_t last = value.length() - 1;
    for (size_t i = 1; i < value.length(); ++i) {
        if (value[i] == '\\' && i < last) {
            result << value[i] << value[i + 1];
            ++i;
        } else if (value[i] != '"' || i == last) {
            result << value[i];
        }
    }
    return result;
}

// Rewrites one line so that the toolkit reads it by the INI rules without
// tripping over it. Lines it would assert on, or read another way, become
// empty, which keeps its line numbers in its reports right. Answers false at
// the first group header: nothing from there on belongs to the root group.
bool prepare_line(wxString& line)
{
    const size_t start = first_non_blank(line);
    if (start == wxString::npos || line[start] == ';' || line[start] == '#')
        return true;
    if (line[start] == '[') {
        if (closes_group_header(line, start))
            return false;
        line.clear(); // the toolkit's report of an unclosed header asserts
        return true;
    }
    const size_t end = key_end(line, start);
    if (end == wxString::npos)
        return true; // skipped by the toolkit with its report
    wxString key = line.substr(start, end - start);
    const wxString name = entry_name(key);
    if (name.empty() || name[0] == '!') {
        // An empty name asserts; a leading '!' would make the toolkit lock
        // the key against later lines and drop the '!' from its name.
        line.clear();
        return true;
    }
    key.Replace("/", wxString(slash_stand_in));
    wxString value = line.substr(end + 1);
    const size_t value_start = first_non_blank(value);
    if (value_start != wxString::npos && value[value_start] == '"')
        value = value.substr(0, value_start) + without_inner_quotes(value.substr(value_start));
    line = line.substr(0, start) + key + "=" + value;
    return true;
}

wxString root_part(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    size_t pos = 0;
    while (pos < text.length()) {
        size_t eol = text.find_first_of("\r\n", pos);
        wxString line = text.substr(pos, eol == wxString::npos ? wxString::npos : eol - pos);
        if (!prepare_line(line))
            break;
        result << line << '\n';
        if (eol == wxString::npos)
            break;
        pos = eol + 1;
        if (text[eol] == '\r' && pos < text.length() && text[pos] == '\n')
            ++pos;
    }
    return result;
}

}

bool ini_root_entries::ascii_case_less::operator()(const wxString& a, const wxString& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wxUniChar x, wxUniChar y) {
                                            return fold_ascii(x).GetValue() < fold_ascii(y).GetValue();
                                        });
}

ini_root_entries::ini_root_entries(const wxString& text)
{
    wxString safe(text);
    // A NUL would end the text inside the toolkit and lose every later line.
    safe.Replace(wxString(wxUniChar(0)), wxString(wxUniChar(0xFFFD)));
    wxStringInputStream in(root_part(safe));
    wxFileConfig config(in, wxConvUTF8);
    collect(config);
}

void ini_root_entries::collect(wxConfigBase& config)
{
    config.SetExpandEnvVars(false);
    config.SetPath("/");
    wxString name;
    long index = 0;
    for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index)) {
        wxString value;
        config.Read(name, &value);
        name.Replace(wxString(slash_stand_in), "/");
        values[name] = value;
    }
}

std::optional<wxString> ini_root_entries::find(const wxString& key) const
{
    const auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

void ini_root_entries::set(const wxString& key, const wxString& value)
{
    // Keep the spelling of the key already stored, as the toolkit does.
    const auto it = values.find(key);
    if (it != values.end())
        it->second = value;
    else
        values.emplace(key, value);
}

void ini_root_entries::merge(const ini_root_entries& later)
{
    for (const auto& [key, value] : later.values)
        set(key, value);
}

std::optional<std::string> ini_root_entries::to_bytes(const wxMBConv& conv) const
{
    wxStringInputStream nothing{wxString()};
    wxFileConfig config(nothing, conv);
    for (const auto& [key, value] : values) {
        wxString name(key);
        name.Replace("/", wxString(slash_stand_in));
        if (name.empty() || !config.Write(name, value))
            return std::nullopt;
    }
    wxMemoryOutputStream out;
    if (!config.Save(out, conv))
        return std::nullopt;
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    // The toolkit writes some keys (line breaks, some punctuation) in a form
    // it cannot read back; such a file would lose the value silently.
    const ini_root_entries written(wxString(bytes.data(), conv, bytes.size()));
    for (const auto& [key, value] : values)
        if (written.find(key) != value)
            return std::nullopt;
    return bytes;
}
