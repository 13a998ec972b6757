// beam_map_bench [THREADS [REPEAT]]
// An angle map against radius in a Gaussian beam off the drops' axis, by the Mie series and by the
// Debye series' orders 1 and 2, the engine's run of it with each column's beam-shape coefficients
// (and the Debye series' functions) kept from its checks for its sums, beside the same run forming
// them twice (the bound on what is kept set to 0), in one program: the best of REPEAT runs of each,
// taken in turn, and whether the two maps hold the same bits.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/beam_parts.h"
#include "engine/engine.h"

namespace {

engine::RunRequest beamMap(int threads, kinds::Method method)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::MapAngleRadius;
    r.method = method;
    if (method == kinds::Method::Debye) {
        r.debye.orders.assign(51, 0);
        r.debye.orders[1] = r.debye.orders[2] = 1;
        r.debye.highestOrder = 2;
    }
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {0.65};
    // Off the axis the coefficients run over every azimuthal order, as a large drop's do.
    r.light.beam.x0 = 4;
    r.light.beam.y0 = -6;
    r.light.beam.w0 = 10;
    r.light.beam.tilt = 90;
    r.sphere.radius = 10;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1};
    r.angles = {130, 150, 0.5};
    r.map = {10, 60, 20, 0};
    r.threads = threads;
    return r;
}

struct Timed {
    double seconds = 1e300;
    engine::RunResult result;
};

void timeOnce(const engine::RunRequest& r, std::size_t bound, Timed& t)
{
    engine::setKeptBeamShapeBytes(bound);
    const auto start = std::chrono::steady_clock::now();
    engine::RunResult result = engine::run(r);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.complete())
        std::printf("  the run did not complete: %s\n", result.reason.c_str());
    t.seconds = std::min(t.seconds, s);
    t.result = std::move(result);
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace

int main(int argc, char** argv)
{
    const int threads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int repeat = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bool allSame = true;
    for (const kinds::Method method : {kinds::Method::Mie, kinds::Method::Debye}) {
        const engine::RunRequest r = beamMap(threads, method);
        Timed kept, twice;
        for (int i = 0; i < repeat; ++i) {
            timeOnce(r, engine::kDefaultKeptBeamShapeBytes, kept);
            timeOnce(r, 0, twice);
        }
        engine::setKeptBeamShapeBytes(engine::kDefaultKeptBeamShapeBytes);
        const bool same = sameBits(kept.result.map.perp, twice.result.map.perp) &&
                          sameBits(kept.result.map.para, twice.result.map.para);
        allSame = allSame && same;
        std::printf("beam map by %s, radius 10-60 um in 20 steps, 130-150 at 0.5, %d thread(s), best of %d\n",
                    method == kinds::Method::Mie ? "the Mie series" : "the Debye series' orders 1 and 2", threads,
                    repeat);
        std::printf("  coefficients kept from the checks: %.3f s\n", kept.seconds);
        std::printf("  coefficients formed twice:         %.3f s\n", twice.seconds);
        std::printf("  kept / twice: %.2f; the same bits: %s\n", kept.seconds / twice.seconds, same ? "yes" : "NO");
    }
    return allSame ? 0 : 1;
}
