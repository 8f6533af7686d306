#pragma once

#include "WindowFrames.h"

#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Keeps a frame's top-level side windows beside it as the display server
// shows both, whatever window manager frames and moves them: each is put
// there when its page is shown (Place), and again whenever the frame moves,
// the manager's frames change or the manager's answer differs from what was
// asked. A side window that the user moves stays where it is put until the
// frame moves or the page changes.
//
// A window manager answers late and sometimes in parts, may shift a frame
// from where it was asked, and may show a frame before it placed it. So the
// windows are read only once both have stood still for a moment; a side
// window whose size at the server is not the one the toolkit gave it is
// read mid-change and left for the next reading; a constant shift is learned
// when it is a frame's border or its decorations; every request carries the
// size the page asks for, never one derived from what was seen.
class SideWindowFollower
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    SideWindowFollower(wxWindow& frame, std::unique_ptr<WindowFrames> frames,
                       Clock clock = &std::chrono::steady_clock::now);
    ~SideWindowFollower();
    SideWindowFollower(const SideWindowFollower&) = delete;
    SideWindowFollower& operator=(const SideWindowFollower&) = delete;

    // Puts window on that side of the frame (a WidgetSide) against the
    // frame's outline as the toolkit knows it, a top-level one then as the
    // server shows it. A null window or another side moves nothing.
    void Place(wxWindow* window, int side);

private:
    struct SideWindow
    {
        wxWeakRef<wxWindow> window;
        int side = 0;
        // The client size that the page asks for, in device pixels: the
        // side's free dimension keeps it.
        wxSize asked;
        // Where the window's frame was last asked to go, and whether it was
        // asked since it was last found in place.
        wxPoint requested;
        bool answering = false;
        // The manager's constant shift from the asked place, as learned.
        wxPoint shift;
        // Made since the frame last moved or the page changed.
        int corrections = 0;
        // The last request's aim and what was seen before it.
        wxRect want;
        wxRect seen;
        // Found in place: then its holder and outline's size, which change
        // only with the manager.
        bool inPlace = false;
        unsigned long holder = 0;
        wxSize decorations;
    };

    class QuietTimer : public wxTimer
    {
    public:
        explicit QuietTimer(SideWindowFollower& follower) : follower(follower) {}
        void Notify() override { follower.Settle(); }

    private:
        SideWindowFollower& follower;
    };

    SideWindow* Find(const wxWindow* window);
    void Changed();
    void Settle();
    void Follow(SideWindow& placed, const WindowFrames::Reading& frameReading);

    wxWindow& frame;
    std::unique_ptr<WindowFrames> frames;
    Clock clock;
    std::vector<SideWindow> sideWindows;
    // The frame's outline when side windows were last put against it.
    wxRect frameOuter;
    // Readings wait for the frames to be still: while a manager is still
    // answering, a frame and its window are read at different moments.
    QuietTimer quietTimer{*this};
    // When the frames first moved since the last reading.
    std::optional<std::chrono::steady_clock::time_point> movingSince;
};

// The outer rectangle beside frame, on side, of a window of outer size
// window; empty for an unknown side.
wxRect BesideRect(const wxRect& frame, wxSize window, int side);
