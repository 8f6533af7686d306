/*
 * Finds the user's home folder and configuration folder as byte strings. The environment is asked
 * first and the account database only as a fallback, and an unset or empty variable counts as
 * absent.
 */
#include "user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

std::optional<std::string> variable(const char* name)
{
    const char* const value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> account_home()
{
    // sysconf may answer -1 when it suggests no size; 1024 bytes is the start then.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    struct passwd entry;
    struct passwd* found = nullptr;
    int error;
    // The buffer doubles while the entry does not fit, up to 1 MiB, so an oversized entry fails
    // instead of growing without end.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir || !*found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

}

std::optional<std::string> home_folder()
{
    if (auto home = variable("HOME"))
        return home;
    return account_home();
}

std::optional<std::string> user_config_folder()
{
    if (auto folder = variable("XDG_CONFIG_HOME"); folder && folder->front() == '/')
        return folder;
    auto home = home_folder();
    if (!home)
        return std::nullopt;
    // Avoids a doubled slash: "/" gives "/.config", and "/home/u" gives "/home/u/.config".
    return *home + (home->back() == '/' ? ".config" : "/.config");
}
