#include "file_bytes.h"

#include <wx/filename.h>

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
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
    ~file_descriptor() { close(); }
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;

    int get() const { return fd; }
    bool ok() const { return fd >= 0; }
    bool close()
    {
        if (fd < 0)
            return true;
        const bool closed = ::close(fd) == 0;
        fd = -1;
        return closed;
    }

private:
    int fd;
};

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

bool sync_folder(const std::string& folder)
{
    file_descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.ok())
        return false;
    // Some file systems cannot sync a folder; their renames are durable anyway.
    return ::fsync(dir.get()) == 0 || errno == EINVAL;
}

}

std::optional<std::string> read_file_bytes(const wxString& path)
{
    // Non-blocking, so that a pipe under that name cannot hang the reader.
    file_descriptor file(::open(native(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes;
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

bool replace_file_durably(const wxString& path, const std::string& bytes)
{
    // wxFileConfig::Flush deletes the old file before its rename and never
    // syncs; a temporary file renamed over the old one keeps one of the two.
    const std::string target = native(path);
    std::string temp = target + ".XXXXXX";
    file_descriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (!file.ok())
        return false;
    const bool written = write_all(file.get(), bytes) && ::fsync(file.get()) == 0;
    if (!file.close() || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    const wxString folder = wxFileName(path).GetPath();
    return sync_folder(native(folder.empty() ? wxString(".") : folder));
}
