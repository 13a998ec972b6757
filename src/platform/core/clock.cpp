/*
 * Keeps one process-wide pointer to the clock in use, where null means the system clock. A
 * ScopedClock saves the pointer and writes it back when destroyed, so nested ones must end in
 * reverse order. The pointer neither owns its clock nor has a lock.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string textOf(const std::tm& t)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() const override
    {
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        // The fraction comes from the same reading as the whole seconds, so the two agree across a
        // second boundary: 12:00:01.25 gives 43201.25.
        const auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
        const double fraction = std::chrono::duration<double>(sinceSecond).count();
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    }
    std::string dateTimeText() const override
    {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return textOf(local);
    }
};

const Clock* installed = nullptr;

}  // namespace

const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

const Clock& currentClock() { return installed ? *installed : systemClock(); }

ScopedClock::ScopedClock(const Clock& clock) : previous_(installed) { installed = &clock; }

ScopedClock::~ScopedClock() { installed = previous_; }

std::string utcDateTimeText(std::int64_t epochSeconds)
{
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return textOf(utc);
}

// Asks systemClock(), not currentClock(): with this object installed, the latter would call back
// here without end.
double FixedDateClock::secondsSinceMidnight() const { return systemClock().secondsSinceMidnight(); }
