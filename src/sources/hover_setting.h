#pragma once

#include <functional>

// The one user setting: whether tips follow the pointer. It is kept as the
// option "ONMOVE", "1" or "0" (the default); a stored text that does not
// read as a number other than 0 means off.
//
// It is also the run's hover flag: read from the store once at start-up,
// held here, and changed only through here, which tells the listeners.
class hover_setting
{
public:
    static constexpr char key[] = "ONMOVE";
    static constexpr char default_value[] = "0";

    // The stored value, through the current value source; off while there is none.
    static bool read();
    // Answers whether the store took it.
    static bool write(bool on);

    // The value for this run: off until load().
    static bool on();
    // Takes the stored value for this run; start-up does it once.
    static void load();
    // Holds a value for the rest of the run; stores nothing.
    static void set(bool on);
    // The user's choice: stored at once, and held for the run also when
    // the store refuses it. Answers whether the store took it.
    static bool choose(bool on);

    // Told every change of the run's value while it lives.
    class listener
    {
    public:
        explicit listener(std::function<void(bool)> changed);
        ~listener();
        listener(const listener&) = delete;
        listener& operator=(const listener&) = delete;

    private:
        friend class hover_setting;
        std::function<void(bool)> changed;
    };
};
