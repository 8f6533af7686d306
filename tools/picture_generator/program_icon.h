// The program's 64 x 64 icon, written as an XPM named aaaa_xpm.
#pragma once

#include <string>

// Returns an empty string on success, else what went wrong.
std::string write_program_icon(const std::string& path);
