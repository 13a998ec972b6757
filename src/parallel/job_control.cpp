#include "parallel/job_control.h"

#include <cstdlib>
#include <thread>

namespace parallel {

int threadCountFrom(const char* text, unsigned cores)
{
    const int all = cores == 0 ? 1 : (cores > static_cast<unsigned>(kMaxThreads) ? kMaxThreads : static_cast<int>(cores));
    if (text == nullptr)
        return all;
    // Digits alone, no sign, blanks or trailing text: anything else means every core.
    long value = 0;
    const char* c = text;
    for (; *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + (*c - '0');
        if (value > kMaxThreads)
            value = kMaxThreads + 1;
    }
    if (c == text || *c != '\0' || value < 1)
        return all;
    return value > kMaxThreads ? kMaxThreads : static_cast<int>(value);
}

int threadCount()
{
    return threadCountFrom(std::getenv("ARCOLUX_THREADS"), std::thread::hardware_concurrency());
}

} // namespace parallel
