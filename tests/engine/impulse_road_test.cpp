// The engine's impulse response against values reached another way: the scattered spectrum built
// here from the angle road's amplitudes at each frequency sample of the band and a direct DFT of
// the pulse, taken back to time by a direct DFT written here (no FFT); Parseval's identity; the
// same bits on any thread count; Stop and refusals; the pulse dialog's values as options. The
// efficiencies' impulse response likewise: its spectra built here from the pulse's direct DFT and
// the angle road's efficiencies at each frequency sample's wavelength alone, back in time by a
// direct DFT written here.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/impulse.h"
#include "direct_transform.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using Complex = std::complex<double>;

using direct_transform::kTwoPi;

using direct_transform::pulse;

// A drop of 1 um, index 1.33 in a medium of 1.2, backward angles 170 to 180 degrees, under the
// pulse: the light's wavelengths are the band's, the indices the same at each.
RunRequest impulseRequest(std::int32_t n = 256)
{
    RunRequest r;
    r.graph = kinds::Graph::ImpulseResponse;
    r.method = kinds::Method::Mie;
    r.impulse = pulse(n);
    r.light.wavelengths = engine::impulseBandWavelengths(r.impulse);
    r.sphere.radius = 1;
    r.sphere.index.assign(r.light.wavelengths.size(), {1.33, 0});
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.2);
    r.angles = {170, 180, 1};
    return r;
}

using direct_transform::directPulseSpectrum;

// The angle road's run of band sample b's wavelength alone, over `angles`.
RunResult sampleAlone(const RunRequest& r, std::size_t b, engine::AngleRange angles)
{
    RunRequest one;
    one.graph = kinds::Graph::IntensityAngle;
    // (A ray or approximation method's drop with its own orders and options.)
    one.method = r.method;
    one.rays = r.rays;
    one.light.wavelengths = {r.light.wavelengths[b]};
    one.sphere.radius = r.sphere.radius;
    one.sphere.index = {r.sphere.index[b]};
    one.sphere.medium = {r.sphere.medium[b]};
    one.angles = angles;
    one.curves.divideBySize = r.curves.divideBySize;
    RunResult a = engine::run(one);
    EXPECT_TRUE(a.complete()) << a.reason;
    return a;
}

// The scattered spectrum of each row (perpendicular: S1), by band sample: the pulse's times k S1
// at that sample's wavelength (k the medium's wave number per metre), S1 from the angle road's run
// at that wavelength alone.
std::vector<std::vector<Complex>> spectrumFromTheAngleRoad(const RunRequest& r, const engine::ImpulseMap& map)
{
    const std::vector<Complex> p = directPulseSpectrum(r.impulse);
    std::vector<std::vector<Complex>> rows(static_cast<std::size_t>(map.rows()));
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b) {
        const RunResult a = sampleAlone(r, b, r.angles);
        const double k = kTwoPi * r.sphere.medium[b] / (r.light.wavelengths[b] * 1e-6);  // per metre
        const Complex pk = p[static_cast<std::size_t>(map.bandFirst) + b];
        for (std::int32_t row = 0; row < map.rows(); ++row)
            rows[static_cast<std::size_t>(row)].push_back(pk * k * a.angles.s1[static_cast<std::size_t>(map.firstAngle + row)]);
    }
    return rows;
}

// Rows 0, 5 and the last of the map against a direct inverse DFT of the angle road's spectrum.
void expectTheDirectTransform(const RunRequest& r, const engine::ImpulseMap& map);

TEST(ImpulseRoad, ResponseIsTheDirectTransformOfTheAngleRoadsSpectrum)
{
    const RunRequest r = impulseRequest();
    ASSERT_GT(r.light.wavelengths.size(), 10u);
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::ImpulseMap& map = result.impulse;
    ASSERT_EQ(map.n, 256);
    ASSERT_EQ(map.bandLast - map.bandFirst + 1, static_cast<std::int32_t>(r.light.wavelengths.size()));
    ASSERT_EQ(map.rows(), 11);
    // The spacing a quarter of the carrier's period (0.6 um / 0.3 um/fs), the pulse's centre
    // (sample N/2) at the time light takes across the drop in the medium (2 r n / c).
    EXPECT_FLOAT_EQ(map.sampleIntervalFs, 0.6 / 0.3 / 4);
    EXPECT_EQ(map.shift, std::nearbyint(256 / 2.0 - 2 * 1 * 1.2 / 0.3 / (0.6 / 0.3 / 4)));
    expectTheDirectTransform(r, map);
}

// The amplitudes divided by each sample's size parameter, as the angle road divides them.
TEST(ImpulseRoad, DividedBySizeIsTheDirectTransformOfTheDividedSpectrum)
{
    RunRequest r = impulseRequest();
    r.curves.divideBySize = true;
    const RunResult divided = engine::run(r);
    ASSERT_TRUE(divided.complete()) << divided.reason;
    expectTheDirectTransform(r, divided.impulse);
    const RunResult whole = engine::run(impulseRequest());
    ASSERT_TRUE(whole.complete()) << whole.reason;
    EXPECT_NE(divided.impulse.perp, whole.impulse.perp);
}

void expectTheDirectTransform(const RunRequest& r, const engine::ImpulseMap& map)
{
    direct_transform::expectDirectTransform(spectrumFromTheAngleRoad(r, map), map);
}

// Parseval: the energy of each angle's response in time is 1/N that of its spectrum.
TEST(ImpulseRoad, EnergyInTimeIsTheSpectrumsEnergy)
{
    const RunRequest r = impulseRequest();
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::ImpulseMap& map = result.impulse;
    const auto spectra = spectrumFromTheAngleRoad(r, map);
    const auto width = static_cast<std::size_t>(map.n) + 1;
    for (std::int32_t row = 0; row < map.rows(); ++row) {
        double inTime = 0, inFrequency = 0;
        for (std::int32_t t = 0; t < map.n; ++t)  // sample N repeats sample 0
            inTime += map.perp[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(t)];
        for (const Complex& x : spectra[static_cast<std::size_t>(row)])
            inFrequency += std::norm(x);
        EXPECT_NEAR(inTime, inFrequency / map.n, 1e-5 * inTime) << row;
    }
}

// The band is where the pulse's spectrum stands above the cut-off: its wavelengths lie about the
// carrier, longest first, and the carrier's sample gives the carrier's wavelength.
TEST(ImpulseRoad, BandLiesAboutTheCarrier)
{
    const engine::ImpulseOptions o = pulse(1024);
    const engine::PulseSpectrum s = engine::pulseSpectrum(o);
    ASSERT_TRUE(s.band.usable);
    EXPECT_DOUBLE_EQ(s.band.carrierBin, 1024 / 4.0);
    const std::vector<double> w = engine::impulseBandWavelengths(o);
    ASSERT_EQ(static_cast<std::int32_t>(w.size()), s.band.last - s.band.first + 1);
    EXPECT_GT(w.front(), 0.6);
    EXPECT_LT(w.back(), 0.6);
    EXPECT_DOUBLE_EQ(w[static_cast<std::size_t>(256 - s.band.first)], 0.6);
    // The spectrum's peak stands at the carrier (the direct DFT's largest modulus there).
    const std::vector<Complex> d = directPulseSpectrum(o);
    EXPECT_NEAR(std::abs(d[256]), s.band.peak, 1e-9 * s.band.peak);
}

// The request run on one thread and on four.
std::pair<RunResult, RunResult> onOneAndFourThreads(RunRequest r)
{
    r.threads = 1;
    RunResult one = engine::run(r);
    r.threads = 4;
    RunResult four = engine::run(r);
    EXPECT_TRUE(one.complete() && four.complete());
    return {std::move(one), std::move(four)};
}

TEST(ImpulseRoad, TheSameBitsOnAnyThreadCount)
{
    const auto [one, four] = onOneAndFourThreads(impulseRequest());
    EXPECT_EQ(one.impulse, four.impulse);
}

TEST(ImpulseRoad, StopLeavesNoResponse)
{
    RunRequest r = impulseRequest();
    r.threads = 1;
    StopAfter stop(3);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.impulse.perp.empty());
}

TEST(ImpulseRoad, RefusalsNameTheirSetting)
{
    RunRequest noPulse = impulseRequest();
    noPulse.impulse.durationFs = 0;
    const RunResult a = engine::run(noPulse);
    EXPECT_EQ(a.outcome, Outcome::Refused);
    EXPECT_EQ(a.setting, "impulse");
    RunRequest otherBand = impulseRequest();
    otherBand.impulse.n = 512;  // the light's wavelengths are still those of N = 256
    const RunResult b = engine::run(otherBand);
    EXPECT_EQ(b.outcome, Outcome::Refused);
    EXPECT_EQ(b.setting, "impulse");
    // (The Debye series compared with the Mie series with its rays taken off too stays the window's.)
    RunRequest compared = impulseRequest();
    compared.method = kinds::Method::Debye;
    compared.debye.comparison = engine::DebyeComparison::Mie;
    compared.debye.subtractGeometricOptics = true;
    EXPECT_FALSE(engine::covers(compared));
}

// The pulse dialog's values as the options a request takes, written out by hand.
TEST(ImpulseRoad, OptionsOfThePulseDialogsValues)
{
    struct Case {
        settings::ImpulseValues values;
        engine::ImpulseOptions options;
    };
    using timedomain::PulseShape;
    settings::ImpulseValues typed;
    typed.wavelength = "0.55";
    typed.pulseDuration = "20";
    typed.pulseShape = "Raised cosine";
    typed.fftPoints = "4096";
    typed.cutOff = "-45";
    typed.sampling = "2";
    typed.timeReference = 1;
    settings::ImpulseValues unusable;
    unusable.pulseShape = "Triangle";
    unusable.pulseDuration = "ten";
    const Case cases[] = {
        {settings::ImpulseValues{}, {PulseShape::Gaussian, 0, 10, 1, 1024, -30, false}},
        {typed, {PulseShape::RaisedCosine, 0.55, 20, 2, 4096, -45, true}},
        {unusable, {PulseShape::None, 0, 0, 1, 1024, -30, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::impulseOptionsOf(c.values), c.options) << c.values.pulseShape;
}

// ---- The efficiencies' impulse response.

// A drop of 1 um, index 1.33 + 0.05i in a medium of 1.2 (absorbing: its three responses differ),
// under a pulse sampled twice a quarter period: the light's wavelengths those of the band.
RunRequest efficiencyRequest(std::int32_t n = 256)
{
    RunRequest r;
    r.graph = kinds::Graph::QImpulseResponse;
    r.method = kinds::Method::Mie;
    r.impulse = pulse(n);
    r.impulse.samplingFactor = 2;
    r.light.wavelengths = engine::efficiencyImpulseWavelengths(r.impulse);
    r.sphere.radius = 1;
    r.sphere.index.assign(r.light.wavelengths.size(), {1.33, 0.05});
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.2);
    r.scan.angle = 0;
    return r;
}

// Each sample's Qext and Qsca from the angle road's run at its wavelength alone.
std::vector<engine::Efficiencies> efficienciesFromTheAngleRoad(const RunRequest& r)
{
    std::vector<engine::Efficiencies> out;
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b)
        out.push_back(sampleAlone(r, b, {0, 180, 1}).efficiencies);
    return out;
}

// The three responses against a direct inverse DFT of the spectra built here: X(k) = P(k) k Q at
// each sample k of the band (0 elsewhere), x(m) = (1/N) sum_k X(k) e^(-2 pi i k m / N), and
// response t the modulus of x((t + N/2) mod N).
void expectTheDirectTransformOfTheEfficiencies(const RunRequest& r);

TEST(EfficiencyImpulseRoad, ResponsesAreTheDirectTransformOfTheEfficienciesSpectra)
{
    expectTheDirectTransformOfTheEfficiencies(efficiencyRequest());
}

// A ray or approximation method that forms efficiencies, the drop clear to its rays: each sample's
// spectra are its own efficiencies' at the sample's wavelength (the disc's extinction of 2, the
// Rayleigh sphere's closed form, the ray sums' forward amplitude), as the angle road forms them.
TEST(EfficiencyImpulseRoad, ARayMethodsResponsesAreThoseOfItsOwnEfficiencies)
{
    struct Case {
        kinds::Method method;
        double radius;
    };
    for (const Case c : {Case{kinds::Method::Diffraction, 1}, Case{kinds::Method::Rayleigh, 0.02},
                         Case{kinds::Method::YoungMod, 5}, Case{kinds::Method::Descartes, 5}}) {
        SCOPED_TRACE(kinds::codeOf(c.method));
        RunRequest r = efficiencyRequest();
        r.method = c.method;
        r.sphere.radius = c.radius;
        r.sphere.index.assign(r.light.wavelengths.size(), {1.33, 0});
        r.rays.orders.assign(51, 0);
        r.rays.orders[0] = r.rays.orders[1] = r.rays.orders[2] = 1;
        r.rays.highestOrder = 50;
        r.rays.diffraction = c.method == kinds::Method::YoungMod;
        expectTheDirectTransformOfTheEfficiencies(r);
    }
}

// A drop the method forms no efficiency for at a frequency sample of the band (one that absorbs
// more than the rays take into account there) is refused before anything is summed, in the rule's
// words: a response of the samples it forms would have holes in its spectra.
TEST(EfficiencyImpulseRoad, ARayMethodsDropThatAbsorbsAtASampleIsRefused)
{
    RunRequest r = efficiencyRequest();
    r.method = kinds::Method::YoungMod;
    r.sphere.radius = 20;
    r.rays.orders.assign(51, 0);
    r.rays.orders[2] = 1;
    r.rays.highestOrder = 50;
    ASSERT_GT(r.light.wavelengths.size(), 10u);
    // Clear at every sample but the last, whose index absorbs: exp(-4 x Im m) far below 0.99 there.
    r.sphere.index.assign(r.light.wavelengths.size(), {1.33, 0});
    const RunResult clear = engine::run(r);
    EXPECT_TRUE(clear.complete()) << clear.reason;
    r.sphere.index.back().k = 0.01;
    const RunResult refused = engine::run(r);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.reason, "Young mod calculations give no efficiencies for this sphere: select Mie or Debye for "
                              "this graph");
    EXPECT_EQ(refused.setting, "method");
    EXPECT_TRUE(refused.efficiencyImpulse.extinction.empty());
}

void expectTheDirectTransformOfTheEfficiencies(const RunRequest& r)
{
    ASSERT_GT(r.light.wavelengths.size(), 10u);
    const RunResult result = engine::run(r);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::EfficiencyImpulse& e = result.efficiencyImpulse;
    const std::int32_t n = 256;
    ASSERT_EQ(e.n, n);
    EXPECT_EQ(e.halfLength, n / 2);
    ASSERT_EQ(e.bandLast - e.bandFirst + 1, static_cast<std::int32_t>(r.light.wavelengths.size()));
    // The carrier lies at sample N / (4 s) = 32; a quarter of its period over s between samples.
    EXPECT_LT(e.bandFirst, 32);
    EXPECT_GT(e.bandLast, 32);
    EXPECT_FLOAT_EQ(e.sampleIntervalFs, 0.6 / 0.3 / 4 / 2);
    const std::vector<Complex> p = directPulseSpectrum(r.impulse);
    const std::vector<engine::Efficiencies> q = efficienciesFromTheAngleRoad(r);
    const auto expected = [&](auto efficiency, std::int32_t t) {
        const std::int32_t m = (t + n / 2) % n;
        Complex x;
        for (std::size_t b = 0; b < q.size(); ++b) {
            const std::int64_t k = e.bandFirst + static_cast<std::int64_t>(b);
            const double waveNumber = kTwoPi * r.sphere.medium[b] / (r.light.wavelengths[b] * 1e-6);
            const Complex X = p[static_cast<std::size_t>(k)] * waveNumber * efficiency(q[b]);
            x += X * std::polar(1.0, -kTwoPi * static_cast<double>((k * m) % n) / n);
        }
        return std::abs(x / static_cast<double>(n));
    };
    struct Response {
        const char* name;
        const std::vector<double>* values;
        double (*of)(const engine::Efficiencies&);
        std::size_t samples;
    };
    const Response responses[] = {
        {"extinction", &e.extinction, [](const engine::Efficiencies& f) { return f.qext; }, 256},
        {"scattering", &e.scattering, [](const engine::Efficiencies& f) { return f.qsca; }, 256},
        {"absorption", &e.absorption, [](const engine::Efficiencies& f) { return f.qext - f.qsca; }, 257},
    };
    for (const Response& c : responses) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.values->size(), c.samples);
        double largest = 0;
        for (std::int32_t t = 0; t < n; ++t)
            largest = std::max(largest, expected(c.of, t));
        // (A drop clear to a ray method's rays absorbs nothing: its absorption is 0 throughout.)
        ASSERT_TRUE(largest > 0 || std::string(c.name) == "absorption");
        for (std::int32_t t = 0; t < static_cast<std::int32_t>(c.samples); ++t)
            ASSERT_NEAR((*c.values)[static_cast<std::size_t>(t)], expected(c.of, t % n), 2e-6 * largest) << t;
    }
    // The curves: the three responses against time, zero at the middle sample.
    ASSERT_EQ(result.curves.size(), 3u);
    EXPECT_EQ(result.curves[2].legend, "Qabs");
    EXPECT_EQ(result.curves[0].x[static_cast<std::size_t>(n / 2)], 0);
    EXPECT_EQ(result.curves[1].y, e.scattering);
}

TEST(EfficiencyImpulseRoad, TheSameBitsOnAnyThreadCountAndStopLeavesNoResponse)
{
    const auto [one, four] = onOneAndFourThreads(efficiencyRequest());
    EXPECT_EQ(one.efficiencyImpulse, four.efficiencyImpulse);
    RunRequest r = efficiencyRequest();
    r.threads = 1;
    StopAfter stop(3);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.efficiencyImpulse.extinction.empty());
    EXPECT_TRUE(stopped.curves.empty());
}

TEST(EfficiencyImpulseRoad, RefusalsNameTheirSetting)
{
    RunRequest noPulse = efficiencyRequest();
    noPulse.impulse.durationFs = 0;
    EXPECT_EQ(engine::run(noPulse).setting, "impulse");
    // The light's wavelengths of the map's band (another arithmetic) or of another N: no point finds
    // its index.
    RunRequest mapsBand = efficiencyRequest();
    mapsBand.impulse.n = 512;
    EXPECT_EQ(engine::run(mapsBand).outcome, Outcome::Refused);
    // A ray or approximation method that forms no efficiencies is refused in the rule's words.
    RunRequest rays = efficiencyRequest();
    rays.method = kinds::Method::Airy;
    EXPECT_TRUE(engine::covers(rays));
    const RunResult airy = engine::run(rays);
    EXPECT_EQ(airy.outcome, Outcome::Refused);
    EXPECT_EQ(airy.setting, "method") << airy.reason;
}

} // namespace
