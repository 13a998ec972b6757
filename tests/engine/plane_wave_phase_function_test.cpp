// The phase function in a plane wave is normed over the whole sphere, whatever the range shown:
// over 20 .. 60 degrees it shows the values the run over 0 .. 180 degrees gives at those angles,
// for every method that forms one, for one drop and for three drops about its size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_drops.h"
#include "engine/beam_whole_sphere.h"
#include "engine/engine.h"

namespace beam_phase_function {
void expectSameAt(const engine::Curve& part, const engine::Curve& whole, double tolerance, const std::string& what);
RunRequest over(RunRequest r, double min, double max);
} // namespace beam_phase_function

namespace plane_wave_phase_function {

using namespace beam_drops;
using beam_phase_function::expectSameAt;
using beam_phase_function::over;
using engine::RunResult;

struct Case {
    const char* what;
    Method method;
    double radius;
};

const Case kMethods[] = {
    {"Mie", Method::Mie, 3},
    {"Debye's first rainbow", Method::Debye, 3},
    {"Young mod", Method::YoungMod, 20},
    {"Descartes", Method::Descartes, 20},
    {"Diffraction", Method::Diffraction, 20},
    {"Rayleigh", Method::Rayleigh, 0.02},
};

RunRequest planeWave(const Case& c, bool samples)
{
    RunRequest r = over(drop(c.method, Illumination::PlaneWave, Graph::PhaseFunction, c.radius), 0, 180);
    r.light.beam = {};
    if (c.method == Method::Descartes) {
        r.rays.orders.assign(51, 0);
        r.rays.orders[1] = r.rays.orders[2] = 1;
        r.rays.highestOrder = 2;
    }
    if (samples)
        r.distribution = {{{0.9 * c.radius, 0.5}, {c.radius, 1}, {1.1 * c.radius, 0.5}}, 2};
    return r;
}

TEST(PlaneWavePhaseFunction, APartOfTheRangeShowsTheWholeRangesValues)
{
    for (const Case& c : kMethods)
        for (const bool samples : {false, true}) {
            const std::string what = std::string(c.what) + (samples ? ", three drops" : "");
            const RunResult whole = engine::run(planeWave(c, samples));
            const RunResult part = engine::run(over(planeWave(c, samples), 20, 60));
            // The window offers a size distribution's phase function for the Mie series alone: by
            // another method it is refused in the window's words.
            if (samples && c.method != Method::Mie) {
                for (const RunResult* r : {&whole, &part}) {
                    EXPECT_EQ(r->outcome, engine::Outcome::Refused) << what;
                    EXPECT_EQ(r->reason, "This graph type is available only for Mie calculations") << what;
                }
                continue;
            }
            ASSERT_TRUE(whole.complete()) << what << ": " << whole.reason;
            ASSERT_TRUE(part.complete()) << what << ": " << part.reason;
            // The whole range's run forms its norm from its own points, in one pass.
            EXPECT_FALSE(engine::planeWaveNormApart(planeWave(c, samples), whole.angles)) << what;
            ASSERT_EQ(part.curves.size(), 3u) << what;
            EXPECT_EQ(part.curves[2].x.front(), 20) << what;
            EXPECT_EQ(part.curves[2].x.back(), 60) << what;
            // (A ray method's drops sum their whole grid in another order than over the range.)
            EXPECT_NEAR(part.angles.phaseFunctionNorm, whole.angles.phaseFunctionNorm,
                        1e-9 * whole.angles.phaseFunctionNorm) << what;
            expectSameAt(part.curves[2], whole.curves[2], samples ? 1e-9 : 0, what);
        }
}

} // namespace plane_wave_phase_function
