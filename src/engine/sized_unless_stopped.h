#pragma once
// Large result tables sized a block at a time, with Stop answered between the blocks: the cells of
// a large map (hundreds of megabytes, set to zero page by page) take seconds to size on a busy
// machine, and the user who stops the run must not wait for them.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/progress.h"
#include "engine/result.h"

namespace engine {

// `v` sized to `n` elements, each value-initialised, as assign(n, {}) would; false (and `v` left
// shorter) when a stop was asked first.
template <class T>
bool sizedUnlessStopped(std::vector<T>& v, std::size_t n, const Progress& progress)
{
    constexpr std::size_t kBlockBytes = std::size_t{32} << 20;
    const std::size_t block = std::max<std::size_t>(kBlockBytes / sizeof(T), 1);
    v.clear();
    v.reserve(n);
    while (v.size() < n) {
        if (progress.stopRequested())
            return false;
        v.resize(std::min(n, v.size() + block));
    }
    return true;
}

// Every table of the list sized to `n`; false when a stop was asked before they all were.
template <class... T>
bool allSizedUnlessStopped(std::size_t n, const Progress& progress, std::vector<T>&... tables)
{
    return (sizedUnlessStopped(tables, n, progress) && ...);
}

// A run stopped before any of its columns began: nothing of it is complete.
inline RunResult stoppedBeforeItsColumns(RunResult out)
{
    out.outcome = Outcome::Stopped;
    out.reason = "The calculation was stopped";
    return out;
}

} // namespace engine
