#include "environment_expansion.h"

#include "user_locale_text.h"
#include "windows_1251.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool is_name_char(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}

// The variable's value, when it is set. The toolkit's own look-up decodes it
// in the program's C locale and gives nothing for a byte above 127.
std::optional<wxString> variable(const std::wstring& name, expanded_values values)
{
    const std::string ascii_name(name.begin(), name.end());
    const char* const bytes = std::getenv(ascii_name.c_str());
    if (!bytes)
        return std::nullopt;
    const wxString value = decode_user_locale(bytes);
    return values == expanded_values::windows_1251 ? fit_windows_1251(value) : value;
}

}

wxString expand_environment_variables(const wxString& text, expanded_values values)
{
    const std::wstring in = text.ToStdWstring();
    const size_t size = in.size();
    std::wstring out;
    out.reserve(size);
    for (size_t n = 0; n < size; ++n) {
        const wchar_t c = in[n];
        if (c == L'\\' && n + 1 < size && (in[n + 1] == L'$' || in[n + 1] == L'%')) {
            out += in[++n];
            continue;
        }
        if (c != L'$') {
            out += c;
            continue;
        }
        wchar_t closing = 0;
        if (n + 1 < size && (in[n + 1] == L'(' || in[n + 1] == L'{'))
            closing = in[++n] == L'(' ? L')' : L'}';
        size_t end = n + 1;
        while (end < size && is_name_char(in[end]))
            ++end;
        const std::wstring name = in.substr(n + 1, end - n - 1);
        const std::optional<wxString> value = name.empty() ? std::nullopt : variable(name, values);
        const bool expanded = value.has_value();
        if (expanded) {
            out += value->ToStdWstring();
        } else {
            // Left as written: the dollar, the opening bracket, the name.
            out.append(in, closing ? n - 1 : n, closing ? name.size() + 2 : name.size() + 1);
        }
        if (closing && end < size && in[end] == closing) {
            if (!expanded)
                out += closing;
            ++end;
        }
        // An unclosed bracket, where the toolkit warns: what follows the
        // name is read as ordinary text.
        n = end - 1;
    }
    return wxString(out);
}
