// The power sums of the Watts/sq. m. graph under a shaped beam, whose grid begins at the least
// angle shown: a Gaussian beam 10^5 wavelengths wide over 20 .. 60 degrees gives the plane wave's
// irradiance summed over the rings of those angles (each point's ring about its own angle, the
// first point counting nothing), the plane wave's curve read from its run over 0 .. 180 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "beam_drops.h"
#include "engine/engine.h"

namespace beam_power_sums {

using namespace beam_drops;
using engine::RunResult;

TEST(BeamPowerSums, AVeryWideBeamGivesThePlaneWavesSumsOverTheRangeShown)
{
    for (const double from : {20.0, 80.0}) {
        RunRequest r = drop(Method::Mie, Illumination::Gaussian, Graph::WattsAngle, 3);
        r.angles = {from, from + 40, 0.5};
        auto [wide, plane] = wideAndPlane(r, 65000);
        plane.angles = {0, 180, 0.5};
        const RunResult w = engine::run(wide), p = engine::run(plane);
        ASSERT_TRUE(w.complete()) << w.reason;
        ASSERT_TRUE(p.complete()) << p.reason;
        const engine::Curve& curve = p.curves.at(2);
        const double step = 0.5 * std::numbers::pi / 180, d2 = r.incident.distance * r.incident.distance;
        double scattered = 0, backscattered = 0;
        for (std::size_t k = 0; k < curve.x.size(); ++k) {
            if (curve.x[k] <= from || curve.x[k] > from + 40)
                continue;
            const double t = curve.x[k] * std::numbers::pi / 180;
            const double ring = 2 * std::numbers::pi * (std::cos(t - step / 2) - std::cos(t + step / 2));
            scattered += ring * curve.y[k] * d2;
            if (curve.x[k] >= 90)
                backscattered += ring * curve.y[k] * d2;
        }
        EXPECT_NEAR(w.angles.scatteredPower, scattered, 1e-6 * scattered) << from;
        EXPECT_NEAR(w.angles.backscatteredPower, backscattered, 1e-6 * scattered) << from;
        EXPECT_GT(from < 90 && from + 40 > 90 ? backscattered : 1.0, 0) << from;
    }
}

} // namespace beam_power_sums
