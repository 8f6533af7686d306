#pragma once

#include <wx/string.h>

// The characters that a variable's value may bring into the text: any, or
// those of the Windows-1251 code page alone, as in a text read from its bytes.
enum class expanded_values
{
    any_character,
    windows_1251,
};

// The toolkit's environment-variable expansion (wxExpandEnvVars) as it reads
// on this platform, without its warning about an unclosed bracket and in
// time linear in the text: $NAME, ${NAME} and $(NAME) give the value of the
// variable NAME (ASCII letters, digits, underscores) when it is set and stay
// as written when it is not; a backslash before $ or % makes it plain. A
// value is read as the user's locale writes it; with windows_1251, each of
// its characters that the code page lacks becomes "?".
wxString expand_environment_variables(const wxString& text,
                                      expanded_values values = expanded_values::any_character);
