#include "platform/events.h"
#include <QCoreApplication>
#include <time.h>

namespace tk {

namespace {

std::function<void()>& hook()
{
    static std::function<void()> h;
    return h;
}

// A coarse monotonic clock: a few nanoseconds per reading, resolution of a few
// milliseconds, which is all the throttle needs.
long long nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

long long lastPumpMs = -1000000;

} // namespace

void setDoEventsHook(std::function<void()> h) { hook() = std::move(h); }

void DoEvents()
{
    if (hook()) {
        // A copy, so that the hook may replace or remove itself.
        auto h = hook();
        h();
    }
    const long long now = nowMs();
    if (now - lastPumpMs < kDoEventsIntervalMs)
        return;
    lastPumpMs = now;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace tk
