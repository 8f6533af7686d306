/*
 * Makes a fresh temporary folder the working directory, HOME and XDG_CONFIG_HOME, and keeps the
 * old values so that the destructor can put them back and delete the folder.
 */
#include "TempWorkDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

TempWorkDir::TempWorkDir()
{
    // mkdtemp replaces the XXXXXX in the buffer with a unique suffix and creates the folder.
    std::string pattern = (fs::temp_directory_path() / "vyxtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    root = pattern;
    fs::create_directories(configHome());

    oldCwd = fs::current_path().string();
    if (const char* home = std::getenv("HOME"))
        oldHome = home;
    // hadXdg tells an unset XDG_CONFIG_HOME from a set one, so the destructor can unset it again.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
        hadXdg = true;
        oldXdg = xdg;
    }
    fs::current_path(root);
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
}

TempWorkDir::~TempWorkDir()
{
    std::error_code ignored;
    // The error_code overloads keep the destructor from throwing.
    fs::current_path(oldCwd, ignored);
    setenv("HOME", oldHome.c_str(), 1);
    if (hadXdg)
        setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // A test may have made files read-only; make them removable again.
    for (auto& entry : fs::recursive_directory_iterator(root, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root, ignored);
}

void TempWorkDir::WriteFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(fs::path(root) / name, std::ios::binary);
    out << bytes;
}
