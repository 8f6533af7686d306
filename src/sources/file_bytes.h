#pragma once

#include <wx/string.h>

#include <optional>
#include <string>

// The whole content of a regular file; none when it cannot be opened or read.
std::optional<std::string> read_file_bytes(const wxString& path);

// Replaces the file's content so that a crash at any moment leaves either
// the old or the new content, and the new one is on disk when this answers
// true. The folder must exist. On false the old file is untouched.
bool replace_file_durably(const wxString& path, const std::string& bytes);
