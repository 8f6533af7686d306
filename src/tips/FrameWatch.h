#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

// Tells whenever the X server reports that a watched top-level window was
// moved, resized, mapped or given other frame extents: also the changes the
// toolkit takes for ones it asked for itself and reports no event of.
class FrameWatch
{
public:
    explicit FrameWatch(std::function<void()> changed);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    void Watch(wxWindow& window);

private:
    static int OnChange(void* widget, void* event, void* self);

    std::function<void()> changed;
    std::vector<wxWeakRef<wxWindow>> watched;
};
