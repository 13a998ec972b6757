#include "platform/core/replace_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/file_access.h"

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside `path`: ".NAME" + `suffix`.
std::string besideHidden(const std::string& path, const std::string& suffix)
{
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string::npos ? 0 : slash + 1) + "." + nameOf(path) + suffix;
}

// Six letters or digits that no other writer is likely to choose at the same moment.
std::string randomLetters()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator(std::random_device{}() ^
                                           static_cast<std::uint64_t>(::getpid()) << 32 ^
                                           static_cast<std::uint64_t>(
                                               std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string letters(6, ' ');
    for (char& c : letters)
        c = kLetters[generator() % (sizeof kLetters - 1)];
    return letters;
}

// Makes a new empty file of a name no other file has, ".NAME.XXXXXX" beside `path`, readable
// as the user's umask says; its name, or nothing with the reason in `error`.
std::optional<std::string> newTemporaryFile(const std::string& path, std::string& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = besideHidden(path, "." + randomLetters());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) {
            error = "cannot write in the folder " + folderOf(path) + ": " + systemErrorText(errno);
            return std::nullopt;
        }
    }
    error = "cannot make a temporary file in the folder " + folderOf(path);
    return std::nullopt;
}

// The file systems that keep no locks say so with one of these.
bool noLocksHere(int error) { return error == ENOLCK || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP; }

std::string thisProcess()
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return std::to_string(::getpid()) + " on " + host;
}

// The holder a lock file names ("4242 on node07"), or nothing.
std::string holderIn(int fd)
{
    char text[300] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r'))
        holder.pop_back();
    return holder;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

// ---- OutputLock

OutputLock::OutputLock(const std::string& target) : path_(besideHidden(target, ".lock"))
{
    // A writer that ends removes its lock file while it still holds the lock: one that opened
    // the file before it went holds a lock on a file no longer there, and opens it again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            error_ = "cannot write in the folder " + folderOf(target) + ": " + systemErrorText(errno);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            if (noLocksHere(why)) {
                ::close(fd);
                path_.clear();
                return;
            }
            // The holder writes its name just after it takes the lock: a writer refused in between
            // reads an empty file, and looks again for a moment before it gives the reason without it.
            std::string holder;
            for (int look = 0; why == EWOULDBLOCK && look < 100 && (holder = holderIn(fd)).empty(); ++look)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::close(fd);
            if (why == EWOULDBLOCK)
                error_ = target + " is being written by another process" +
                         (holder.empty() ? std::string() : " (" + holder + ")") +
                         "; try again when it has finished";
            else
                error_ = "cannot lock " + path_ + ": " + systemErrorText(why);
            return;
        }
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && ::stat(path_.c_str(), &named) == 0 && sameFile(opened, named)) {
            fd_ = fd;
            ticket_ = InterruptCleanupTicket(path_);
            const std::string holder = thisProcess() + "\n";
            if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, holder.data(), holder.size(), 0) < 0) {
                // The holder's name is a courtesy to the next writer; the lock holds without it.
            }
            return;
        }
        ::close(fd);
    }
    error_ = "cannot lock " + path_ + ": it keeps being replaced";
}

void OutputLock::release()
{
    if (fd_ < 0)
        return;
    ::unlink(path_.c_str());
    ticket_.release();
    ::close(fd_);
    fd_ = -1;
}

// ---- ReplacingFileWriter

ReplacingFileWriter::ReplacingFileWriter(std::string path, Existing existing)
    : path_(std::move(path)), existing_(existing), lock_(path_), error_(claim()), ticket_(temporary_),
      out_(temporary_)
{
}

std::string ReplacingFileWriter::claim()
{
    if (!lock_.held())
        return lock_.error();
    if (existing_ == Existing::Keep && somethingAt(path_))
        return path_ + " exists already";
    std::string error;
    if (auto temporary = newTemporaryFile(path_, error))
        temporary_ = std::move(*temporary);
    return error;
}

ReplacingFileWriter::~ReplacingFileWriter()
{
    if (!finished_)
        abandon();
}

void ReplacingFileWriter::abandon()
{
    if (finished_)
        return;
    finished_ = true;
    out_.close();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    ticket_.release();
    lock_.release();
}

bool ReplacingFileWriter::commit()
{
    if (finished_) {
        if (error_.empty())
            error_ = "the file " + path_ + " was already finished";
        return false;
    }
    if (!ok() || !out_.close()) {
        abandon();
        return false;
    }
    finished_ = true;
    int failed = 0;
    if (existing_ == Existing::Keep) {
        // Another program may have made the file meanwhile: it stays.
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
            failed = errno;
            if (failed == EINVAL || failed == ENOSYS)
                failed = ::rename(temporary_.c_str(), path_.c_str()) == 0 ? 0 : errno;
        }
    } else if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        failed = errno;
    }
    if (failed != 0) {
        error_ = failed == EEXIST ? path_ + " exists already" : "cannot replace " + path_ + ": " + systemErrorText(failed);
        ::unlink(temporary_.c_str());
    }
    ticket_.release();
    lock_.release();
    return failed == 0;
}

bool writeFileWhole(const std::string& path, const std::function<void(TextFileWriter&)>& write, std::string* error,
                    ReplacingFileWriter::Existing existing)
{
    ReplacingFileWriter file(path, existing);
    if (file.ok())
        write(file.out());
    const bool done = file.commit();
    if (!done && error)
        *error = file.error();
    return done;
}

bool writeBytesWhole(const std::string& path, std::string_view bytes, std::string* error)
{
    return writeFileWhole(path, [bytes](TextFileWriter& out) { out.bytes(bytes); }, error);
}

std::optional<std::string> unwritableFolderReason(const std::string& folder)
{
    std::string error;
    const std::string probe = (folder.empty() ? std::string(".") : folder) + "/probe";
    struct stat s {};
    if (::stat(folderOf(probe).c_str(), &s) != 0)
        return "the folder " + folderOf(probe) + " cannot be used: " + systemErrorText(errno);
    if (!S_ISDIR(s.st_mode))
        return folderOf(probe) + " is not a folder";
    const auto made = newTemporaryFile(probe, error);
    if (!made)
        return error;
    ::unlink(made->c_str());
    return std::nullopt;
}
