// The impulse response of the coated and the inhomogeneous sphere against values reached another
// way: the scattered spectrum built here from the angle road's amplitudes of each frequency
// sample's particle alone (its layers at that wavelength) and a direct DFT of the pulse, back in
// time by a direct DFT written here; a coated sphere whose coating has the core's index against
// the plain sphere at every wavelength of the band; the same bits on any thread
// count, Stop and a sample's refusal; and the request of settings with no window, each layer's
// index at every wavelength of the pulse's band (the glass's by its published formula).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/impulse.h"
#include "engine/request_of.h"
#include "direct_transform.h"
#include "settings/kinds_rows.h"

namespace layered_impulse {

using engine::ComplexIndex;
using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using Complex = std::complex<double>;

using direct_transform::kTwoPi;

using direct_transform::pulse;

// The pulse's band as the light, backward angles 170 to 180 degrees, the medium 1.1 at each.
RunRequest bandRequest(kinds::Method method, std::int32_t n = 256)
{
    RunRequest r;
    r.graph = kinds::Graph::ImpulseResponse;
    r.method = method;
    r.impulse = pulse(n);
    r.light.wavelengths = engine::impulseBandWavelengths(r.impulse);
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.1);
    r.angles = {170, 180, 1};
    return r;
}

// A core of 0.5 um whose index falls with the wavelength (and absorbs a little) in a coating to
// 1 um of `coating`, or of the core's own index where `coating` is 0.
RunRequest coatedImpulse(double coating = 1.4, std::int32_t n = 256)
{
    RunRequest r = bandRequest(kinds::Method::CoatedSphere, n);
    std::vector<ComplexIndex> core, outer;
    for (const double lambda : r.light.wavelengths) {
        core.push_back({1.7 - 0.2 * lambda, 0.002});
        outer.push_back(coating == 0 ? core.back() : ComplexIndex{coating, 0});
    }
    r.layers.radii = {0.5, 1};
    r.layers.index = {core, outer};
    r.sphere.radius = 1;
    r.sphere.index = outer;
    return r;
}

// Eight layers of 0.125 um each, 1.6 at the centre down to 1.25 at the surface, at every sample.
RunRequest inhomogeneousImpulse(std::int32_t n = 256)
{
    RunRequest r = bandRequest(kinds::Method::Inhomogeneous, n);
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.0);
    for (int j = 1; j <= 8; ++j) {
        r.layers.radii.push_back(j / 8.0);
        r.layers.index.emplace_back(r.light.wavelengths.size(), ComplexIndex{1.6 - 0.05 * (j - 1), 0});
    }
    r.sphere.radius = 1;
    r.sphere.index = r.layers.index.back();
    return r;
}

// The angle graph of band sample b's particle alone: its layers at that sample's wavelength.
RunResult sampleAlone(const RunRequest& r, std::size_t b)
{
    RunRequest one;
    one.graph = kinds::Graph::IntensityAngle;
    one.method = r.method;
    one.light.wavelengths = {r.light.wavelengths[b]};
    one.sphere.radius = r.sphere.radius;
    one.sphere.index = {r.sphere.index[b]};
    one.sphere.medium = {r.sphere.medium[b]};
    one.layers = r.layers;
    for (auto& layer : one.layers.index)
        layer = {layer[b]};
    one.angles = r.angles;
    RunResult a = engine::run(one);
    EXPECT_TRUE(a.complete()) << a.reason;
    return a;
}

// Rows 0, 5 and the last of the map against a direct inverse DFT of the spectrum built from the
// angle road's S1 of each sample's particle: the pulse's times k S1, k the medium's wave number.
void expectTheDirectTransform(const RunRequest& r, const engine::ImpulseMap& map)
{
    const std::vector<Complex> p = direct_transform::directPulseSpectrum(r.impulse);
    std::vector<std::vector<Complex>> spectra(static_cast<std::size_t>(map.rows()));
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b) {
        const RunResult a = sampleAlone(r, b);
        const double k = kTwoPi * r.sphere.medium[b] / (r.light.wavelengths[b] * 1e-6);
        const Complex pk = p[static_cast<std::size_t>(map.bandFirst) + b];
        for (std::int32_t row = 0; row < map.rows(); ++row)
            spectra[static_cast<std::size_t>(row)].push_back(
                pk * k * a.angles.s1[static_cast<std::size_t>(map.firstAngle + row)]);
    }
    direct_transform::expectDirectTransform(spectra, map);
}

struct LayeredCase {
    const char* name;
    RunRequest (*request)();
};

const LayeredCase kCases[] = {
    {"coated", [] { return coatedImpulse(); }},
    {"inhomogeneous", [] { return inhomogeneousImpulse(); }},
};

TEST(LayeredImpulse, ResponseIsTheDirectTransformOfEachSamplesParticle)
{
    for (const LayeredCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const RunRequest r = c.request();
        ASSERT_GT(r.light.wavelengths.size(), 10u);
        ASSERT_TRUE(engine::covers(r));
        const RunResult result = engine::run(r);
        ASSERT_TRUE(result.complete()) << result.reason;
        const engine::ImpulseMap& map = result.impulse;
        ASSERT_EQ(map.bandLast - map.bandFirst + 1, static_cast<std::int32_t>(r.light.wavelengths.size()));
        ASSERT_EQ(map.rows(), 11);
        // The pulse's centre at the time light takes across the whole particle in the medium.
        EXPECT_EQ(map.shift, std::nearbyint(256 / 2.0 - 2 * 1 * r.sphere.medium.front() / 0.3 / (0.6 / 0.3 / 4)));
        expectTheDirectTransform(r, map);
    }
}

// Each sample's layers count: the core's index at the carrier alone gives another response.
TEST(LayeredImpulse, EachSampleTakesItsOwnLayers)
{
    const RunRequest r = coatedImpulse();
    RunRequest flat = r;
    const ComplexIndex carrier = r.layers.index[0][r.light.wavelengths.size() / 2];
    flat.layers.index[0].assign(r.light.wavelengths.size(), carrier);
    const RunResult a = engine::run(r), b = engine::run(flat);
    ASSERT_TRUE(a.complete() && b.complete());
    EXPECT_NE(a.impulse.perp, b.impulse.perp);
}

// The same particle as a plain sphere of the same index at every wavelength: the coated sphere's
// series and the Mie series agree to their rounding.
void expectNear(const std::vector<float>& a, const std::vector<float>& b)
{
    ASSERT_EQ(a.size(), b.size());
    float largest = 0;
    for (float v : b)
        largest = std::max(largest, std::abs(v));
    ASSERT_GT(largest, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], 1e-5 * largest) << i;
}

RunRequest plainSphereOf(const RunRequest& coated)
{
    RunRequest plain = coated;
    plain.method = kinds::Method::Mie;
    plain.layers = {};
    plain.sphere.index = coated.layers.index[0];
    plain.sphere.radius = coated.layers.radii.back();
    return plain;
}

TEST(LayeredImpulse, ACoatingOfTheCoresIndexIsThePlainSphere)
{
    const RunRequest coated = coatedImpulse(0);
    const RunResult a = engine::run(coated), b = engine::run(plainSphereOf(coated));
    ASSERT_TRUE(a.complete()) << a.reason;
    ASSERT_TRUE(b.complete()) << b.reason;
    EXPECT_EQ(a.impulse.shift, b.impulse.shift);
    expectNear(a.impulse.perp, b.impulse.perp);
    expectNear(a.impulse.para, b.impulse.para);
}

TEST(LayeredImpulse, TheSameBitsOnOneAndEightThreadsAndStopLeavesNoResponse)
{
    for (const LayeredCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const RunRequest r = c.request();
        // The run ends in the sphere's series.
        direct_transform::expectAlikeOnThreadsAndNothingStopped(r, 8, std::string(kinds::rowOf(r.method).name));
    }
}

// A particle past its series' limit at the band's shortest wavelength refuses the run in its
// series' words.
TEST(LayeredImpulse, ASampleTheSeriesRefusesRefusesTheRun)
{
    RunRequest r = coatedImpulse();
    r.layers.radii = {15000, 30000};
    r.sphere.radius = 30000;
    const RunResult result = engine::run(r);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.reason, "Reduce radius or increase wavelength");
    EXPECT_TRUE(result.impulse.perp.empty());
}

// ---- The request of settings typed with no window.

settings::Settings impulseSettings(const char* method)
{
    settings::Settings s;
    s.window.method = method;
    s.window.graph = "Impulse response";
    s.window.radius = "2";
    s.window.xmin = "170";
    s.window.xmax = "180";
    s.window.step = "1";
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.mediumIndex = settings::MediumIndex::Fixed;
    s.window.refractMedium = "1.2";
    direct_transform::putPulse(s);
    return s;
}

// BK7's Sellmeier equation with the coefficients its maker publishes.
double bk7(double lambda)
{
    const double l2 = lambda * lambda;
    return std::sqrt(1 + 1.03961212 * l2 / (l2 - 0.00600069867) + 0.231792344 * l2 / (l2 - 0.0200179144) +
                     1.01046945 * l2 / (l2 - 103.560653));
}

TEST(LayeredImpulse, TheRequestHoldsEachLayersIndexAtEveryWavelengthOfTheBand)
{
    engine::IndexData data;
    data.coated.coreRadius = "0.5";
    data.coated.overallRadius = "1";
    data.coated.core.material = "Glass";
    data.coated.coating = layered::TypedLayer("1.4");
    data.coated.coating.imag = "0.001";
    const engine::RequestOf coated = engine::requestOf(impulseSettings("Coated sphere"), data);
    ASSERT_TRUE(coated.request) << coated.reason;
    const RunRequest& r = *coated.request;
    const std::vector<double> band = engine::impulseBandWavelengths(pulse(256));
    ASSERT_EQ(r.light.wavelengths, band);
    ASSERT_EQ(r.layers.index.size(), 2u);
    ASSERT_EQ(r.layers.index[0].size(), band.size());
    ASSERT_EQ(r.layers.index[1].size(), band.size());
    for (std::size_t b = 0; b < band.size(); ++b) {
        EXPECT_NEAR(r.layers.index[0][b].n, bk7(band[b]), 1e-12) << b;
        EXPECT_EQ(r.layers.index[0][b].k, 0);
        EXPECT_EQ(r.layers.index[1][b], (ComplexIndex{1.4, 0.001}));
    }
    EXPECT_EQ(r.layers.radii, (std::vector<double>{0.5, 1}));
    EXPECT_EQ(r.sphere.medium, std::vector<double>(band.size(), 1.2));
    EXPECT_TRUE(engine::covers(r));

    settings::Settings s = impulseSettings("Inhomogeneous sphere");
    s.inhomogeneous.layers = "2";
    s.inhomogeneous.profile = settings::Profile::Luneburg;
    s.inhomogeneous.lb = "1.2";
    s.inhomogeneous.lc = "0.5";
    const engine::RequestOf profile = engine::requestOf(s, {});
    ASSERT_TRUE(profile.request) << profile.reason;
    const RunRequest& p = *profile.request;
    ASSERT_EQ(p.light.wavelengths, band);
    // Luneburg's sqrt(2 J - K r^2) at the layers' middles, 1/4 and 3/4 of the radius of 2 um.
    ASSERT_EQ(p.layers.index.size(), 2u);
    EXPECT_EQ(p.layers.index[0], std::vector<ComplexIndex>(band.size(), ComplexIndex{std::sqrt(2.4 - 0.5 / 16), 0}));
    EXPECT_EQ(p.layers.index[1], std::vector<ComplexIndex>(band.size(), ComplexIndex{std::sqrt(2.4 - 0.5 * 9 / 16), 0}));
    EXPECT_EQ(p.layers.radii, (std::vector<double>{1, 2}));
    EXPECT_EQ(p.sphere.medium, std::vector<double>(band.size(), 1.2));
    EXPECT_TRUE(engine::covers(p));
}

} // namespace layered_impulse
