#include "user_locale_text.h"

#include <cwchar>
#include <string>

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

}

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
