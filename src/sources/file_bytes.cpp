#include "file_bytes.h"

#include <wx/app.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor when it goes out of scope.
class file_descriptor
{
public:
    explicit file_descriptor(int fd = -1) : fd(fd) {}
    ~file_descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    file_descriptor(file_descriptor&& other) noexcept : fd(other.release()) {}
    file_descriptor& operator=(file_descriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd >= 0)
                ::close(fd);
            fd = other.release();
        }
        return *this;
    }

    int get() const { return fd; }
    bool ok() const { return fd >= 0; }
    int release()
    {
        const int released = fd;
        fd = -1;
        return released;
    }

private:
    int fd;
};

// O_NONBLOCK: a pipe that slipped in between the check and the open
// answers at once instead of waiting for a writer or reader.
const int open_flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::string error_text(int error)
{
    return std::strerror(error);
}

const char not_regular[] = "not a regular file";

std::string too_large(size_t limit)
{
    return "larger than " + std::to_string(limit) + " bytes";
}

file_read failed(std::string problem, bool missing = false)
{
    file_read result;
    result.missing = missing;
    result.problem = std::move(problem);
    return result;
}

file_read failed_with(int error)
{
    return failed(error_text(error), error == ENOENT);
}

// The rest of an open regular file; more than limit bytes are not taken.
file_read read_open(int fd, const struct stat& info, size_t limit)
{
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return failed(too_large(limit));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed_with(errno);
        if (n == 0)
            break;
        // A file that grows while it is read, or says size 0 and is not.
        if (bytes.size() + static_cast<size_t>(n) > limit)
            return failed(too_large(limit));
        bytes.append(buffer.data(), static_cast<size_t>(n));
    }
    file_read result;
    result.bytes = std::move(bytes);
    return result;
}

bool write_all(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_name(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a chain of symbolic links ends in, existing or not; none
// for a loop.
std::optional<std::string> link_target(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof target)
            return std::nullopt;
        const std::string next(target, static_cast<size_t>(n));
        path = next[0] == '/' || path.find('/') == std::string::npos ? next : folder_of(path) + "/" + next;
    }
    return std::nullopt;
}

bool is_folder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool in_group(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<size_t>(i)] == group)
            return true;
    return false;
}

// The file's mode grants us writing, and the system agrees. Root, too,
// leaves a file alone whose mode says no: the mode is the user's choice.
bool may_write(const std::string& path, const struct stat& info)
{
    const mode_t bit = info.st_uid == ::geteuid() ? S_IWUSR : in_group(info.st_gid) ? S_IWGRP : S_IWOTH;
    return (info.st_mode & bit) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The temporary file under its fixed name, emptied and locked for this
// writer alone; the lock goes with the descriptor, also when the process is
// killed. A writer that waited may find the file it locked renamed into
// place by the one before: it then starts again with a new one. Anything
// but a regular file under that name is refused and never opened.
int open_locked_temporary(const std::string& temp, std::string& problem)
{
    using namespace std::chrono;
    const auto give_up = steady_clock::now() + seconds(2);
    const std::string name = base_name(temp);
    bool cleared = false;
    while (steady_clock::now() < give_up) {
        file_descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | open_flags, 0600));
        if (!file.ok() && errno == EEXIST) {
            struct stat found;
            if (::lstat(temp.c_str(), &found) != 0) {
                if (errno == ENOENT)
                    continue; // renamed away meanwhile
                problem = name + ": " + error_text(errno);
                return -1;
            }
            // A link, or a file we may not write, left under our name: the
            // folder is ours to clear once.
            const bool stale = S_ISLNK(found.st_mode) || (S_ISREG(found.st_mode) && !may_write(temp, found));
            if (stale && !cleared && ::unlink(temp.c_str()) == 0) {
                cleared = true;
                continue;
            }
            if (!S_ISREG(found.st_mode)) {
                problem = name + ": " + (S_ISLNK(found.st_mode) ? error_text(ELOOP) : not_regular);
                return -1;
            }
            file = file_descriptor(::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | open_flags));
            if (!file.ok() && errno == ENOENT)
                continue;
        }
        struct stat held;
        if (!file.ok() || ::fstat(file.get(), &held) != 0) {
            problem = name + ": " + error_text(errno);
            return -1;
        }
        if (!S_ISREG(held.st_mode)) {
            problem = name + ": " + not_regular;
            return -1;
        }
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                problem = name + ": " + error_text(errno);
                return -1;
            }
            std::this_thread::sleep_for(milliseconds(5));
            continue;
        }
        struct stat named;
        if (::lstat(temp.c_str(), &named) == 0 && same_file(held, named)) {
            if (::ftruncate(file.get(), 0) != 0) {
                problem = name + ": " + error_text(errno);
                return -1;
            }
            return file.release();
        }
    }
    problem = name + ": " + error_text(EWOULDBLOCK);
    return -1;
}

void sync_folder(const std::string& folder)
{
    file_descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok())
        ::fsync(dir.get());
}

// The target as it stands: open for reading and checked, or missing.
struct target_file
{
    file_descriptor file;
    struct stat info{};
    bool missing = false;
    std::string problem;
};

void open_target(const std::string& target, size_t limit, target_file& found)
{
    if (::lstat(target.c_str(), &found.info) != 0) {
        found.missing = errno == ENOENT;
        found.problem = error_text(errno);
        return;
    }
    if (!S_ISREG(found.info.st_mode)) {
        found.problem = not_regular;
        return;
    }
    file_descriptor opened(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | open_flags));
    struct stat held;
    if (!opened.ok() || ::fstat(opened.get(), &held) != 0) {
        found.problem = error_text(errno);
        return;
    }
    if (!S_ISREG(held.st_mode) || !same_file(held, found.info)) {
        found.problem = not_regular;
        return;
    }
    if (static_cast<unsigned long long>(held.st_size) > limit) {
        found.problem = too_large(limit);
        return;
    }
    if (!may_write(target, held)) {
        found.problem = error_text(EACCES);
        return;
    }
    found.info = held;
    found.file = std::move(opened);
}

// Whether the name still holds what was read, or still nothing.
bool unchanged(const std::string& target, const target_file& found)
{
    struct stat now;
    if (::lstat(target.c_str(), &now) != 0)
        return found.missing && errno == ENOENT;
    return !found.missing && same_file(now, found.info);
}

}

file_read read_file_bytes(const std::string& name, size_t limit)
{
    // Checked before opening: opening a device may already do something.
    struct stat info;
    if (::stat(name.c_str(), &info) != 0)
        return failed_with(errno);
    if (!S_ISREG(info.st_mode))
        return failed(not_regular);
    file_descriptor file(::open(name.c_str(), O_RDONLY | open_flags));
    if (!file.ok() || ::fstat(file.get(), &info) != 0)
        return failed_with(errno);
    if (!S_ISREG(info.st_mode))
        return failed(not_regular);
    return read_open(file.get(), info, limit);
}

file_written edit_file_durably(const std::string& path, size_t limit, const file_edit& edit)
{
    file_written result;
    const auto target = link_target(path);
    if (!target) {
        result.problem = error_text(ELOOP);
        return result;
    }
    // wxFileConfig::Flush deletes the old file before its rename and never
    // syncs; a temporary file renamed over the old one keeps one of the two.
    const std::string temp = *target + ".tmp";
    file_descriptor file(open_locked_temporary(temp, result.problem));
    if (!file.ok())
        return result;

    // Read under the lock, so that each writer starts from the one before.
    target_file found;
    open_target(*target, limit, found);
    std::optional<std::string> old;
    if (found.file.ok()) {
        file_read read = read_open(found.file.get(), found.info, limit);
        if (!read.bytes)
            found.problem = read.problem;
        old = std::move(read.bytes);
    }
    const bool usable = old || found.missing;
    const auto content = usable ? edit(old) : std::nullopt;
    if (usable)
        result.problem.clear();
    else
        result.problem = found.problem;

    // The mode stays the user's; a new file keeps the temporary's 0600.
    const bool keep_mode = !found.missing;
    // The lock is held until the rename is done: a writer that takes the
    // temporary file over must not empty it before that.
    bool done = content.has_value();
    if (done && ((keep_mode && ::fchmod(file.get(), found.info.st_mode & 07777) != 0)
                 || !write_all(file.get(), *content) || ::fsync(file.get()) != 0)) {
        result.problem = error_text(errno);
        done = false;
    }
    if (done && !unchanged(*target, found)) {
        result.problem = "replaced while it was written";
        done = false;
    }
    if (done && ::rename(temp.c_str(), target->c_str()) != 0) {
        result.problem = error_text(errno);
        done = false;
    }
    if (!done) {
        ::unlink(temp.c_str());
        return result;
    }
    // The new content is in place from here on, whether or not the folder
    // can be synced; some file systems cannot, and keep renames anyway.
    sync_folder(folder_of(*target));
    result.done = true;
    return result;
}

std::string make_folders(const std::string& folder)
{
    // Each folder from the top down, so that the report names the first
    // one that stands in the way.
    for (size_t end = folder.find_first_not_of('/'); end != std::string::npos;) {
        end = folder.find('/', end);
        const std::string part = folder.substr(0, end);
        if (!is_folder(part) && ::mkdir(part.c_str(), 0777) != 0) {
            const int error = errno;
            // Made meanwhile by another writer: it stands all the same.
            if (!(error == EEXIST && is_folder(part)))
                return "cannot make the folder '" + part + "': " + error_text(error);
        }
        end = folder.find_first_not_of('/', end);
    }
    return std::string();
}

void report_file_problem(const char* what, const std::string& path, const std::string& problem)
{
    const wxString program = wxTheApp ? wxTheApp->GetAppName() : wxString("vyxhelp");
    const std::string where = path.empty() ? std::string() : " '" + path + "'";
    std::fprintf(stderr, "%s: %s%s: %s\n", static_cast<const char*>(program.utf8_str()), what, where.c_str(),
                 problem.c_str());
}
