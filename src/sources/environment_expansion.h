#pragma once

#include <wx/string.h>

// The toolkit's environment-variable expansion (wxExpandEnvVars) as it reads
// on this platform, without its warning about an unclosed bracket and in
// time linear in the text: $NAME, ${NAME} and $(NAME) give the value of the
// variable NAME (ASCII letters, digits, underscores) when it is set and stay
// as written when it is not; a backslash before $ or % makes it plain.
wxString expand_environment_variables(const wxString& text);
