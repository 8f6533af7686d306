#pragma once

#include <cstddef>

// One built-in tip text: its key and its text as UTF-8.
struct builtin_tip_text
{
    const char* key;
    const char* text;
};

// The program's built-in tip texts, in the order the source enters them.
extern const builtin_tip_text builtin_tip_texts[];
extern const std::size_t builtin_tip_text_count;
