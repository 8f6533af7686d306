#pragma once

#include <functional>
#include <optional>
#include <string>

// What reading a file gave: its bytes, or why there are none.
struct file_read
{
    std::optional<std::string> bytes;
    // Nothing stands under the name (a dangling link included): the one
    // case in which a new file may take its place.
    bool missing = false;
    // Why there are no bytes, in words for a report.
    std::string problem;
};

// The whole content of a regular file of at most limit bytes. Anything else
// (a pipe, a device, a folder, a larger file) is refused without waiting on
// it, and a device or pipe without being opened. Here and below, a path is
// bytes, used as given.
file_read read_file_bytes(const std::string& path, size_t limit);

// The new content of a file made from its old one (none when the file does
// not exist); none leaves the file as it is.
using file_edit = std::function<std::optional<std::string>(const std::optional<std::string>& old)>;

// Whether an edit is in place, and why not.
struct file_written
{
    bool done = false;
    std::string problem; // in words for a report; empty when done or when the edit gave nothing
};

// Rewrites a file through edit. A chain of symbolic links is followed: its
// final target is rewritten, with its mode, and the links stay. Only a
// regular file of at most limit bytes that could be read and that its mode
// lets us write is replaced, or a new one made where nothing stands; a
// pipe or device, at the name or at the temporary name beside it, is
// refused without being opened. Writers take turns, each reading what the
// one before wrote. A crash at any moment leaves the old or the new content
// whole, and at most one temporary file beside it, which the next write
// takes over. Unless done, the file is untouched. The file's folder must exist.
file_written edit_file_durably(const std::string& path, size_t limit, const file_edit& edit);

// Makes the folder and each one above it that is missing. The empty text
// when the folder stands, else which folder could not be made and why, in
// words for a report.
std::string make_folders(const std::string& folder);

// One line on stderr, after the program's name: "<what> '<path>': <problem>",
// or "<what>: <problem>" without a path. The path's bytes are written as
// they are. Never a dialog: the program goes on with what it has.
void report_file_problem(const char* what, const std::string& path, const std::string& problem);
