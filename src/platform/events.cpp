#include "platform/events.h"
#include <QCoreApplication>
#include <time.h>

namespace tk {

namespace {

// A plain object, not a function's static: DoEvents runs once per series term and tests the
// hook first.
std::function<void()> pumpHook;

// A coarse monotonic clock: a few nanoseconds per reading, resolution of a few
// milliseconds, which is all the throttle needs.
long long nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

long long lastPumpMs = -1000000;

std::function<void()> beforeEventsHook;

} // namespace

void setDoEventsHook(std::function<void()> h) { pumpHook = std::move(h); }

void setBeforeEvents(std::function<void()> draw) { beforeEventsHook = std::move(draw); }

void beforeEvents()
{
    if (beforeEventsHook)
        beforeEventsHook();
}

bool DoEvents()
{
    bool ran = false;
    if (pumpHook) {
        // A copy, so that the hook may replace or remove itself.
        auto h = pumpHook;
        h();
        ran = true;
    }
    const long long now = nowMs();
    if (now - lastPumpMs < kDoEventsIntervalMs)
        return ran;
    lastPumpMs = now;
    beforeEvents();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return true;
}

} // namespace tk
