// Cost of the event pump in a tight loop: ten million calls, as a series that pumps once per
// term would make. Prints the total time and the time per call.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include "platform/events.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr long kCalls = 10'000'000;
    tk::DoEvents();
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < kCalls; ++i)
        tk::DoEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld DoEvents calls: %.3f s (%.1f ns per call)\n", kCalls, seconds, seconds / kCalls * 1e9);
    return 0;
}
