#pragma once

#include <cstddef>

// One file built into the program: its name in the in-memory file system
// (without the common prefix), its bytes and its MIME type.
struct embedded_file
{
    const char* name;
    const unsigned char* data;
    std::size_t size;
    const char* mime_type;
};

// The pictures and the resource description, in the order they are registered.
extern const embedded_file embedded_files[];
extern const std::size_t embedded_file_count;
