// The option file when it, or what stands beside it, is not what a writer
// expects: the file is never damaged, a write never blocks, and a refusal
// says why on stderr.

#include "file_option_store.h"

#include "StderrCapture.h"
#include "TempWorkDir.h"
#include "permission_override.h"
#include "test_sources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char user_content[] = "# mine\nONMOVE=1\n[group]\nX=1\n";

// What stands at a path, without opening anything but regular files.
struct entry_state
{
    mode_t mode = 0; // type and permissions
    dev_t device = 0;
    std::string content; // a regular file's bytes, a link's target
    bool operator==(const entry_state& other) const
    {
        return mode == other.mode && device == other.device && content == other.content;
    }
};

std::map<std::string, entry_state> snapshot(const std::string& root)
{
    std::map<std::string, entry_state> states;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        entry_state state;
        state.mode = info.st_mode;
        state.device = S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? info.st_rdev : 0;
        if (S_ISREG(info.st_mode))
            state.content = file_content(path);
        else if (S_ISLNK(info.st_mode))
            state.content = fs::read_symlink(path).string();
        states[path.substr(root.size())] = state;
    }
    return states;
}

std::string describe(const std::map<std::string, entry_state>& states)
{
    std::string text;
    for (const auto& [path, state] : states)
        text += path + " mode " + std::to_string(state.mode) + " size " + std::to_string(state.content.size()) + "\n";
    return text;
}

struct hostile_case
{
    const char* name;
    // Changes the folders: the user's file user/app.conf holds ONMOVE=1 and
    // the machine-wide one ONMOVE=0. Called with the temporary folder.
    std::function<void(const std::string& dir)> arrange;
    const char* reason; // what the one report line says after the file's name
    const char* read;   // what the run reads: the user's "1", or "0" when it cannot read the user's file
    bool as_user = false;
    bool full_disk = false;
    bool makes_device = false;
};

// A failing row is named, not dumped byte by byte.
void PrintTo(const hostile_case& c, std::ostream* out)
{
    *out << c.name;
}

void make_fifo(const std::string& path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// A character device with the null device's numbers, in the test's own folder.
void make_null_device(const std::string& path)
{
    ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << path;
}

void make_link(const std::string& path, const std::string& to)
{
    fs::create_symlink(to, path);
}

void replace_with_link(const std::string& path, const std::string& to)
{
    fs::remove(path);
    make_link(path, to);
}

const hostile_case hostile_cases[] = {
    {"UnreadableFile", [](const std::string& d) { fs::permissions(d + "/user/app.conf", fs::perms::none); },
     "Permission denied", "0", true},
    {"LinkToAPipe",
     [](const std::string& d) {
         make_fifo(d + "/elsewhere/pipe");
         replace_with_link(d + "/user/app.conf", "../elsewhere/pipe");
     },
     "not a regular file", "0"},
    {"ChainOfLinksToAPipe",
     [](const std::string& d) {
         make_fifo(d + "/elsewhere/pipe");
         make_link(d + "/user/app.link", d + "/elsewhere/pipe");
         replace_with_link(d + "/user/app.conf", "app.link");
     },
     "not a regular file", "0"},
    {"PipeInPlaceOfTheFile",
     [](const std::string& d) {
         fs::remove(d + "/user/app.conf");
         make_fifo(d + "/user/app.conf");
     },
     "not a regular file", "0"},
    {"LinkToADevice",
     [](const std::string& d) {
         make_null_device(d + "/elsewhere/null");
         replace_with_link(d + "/user/app.conf", d + "/elsewhere/null");
     },
     "not a regular file", "0", false, false, true},
    {"LinkLoop", [](const std::string& d) { replace_with_link(d + "/user/app.conf", "app.conf"); },
     "Too many levels of symbolic links", "0"},
    {"PipeAtTheTemporaryName", [](const std::string& d) { make_fifo(d + "/user/app.conf.tmp"); },
     "app.conf.tmp: not a regular file", "1"},
    {"DeviceAtTheTemporaryName", [](const std::string& d) { make_null_device(d + "/user/app.conf.tmp"); },
     "app.conf.tmp: not a regular file", "1", false, false, true},
    {"FolderAtTheTemporaryName", [](const std::string& d) { fs::create_directory(d + "/user/app.conf.tmp"); },
     "app.conf.tmp: not a regular file", "1"},
    {"ReadOnlyFolder",
     [](const std::string& d) {
         fs::permissions(d + "/user", fs::perms::owner_read | fs::perms::owner_exec);
     },
     "app.conf.tmp: Permission denied", "1", true},
    {"FolderCannotExist",
     [](const std::string& d) {
         fs::remove_all(d + "/user");
         std::ofstream(d + "/user") << "a file where the folder should be\n";
     },
     "Not a directory", "0"},
    {"FullDisk", [](const std::string&) {}, "File too large", "1", false, true},
    {"ReadOnlyFile",
     [](const std::string& d) {
         fs::permissions(d + "/user/app.conf",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "Permission denied", "1"},
    {"ReadOnlyFileAsAUser",
     [](const std::string& d) {
         fs::permissions(d + "/user/app.conf",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "Permission denied", "1", true},
    {"FileBeyondTheSizeLimit",
     [](const std::string& d) {
         std::ofstream(d + "/user/app.conf", std::ios::app)
             << "# " << std::string(file_option_store::max_file_size, 'x') << "\n";
     },
     "larger than 1048576 bytes", "0"},
};

class option_file_hostile_test : public TempWorkDirTest, public testing::WithParamInterface<hostile_case>
{
protected:
    std::string user_file() const { return dir.path() + "/user/app.conf"; }

    // One run of the program: the setting is read, as at start-up, then the
    // user's toggle to "0" is stored. It runs in a child process that must
    // end within seconds: a write that blocks fails the test, not hangs it.
    struct run
    {
        bool ended = false;
        std::string read; // "none" when nothing was found
        bool written = false;
    };

    run run_program() const
    {
        const hostile_case& c = GetParam();
        const pid_t child = fork();
        if (child == 0) {
            std::optional<without_permission_override> as_a_user;
            if (c.as_user)
                as_a_user.emplace();
            if (c.full_disk) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit tiny{1, 1};
                setrlimit(RLIMIT_FSIZE, &tiny);
            }
            file_option_store store(dir.path() + "/user", dir.path() + "/system", "app");
            const auto read = store.read("ONMOVE");
            const int read_code = !read ? 0 : *read == "0" ? 1 : *read == "1" ? 2 : 3;
            const bool written = store.write("ONMOVE", "0");
            std::fflush(stderr);
            _exit(read_code * 2 + (written ? 1 : 0));
        }
        run result;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (std::chrono::steady_clock::now() < give_up) {
            if (waitpid(child, &status, WNOHANG) == child) {
                result.ended = WIFEXITED(status);
                const int code = WEXITSTATUS(status);
                const char* const reads[] = {"none", "0", "1", "other"};
                result.read = reads[(code / 2) & 3];
                result.written = code % 2 != 0;
                return result;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return result;
    }
};

}

// Guards against a write that replaced what it could not read (the user's
// comments, keys and groups lost), replaced a pipe or device (as root the
// system's null device itself), blocked on a pipe for ever, made a
// read-only file writable, or failed without a word.
TEST_P(option_file_hostile_test, FileStaysAsItIsAndTheRefusalSaysWhy)
{
    const hostile_case& c = GetParam();
    if (c.makes_device && geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    fs::create_directories(dir.path() + "/user");
    fs::create_directories(dir.path() + "/system");
    fs::create_directories(dir.path() + "/elsewhere");
    dir.WriteFile("user/app.conf", user_content);
    fs::permissions(user_file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    dir.WriteFile("system/app.conf", "ONMOVE=0\n");
    c.arrange(dir.path());
    const auto before = snapshot(dir.path());

    StderrCapture err;
    const run result = run_program();
    const auto after = snapshot(dir.path());
    fs::permissions(dir.path() + "/user", fs::perms::owner_all, fs::perm_options::add);

    ASSERT_TRUE(result.ended) << "the run did not end: a read or write blocked";
    EXPECT_EQ(result.read, c.read);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(before == after) << "before:\n" << describe(before) << "after:\n" << describe(after);
    const auto reports = err.Lines("cannot write the option file '" + user_file() + "'");
    ASSERT_EQ(reports.size(), 1u) << "one line for the refused write";
    EXPECT_NE(reports[0].find(c.reason), std::string::npos) << reports[0];
}

INSTANTIATE_TEST_SUITE_P(rows, option_file_hostile_test, testing::ValuesIn(hostile_cases),
                         [](const testing::TestParamInfo<hostile_case>& info) { return info.param.name; });
