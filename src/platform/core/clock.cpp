#include "platform/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() const override
    {
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        const auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
        const double fraction = std::chrono::duration<double>(sinceSecond).count();
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    }
    std::string dateTimeText() const override
    {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        char buf[80];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        return buf;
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
