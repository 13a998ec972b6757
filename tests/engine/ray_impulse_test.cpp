// The impulse response by the ray and approximation methods against values reached another way:
// Rayleigh's response from the dipole's amplitude written here (no kernel of the program) and a
// direct DFT of the pulse, taken back to time by a direct DFT; every method's response from the
// angle road's amplitudes at each frequency sample's wavelength alone; the same bits on any
// thread count; Stop.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "direct_transform.h"
#include "engine/engine.h"
#include "engine/impulse.h"
#include "engine/request_of.h"
#include "settings/kinds_rows.h"

namespace ray_impulse {

using engine::RunRequest;
using engine::RunResult;
using Complex = std::complex<double>;
using direct_transform::kTwoPi;

// A ray or approximation method's impulse response as a settings value holds it: a drop of typed
// index 1.33 in a medium of 1.2 (fixed: the same at every sample), the pulse of direct_transform
// (Gaussian, 10 fs about 0.6 um, N = 256, -30 dB), the angles 130 to 150 degrees.
settings::Settings raySettings(const std::string& method, const std::string& radius, const std::string& rays = "2")
{
    settings::Settings s;
    settings::WindowValues& w = s.window;
    w.graph = "Impulse response";
    w.method = method;
    w.rays = rays;
    w.radius = radius;
    w.xmin = "130";
    w.xmax = "150";
    w.step = "1";
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.refractReal = "1.33";
    w.refractImag = "0";
    w.mediumIndex = settings::MediumIndex::Fixed;
    w.refractMedium = "1.2";
    direct_transform::putPulse(s);
    return s;
}

RunRequest rayRequest(const settings::Settings& s)
{
    engine::IndexData typed;
    typed.sphereTyped = typed.mediumTyped = true;
    typed.previousMedium = 1.2;
    const engine::RequestOf made = engine::requestOf(s, typed);
    EXPECT_TRUE(made.request) << made.reason;
    return made.request.value_or(RunRequest{});
}

// Rayleigh's response for the short pulse from the dipole alone: at each sample k of the band the
// wavelength lambda(k) = ((N/4)/k)/s lambda0, the medium's wave number K = 2 pi n / lambda, the size
// parameter x = K a, and S1 = -i x^3 (m^2 - 1)/(m^2 + 2) at every angle (a dipole scatters the
// perpendicular polarisation alike at every angle; the sign is this program's), so the scattered
// spectrum P(k) K S1 grows as K^4 under the pulse's band. S2 = S1 cos(theta): each parallel time
// sample is the perpendicular one times cos^2(theta).
TEST(RayImpulse, RayleighIsTheDirectTransformOfTheDipolesSpectrum)
{
    const RunRequest r = rayRequest(raySettings("Rayleigh", "0.03"));
    ASSERT_TRUE(engine::covers(r));
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::ImpulseMap& map = result.impulse;
    ASSERT_EQ(map.n, 256);
    ASSERT_EQ(map.rows(), 21);
    ASSERT_GT(map.bandLast - map.bandFirst, 10);

    const double n = 1.2, m = 1.33 / 1.2, a = 0.03;
    const double polarisability = (m * m - 1) / (m * m + 2);
    const std::vector<Complex> p = direct_transform::directPulseSpectrum(direct_transform::pulse(256));
    std::vector<Complex> spectrum;
    for (std::int32_t k = map.bandFirst; k <= map.bandLast; ++k) {
        const double lambda = 256.0 / 4 / k / 1 * 0.6;  // um
        const double waveNumber = kTwoPi * n / lambda;   // per um
        const double x = waveNumber * a;
        spectrum.push_back(p[static_cast<std::size_t>(k)] * (waveNumber * 1e6) * Complex(0, -x * x * x * polarisability));
    }
    // The same spectrum at every angle.
    direct_transform::expectDirectTransform(std::vector<std::vector<Complex>>(21, spectrum), map);

    const auto width = static_cast<std::size_t>(map.n) + 1;
    for (std::int32_t row = 0; row < map.rows(); ++row) {
        const double theta = (130.0 + row) * kTwoPi / 360;
        const double c2 = std::cos(theta) * std::cos(theta);
        for (std::size_t t = 0; t < width; t += 7) {
            const std::size_t i = static_cast<std::size_t>(row) * width + t;
            EXPECT_NEAR(map.para[i], map.perp[i] * c2, 1e-5 * map.perp[i] + 1e-30) << row << " " << t;
        }
    }
}

// Each method's response is the direct transform of the spectra built from the angle road's run of
// each sample's wavelength alone (its own request: the method, its orders, that wavelength's
// indices), S1 at every angle of the map.
struct MethodCase {
    const char* method;
    const char* radius;
    const char* rays;
};

class RayImpulseMethods : public ::testing::TestWithParam<MethodCase> {};

TEST_P(RayImpulseMethods, ResponseIsTheDirectTransformOfTheAngleRoadsAmplitudes)
{
    const MethodCase& c = GetParam();
    const RunRequest r = rayRequest(raySettings(c.method, c.radius, c.rays));
    ASSERT_TRUE(engine::covers(r)) << c.method;
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::ImpulseMap& map = result.impulse;
    ASSERT_EQ(static_cast<std::size_t>(map.bandLast - map.bandFirst + 1), r.light.wavelengths.size());

    direct_transform::expectDirectTransform(direct_transform::spectraOfEachSampleAlone(r, map), map);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, RayImpulseMethods,
    ::testing::Values(MethodCase{"Rayleigh", "0.05", "2"}, MethodCase{"Diffraction", "3", "2"},
                      MethodCase{"Diffraction new", "3", "2"}, MethodCase{"Airy", "5", "2"},
                      MethodCase{"Descartes", "5", "2"}, MethodCase{"Young", "5", "2"},
                      MethodCase{"Young mod", "5", "2"}, MethodCase{"Young + Airy", "5", "2"},
                      MethodCase{"Surface wave", "5", "2"}),
    [](const ::testing::TestParamInfo<MethodCase>& i) {
        std::string name;
        for (const char ch : std::string(i.param.method))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

// (The run ends in the method's columns, its first stage named by the method.)
TEST(RayImpulse, TheSameBitsOnAnyThreadCountAndStopLeavesNoResponse)
{
    direct_transform::expectAlikeOnThreadsAndNothingStopped(rayRequest(raySettings("Young mod", "5")), 5, "Young mod");
}

// The methods without a column of an angle map have no routine for the impulse response either:
// the engine answers with the window's refusal, before any sample is summed.
TEST(RayImpulse, MethodsWithoutAMapsColumnAreRefused)
{
    for (const char* method : {"Huygens", "van de Hulst"}) {
        RunRequest r = rayRequest(raySettings("Descartes", "5"));
        r.method = kinds::methodOfName(method)->method;
        const RunResult refused = engine::run(r);
        EXPECT_EQ(refused.outcome, engine::Outcome::Refused) << method;
        EXPECT_EQ(refused.reason, std::string(method) + " calculations are not available for this graph type.");
        EXPECT_TRUE(refused.impulse.perp.empty());
    }
}

} // namespace ray_impulse
