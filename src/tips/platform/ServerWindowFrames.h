#pragma once

#include "WindowFrames.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>
#include <vector>

// WindowFrames of the X server the toolkit runs on. Every request on a
// window the program does not own (a manager's frame) is made under an
// error trap: a frame destroyed between two reads is only a read missed.
// On another display system nothing is known and requests go to the toolkit.
class ServerWindowFrames : public WindowFrames
{
public:
    ServerWindowFrames();
    ~ServerWindowFrames() override;
    ServerWindowFrames(const ServerWindowFrames&) = delete;
    ServerWindowFrames& operator=(const ServerWindowFrames&) = delete;

    Reading Read(const wxWindow& window) override;
    int Scale(const wxWindow& window) override;
    void Request(wxWindow& window, wxPoint position, wxSize client) override;
    void Watch(wxWindow& window, std::function<void()> changed) override;

private:
    struct Watched
    {
        wxWeakRef<wxWindow> window;
        // Where the toolkit's handlers find it.
        std::unique_ptr<std::function<void()>> changed;
    };

    std::vector<Watched> watched;
};
