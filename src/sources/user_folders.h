#pragma once

#include <optional>
#include <string>

// The user's folders as the environment names them. Paths are bytes, used
// as given whatever their script: nothing decodes them.

// $HOME; the account database is asked only when it is unset or empty.
// None when neither names a folder.
std::optional<std::string> home_folder();

// $XDG_CONFIG_HOME when it is an absolute path (the XDG rules ignore any
// other), else ~/.config; none without a home.
std::optional<std::string> user_config_folder();
