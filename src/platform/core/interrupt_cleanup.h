#pragma once
// Files that must not outlive an interrupted program: the temporary files of the writers under
// way (replace_file.h) and their locks. A program ended by SIGTERM (a scheduler's time limit,
// kill) or SIGINT (Ctrl+C) removes them and exits with status 128 + the signal's number, as a
// shell reports a program the signal ended.
//
// The handler does only what a signal handler may (unlink, _exit): the names are kept in a
// fixed table, claimed and released with atomic operations, never with a lock or an allocation.

#include <string>

// Sets the handler of SIGTERM and SIGINT. main() calls it once, before any file is written.
void removeFilesOnInterrupt();

// Enters `path` into the table of files to remove; the ticket takes it out again. A name the
// table has no room for (more than 64 at once) or that is too long is simply not entered.
class InterruptCleanupTicket {
public:
    InterruptCleanupTicket() = default;
    explicit InterruptCleanupTicket(const std::string& path);
    InterruptCleanupTicket(InterruptCleanupTicket&& other) noexcept;
    InterruptCleanupTicket& operator=(InterruptCleanupTicket&& other) noexcept;
    InterruptCleanupTicket(const InterruptCleanupTicket&) = delete;
    InterruptCleanupTicket& operator=(const InterruptCleanupTicket&) = delete;
    ~InterruptCleanupTicket() { release(); }

    // The file is no longer removed at a signal (it was renamed into place, or removed).
    void release();

private:
    int slot_ = -1;
};
