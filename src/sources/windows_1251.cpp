/*
 * Converts between Windows-1251 bytes and text. Decoding maps one byte to one character, and
 * fitting replaces what the code page cannot hold. A byte that decodes to U+FFFD is outside the
 * code page, so fitting the decoded text turns it into "?".
 */
#include "windows_1251.h"

namespace {

// Bytes 0x80 to 0xBF; 0 marks the one byte without a character.
// 0xC0 to 0xFF are the Cyrillic letters U+0410 to U+044F in order.
const wchar_t upper_block[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};

const wchar_t replacement = 0xFFFD;

wchar_t decode_byte(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // The letters are computed, not looked up: byte 0xC5 gives 0x0410 + 5 = U+0415.
    if (byte >= 0xC0)
        return static_cast<wchar_t>(0x0410 + (byte - 0xC0));
    const wchar_t c = upper_block[byte - 0x80];
    // The table's single zero entry has no character.
    return c ? c : replacement;
}

bool in_code_page(wxUniChar c)
{
    const wxUniChar::value_type code = c.GetValue();
    if (code < 0x80 || (code >= 0x0410 && code <= 0x044F))
        return true;
    // Scans all 64 entries; the zero entry is skipped so it never matches a character.
    for (const wchar_t held : upper_block)
        if (held && static_cast<wxUniChar::value_type>(held) == code)
            return true;
    return false;
}

}

wxString decode_windows_1251(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(decode_byte(static_cast<unsigned char>(byte)));
    return wxString(text);
}

wxString fit_windows_1251(const wxString& text)
{
    wxString fitted;
    fitted.reserve(text.length());
    for (const wxUniChar c : text)
        fitted += in_code_page(c) ? c : wxUniChar('?');
    return fitted;
}
