// stop_bench [REPEAT] [CASE]
// How long the engine takes to return after Stop on the heaviest roads of large drops: the run
// starts on its own thread, Stop is asked once it has run a while (a third of its columns or
// points, read from its progress), and the time from the request to the engine's return is
// measured, on one thread and on every core (the goal: well within a second). The cases:
//   1. "Map: angle v. radius", 100 to 500 um in 400 steps, 0.65 um, 0 to 180 degrees at 0.01;
//   2. the same at 0.001 degree (180,001 angles a column);
//   3. the same in 4 steps at 0.0001 degree (1,800,001 angles a column);
//   4. "Intensity v. radius" (an x scan), 100 to 500 um at 0.05 um, 0.65 um, 138 degrees;
//   5. a coated sphere's "Map: angle v. radius" (a core of half the particle's radius, of 1.5 in a
//      coating of 1.333), 20 to 100 um in 40 steps, 0.65 um, 0 to 180 degrees at 0.01;
//   6. an inhomogeneous sphere's (16 layers from 1.6 at the centre to 1.45 outside), the same.
// Each figure is the longest of REPEAT stops (default 3): the wait a user may meet.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/engine.h"
#include "engine/progress.h"
#include "parallel/job_control.h"

namespace {

using Clock = std::chrono::steady_clock;

// A large water drop in red light by the Mie series, on the given graph.
engine::RunRequest largeDrop(kinds::Graph graph)
{
    engine::RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {0.65};
    r.sphere = {.radius = 100, .index = {{1.333, 0}}, .medium = {1}};
    return r;
}

engine::RunRequest largeDropMap(double step, std::int32_t steps = 400)
{
    engine::RunRequest r = largeDrop(kinds::Graph::MapAngleRadius);
    r.angles = {0, 180, step};
    r.map = {100, 500, steps, 0};
    return r;
}

// A map against radius of a sphere of layers: each column's particle from 20 to 100 um.
engine::RunRequest layeredMap(kinds::Method method)
{
    engine::RunRequest r = largeDrop(kinds::Graph::MapAngleRadius);
    r.method = method;
    r.angles = {0, 180, 0.01};
    r.map = {20, 100, 40, 0};
    r.sphere.radius = 0;
    if (method == kinds::Method::CoatedSphere) {
        r.layers.radii = {50, 100};
        r.layers.index = {{{1.5, 0}}, {{1.333, 0}}};
    } else {
        for (int j = 1; j <= 16; ++j) {
            r.layers.radii.push_back(0);
            r.layers.index.push_back({{1.6 - 0.01 * (j - 1), 0}});
        }
    }
    r.sphere.index = r.layers.index.back();
    return r;
}

engine::RunRequest largeDropScan()
{
    engine::RunRequest r = largeDrop(kinds::Graph::IntensityRadius);
    r.scan = {100, 500, 0.05};
    r.scan.angle = 138;
    return r;
}

// Seconds from Stop to the engine's return, Stop asked once the run reports `at` done.
double stopWait(engine::RunRequest request, int threads, double at)
{
    request.threads = threads;
    engine::PolledProgress progress;
    Clock::time_point asked{}, returned{};
    std::thread run([&] {
        const engine::RunResult r = engine::run(request, progress);
        returned = Clock::now();
        if (r.outcome != engine::Outcome::Stopped)
            std::printf("  not stopped: %s\n", r.reason.c_str());
    });
    while (progress.done() < at)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    asked = Clock::now();
    progress.requestStop();
    run.join();
    return std::chrono::duration<double>(returned - asked).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int repeat = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    const int cores = parallel::threadCount();
    struct Case {
        const char* what;
        engine::RunRequest request;
        double at;
    };
    const Case cases[] = {
        {"angle map, 100-500 um, 0-180 at 0.01", largeDropMap(0.01), 0.3},
        {"angle map, 100-500 um, 0-180 at 0.001", largeDropMap(0.001), 0.05},
        {"angle map, 100-500 um, 5 columns at 0.0001", largeDropMap(0.0001, 4), 0.05},
        {"x scan, 100-500 um at 0.05 um, 138 deg", largeDropScan(), 0.3},
        {"coated sphere's map, 20-100 um, 0-180 at 0.01", layeredMap(kinds::Method::CoatedSphere), 0.3},
        {"inhomogeneous sphere's map, 20-100 um", layeredMap(kinds::Method::Inhomogeneous), 0.3},
    };
    int k = 0;
    for (const Case& c : cases) {
        if (++k != only && only != 0)
            continue;
        for (int threads : {1, cores}) {
            double worst = 0;
            for (int i = 0; i < repeat; ++i)
                worst = std::max(worst, stopWait(c.request, threads, c.at));
            std::printf("%-42s %2d threads: Stop to return %.3f s\n", c.what, threads, worst);
            std::fflush(stdout);
        }
    }
    return 0;
}
