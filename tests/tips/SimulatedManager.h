#pragma once

#include "WindowFrames.h"

#include <wx/window.h>

#include <map>

// A window manager's frame around a window, in device pixels.
struct Decorations
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// How a simulated window manager answers: each habit one that a real
// manager was seen to have.
struct ManagerHabits
{
    const char* name = "";
    Decorations decorations;
    // Added to every place a frame is asked to go to.
    wxPoint shift;
    // The window itself goes where its frame was asked to go.
    bool clientAtAskedPlace = false;
    // A resize is answered in two parts: the first look finds the frame
    // resized and the window within it not yet.
    bool answersInTwoParts = false;
    // A new frame is first seen where the manager made it, before it put it
    // where it was asked.
    bool readsBeforePlacing = false;
    // The first look after a move finds the window 1x1.
    bool readsMidMove = false;
    int scale = 1;
};

// WindowFrames played by a simulated window manager over real (hidden)
// toolkit windows: it keeps each window's frame as the manager would show
// it, answers requests by its habits, and tells the watchers of every change.
class SimulatedManager : public WindowFrames
{
public:
    explicit SimulatedManager(const ManagerHabits& habits) : habits(habits) {}

    // Frames the window where the toolkit has it.
    void Map(wxWindow& window);
    // Moves the window's frame as a user's drag does.
    void Drag(const wxWindow& window, wxPoint by);
    // Another manager takes over: new frames of other decorations around
    // windows that stay where they are.
    void Replace(const Decorations& decorations);

    // The window as the manager has it once it has answered.
    Reading Settled(const wxWindow& window) const;
    int Reads() const { return reads; }
    // Whether the window was read as the manager last left it.
    bool SeenAsLeft(const wxWindow& window) const;

    Reading Read(const wxWindow& window) override;
    int Scale(const wxWindow& window) override;
    void Request(wxWindow& window, wxPoint position, wxSize client) override;
    void Watch(wxWindow& window, std::function<void()> changed) override;

private:
    enum class Pending
    {
        None,
        Unplaced,
        HalfResized,
        MidMove,
    };

    struct Framed
    {
        // Where the frame was asked to go, and the window's size.
        wxPoint asked;
        wxSize client;
        unsigned long holder = 0;
        Pending pending = Pending::None;
        wxSize oldClient;
        bool seen = false;
    };

    Reading Seen(const Framed& framed) const;
    void Tell(const wxWindow* window);

    ManagerHabits habits;
    std::map<const wxWindow*, Framed> framed;
    std::map<const wxWindow*, std::function<void()>> watchers;
    unsigned long nextHolder = 1000;
    int reads = 0;
};
