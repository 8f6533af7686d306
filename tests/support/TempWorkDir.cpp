#include "TempWorkDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

TempWorkDir::TempWorkDir()
{
    std::string pattern = (fs::temp_directory_path() / "vyxtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
    fs::create_directories(configHome());

    m_oldCwd = fs::current_path().string();
    if (const char* home = std::getenv("HOME"))
        m_oldHome = home;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
        m_hadXdg = true;
        m_oldXdg = xdg;
    }
    fs::current_path(m_path);
    setenv("HOME", m_path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
}

TempWorkDir::~TempWorkDir()
{
    std::error_code ignored;
    fs::current_path(m_oldCwd, ignored);
    setenv("HOME", m_oldHome.c_str(), 1);
    if (m_hadXdg)
        setenv("XDG_CONFIG_HOME", m_oldXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // A test may have made files read-only; make them removable again.
    for (auto& entry : fs::recursive_directory_iterator(m_path, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}

void TempWorkDir::WriteFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(fs::path(m_path) / name, std::ios::binary);
    out << bytes;
}
