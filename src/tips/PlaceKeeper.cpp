/*
 * Requests a window's place and client size through WindowFrames, then reads the window back after
 * each change and asks again when it differs. Place stores the target in toolkit pixels and scales
 * it to device pixels for every request.
 */
#include "PlaceKeeper.h"

#include <wx/window.h>

#include <utility>

namespace {

// Re-requests allowed per Place call, beyond the first request Place itself makes.
constexpr int kMaxCorrections = 3;

}

PlaceKeeper::PlaceKeeper(wxWindow& window, std::unique_ptr<WindowFrames> frames)
    : window(window), frames(std::move(frames))
{
}

PlaceKeeper::~PlaceKeeper() = default;

void PlaceKeeper::Place(wxPoint newPosition, wxSize newClient)
{
    if (!watching) {
        // Looked at after the change, once the toolkit has taken it in.
        frames->Watch(window, [this] { window.CallAfter([this] { Check(); }); });
        watching = true;
    }
    // A hidden window is asked again even for the same place, so it is mapped there.
    if (window.IsShown() && newPosition == position && newClient == client)
        return;
    position = newPosition;
    client = newClient;
    corrections = 0;
    // For example, with scale 2, position (10,20) is requested as (20,40).
    const int scale = frames->Scale(window);
    frames->Request(window, position * scale, client * scale);
}

void PlaceKeeper::Check()
{
    const WindowFrames::Reading seen = frames->Read(window);
    const int scale = frames->Scale(window);
    // Only the outer corner and the client size are compared; an unknown reading ends the check.
    if (!seen.known || (seen.outer.GetTopLeft() == position * scale && seen.client.GetSize() == client * scale))
        return;
    if (corrections >= kMaxCorrections)
        return;
    ++corrections;
    frames->Request(window, position * scale, client * scale);
}
