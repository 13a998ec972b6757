#pragma once
// The engine: every calculation the program makes, as a function from a run request to a run
// result. It links no Qt and reads nothing but the request; the window, the command line's batch
// and the Python module are its front ends.

#include "engine/progress.h"
#include "engine/request.h"
#include "engine/result.h"

namespace engine {

// Runs the request. A request the engine cannot compute comes back refused with the reason; Stop
// (progress.stopRequested()) ends the run at its next term with what was complete.
RunResult run(const RunRequest& request, Progress& progress);
RunResult run(const RunRequest& request);

// Whether the engine computes this request's graph with its method, light and sizes (the roads it
// has). A front end hands the engine what it covers; the rest is refused by run().
bool covers(const RunRequest& request);

// The reason run() gives a request it does not cover (the title "Option not available", the
// setting "method"): the window computes those on its own roads, which a front end without a
// window can say in its own words.
inline constexpr const char* kNotCoveredReason = "This graph is not computed by this calculation method here";

} // namespace engine
