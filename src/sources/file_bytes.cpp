#include "file_bytes.h"

#include <wx/filename.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string native(const wxString& path)
{
    return std::string(path.fn_str());
}

// Closes the descriptor when it goes out of scope.
class file_descriptor
{
public:
    explicit file_descriptor(int fd) : fd(fd) {}
    ~file_descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;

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

std::optional<std::string> read_bytes(const std::string& path)
{
    // Non-blocking, so that a pipe under that name cannot hang the reader.
    file_descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

bool write_all(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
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

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The temporary file under its fixed name, emptied and locked for this
// writer alone; the lock goes with the descriptor, also when the process is
// killed. A writer that waited may find the file it locked renamed into
// place by the one before: it then starts again with a new one.
int open_locked_temporary(const std::string& temp)
{
    using namespace std::chrono;
    const auto give_up = steady_clock::now() + seconds(2);
    bool cleared = false;
    while (steady_clock::now() < give_up) {
        file_descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.ok()) {
            // Something else left under our name (a link, a file we may not
            // write): the folder is ours to clear once.
            if ((errno == ELOOP || errno == EACCES) && !cleared && ::unlink(temp.c_str()) == 0) {
                cleared = true;
                continue;
            }
            return -1;
        }
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return -1;
            std::this_thread::sleep_for(milliseconds(5));
            continue;
        }
        struct stat held, named;
        if (::fstat(file.get(), &held) == 0 && ::lstat(temp.c_str(), &named) == 0 && same_file(held, named))
            return ::ftruncate(file.get(), 0) == 0 ? file.release() : -1;
    }
    return -1;
}

void sync_folder(const std::string& folder)
{
    file_descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok())
        ::fsync(dir.get());
}

}

std::optional<std::string> read_file_bytes(const wxString& path)
{
    return read_bytes(native(path));
}

bool edit_file_durably(const wxString& path, const file_edit& edit)
{
    const auto target = link_target(native(path));
    if (!target)
        return false;
    // wxFileConfig::Flush deletes the old file before its rename and never
    // syncs; a temporary file renamed over the old one keeps one of the two.
    const std::string temp = *target + ".tmp";
    file_descriptor file(open_locked_temporary(temp));
    if (!file.ok())
        return false;
    const auto content = edit(read_bytes(*target));
    struct stat old;
    if (content && ::stat(target->c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file.get(), (old.st_mode & 07777) | S_IRUSR | S_IWUSR); // the user's, and ours to read it back
    // The lock is held until the rename is done: a writer that takes the
    // temporary file over must not empty it before that.
    if (!content || !write_all(file.get(), *content) || ::fsync(file.get()) != 0
        || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is in place from here on, whether or not the folder
    // can be synced; some file systems cannot, and keep renames anyway.
    sync_folder(folder_of(*target));
    return true;
}
