// A sphere in a medium under a Gaussian beam: a sphere of index m in a medium of index n, lit at
// vacuum wavelength L by a beam of half-width w0 centred at (x0, y0, z0), is physically the sphere
// of index m/n in vacuum lit at L/n by the same beam. The two runs need no other code to agree,
// by the Mie series and by the Debye series' ray orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/engine.h"
#include "largest_modulus.h"

namespace beam_medium {

engine::RunRequest beamRequest(kinds::Method method, double wavelength, double radius, engine::ComplexIndex index,
                               double medium, const engine::Light::Beam& beam)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = method;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {wavelength};
    r.light.beam = beam;
    r.sphere.radius = radius;
    r.sphere.index = {index};
    r.sphere.medium = {medium};
    r.angles = {0, 180, 0.5};
    r.debye.orders.assign(51, 0);
    r.debye.orders[0] = r.debye.orders[1] = r.debye.orders[2] = 1;  // reflection, transmission, the first rainbow
    r.debye.highestOrder = 2;
    return r;
}

TEST(BeamInAMedium, IsTheSphereOfTheRelativeIndexInVacuumAtTheMediumsWavelength)
{
    struct Case {
        double m, mIm, n, w0, x0, y0, z0;
    };
    const double wavelength = 0.55, radius = 1.0;
    for (const kinds::Method method : {kinds::Method::Mie, kinds::Method::Debye}) {
        for (const Case& c : {Case{1.5, 0, 1.33, 1.5, 0.4, -0.3, 0.5}, Case{1.33, 0.01, 1.2, 2.0, -0.8, 0.6, -1.0},
                              Case{2.0, 0.1, 1.6, 3.0, 1.2, 0, 0}, Case{1.1, 0, 1.5, 1.0, 0, 0.5, 2.0}}) {
            engine::Light::Beam b;
            b.x0 = c.x0;
            b.y0 = c.y0;
            b.z0 = c.z0;
            b.w0 = c.w0;
            b.tilt = 35;
            const engine::RunResult medium =
                engine::run(beamRequest(method, wavelength, radius, {c.m * c.n, c.mIm * c.n}, c.n, b));
            const engine::RunResult vacuum =
                engine::run(beamRequest(method, wavelength / c.n, radius, {c.m, c.mIm}, 1.0, b));
            ASSERT_TRUE(medium.complete()) << medium.reason;
            ASSERT_TRUE(vacuum.complete()) << vacuum.reason;
            ASSERT_NEAR(medium.series.sizeParameter, vacuum.series.sizeParameter, 1e-12 * vacuum.series.sizeParameter);
            ASSERT_EQ(medium.angles.s1.size(), vacuum.angles.s1.size());
            const double scale1 = largestModulus(vacuum.angles.s1), scale2 = largestModulus(vacuum.angles.s2);
            for (std::size_t j = 1; j <= 361; ++j) {
                EXPECT_LT(std::abs(medium.angles.s1[j] - vacuum.angles.s1[j]), 1e-9 * scale1)
                    << static_cast<int>(method) << " n " << c.n << " w0 " << c.w0 << " j " << j;
                EXPECT_LT(std::abs(medium.angles.s2[j] - vacuum.angles.s2[j]), 1e-9 * scale2)
                    << static_cast<int>(method) << " n " << c.n << " w0 " << c.w0 << " j " << j;
            }
            ASSERT_TRUE(medium.beam && vacuum.beam);
            EXPECT_NEAR(medium.beam->s, vacuum.beam->s, 1e-14 * vacuum.beam->s);
        }
    }
}

} // namespace beam_medium
