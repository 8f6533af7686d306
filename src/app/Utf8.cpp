/*
 * Wraps FromUTF8 so every table text is decoded the same way.
 */
#include "Utf8.h"

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}
