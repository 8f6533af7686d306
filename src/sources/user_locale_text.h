#pragma once

#include <wx/string.h>

#include <string_view>

// Bytes as the user's locale writes them (LC_ALL, LC_CTYPE, LANG), such as
// an environment value, decoded into text. The program itself runs in the C
// locale, which knows no byte above 127. A locale that is not installed is
// read as C.UTF-8; a byte that does not decode becomes "?".
wxString decode_user_locale(std::string_view bytes);
