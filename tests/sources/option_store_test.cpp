/*
 * Tests file_option_store against real folders in a temporary directory, a user folder and a
 * machine-wide folder each holding app.conf. The fixture opens a fresh store for each call, so a
 * read through a new store stands for the next run of the program. Tests check the value read
 * back, the exact bytes and permissions left on disk, the files left beside the option file, and
 * the lines reported on stderr. file_size_limit makes writes fail as on a full disk for its
 * lifetime, and without_permission_override scopes surround the steps whose folder or file
 * permissions must take effect.
 */
#include "file_option_store.h"

#include "StderrCapture.h"
#include "TempWorkDir.h"
#include "permission_override.h"
#include "test_sources.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class option_store_test : public TempWorkDirTest
{
protected:
    std::string user_folder() const { return dir.path() + "/user"; }
    std::string system_folder() const { return dir.path() + "/system"; }
    std::string user_file() const { return user_folder() + "/app.conf"; }
    std::string system_file() const { return system_folder() + "/app.conf"; }

    // Each call builds a new store, so whatever it reads comes from disk as it stands now and not
    // from an earlier store's memory.
    file_option_store open_store() const { return file_option_store(user_folder(), system_folder(), "app"); }

    void write_system_file(const std::string& bytes) const
    {
        // The machine-wide folder does not exist until a test needs it; tests that never call this
        // have no machine-wide file at all.
        fs::create_directories(system_folder());
        dir.WriteFile("system/app.conf", bytes);
    }

    // Files left beside the option file, such as temporaries of a write.
    std::vector<std::string> user_folder_files() const
    {
        // Only names are kept, so a test can compare against {"app.conf"} to prove no temporary
        // file was left behind.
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
        // The old limits are saved so the destructor can put them back; only the soft limit is
        // lowered, so the hard limit still allows raising it again.
        getrlimit(RLIMIT_FSIZE, &old_limit);
        // With SIGXFSZ ignored, a write past the limit fails with an error that the store can see,
        // instead of the signal ending the test process.
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old_limit;
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~file_size_limit()
    {
        // The limit is restored before the handler, so no write can exceed the tiny limit while
        // SIGXFSZ has its old handler again.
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
    // A lower-case key must find the value written under the upper-case one.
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
    // Each option is written by its own store, so every write must keep the keys that earlier
    // writes put in the file.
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
    // A key found in neither file gives nullopt and not an empty string.
    EXPECT_EQ(store.read("MISSING"), std::nullopt);
    EXPECT_EQ(file_content(system_file()), "ONMOVE=1\nOTHER=machine\n") << "writes go to the user's file only";
}

// Guards against a write that rewrites the whole file from what it could
// parse: the user's comments, other keys and groups were lost, and a value
// that did not survive that rewrite blocked every later write.
TEST_F(option_store_test, WriteChangesOnlyTheValuesLine)
{
    struct edit_case
    {
        const char* rule;
        std::string before; // empty: no file
        const char* value;
        std::string after;
    };
    // before is written only when it is not empty, so an empty before means no file. In "the key's
    // spelling and blanks stay", everything up to the '=' and the blanks after it is kept, and the
    // rest of the line, including the text that looks like a comment, is replaced by the new
    // value. In "a value that needs quotes", the value is written quoted, with its quotes and its
    // line break escaped by backslashes.
    const edit_case cases[] = {
        {"a file of the user's own", "# my own note\nONMOVE=0\nOTHER=keep me\n[group]\nX=1\n", "1",
         "# my own note\nONMOVE=1\nOTHER=keep me\n[group]\nX=1\n"},
        {"no file yet", "", "1", "ONMOVE=1\n"},
        {"absent: added at the end of the root group", "A=1\n[group]\nONMOVE=0\n", "1",
         "A=1\nONMOVE=1\n[group]\nONMOVE=0\n"},
        {"absent, last line without its end", "A=1", "0", "A=1\nONMOVE=0\n"},
        {"CR LF lines stay CR LF", "A=1\r\nB=2\r\n", "1", "A=1\r\nB=2\r\nONMOVE=1\r\n"},
        {"the key's spelling and blanks stay", "  onmove \t=  0  # not a comment\n", "1", "  onmove \t=  1\n"},
        {"of a key given twice, the line that is read", "ONMOVE=0\nA=1\nONMOVE=0\r\nB=2", "1",
         "ONMOVE=0\nA=1\nONMOVE=1\r\nB=2"},
        {"a quoted value", "ONMOVE=\"0\"\n", "1", "ONMOVE=1\n"},
        {"a commented line is not the key", "#ONMOVE=1\n", "0", "#ONMOVE=1\nONMOVE=0\n"},
        {"bytes that are no UTF-8", "x=\xC3\x5C\x78\xA9\n", "1", "x=\xC3\x5C\x78\xA9\nONMOVE=1\n"},
        {"a value that needs quotes", "ONMOVE=0\n", " a \"b\"\n", "ONMOVE=\" a \\\"b\\\"\\n\"\n"},
        {"a NUL and a line without '='", std::string("N\0L\nONMOVE=0\n", 13), "1",
         std::string("N\0L\nONMOVE=1\n", 13)},
        {"a BOM is no part of the first line, and stays", "\xEF\xBB\xBFONMOVE=0\n# c\n", "1",
         "\xEF\xBB\xBFONMOVE=1\n# c\n"},
        {"a BOM alone", "\xEF\xBB\xBF", "1", "\xEF\xBB\xBFONMOVE=1\n"},
        {"a BOM, the key absent", "\xEF\xBB\xBF" "A=1\r\n", "0", "\xEF\xBB\xBF" "A=1\r\nONMOVE=0\r\n"},
        {"after a header back to the root, the root's line that is read", "ONMOVE=0\n[g]\nONMOVE=0\n[]\nONMOVE=0\n",
         "1", "ONMOVE=0\n[g]\nONMOVE=0\n[]\nONMOVE=1\n"},
        {"absent: added before the first header, also when the root comes back", "A=1\n[g]\n[..]\nB=2\n", "1",
         "A=1\nONMOVE=1\n[g]\n[..]\nB=2\n"},
    };
    for (const edit_case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each case starts from an empty user folder so no file is left over from the case before
        // it.
        fs::remove_all(user_folder());
        fs::create_directories(user_folder());
        if (!c.before.empty())
            dir.WriteFile("user/app.conf", c.before);
        ASSERT_TRUE(open_store().write("ONMOVE", c.value));
        EXPECT_EQ(file_content(user_file()), c.after);
        // The read back must give exactly the value written, including one that had to be quoted
        // in the file.
        EXPECT_EQ(open_store().read("ONMOVE"), wxString(c.value));
    }
}

TEST_F(option_store_test, AnyOldContentTakesTheWriteAndKeepsItsBytes)
{
    // A fixed seed makes a failing file reproducible by its number in the trace.
    std::mt19937 random(20240612);
    for (int file = 0; file < 200; ++file) {
        SCOPED_TRACE(testing::Message() << "random file " << file);
        std::string old;
        // Sizes run from 0 to 399 bytes, so the empty file is among the cases.
        const size_t size = random() % 400;
        for (size_t i = 0; i < size; ++i)
            old.push_back(static_cast<char>(random() & 0xFF));
        fs::create_directories(user_folder());
        dir.WriteFile("user/app.conf", old);
        file_option_store store = open_store();
        ASSERT_TRUE(store.write("ONMOVE", "1"));
        EXPECT_EQ(store.read("ONMOVE"), wxString("1"));
        const std::string now = file_content(user_file());
        // One piece added, every old byte kept around it.
        ASSERT_GE(now.size(), old.size());
        // same_start is the length of the common prefix. For old "A=1" and now "A=1\nONMOVE=1\n"
        // it is 3, the tail is 0, and the check below compares two empty strings. The ASSERT_GE
        // above keeps mismatch from reading past the end of now.
        const size_t same_start = std::mismatch(old.begin(), old.end(), now.begin()).first - old.begin();
        const size_t tail = old.size() - same_start;
        EXPECT_EQ(now.substr(now.size() - tail), old.substr(same_start));
        ASSERT_TRUE(store.write("ONMOVE", "0"));
        EXPECT_EQ(store.read("ONMOVE"), wxString("0"));
        // Changing "1" to "0" replaces one byte with one byte, so an unchanged size shows that
        // only the value was rewritten.
        EXPECT_EQ(file_content(user_file()).size(), now.size()) << "the second write changes the one line";
    }
}

TEST_F(option_store_test, FileThatCouldNotBeReadIsNotWrittenLaterInTheRun)
{
    fs::create_directories(user_folder());
    dir.WriteFile("user/app.conf", "# mine\nONMOVE=1\n");
    write_system_file("ONMOVE=0\n");
    file_option_store store = open_store();
    StderrCapture err;
    // The user's file is made unreadable after the store is built and before the first read, so
    // the failure happens at that read.
    fs::permissions(user_file(), fs::perms::none);
    {
        without_permission_override as_a_user;
        EXPECT_EQ(store.read("ONMOVE"), wxString("0")) << "the machine-wide value stands in";
    }
    // Readable again: what the run showed did not come from it.
    fs::permissions(user_file(), fs::perms::owner_read | fs::perms::owner_write);
    // Although the file is readable again, the store refuses to write it during this run because
    // the earlier read failed.
    EXPECT_FALSE(store.write("ONMOVE", "1"));
    EXPECT_EQ(file_content(user_file()), "# mine\nONMOVE=1\n");
    EXPECT_EQ(err.Lines("cannot read the option file").size(), 1u);
    EXPECT_EQ(err.Lines("cannot write the option file").size(), 1u);
    // A fresh store, standing for the next run, reads the file and may write it again.
    EXPECT_TRUE(open_store().write("ONMOVE", "0")) << "the next run reads it and may write it";
}

// Guards against an answer that differs from what stands on disk.
TEST_F(option_store_test, AnswerSaysWhatStandsOnDisk)
{
    struct outcome_case
    {
        const char* rule;
        fs::perms folder; // the folder's permissions during the write
        bool full_disk;
        bool written; // the answer, and whether the new value stands
    };
    const outcome_case cases[] = {
        {"a folder that can be written", fs::perms::owner_all, false, true},
        {"a full disk", fs::perms::owner_all, true, false},
        {"a read-only folder", fs::perms::owner_read | fs::perms::owner_exec, false, false},
        {"a folder that cannot be synced after the rename", fs::perms::owner_write | fs::perms::owner_exec,
         false, true},
    };
    for (const outcome_case& c : cases) {
        SCOPED_TRACE(c.rule);
        fs::remove_all(user_folder());
        // Each case starts from a folder that holds ONMOVE=1 and can be written, so the value read
        // afterwards shows whether the write took effect.
        ASSERT_TRUE(open_store().write("ONMOVE", "1"));
        fs::permissions(user_folder(), c.folder);
        // The answer starts as the opposite of the expected one, so a write that never assigns it
        // fails the check.
        bool answer = !c.written;
        {
            without_permission_override as_a_user;
            std::optional<file_size_limit> full;
            if (c.full_disk)
                full.emplace();
            answer = open_store().write("ONMOVE", "0");
        }
        // Permissions are restored before checking, so the read and the folder listing work and
        // the next case's remove_all can empty the folder.
        fs::permissions(user_folder(), fs::perms::owner_all);
        EXPECT_EQ(answer, c.written);
        EXPECT_EQ(open_store().read("ONMOVE"), wxString(c.written ? "0" : "1"));
        EXPECT_EQ(user_folder_files(), std::vector<std::string>{"app.conf"}) << "no temporary file stays";
    }
}

// Guards against replacing a linked file (as dotfile managers make) with a
// regular one while the link's target keeps the old value.
TEST_F(option_store_test, WriteGoesThroughLinksToTheirTarget)
{
    struct link_case
    {
        const char* rule;
        // '@' at the start of a target stands for the temporary folder, turning it into an
        // absolute link.
        std::vector<std::pair<std::string, std::string>> links; // link, what it points to ('@': the temporary folder)
    };
    const link_case cases[] = {
        {"an absolute link", {{"user/app.conf", "@/dotfiles/app.conf"}}},
        {"a relative link", {{"user/app.conf", "../dotfiles/app.conf"}}},
        {"a link to a link", {{"user/app.conf", "app.link"}, {"user/app.link", "../dotfiles/app.conf"}}},
    };
    for (const link_case& c : cases) {
        SCOPED_TRACE(c.rule);
        fs::remove_all(user_folder());
        fs::remove_all(dir.path() + "/dotfiles");
        fs::create_directories(user_folder());
        fs::create_directories(dir.path() + "/dotfiles");
        dir.WriteFile("dotfiles/app.conf", "# mine\nONMOVE=0\n");
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to[0] == '@' ? dir.path() + to.substr(1) : to, dir.path() + "/" + link);
        ASSERT_TRUE(open_store().write("ONMOVE", "1"));
        // symlink_status is not needed here: is_symlink checks the entry itself, proving the write
        // went through the link rather than replacing it.
        EXPECT_TRUE(fs::is_symlink(user_file())) << "the link stays a link";
        EXPECT_EQ(file_content(dir.path() + "/dotfiles/app.conf"), "# mine\nONMOVE=1\n");
        EXPECT_EQ(open_store().read("ONMOVE"), wxString("1"));
    }
}

// Guards against a write that made the user's file 0644 (or 0600), and
// against refusing files that are the store's to write.
TEST_F(option_store_test, WritableFilesAreWrittenAndKeepTheirMode)
{
    struct mode_case
    {
        const char* rule;
        std::string before; // empty: nothing at the name
        fs::perms mode;     // of the file before
        const char* leftover_link; // a link left at the temporary name, to this file
        fs::perms after;    // of the file written
    };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const mode_case cases[] = {
        {"private", "ONMOVE=0\n", rw, nullptr, rw},
        {"shared with the group", "ONMOVE=0\n", rw | fs::perms::group_read | fs::perms::group_write, nullptr,
         rw | fs::perms::group_read | fs::perms::group_write},
        {"readable by all", "# c\n", rw | fs::perms::group_read | fs::perms::others_read, nullptr,
         rw | fs::perms::group_read | fs::perms::others_read},
        {"exactly at the size limit", "ONMOVE=0\n#", rw, nullptr, rw},
        {"nothing there yet: a private new file", "", rw, nullptr, rw},
        {"a link left at the temporary name is cleared, its target untouched", "ONMOVE=0\n", rw, "target",
         rw},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.rule);
        fs::remove_all(user_folder());
        fs::create_directories(user_folder());
        std::string before = c.before;
        // A trailing '#' marks a file padded with 'x' to exactly max_file_size bytes. For
        // "ONMOVE=0\n#", 10 bytes, max_file_size - 10 bytes of 'x' are added; changing 0 to 1
        // keeps the size, so the file stays at the limit.
        if (!before.empty() && before.back() == '#')
            before += std::string(file_option_store::max_file_size - before.size(), 'x');
        if (!before.empty()) {
            dir.WriteFile("user/app.conf", before);
            fs::permissions(user_file(), c.mode);
        }
        if (c.leftover_link) {
            dir.WriteFile("user/target", "keep me");
            // The leftover link at app.conf.tmp points to "target", which resolves inside the user
            // folder.
            fs::create_symlink(c.leftover_link, user_file() + ".tmp");
        }
        {
            without_permission_override as_a_user;
            ASSERT_TRUE(open_store().write("ONMOVE", "1"));
        }
        EXPECT_EQ(open_store().read("ONMOVE"), wxString("1"));
        EXPECT_EQ(fs::status(user_file()).permissions(), c.after);
        if (c.leftover_link) {
            EXPECT_EQ(file_content(user_folder() + "/target"), "keep me");
        }
        // symlink_status is used so that a link left at the temporary name still counts as
        // present, even when its target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(user_file() + ".tmp"))) << "no temporary file stays";
    }
}

// Guards against temporary files piling up beside the option file when the
// program is killed while it writes.
TEST_F(option_store_test, KilledWritesLeaveTheFileWholeAndOneTemporaryAtMost)
{
    const std::string before = "# note\nONMOVE=0\nOTHER=" + std::string(20000, 'x') + "\n";
    fs::create_directories(user_folder());
    dir.WriteFile("user/app.conf", before);
    std::string after_one = before;
    // Index 14 is the value's byte: "# note\n" takes 7 bytes and "ONMOVE=" 7 more.
    after_one[14] = '1';
    std::mt19937 random(7);
    for (int kill = 0; kill < 100; ++kill) {
        // The pipe tells the parent that the first write has returned, so each kill lands while
        // later writes are running, not before the store is open.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            file_option_store store = open_store();
            for (unsigned i = 0;; ++i) {
                // Writes alternate between "0" and "1" without end until the child is killed.
                store.write("ONMOVE", i % 2 ? "1" : "0");
                if (i == 0 && ::write(started[1], "!", 1) != 1)
                    _exit(1);
            }
        }
        ::close(started[1]);
        char byte;
        ASSERT_EQ(::read(started[0], &byte, 1), 1);
        ::close(started[0]);
        // A random moment inside the writes that follow.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(writer, SIGKILL);
        ASSERT_EQ(waitpid(writer, nullptr, 0), writer);

        const std::string now = file_content(user_file());
        // A kill at any moment must leave either the whole old file or the whole changed one,
        // never a mix or a truncation.
        ASSERT_TRUE(now == before || now == after_one) << "after kill " << kill;
        // At most app.conf and one temporary may exist, so leftovers from earlier kills must be
        // reused or removed rather than piling up.
        ASSERT_LE(user_folder_files().size(), 2u) << "after kill " << kill;
    }
    ASSERT_TRUE(open_store().write("ONMOVE", "1"));
    // The next complete write must remove any temporary left by the last kill.
    EXPECT_EQ(user_folder_files(), std::vector<std::string>{"app.conf"}) << "the next write takes the leftover over";
}

TEST_F(option_store_test, FolderThatCannotHoldTheFileAnswersFalse)
{
    // A read-only folder cannot stop root; a regular file in the folder's
    // place stops everyone.
    dir.WriteFile("blocker", "");
    write_system_file("ONMOVE=1\n");
    // The user folder lies under a regular file, so it can never be created, whoever runs the
    // test.
    file_option_store store(dir.path() + "/blocker/user", system_folder(), "app");
    EXPECT_FALSE(store.write("ONMOVE", "0"));
    // After the failed write the machine-wide value still answers.
    EXPECT_EQ(store.read("ONMOVE"), wxString("1"));
}

TEST_F(option_store_test, NothingStoredWithoutFiles)
{
    // A store built without folders has no file to read or write, so it finds nothing and refuses
    // every write.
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
        // An empty name makes the store use the application's own name, taken from wxTheApp.
        file_option_store store{wxString()};
        EXPECT_EQ(std::string(store.user_file().utf8_str()), c.folder + "/" + app + ".conf");
        EXPECT_EQ(store.read("ONMOVE"), std::nullopt);
        // Neither building the store nor reading through it may create the folder.
        EXPECT_FALSE(fs::exists(c.folder)) << "nothing is made before the first write";
        ASSERT_TRUE(store.write("ONMOVE", "1"));
        EXPECT_TRUE(fs::is_regular_file(c.folder + "/" + app + ".conf")) << "the write makes the folder";
        // A store given a name uses that name for the file, in the same folder.
        EXPECT_EQ(std::string(file_option_store("named").user_file().utf8_str()), c.folder + "/named.conf");
    }
}
