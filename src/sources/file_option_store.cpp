#include "file_option_store.h"

#include "file_bytes.h"
#include "ini_line.h"
#include "user_folders.h"

#include <wx/app.h>

#include <string_view>

namespace {

const char fallback_app_name[] = "vyxhelp";

wxString application_name(const wxString& app_name)
{
    if (!app_name.empty())
        return app_name;
    if (wxTheApp && !wxTheApp->GetAppName().empty())
        return wxTheApp->GetAppName();
    return fallback_app_name;
}

std::string file_in(const std::string& folder, const wxString& app_name)
{
    const std::string name(application_name(app_name).fn_str());
    return folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + name + ".conf";
}

const char no_home[] = "no home folder: HOME is unset or empty, and the account database names none";

// Our own file is UTF-8; bytes that are not keep their place instead of
// making the whole file unreadable.
const wxMBConvUTF8& file_encoding()
{
    static const wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}

std::string encode(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.mb_str(file_encoding());
    return std::string(bytes.data(), bytes.length());
}

wxString decode(const std::string& bytes)
{
    return wxString(bytes.data(), file_encoding(), bytes.size());
}

// Some editors start a UTF-8 file with these bytes; they are no part of
// the first line, and a write keeps them.
const std::string_view byte_order_mark = "\xEF\xBB\xBF";

size_t content_start(std::string_view text)
{
    return text.substr(0, byte_order_mark.size()) == byte_order_mark ? byte_order_mark.size() : 0;
}

// What a write needs to know of the file's root group.
struct root_group
{
    std::optional<std::string_view> entry; // the line whose value the reader takes for the key
    size_t end = 0;                        // where the first group header starts, else the end
    std::string_view line_end = "\n";      // the file's own, for a line we add
};

// A header that leads back to the root group ("[]", "[..]") makes the lines
// after it root entries again, as for the toolkit's reader.
root_group find_entry(std::string_view text, std::string_view key)
{
    root_group found;
    found.end = text.size();
    size_t pos = content_start(text);
    std::string_view line;
    bool in_root = true;
    bool root_ended = false;
    for (bool first = true; ini_line::next(text, pos, line); first = false) {
        const size_t line_end = static_cast<size_t>(line.data() - text.data()) + line.size();
        if (first && pos > line_end)
            found.line_end = text.substr(line_end, pos - line_end);
        const ini_line parsed(line);
        if (parsed.type() == ini_line::kind::group_header) {
            if (!root_ended)
                found.end = static_cast<size_t>(line.data() - text.data());
            root_ended = true;
            in_root = parsed.opens_root_group();
            continue;
        }
        if (in_root && parsed.type() == ini_line::kind::entry && ini_line::same_name(parsed.name(), key))
            found.entry = line;
    }
    return found;
}

std::optional<wxString> value_in(const std::string& bytes, std::string_view key)
{
    const root_group found = find_entry(bytes, key);
    if (!found.entry)
        return std::nullopt;
    return decode(ini_line(*found.entry).value());
}

// Whether the text is one line that the reader takes as this key and value.
bool reads_back(std::string_view text, std::string_view key, std::string_view value)
{
    size_t pos = 0;
    std::string_view line;
    if (!ini_line::next(text, pos, line) || pos != text.size())
        return false;
    const ini_line parsed(line);
    return parsed.type() == ini_line::kind::entry && ini_line::same_name(parsed.name(), key)
           && parsed.value() == value;
}

// The file with the key's value changed on its own line, or with a line for
// it added at the end of the root group; every other byte stays.
std::optional<std::string> with_value(std::string text, std::string_view key, std::string_view value)
{
    const root_group found = find_entry(text, key);
    if (found.entry) {
        const size_t start = static_cast<size_t>(found.entry->data() - text.data());
        const size_t value_start = start + ini_line(*found.entry).value_start();
        const std::string quoted = ini_line::quote_value(value);
        if (!reads_back(text.substr(start, value_start - start) + quoted, key, value))
            return std::nullopt;
        text.replace(value_start, start + found.entry->size() - value_start, quoted);
        return text;
    }
    std::string line = ini_line::entry_text(key, value) + std::string(found.line_end);
    const bool ends_open = found.end == text.size() && text.size() > content_start(text) && text.back() != '\n'
                           && text.back() != '\r';
    if (ends_open)
        line.insert(0, found.line_end);
    text.insert(found.end, line);
    return text;
}

}

file_option_store::file_option_store(const wxString& app_name)
    : file_option_store(user_config_folder().value_or(std::string()), "/etc", app_name)
{
    if (user_path.empty())
        no_user_file = no_home;
}

file_option_store::file_option_store(const std::string& user_folder, const std::string& system_folder,
                                     const wxString& app_name)
    : user_path(user_folder.empty() ? std::string() : file_in(user_folder, app_name)),
      system_path(file_in(system_folder, app_name))
{
}

wxString file_option_store::user_file() const
{
    return wxString(user_path.c_str(), *wxConvFileName);
}

std::optional<std::string> file_option_store::read_file(const std::string& path, std::string& problem) const
{
    file_read file = read_file_bytes(path, max_file_size);
    if (!file.bytes && !file.missing && problem.empty()) {
        problem = file.problem;
        report_file_problem("cannot read the option file", path, problem);
    }
    return std::move(file.bytes);
}

std::optional<wxString> file_option_store::read(const wxString& key) const
{
    const std::string name = encode(key);
    if (!user_path.empty())
        if (auto user = read_file(user_path, user_file_problem))
            if (auto value = value_in(*user, name))
                return value;
    if (system_path.empty())
        return std::nullopt;
    if (auto system = read_file(system_path, system_file_problem))
        return value_in(*system, name);
    return std::nullopt;
}

bool file_option_store::write(const wxString& key, const wxString& value)
{
    const std::string name = encode(key);
    const std::string bytes = encode(value);
    // A key the reader would name otherwise (a line break in it, trailing
    // blanks) cannot be stored.
    if (!reads_back(ini_line::entry_text(name, bytes), name, bytes))
        return false;
    if (user_path.empty()) {
        if (!no_user_file.empty())
            report_file_problem("cannot write the option file", user_path, no_user_file);
        return false;
    }
    // A file that exists but could not be read would lose what it holds.
    if (!user_file_problem.empty()) {
        report_file_problem("cannot write the option file", user_path, user_file_problem);
        return false;
    }
    // Made here, not when the store opens: a run that never writes leaves
    // no trace on disk.
    const std::string folder = user_path.substr(0, user_path.rfind('/') + 1);
    if (const std::string problem = make_folders(folder); !problem.empty()) {
        report_file_problem("cannot write the option file", user_path, problem);
        return false;
    }
    // Whatever the old file holds, only the one line changes.
    const file_written written = edit_file_durably(user_path, max_file_size, [&](const std::optional<std::string>& old) {
        return with_value(old.value_or(std::string()), name, bytes);
    });
    if (!written.done && !written.problem.empty())
        report_file_problem("cannot write the option file", user_path, written.problem);
    return written.done;
}
