/*
 * Plays a window manager over toolkit windows for the follower tests: each window has a record of
 * where its frame was asked to go and its client size, both in device pixels, and every reading is
 * derived from that record plus the habit's decorations and shift. Map, Drag, Replace and Request
 * change records and then call Tell, which marks the window unseen and calls its watcher. Read
 * hands out the settled reading, except that a habit may leave one pending distortion; the first
 * Read returns it distorted, clears it and calls Tell again, so the watcher reads once more and
 * gets the settled answer.
 */
#include "SimulatedManager.h"

void SimulatedManager::Map(wxWindow& window)
{
    Framed& f = framed[&window];
    // Stored in device pixels: at scale 2 a window at (300, 200) is recorded at (600, 400).
    f.asked = window.GetPosition() * habits.scale;
    f.client = window.GetClientSize() * habits.scale;
    f.holder = ++nextHolder;
    Tell(&window);
}

void SimulatedManager::Drag(const wxWindow& window, wxPoint by)
{
    Framed& f = framed.at(&window);
    f.asked += by;
    Tell(&window);
}

// Client positions are taken under the old decorations before they change, then asked is worked
// back so the clients stay put: with left 4, top 27, shift (5, -3) and a client at (303, 221),
// asked becomes (294, 197).
void SimulatedManager::Replace(const Decorations& decorations)
{
    std::map<const wxWindow*, wxPoint> clients;
    for (const auto& [window, f] : framed)
        clients[window] = Seen(f).client.GetTopLeft();
    habits.decorations = decorations;
    for (auto& [window, f] : framed) {
        f.holder = ++nextHolder;
        f.pending = Pending::None;
        f.asked = habits.clientAtAskedPlace
                      ? clients[window]
                      : clients[window] - wxPoint(decorations.left, decorations.top) - habits.shift;
    }
    // Watchers are told only after every record is updated, so any of them that reads another
    // window sees the new manager's state.
    for (const auto& entry : framed)
        Tell(entry.first);
}

WindowFrames::Reading SimulatedManager::Seen(const Framed& f) const
{
    const Decorations& d = habits.decorations;
    const wxPoint inset(d.left, d.top);
    Reading r;
    r.known = true;
    r.holder = f.holder;
    // With decorations (3, 21, 3, 3), shift (5, -3), asked (300, 200) and a 400x300 client, the
    // client lands at (308, 218) and the outer rect is (305, 197) sized 406x324.
    const wxPoint client = habits.clientAtAskedPlace ? f.asked : f.asked + habits.shift + inset;
    r.client = wxRect(client, f.client);
    r.outer = wxRect(client - inset, f.client + wxSize(d.left + d.right, d.top + d.bottom));
    return r;
}

// Neither counts a read nor clears a pending distortion, so tests can check the settled state
// without disturbing the follower's view.
WindowFrames::Reading SimulatedManager::Settled(const wxWindow& window) const
{
    const auto found = framed.find(&window);
    return found == framed.end() ? Reading() : Seen(found->second);
}

bool SimulatedManager::SeenAsLeft(const wxWindow& window) const
{
    const auto found = framed.find(&window);
    return found != framed.end() && found->second.seen;
}

WindowFrames::Reading SimulatedManager::Read(const wxWindow& window)
{
    const auto found = framed.find(&window);
    if (found == framed.end())
        return Reading();
    // Only reads of windows the manager frames are counted.
    ++reads;
    Framed& f = found->second;
    Reading r = Seen(f);
    switch (f.pending) {
    case Pending::None:
        f.seen = true;
        return r;
    case Pending::Unplaced:
        // The frame is reported at the origin, with the client keeping its offset inside it.
        r.client.SetPosition(r.client.GetTopLeft() - r.outer.GetTopLeft());
        r.outer.SetPosition(wxPoint(0, 0));
        break;
    case Pending::HalfResized:
        // The outer rect already has the new size, while the client still reports the old one.
        r.client.SetSize(f.oldClient);
        break;
    case Pending::MidMove:
        r.outer.SetSize(wxSize(1, 1));
        r.client.SetSize(wxSize(1, 1));
        break;
    }
    // The rest of the answer comes after this look.
    f.pending = Pending::None;
    // Clearing before Tell means the watcher's next Read gets the settled reading.
    Tell(&window);
    return r;
}

int SimulatedManager::Scale(const wxWindow& /*window*/)
{
    return habits.scale;
}

// Position and size arrive in device pixels; the toolkit window takes them divided by the scale.
void SimulatedManager::Request(wxWindow& window, wxPoint position, wxSize client)
{
    // What the toolkit does with a request: its own sizes change at once.
    window.SetClientSize(client / habits.scale);
    // wxSIZE_ALLOW_MINUS_ONE makes -1 a real coordinate rather than "keep the current value".
    window.Move(position / habits.scale, wxSIZE_ALLOW_MINUS_ONE);

    // Checked before operator[], which would insert the record.
    const bool mapped = framed.count(&window) != 0;
    Framed& f = framed[&window];
    if (!mapped) {
        f.holder = ++nextHolder;
        f.pending = habits.readsBeforePlacing ? Pending::Unplaced : Pending::None;
    } else if (habits.answersInTwoParts && client != f.client) {
        f.pending = Pending::HalfResized;
        f.oldClient = f.client;
    } else if (habits.readsMidMove) {
        f.pending = Pending::MidMove;
    }
    f.asked = position;
    f.client = client;
    Tell(&window);
}

void SimulatedManager::Watch(wxWindow& window, std::function<void()> changed)
{
    watchers[&window] = std::move(changed);
}

// Clearing seen here keeps SeenAsLeft false until a Read finds nothing pending.
void SimulatedManager::Tell(const wxWindow* window)
{
    const auto changed = framed.find(window);
    if (changed != framed.end())
        changed->second.seen = false;
    const auto found = watchers.find(window);
    if (found != watchers.end())
        found->second();
}
