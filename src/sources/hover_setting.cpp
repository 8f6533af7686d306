#include "hover_setting.h"

#include "sources_manager.h"

bool hover_setting::read()
{
    return sources_manager().get_option_int(key) != 0;
}

bool hover_setting::write(bool on)
{
    return sources_manager().set_option(key, on ? "1" : "0");
}
