#pragma once

// The one user setting: whether tips follow the pointer. It is kept as the
// option "ONMOVE", "1" or "0" (the default); a stored text that does not
// read as a number other than 0 means off.
class hover_setting
{
public:
    static constexpr char key[] = "ONMOVE";
    static constexpr char default_value[] = "0";

    // Through the current value source; off while there is none.
    static bool read();
    // Answers whether the store took it.
    static bool write(bool on);
};
