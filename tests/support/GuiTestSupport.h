#pragma once

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>

// Pumps the event loop until the condition holds or the timeout passes.
// Answers whether the condition held.
inline bool WaitFor(const std::function<bool()>& condition, long timeoutMs = 3000)
{
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > timeoutMs)
            return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

// Lets every pending event and idle handler run, so that windows that were
// asked to destroy themselves are gone.
inline void PumpEvents()
{
    for (int i = 0; i < 5; ++i) {
        wxYield();
        if (wxTheApp)
            wxTheApp->ProcessIdle();
        wxYield();
    }
}
