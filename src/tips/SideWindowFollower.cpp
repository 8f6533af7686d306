#include "SideWindowFollower.h"

#include "WidgetPlacement.h"

#include <cstdlib>
#include <utility>

namespace {

// How many requests a side window gets after the frame moved or its page
// was shown: a manager that never gives it the asked place is not chased.
constexpr int kMaxCorrections = 6;
// The most that a manager puts a frame beside where it was asked to,
// other than by the frame's decorations.
constexpr int kMaxBorder = 8;
// How long the frames stay still before they are read, and how long at
// most a reading waits for that.
constexpr int kQuietMilliseconds = 100;
constexpr std::chrono::milliseconds kMaxWait{400};

bool IsSide(int side)
{
    return side >= SIDE_LEFT && side <= SIDE_BELOW;
}

bool Horizontal(int side)
{
    return side == SIDE_LEFT || side == SIDE_RIGHT;
}

}

wxRect BesideRect(const wxRect& frame, wxSize window, int side)
{
    switch (side) {
    case SIDE_LEFT:
        return wxRect(frame.x - window.x, frame.y, window.x, frame.height);
    case SIDE_RIGHT:
        return wxRect(frame.GetRight() + 1, frame.y, window.x, frame.height);
    case SIDE_ABOVE:
        return wxRect(frame.x, frame.y - window.y, frame.width, window.y);
    case SIDE_BELOW:
        return wxRect(frame.x, frame.GetBottom() + 1, frame.width, window.y);
    default:
        return wxRect();
    }
}

SideWindowFollower::SideWindowFollower(wxWindow& frame, std::unique_ptr<WindowFrames> frames, Clock clock)
    : frame(frame), frames(std::move(frames)), clock(std::move(clock))
{
}

SideWindowFollower::~SideWindowFollower() = default;

void SideWindowFollower::Place(wxWindow* window, int side)
{
    if (!window || !IsSide(side))
        return;
    const wxRect asked = BesideRect(frame.GetRect(), window->GetSize(), side);
    if (!window->IsTopLevel()) {
        window->SetSize(asked);
        return;
    }
    if (sideWindows.empty())
        frames->Watch(frame, [this] { Changed(); });
    SideWindow* placed = Find(window);
    if (!placed) {
        frames->Watch(*window, [this] { Changed(); });
        placed = &sideWindows.emplace_back();
        placed->window = window;
    }
    const int scale = frames->Scale(*window);
    const wxSize client = window->GetClientSize();
    const wxSize decorations = window->GetSize() - client;
    placed->side = side;
    placed->asked = client * scale;
    placed->requested = asked.GetTopLeft() * scale;
    placed->answering = true;
    placed->corrections = 0;
    placed->want = placed->seen = wxRect();
    placed->inPlace = false;
    frames->Request(*window, placed->requested, (asked.GetSize() - decorations) * scale);
    Changed();
}

SideWindowFollower::SideWindow* SideWindowFollower::Find(const wxWindow* window)
{
    for (SideWindow& placed : sideWindows)
        if (placed.window.get() == window)
            return &placed;
    return nullptr;
}

void SideWindowFollower::Changed()
{
    const auto now = clock();
    if (!movingSince)
        movingSince = now;
    // Frames that never stand still are read all the same, now and then.
    if (!quietTimer.IsRunning() || now - *movingSince < kMaxWait)
        quietTimer.StartOnce(kQuietMilliseconds);
}

void SideWindowFollower::Settle()
{
    movingSince.reset();
    const WindowFrames::Reading frameReading = frames->Read(frame);
    if (!frameReading.known)
        return;
    if (frameReading.outer != frameOuter) {
        frameOuter = frameReading.outer;
        for (SideWindow& placed : sideWindows) {
            placed.corrections = 0;
            placed.inPlace = false;
        }
    }
    for (SideWindow& placed : sideWindows)
        if (placed.window)
            Follow(placed, frameReading);
}

void SideWindowFollower::Follow(SideWindow& placed, const WindowFrames::Reading& frameReading)
{
    wxWindow& window = *placed.window;
    const WindowFrames::Reading seen = frames->Read(window);
    // The size at the server differs from the toolkit's while the window
    // changes: then it is read again when the change has come.
    if (!seen.known || seen.client.GetSize() != window.GetClientSize() * frames->Scale(window))
        return;
    const wxSize decorations = seen.outer.GetSize() - seen.client.GetSize();
    if (decorations.x < 0 || decorations.y < 0)
        return;
    if (placed.inPlace) {
        // Moved by the user, or not at all; another frame or other
        // decorations are a manager's doing.
        if (seen.holder == placed.holder && decorations == placed.decorations)
            return;
        placed.inPlace = false;
        placed.corrections = 0;
    }

    const wxSize outerSize = Horizontal(placed.side)
                                 ? wxSize(placed.asked.x + decorations.x, frameReading.outer.height)
                                 : wxSize(frameReading.outer.width, placed.asked.y + decorations.y);
    const wxRect want = BesideRect(frameReading.outer, outerSize, placed.side);
    if (seen.outer == want) {
        placed.inPlace = true;
        placed.answering = false;
        placed.holder = seen.holder;
        placed.decorations = decorations;
        return;
    }
    // Nothing changed since the last request: it is on its way.
    if (want == placed.want && seen.outer == placed.seen)
        return;
    if (placed.corrections >= kMaxCorrections)
        return;
    ++placed.corrections;

    if (placed.answering) {
        // A manager may put a frame a border away from where it was asked
        // to, or put the window itself there; a frame read before the
        // manager placed it says nothing of the manager.
        const wxPoint shift = placed.requested - seen.outer.GetTopLeft();
        const wxPoint inset = seen.client.GetTopLeft() - seen.outer.GetTopLeft();
        if ((std::abs(shift.x) <= kMaxBorder && std::abs(shift.y) <= kMaxBorder) || shift == inset)
            placed.shift = shift;
    }
    placed.want = want;
    placed.seen = seen.outer;
    placed.requested = want.GetTopLeft() + placed.shift;
    placed.answering = true;
    frames->Request(window, placed.requested, want.GetSize() - decorations);
}
