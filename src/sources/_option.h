#pragma once

#include <wx/string.h>

#include <cstdint>

// The built-in value of one option.
class _option
{
public:
    enum : std::int32_t
    {
        OPTION_FIXED = 1,    // always the built-in value; the store is never touched
        OPTION_NO_RESET = 2, // reset_options leaves it alone
    };

    _option() = default;
    _option(const wxString& value, std::int32_t flags) : value(value), flags(flags) {}
    virtual ~_option() = default;

    wxString value;
    std::int32_t flags = 0;
};
