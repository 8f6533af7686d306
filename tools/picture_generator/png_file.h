// Writes 8-bit RGBA, non-interlaced PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Returns an empty string on success, else what went wrong.
std::string write_png(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
