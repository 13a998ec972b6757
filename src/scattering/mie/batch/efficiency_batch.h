#pragma once
// The efficiencies of many homogeneous spheres at once, over the workers (parallel::runJobs, no Qt)
// and in the lanes of the vector units (mie::sphereEfficienciesOfMany): arrays of x and m in, the
// five efficiencies out. Each sphere's values are those of mie::sphereEfficiencies, bit for bit
// whatever the thread count. For the scripts' module, the engine and the program's scans; not
// from inside a job of another run.

#include <complex>
#include <cstddef>
#include <functional>
#include <span>

namespace mie {

// Where the efficiencies go: one element a sphere, each span as long as the batch.
struct EfficiencyColumns {
    std::span<double> qext, qsca, qabs, qback, g;
};

struct BatchOptions {
    // Workers: 0 takes the program's count (parallel::threadCount: ARCOLUX_THREADS or every core
    // the process may use); 1 computes on the calling thread.
    int threads = 0;
    // Asked on the calling thread while the workers compute (with one thread, between the
    // spheres); true stops the batch: no further sphere is begun.
    std::function<bool()> stopRequested;
    // Spheres done so far, on the calling thread.
    std::function<void(std::size_t done, std::size_t count)> progress;
};

struct BatchOutcome {
    // Spheres refused (beyond the series' limit, or no sphere: x < 0 or not finite, m not
    // finite, Im m < 0): their five values are NaN.
    std::size_t refused = 0;
    // Stopped before the end: the spheres not computed are NaN too.
    bool stopped = false;
};

// x and m each hold one value a sphere, or a single value for every sphere; the batch is as long
// as the longer (and as the columns). Throws std::invalid_argument when the lengths disagree.
// m is relative to the medium, Im m > 0 absorbing; x = 2 pi r n_medium / lambda.
BatchOutcome sphereEfficienciesBatch(std::span<const double> x, std::span<const std::complex<double>> m,
                                     const EfficiencyColumns& out, const BatchOptions& options = {});

} // namespace mie
