#pragma once

#include <wx/string.h>

#include <string_view>

// Decodes Windows-1251 bytes one by one. A byte the code page leaves without
// a character becomes U+FFFD, so one bad byte loses nothing around it.
wxString decode_windows_1251(std::string_view bytes);

// The text as the code page can hold it: each character that it lacks
// becomes "?".
wxString fit_windows_1251(const wxString& text);
