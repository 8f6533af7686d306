#pragma once

#include <wx/string.h>

#include <string>

// Decodes Windows-1251 bytes one by one. A byte the code page leaves without
// a character becomes U+FFFD, so one bad byte loses nothing around it.
wxString decode_windows_1251(const std::string& bytes);
