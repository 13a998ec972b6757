#include "platform/core/file_access.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string systemErrorText(int error) { return std::strerror(error); }

namespace {

// What a file of this kind is, when it is no regular file.
std::optional<std::string> kindReason(const struct stat& s)
{
    if (S_ISDIR(s.st_mode))
        return "it is a folder, not a file";
    if (!S_ISREG(s.st_mode))
        return "it is a device, a pipe or a socket, not a file";
    return std::nullopt;
}

} // namespace

std::optional<std::string> unreadableFileReason(const std::string& path)
{
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0)
        return systemErrorText(errno);
    if (auto kind = kindReason(s))
        return kind;
    if (::access(path.c_str(), R_OK) != 0)
        return systemErrorText(errno);
    return std::nullopt;
}

bool somethingAt(const std::string& path)
{
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0;
}

FileBytes readFileBytes(const std::string& path)
{
    // The kind is checked before the file is opened (opening a pipe waits for a writer, opening
    // a device may act on it), and again on what was opened.
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0)
        return {{}, systemErrorText(errno)};
    if (auto kind = kindReason(s))
        return {{}, *kind};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {{}, systemErrorText(errno)};
    FileBytes r;
    if (::fstat(fd, &s) != 0) {
        r.error = systemErrorText(errno);
    } else if (auto kind = kindReason(s)) {
        r.error = *kind;
    } else {
        r.bytes.reserve(static_cast<std::size_t>(s.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                r.error = systemErrorText(errno);
                r.bytes.clear();
                break;
            }
            r.bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return r;
}
