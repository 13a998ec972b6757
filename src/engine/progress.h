#pragma once
// How a run reports progress and learns of Stop. The front end owns it: the window shows the
// fraction and answers Stop from its button; the batch prints a line; a script may give none.
// The run calls it from the thread it runs on (never from a worker), except stopRequested, which
// the workers read at their term hooks: it must be cheap and thread-safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace engine {

struct MapColumns;

class Progress {
public:
    virtual ~Progress() = default;
    // What the run is doing ("Mie series"), when it begins a stage.
    virtual void stage(const std::string& /*what*/) {}
    // The part of the run done, 0 .. 1 (often: at every term).
    virtual void fraction(double /*done*/) {}
    // True once the run is to stop: it ends at its next term and returns what was complete.
    virtual bool stopRequested() const { return false; }

    // An angle map's columns 0 .. complete - 1 are whole: the run writes none of their cells again.
    // A front end may copy them while the run makes the others; `map` holds only during the call.
    virtual void mapColumnsWhole(const MapColumns& /*map*/, std::int32_t /*complete*/) {}
};

// A progress that keeps the last fraction and takes Stop from another thread: what a front end
// that polls (the window's event loop, a script's thread) hands the run. While the front end asks
// whether to stop (parallel::holdWorkers), the run holds at its next Stop test, as the workers do.
class PolledProgress : public Progress {
public:
    void stage(const std::string& what) override;
    void fraction(double done) override { fraction_.store(done, std::memory_order_relaxed); }
    bool stopRequested() const override;
    void requestStop() { stop_.store(true); }
    double done() const { return fraction_.load(std::memory_order_relaxed); }
    std::string currentStage() const;

    // Called on the run's thread as an angle map's columns become whole (see Progress).
    std::function<void(const MapColumns&, std::int32_t complete)> onMapColumnsWhole;
    void mapColumnsWhole(const MapColumns& map, std::int32_t complete) override
    {
        if (onMapColumnsWhole)
            onMapColumnsWhole(map, complete);
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<double> fraction_{0};
    mutable std::mutex stageMutex_;
    std::string stage_;
};

} // namespace engine
