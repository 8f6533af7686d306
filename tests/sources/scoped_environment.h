#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <locale.h>

// Sets and removes environment variables, values as bytes, while it lives;
// each is put back as it was afterwards.
class scoped_environment
{
public:
    scoped_environment() = default;
    scoped_environment(const scoped_environment&) = delete;
    scoped_environment& operator=(const scoped_environment&) = delete;
    ~scoped_environment()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

    // No value: the variable is removed.
    void set(const std::string& name, const std::optional<std::string>& value)
    {
        const char* const old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    // The user's locale, as LC_ALL names it; false when the system lacks it.
    bool set_locale(const std::string& name)
    {
        set("LC_ALL", name);
        const locale_t found = ::newlocale(LC_CTYPE_MASK, name.c_str(), nullptr);
        if (found)
            ::freelocale(found);
        return found != nullptr;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
