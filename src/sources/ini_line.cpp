#include "ini_line.h"

namespace {

// The reader's white space; bytes above 127 are text in every code page.
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

size_t skip_blanks(std::string_view text, size_t pos)
{
    while (pos < text.size() && is_blank(text[pos]))
        ++pos;
    return pos;
}

// Where a group header's name ends: at its first closing bracket that no
// backslash makes plain; npos when there is none before the line or a NUL
// ends it.
size_t group_name_end(std::string_view line, size_t open)
{
    for (size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == ']')
            return i;
        if (line[i] == '\\')
            ++i;
        if (i == line.size() || line[i] == '\0')
            break;
    }
    return std::string_view::npos;
}

// Whether a header's name leads back to the root group. The reader takes
// the name, each backslash making the next character plain, as the path
// "/name" and walks it: empty steps stay, ".." goes up (never above the
// root), and "." stays but keeps its dot for the next step, so that "./."
// goes up as ".." does.
bool names_root_group(std::string_view name)
{
    std::string path = "/";
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && ++i == name.size())
            break;
        path += name[i];
    }
    size_t depth = 0;
    std::string step;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') {
            step += path[i];
        } else if (step == "..") {
            depth -= depth > 0 ? 1 : 0;
            step.clear();
        } else if (step != "." && !step.empty()) {
            ++depth;
            step.clear();
        }
    }
    return depth == 0;
}

size_t key_end(std::string_view line, size_t start)
{
    for (size_t i = start; i < line.size(); ++i) {
        if (line[i] == '=')
            return i;
        if (line[i] == '\\')
            ++i;
    }
    return std::string_view::npos;
}

// Trailing blanks go first, escaped or not; then each backslash makes the
// next character plain, and one that ends the key goes.
std::string entry_name(std::string_view key)
{
    size_t end = key.size();
    while (end > 0 && is_blank(key[end - 1]))
        --end;
    std::string name;
    name.reserve(end);
    for (size_t i = 0; i < end; ++i) {
        if (key[i] == '\\' && ++i == end)
            break;
        name += key[i];
    }
    return name;
}

}

bool ini_line::next(std::string_view text, size_t& pos, std::string_view& line)
{
    if (pos >= text.size())
        return false;
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos)
        end = text.size();
    line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size()) {
        ++pos;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return true;
}

ini_line::ini_line(std::string_view line) : text(line)
{
    const size_t start = skip_blanks(line, 0);
    if (start == line.size() || line[start] == ';' || line[start] == '#')
        return;
    if (line[start] == '[') {
        // A header without its closing bracket opens no group.
        const size_t end = group_name_end(line, start);
        if (end != std::string_view::npos) {
            line_kind = kind::group_header;
            root_header = names_root_group(line.substr(start + 1, end - start - 1));
        }
        return;
    }
    const size_t equals = key_end(line, start);
    if (equals == std::string_view::npos) {
        line_kind = kind::no_equals;
        return;
    }
    key = entry_name(line.substr(start, equals - start));
    if (key.empty())
        return;
    line_kind = kind::entry;
    value_pos = skip_blanks(line, equals + 1);
}

std::string ini_line::value() const
{
    const std::string_view raw = text.substr(value_pos);
    std::string result;
    result.reserve(raw.size());
    const bool quoted = !raw.empty() && raw[0] == '"';
    for (size_t i = quoted ? 1 : 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size())
                break;
            switch (raw[i]) {
            case 'n': result += '\n'; break;
            case 'r': result += '\r'; break;
            case 't': result += '\t'; break;
            case '\\': result += '\\'; break;
            case '"': result += '"'; break;
            default: break; // dropped together with the backslash
            }
        } else if (c != '"' || !quoted) {
            result += c;
        }
    }
    return result;
}

bool ini_line::same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

void ini_line::fold_case(std::string& name)
{
    for (char& c : name)
        c = fold(c);
}

std::string ini_line::quote_value(std::string_view value)
{
    const bool quoted = !value.empty() && (is_blank(value[0]) || value[0] == '"');
    std::string result;
    result.reserve(value.size() + 2);
    if (quoted)
        result += '"';
    for (const char c : value) {
        switch (c) {
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\\': result += "\\\\"; break;
        case '"': result += quoted ? "\\\"" : "\""; break;
        default: result += c; break;
        }
    }
    if (quoted)
        result += '"';
    return result;
}

std::string ini_line::entry_text(std::string_view key, std::string_view value)
{
    std::string line;
    line.reserve(key.size() + value.size() + 4);
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool starts_otherwise = i == 0 && (c == '[' || c == ';' || c == '#' || is_blank(c));
        if (c == '\\' || c == '=' || starts_otherwise)
            line += '\\';
        line += c;
    }
    return line + "=" + quote_value(value);
}
