#include "environment_expansion.h"

#include <wx/utils.h>

#include <string>

namespace {

bool is_name_char(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}

}

wxString expand_environment_variables(const wxString& text)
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
        wxString value;
        const bool expanded = !name.empty() && wxGetEnv(name, &value);
        if (expanded) {
            out += value.ToStdWstring();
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
