#pragma once

#include <wx/string.h>

// The catalogue's texts are UTF-8.
wxString Utf8(const char* text);
