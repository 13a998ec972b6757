#pragma once
// A stop at a fixed point of a run on the workers, however loaded the machine is. The workers
// hold every job from a given index on before it begins, until the run has seen Stop: the jobs
// before that index are all that can finish, so the test presses Stop once it has seen them
// done, and the held jobs then end at their first term.
//
//     HeldJobs held(20);   // jobs 20, 21, ... wait for the stop
//     tk::setDoEventsHook([&] { if (!pressed && doneSoFar() >= 20) { pressed = true; ...Stop...; } });
//
// On one thread the jobs run on the window thread itself and nothing is held.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "parallel/ui/run_jobs.h"

class HeldJobs {
public:
    explicit HeldJobs(std::int32_t from)
    {
        parallel::setWorkerJobHook([this, from](std::int32_t index, parallel::JobControl& control) {
            ++begun_;
            if (index < from)
                return;
            // Only a test that never presses Stop waits this long: it fails instead of hanging.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
            while (!control.stopRequested()) {
                if (std::chrono::steady_clock::now() > giveUp) {
                    heldTooLong_ = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~HeldJobs()
    {
        parallel::setWorkerJobHook({});
        EXPECT_FALSE(heldTooLong_) << "Stop never came while jobs were held";
    }
    // Jobs begun on the workers so far, held ones among them: once it is above 0 the run has
    // formed every job's inputs and gone over to its jobs.
    int begun() const { return begun_.load(); }

    HeldJobs(const HeldJobs&) = delete;
    HeldJobs& operator=(const HeldJobs&) = delete;

private:
    std::atomic<int> begun_{0};
    std::atomic<bool> heldTooLong_{false};
};
