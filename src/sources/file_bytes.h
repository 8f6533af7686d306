#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>

// The whole content of a regular file; none when it cannot be opened or read.
std::optional<std::string> read_file_bytes(const wxString& path);

// The new content of a file made from its old one (none when the file is
// missing or cannot be read); none leaves the file as it is.
using file_edit = std::function<std::optional<std::string>(const std::optional<std::string>& old)>;

// Rewrites a file through edit. A symbolic link is followed: its target is
// rewritten and the link stays. Writers take turns, each reading what the
// one before wrote. A crash at any moment leaves the old or the new content
// whole, and at most one temporary file beside it, which the next write
// takes over. Answers whether the new content is in place; when it answers
// false the file is untouched. The file's folder must exist.
bool edit_file_durably(const wxString& path, const file_edit& edit);
