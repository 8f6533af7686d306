#pragma once

#include <gtest/gtest.h>

#include <string>

// A fresh temporary folder that is the working directory, HOME and
// XDG_CONFIG_HOME while it lives; everything is put back and removed after.
class TempWorkDir
{
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::string& path() const { return root; }
    std::string configHome() const { return root + "/config"; }

    // Writes raw bytes into a file relative to the folder.
    void WriteFile(const std::string& name, const std::string& bytes) const;

private:
    std::string root;
    std::string oldCwd;
    std::string oldHome;
    std::string oldXdg;
    bool hadXdg = false;
};

// Fixture for tests that touch "lang.ini" or the option store.
class TempWorkDirTest : public ::testing::Test
{
protected:
    TempWorkDir dir;
};
