#include "file_option_store.h"

#include "TempWorkDir.h"
#include "test_sources.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

class option_store_test : public TempWorkDirTest
{
protected:
    std::string user_folder() const { return dir.path() + "/user"; }
    std::string system_folder() const { return dir.path() + "/system"; }
    std::string user_file() const { return user_folder() + "/app.conf"; }
    std::string system_file() const { return system_folder() + "/app.conf"; }

    file_option_store open_store() const { return file_option_store(user_folder(), system_folder(), "app"); }

    void write_system_file(const std::string& bytes) const
    {
        fs::create_directories(system_folder());
        dir.WriteFile("system/app.conf", bytes);
    }

    // Files left beside the option file, such as temporaries of a write.
    std::vector<std::string> user_folder_files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(user_folder()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Makes every file write beyond its first byte fail, as on a full disk.
class file_size_limit
{
public:
    file_size_limit()
    {
        getrlimit(RLIMIT_FSIZE, &old_limit);
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old_limit;
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    }

private:
    rlimit old_limit{};
    void (*old_handler)(int) = nullptr;
};

}

TEST_F(option_store_test, WrittenValueIsReadAfterRestart)
{
    ASSERT_TRUE(open_store().write("ONMOVE", "1"));
    EXPECT_EQ(open_store().read("ONMOVE"), wxString("1"));
    EXPECT_EQ(open_store().read("onmove"), wxString("1")) << "keys match without regard to case";
    ASSERT_TRUE(open_store().write("ONMOVE", "0"));
    EXPECT_EQ(open_store().read("ONMOVE"), wxString("0"));
    EXPECT_EQ(user_folder_files(), std::vector<std::string>{"app.conf"}) << "no temporary file stays";
}

TEST_F(option_store_test, ValuesAndKeysSurviveTheFileUnchanged)
{
    const std::pair<const char*, const char*> options[] = {
        {"blanks", "  both ends  "},
        {"quotes", "\"quoted\" and \"inner\""},
        {"escapes", "back\\slash \\n not a line break"},
        {"line breaks", "one\ntwo\r\nthree\tfour"},
        {"equals", "a=b"},
        {"expansion", "${HOME} $HOME %HOME%"},
        {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"empty", ""},
        {"a/b", "slash in the key"},
        {"[group]", "bracket in the key"},
        {";comment", "semicolon in the key"},
        {"spaced key", "a blank in the key"},
    };
    for (const auto& [key, value] : options)
        ASSERT_TRUE(open_store().write(wxString::FromUTF8(key), wxString::FromUTF8(value))) << key;
    const file_option_store store = open_store();
    for (const auto& [key, value] : options) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.read(wxString::FromUTF8(key)), wxString::FromUTF8(value));
    }
}

TEST_F(option_store_test, UserValueComesBeforeTheMachineWideOne)
{
    write_system_file("ONMOVE=1\nOTHER=machine\n");
    file_option_store store = open_store();
    EXPECT_EQ(store.read("ONMOVE"), wxString("1"));
    ASSERT_TRUE(store.write("ONMOVE", "0"));
    EXPECT_EQ(store.read("ONMOVE"), wxString("0"));
    EXPECT_EQ(store.read("OTHER"), wxString("machine"));
    EXPECT_EQ(store.read("MISSING"), std::nullopt);
    EXPECT_EQ(file_content(system_file()), "ONMOVE=1\nOTHER=machine\n") << "writes go to the user's file only";
}

TEST_F(option_store_test, DamagedFileFindsNothingAndIsReplacedByTheNextWrite)
{
    write_system_file("ONMOVE=1\n");
    const char binary[] = "\x00\xff\xfe\n\x98\x80=\xc3(\n[unclosed\n=\n!x=1\nX=\"\"\"\n[a]\n[a]\n";
    const std::string damaged_files[] = {
        std::string(binary, sizeof binary - 1),
        "ONMOVE\n\"=\"\n",
        "k\\ =an escaped blank ends the key\n\\\n",
    };
    for (const std::string& damaged : damaged_files) {
        SCOPED_TRACE(damaged);
        fs::create_directories(user_folder());
        dir.WriteFile("user/app.conf", damaged);
        file_option_store store = open_store();
        EXPECT_EQ(store.read("ONMOVE"), wxString("1")) << "falls back to the machine-wide value";
        ASSERT_TRUE(store.write("ONMOVE", "0"));
        EXPECT_EQ(open_store().read("ONMOVE"), wxString("0"));
    }
}

TEST_F(option_store_test, UnreadableFileFindsNothingAndIsReplacedByTheNextWrite)
{
    fs::create_directories(user_folder());
    // Exists as a regular file, but every read fails, also for root.
    fs::create_symlink("/proc/self/mem", user_file());
    file_option_store store = open_store();
    EXPECT_EQ(store.read("ONMOVE"), std::nullopt);
    ASSERT_TRUE(store.write("ONMOVE", "1"));
    EXPECT_EQ(store.read("ONMOVE"), wxString("1"));
}

// Guards against a write that replaces the old file before the new content is safe.
TEST_F(option_store_test, FailedWriteAnswersFalseAndKeepsTheOldValue)
{
    file_option_store store = open_store();
    ASSERT_TRUE(store.write("ONMOVE", "1"));
    const std::string before = file_content(user_file());
    bool written = true;
    {
        file_size_limit full_disk;
        written = store.write("ONMOVE", "0");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(file_content(user_file()), before);
    EXPECT_EQ(store.read("ONMOVE"), wxString("1"));
    EXPECT_EQ(user_folder_files(), std::vector<std::string>{"app.conf"}) << "no temporary file stays";
}

TEST_F(option_store_test, FolderThatCannotHoldTheFileAnswersFalse)
{
    // A read-only folder cannot stop root; a regular file in the folder's
    // place stops everyone.
    dir.WriteFile("blocker", "");
    write_system_file("ONMOVE=1\n");
    file_option_store store(dir.path() + "/blocker/user", system_folder(), "app");
    EXPECT_FALSE(store.write("ONMOVE", "0"));
    EXPECT_EQ(store.read("ONMOVE"), wxString("1"));
}

TEST_F(option_store_test, NothingStoredWithoutFiles)
{
    file_option_store none;
    EXPECT_EQ(none.read("ONMOVE"), std::nullopt);
    EXPECT_FALSE(none.write("ONMOVE", "1"));
}

TEST_F(option_store_test, UserFileLivesInTheConfigurationFolderNamedAfterTheApplication)
{
    const std::string app = std::string(wxTheApp->GetAppName().utf8_str());
    struct folder_case
    {
        const char* rule;
        const char* xdg; // nullptr: unset
        std::string folder;
    };
    const folder_case cases[] = {
        {"XDG_CONFIG_HOME names the folder", "xdg/deeper", dir.path() + "/xdg/deeper"},
        {"without it, ~/.config", nullptr, dir.path() + "/.config"},
        {"a relative XDG_CONFIG_HOME is ignored", "relative", dir.path() + "/.config"},
    };
    for (const folder_case& c : cases) {
        SCOPED_TRACE(c.rule);
        if (c.xdg)
            setenv("XDG_CONFIG_HOME", (c.xdg[0] == 'x' ? dir.path() + "/" + c.xdg : std::string(c.xdg)).c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(c.folder);
        file_option_store store{wxString()};
        EXPECT_TRUE(fs::is_directory(c.folder)) << "the folder is created when missing";
        EXPECT_EQ(std::string(store.user_file().utf8_str()), c.folder + "/" + app + ".conf");
        ASSERT_TRUE(store.write("ONMOVE", "1"));
        EXPECT_TRUE(fs::is_regular_file(c.folder + "/" + app + ".conf"));
        EXPECT_EQ(std::string(file_option_store("named").user_file().utf8_str()), c.folder + "/named.conf");
    }
}
