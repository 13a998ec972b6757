#pragma once
// The memory this process may still take, from the limits the system sets it: the computer's
// physical memory, the limit of its control group (cgroup v2 "memory.max" or v1
// "memory.limit_in_bytes", the lowest along the group's path), the limits of its address space and data segment (RLIMIT_AS, RLIMIT_DATA).
// Each limit is measured against what it counts of the process now (resident memory, the group's
// use, the address space, the data segment); the lowest room left is what a run may take. The
// arithmetic is a pure function of the readings; reading them is Linux's /proc and /sys.

#include <optional>
#include <string>

namespace memory_limits {

// What the system says, in bytes; nothing where it does not say (no such limit, or not Linux).
struct Readings {
    std::optional<double> physical;       // MemTotal of /proc/meminfo
    std::optional<double> resident;       // VmRSS of /proc/self/status
    std::optional<double> groupLimit;     // the lowest group limit from the process's group up
    std::optional<double> groupUsed;      // the use of the group that sets that limit
    std::optional<double> addressLimit;   // RLIMIT_AS
    std::optional<double> addressUsed;    // VmSize
    std::optional<double> dataLimit;      // RLIMIT_DATA
    std::optional<double> dataUsed;       // VmData
};

Readings readHere();

// The bytes a run may take: for each limit known, the limit less what it counts now plus
// `givenBack` (the memory the run frees before it takes its own: the arrays of the last result);
// the lowest of them, never below 0. Nothing when no limit is known.
std::optional<double> roomLeft(const Readings& r, double givenBack);

// roomLeft of this process now. Tests fix the figure (nothing: this process's own again).
std::optional<double> roomLeftHere(double givenBack);
void fixRoomLeft(std::optional<double> bytes);

// A figure of memory as a message gives it, in decimal units: "512 MB" (rounded up), "1.5 GB",
// "8.6 TB".
std::string bytesText(double bytes);

} // namespace memory_limits
