#pragma once

// For its lifetime, X errors on the default display are caught instead of
// ending the program (the toolkit exits on an untrapped one): a window that
// the program does not own may be destroyed between two requests on it.
class XErrorTrap
{
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether a request made since the trap was set failed; waits for the
    // server's answers.
    bool Failed();

private:
    bool popped = false;
    bool failed = false;
};
