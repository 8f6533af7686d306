/*
 * Holds the run's hover flag in one file-level boolean, beside a list of the listeners now alive.
 * set changes the flag and tells those listeners, while read and write reach the stored option
 * through sources_manager.
 */
#include "hover_setting.h"

#include "sources_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool g_on = false;
std::vector<hover_setting::listener*> g_listeners;

}

bool hover_setting::read()
{
    return sources_manager().get_option_int(key) != 0;
}

bool hover_setting::write(bool on)
{
    return sources_manager().set_option(key, on ? "1" : "0");
}

bool hover_setting::on()
{
    return g_on;
}

void hover_setting::load()
{
    set(read());
}

void hover_setting::set(bool on)
{
    // Setting the held value again tells no one, so choose with an unchanged value only stores it.
    if (on == g_on)
        return;
    g_on = on;
    // A copy: a listener may end another's life.
    const std::vector<listener*> told = g_listeners;
    // Each listener is looked up again in the live list before it is told, so one destroyed by an
    // earlier callback is skipped; one made during the loop is not told this change.
    for (listener* each : told)
        if (std::find(g_listeners.begin(), g_listeners.end(), each) != g_listeners.end())
            each->changed(on);
}

bool hover_setting::choose(bool on)
{
    // The store is written first, and a refusal does not stop set, so the run follows the choice
    // either way.
    const bool stored = write(on);
    set(on);
    return stored;
}

hover_setting::listener::listener(std::function<void(bool)> changed) : changed(std::move(changed))
{
    g_listeners.push_back(this);
}

hover_setting::listener::~listener()
{
    g_listeners.erase(std::remove(g_listeners.begin(), g_listeners.end(), this), g_listeners.end());
}
