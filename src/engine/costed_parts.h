#pragma once
// The part of a run of parts of unequal cost that is done, by cost rather than by count: what a
// progress bar shows and a time-left estimate reads. A map's columns cost as their series' terms,
// which grow with the sphere's size: along a range of radii the last columns take several times
// as long as the first, and a count of the columns done would promise the end far too soon.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class CostedParts {
public:
    // Each part's cost, at least 1 (a part costs something however small).
    explicit CostedParts(std::vector<std::int64_t> costs) : costs_(std::move(costs))
    {
        for (std::int64_t& c : costs_) {
            c = c < 1 ? 1 : c;
            total_ += c;
        }
    }

    // Part i is done (from any thread, once each).
    void done(std::size_t i) { done_.fetch_add(costs_[i], std::memory_order_relaxed); }

    // The cost of the parts done over the cost of them all, 0 .. 1.
    double fraction() const
    {
        return total_ > 0 ? static_cast<double>(done_.load(std::memory_order_relaxed)) / static_cast<double>(total_)
                          : 1.0;
    }

private:
    std::vector<std::int64_t> costs_;
    std::int64_t total_ = 0;
    std::atomic<std::int64_t> done_{0};
};

} // namespace engine
