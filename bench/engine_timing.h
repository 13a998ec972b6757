// The engine's run of the request the window hands it at New plot, timed beside New plot itself:
// shared by the benchmarks that hold New plot to the engine's run (engine_roads_bench, map_bench).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench_timing.h"
#include "control/engine_front.h"
#include "engine/engine.h"

namespace bench {

// The engine's run of `request` on `threads` threads: the request's count, and the program's
// (ARCOLUX_THREADS) for any step of a road that takes the program's count, as New plot's run does.
inline double timedEngine(engine::RunRequest request, int threads)
{
    request.threads = threads;
    setenv("ARCOLUX_THREADS", std::to_string(threads).c_str(), 1);
    const double t = seconds([&] {
        const engine::RunResult r = engine::run(request);
        if (!r.complete())
            std::printf("  the engine did not complete: %s\n", r.reason.c_str());
    });
    unsetenv("ARCOLUX_THREADS");
    return t;
}

// The request the window hands the engine at a New plot on `threads` threads (none: the
// environment's count); none where it handed nothing.
inline std::optional<engine::RunRequest> handedBy(Form1& f, const char* threads = nullptr)
{
    std::optional<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed = r; });
    if (threads)
        timedNewPlot(f, threads);
    else
        timedNewPlot(f);
    control::setEngineRequestHook({});
    return handed;
}

} // namespace bench
