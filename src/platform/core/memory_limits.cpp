#include "platform/core/memory_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/numbers.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace memory_limits {

namespace {

std::optional<double> fixedRoom;

#if defined(__linux__)
// A value of /proc/meminfo or /proc/self/status in bytes (their lines read "Key:   123 kB").
std::optional<double> procKilobytes(const char* file, const std::string& key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) != 0)
            continue;
        std::istringstream rest(line.substr(key.size() + 1));
        double kb = 0;
        if (rest >> kb)
            return kb * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

// The one number a cgroup file holds; nothing for "max" or a figure near 2^63 (no limit), or a
// file not there.
std::optional<double> groupNumber(const std::string& file)
{
    std::ifstream in(file);
    std::string word;
    if (!(in >> word) || word == "max")
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || !std::isfinite(v) || v < 0 || v >= 0x1p60)
        return std::nullopt;
    return v;
}

// The process's group in a hierarchy of /proc/self/cgroup: the "0::/path" line of cgroup v2, or
// the line of the memory controller of cgroup v1 ("4:memory:/path").
std::optional<std::string> groupPath(bool v2)
{
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    while (std::getline(in, line)) {
        if (v2 && line.rfind("0::", 0) == 0)
            return line.substr(3);
        const auto first = line.find(':');
        if (!v2 && first != std::string::npos && line.compare(first + 1, 7, "memory:") == 0)
            return line.substr(first + 8);
    }
    return std::nullopt;
}

// The lowest limit from the process's group up to the root of the hierarchy as this process sees
// it (a container sees its own group as the root), with the use of the group that sets it.
void readGroup(Readings& r, bool v2)
{
    const std::optional<std::string> group = groupPath(v2);
    if (!group)
        return;
    const std::string root = v2 ? "/sys/fs/cgroup" : "/sys/fs/cgroup/memory";
    const char* limitFile = v2 ? "/memory.max" : "/memory.limit_in_bytes";
    const char* usedFile = v2 ? "/memory.current" : "/memory.usage_in_bytes";
    std::string path = *group;
    while (true) {
        const std::string dir = root + (path == "/" ? std::string() : path);
        if (const auto limit = groupNumber(dir + limitFile); limit && (!r.groupLimit || *limit < *r.groupLimit)) {
            r.groupLimit = limit;
            r.groupUsed = groupNumber(dir + usedFile);
        }
        if (path.empty() || path == "/")
            break;
        const auto slash = path.find_last_of('/');
        path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    }
}

std::optional<double> resourceLimit(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<double>(limit.rlim_cur);
}
#endif

} // namespace

Readings readHere()
{
    Readings r;
#if defined(__linux__)
    r.physical = procKilobytes("/proc/meminfo", "MemTotal");
    r.resident = procKilobytes("/proc/self/status", "VmRSS");
    readGroup(r, true);
    readGroup(r, false);
    r.addressLimit = resourceLimit(RLIMIT_AS);
    r.addressUsed = procKilobytes("/proc/self/status", "VmSize");
    r.dataLimit = resourceLimit(RLIMIT_DATA);
    r.dataUsed = procKilobytes("/proc/self/status", "VmData");
#endif
    return r;
}

std::optional<double> roomLeft(const Readings& r, double givenBack)
{
    std::optional<double> room;
    const auto limit = [&](const std::optional<double>& total, const std::optional<double>& used) {
        if (!total)
            return;
        const double left = std::max(*total - used.value_or(0) + givenBack, 0.0);
        room = room ? std::min(*room, left) : left;
    };
    limit(r.physical, r.resident);
    limit(r.groupLimit, r.groupUsed);
    limit(r.addressLimit, r.addressUsed);
    limit(r.dataLimit, r.dataUsed);
    return room;
}

std::optional<double> roomLeftHere(double givenBack)
{
    if (fixedRoom)
        return fixedRoom;
    return roomLeft(readHere(), givenBack);
}

void fixRoomLeft(std::optional<double> bytes) { fixedRoom = bytes; }

std::string bytesText(double bytes)
{
    if (bytes >= 1e12)
        return formatNumber(bytes / 1e12, "#,##0.0") + " TB";
    if (bytes >= 1e9)
        return formatNumber(bytes / 1e9, "#,##0.0") + " GB";
    return formatNumber(std::ceil(bytes / 1e6), "#,##0") + " MB";
}

} // namespace memory_limits
