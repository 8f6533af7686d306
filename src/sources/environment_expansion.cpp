#include "environment_expansion.h"

#include "windows_1251.h"

#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include <locale.h>

namespace {

// The user's character set for this thread while it lives; the process's
// own locale and other threads are not touched.
class user_ctype
{
public:
    user_ctype() : locale(open())
    {
        if (locale)
            previous = ::uselocale(locale);
    }
    ~user_ctype()
    {
        if (!locale)
            return;
        ::uselocale(previous);
        ::freelocale(locale);
    }
    user_ctype(const user_ctype&) = delete;
    user_ctype& operator=(const user_ctype&) = delete;

private:
    static locale_t open()
    {
        if (const locale_t from_environment = ::newlocale(LC_CTYPE_MASK, "", nullptr))
            return from_environment;
        return ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    }

    locale_t locale;
    locale_t previous = nullptr;
};

bool is_ascii(std::string_view bytes)
{
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    return true;
}

// Bytes as the user's locale writes them (LC_ALL, LC_CTYPE, LANG). The
// program itself runs in the C locale, which knows no byte above 127. A
// locale that is not installed is read as C.UTF-8; a byte that does not
// decode becomes "?".
wxString decode_user_locale(std::string_view bytes)
{
    // Every locale the system offers writes ASCII as ASCII.
    if (is_ascii(bytes))
        return wxString::FromAscii(bytes.data(), bytes.size());
    const user_ctype in_users_locale;
    std::wstring text;
    text.reserve(bytes.size());
    std::mbstate_t state{};
    const char* next = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        wchar_t c = 0;
        const size_t used = std::mbrtowc(&c, next, left, &state);
        if (used == static_cast<size_t>(-1) || used == static_cast<size_t>(-2)) {
            // One bad byte costs one character; decoding starts afresh after it.
            text.push_back(L'?');
            state = std::mbstate_t{};
            ++next;
            --left;
            continue;
        }
        const size_t taken = used == 0 ? 1 : used; // a NUL byte
        text.push_back(c);
        next += taken;
        left -= taken;
    }
    return wxString(text);
}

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
