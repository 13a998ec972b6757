#include "platform/core/interrupt_cleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int kSlots = 64;
constexpr std::size_t kPathBytes = 4096;

// A slot is free, being filled, holding a name, or taken by the handler.
enum : int { Free, Filling, Held, Removing };

struct Slot {
    std::atomic<int> state{Free};
    char path[kPathBytes];
};
Slot slots[kSlots];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots' states");

extern "C" void removeAndExit(int signal)
{
    for (Slot& s : slots) {
        int held = Held;
        if (s.state.compare_exchange_strong(held, Removing))
            ::unlink(s.path);
    }
    ::_exit(128 + signal);
}

} // namespace

void removeFilesOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = removeAndExit;
    sigemptyset(&action.sa_mask);
    // The other signal waits while the files are removed.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    for (int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

InterruptCleanupTicket::InterruptCleanupTicket(const std::string& path)
{
    if (path.empty() || path.size() >= kPathBytes)
        return;
    for (int i = 0; i < kSlots; ++i) {
        int free = Free;
        if (!slots[i].state.compare_exchange_strong(free, Filling))
            continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].state.store(Held);
        slot_ = i;
        return;
    }
}

InterruptCleanupTicket::InterruptCleanupTicket(InterruptCleanupTicket&& other) noexcept : slot_(other.slot_)
{
    other.slot_ = -1;
}

InterruptCleanupTicket& InterruptCleanupTicket::operator=(InterruptCleanupTicket&& other) noexcept
{
    if (this != &other) {
        release();
        slot_ = other.slot_;
        other.slot_ = -1;
    }
    return *this;
}

void InterruptCleanupTicket::release()
{
    if (slot_ < 0)
        return;
    // A handler that has taken the slot is removing the file and ending the program: the slot
    // stays its own.
    int held = Held;
    slots[slot_].state.compare_exchange_strong(held, Free);
    slot_ = -1;
}
