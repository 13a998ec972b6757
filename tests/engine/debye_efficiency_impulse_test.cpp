// The efficiencies' impulse response by the Debye series' ray orders against values reached another
// way: each response the direct inverse DFT (written here, no FFT) of the pulse's direct DFT times
// k Qext and k Qsca, the efficiencies those of the orders' one-drop run on the graph of Q against
// the size parameter at each frequency sample's own size parameter, its wavelength from the closed
// form of the sample; every order summed is the Mie series' response; the same bits on one and on
// eight threads; Stop keeps no response; a comparison is refused as on the other graphs of
// efficiencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "direct_transform.h"
#include "engine/debye_comparison.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using Complex = std::complex<double>;
using direct_transform::kTwoPi;

constexpr double kRadius = 1, kMedium = 1.2, kCarrier = 0.6;
const Complex kIndex(1.33, 0.05);

// "Qext/Qsca/Qabs impulse response" by the Debye series as a settings value holds it: a drop of 1 um,
// index 1.33 + 0.05i typed in a medium typed 1.2 (or `medium`), the ray-order box `rays`, the pulse of
// direct_transform (Gaussian, 10 fs about 0.6 um, -30 dB, N = 256, a quarter period apart).
struct Choice {
    std::string rays = "2";
    bool lessRays = false, mieDebye = false, goDebye = false;
    std::string method = "Debye";
    std::string medium = "1.2";
};

RunRequest requestOf(const Choice& c)
{
    settings::Settings s;
    settings::WindowValues& w = s.window;
    w.graph = "Qext/Qsca/Qabs impulse response";
    w.method = c.method;
    w.rays = c.rays;
    w.surfaceWaveSubtraction = c.lessRays;
    w.mieDebye = c.mieDebye;
    w.goDebye = c.goDebye;
    w.radius = "1";
    w.angle = "0";
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.refractReal = "1.33";
    w.refractImag = "0.05";
    w.mediumIndex = settings::MediumIndex::Fixed;
    w.refractMedium = c.medium;
    direct_transform::putPulse(s, "256");
    engine::IndexData typed;
    typed.sphereTyped = typed.mediumTyped = true;
    typed.previousMedium = std::stod(c.medium);
    const engine::RequestOf made = engine::requestOf(s, typed);
    EXPECT_TRUE(made.request) << made.reason;
    return made.request.value_or(RunRequest{});
}

RunResult completeRun(const RunRequest& r)
{
    EXPECT_TRUE(engine::covers(r)) << engine::describe(r);
    RunResult result = engine::run(r);
    EXPECT_TRUE(result.complete()) << result.reason;
    return result;
}

// The orders' Qext and Qsca of the drop at size parameter x: the one point of the graph of Q against
// the size parameter, by the same orders.
std::pair<double, double> ordersEfficienciesAt(const RunRequest& orders, double x)
{
    RunRequest q = scanRequest(kinds::Graph::QSize, kIndex / kMedium, x, x, 1);
    q.method = kinds::Method::Debye;
    q.debye = orders.debye;
    q.debye.subtractGeometricOptics = false;
    const RunResult run = completedRun(q);
    EXPECT_EQ(run.scan.first, run.scan.last);
    const auto i = static_cast<std::size_t>(run.scan.first);
    return {run.scan.perp.at(i), run.scan.para.at(i)};
}

// Each response against the direct inverse DFT of the spectra built here: X(k) = P(k) k Q at each
// sample k of the band (P the pulse's direct DFT, k the medium's wave number per metre at the
// sample's wavelength N / 4 / k / s times the carrier, Q the orders' efficiency of the drop there),
// x(m) = (1/N) sum_k X(k) e^(-2 pi i k m / N), response t the modulus of x((t + N/2) mod N).
void expectTheDirectTransform(const RunRequest& r, const RunResult& result)
{
    const engine::EfficiencyImpulse& e = result.efficiencyImpulse;
    const std::int32_t n = 256;
    ASSERT_EQ(e.n, n);
    ASSERT_GT(e.bandLast - e.bandFirst, 10);
    const std::vector<Complex> p = direct_transform::directPulseSpectrum(r.impulse);
    std::vector<Complex> extinction, scattering;
    for (std::int32_t k = e.bandFirst; k <= e.bandLast; ++k) {
        const double lambda = n / 4.0 / k * kCarrier / r.impulse.samplingFactor;
        const double waveNumber = kTwoPi * kMedium / (lambda * 1e-6);
        const auto [qext, qsca] = ordersEfficienciesAt(r, kTwoPi * kRadius * kMedium / lambda);
        const Complex pk = p[static_cast<std::size_t>(k)] * waveNumber;
        extinction.push_back(pk * qext);
        scattering.push_back(pk * qsca);
    }
    const auto expected = [&](const std::vector<Complex>& X, std::int32_t t) {
        const std::int32_t m = (t + n / 2) % n;
        Complex x;
        for (std::size_t b = 0; b < X.size(); ++b) {
            const std::int64_t k = e.bandFirst + static_cast<std::int64_t>(b);
            x += X[b] * std::polar(1.0, -kTwoPi * static_cast<double>((k * m) % n) / n);
        }
        return std::abs(x / static_cast<double>(n));
    };
    std::vector<Complex> absorption(extinction.size());
    for (std::size_t b = 0; b < extinction.size(); ++b)
        absorption[b] = extinction[b] - scattering[b];
    const struct {
        const char* name;
        const std::vector<double>* values;
        const std::vector<Complex>* spectrum;
    } responses[] = {{"extinction", &e.extinction, &extinction},
                     {"scattering", &e.scattering, &scattering},
                     {"absorption", &e.absorption, &absorption}};
    for (const auto& c : responses) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.values->size(), static_cast<std::size_t>(n));
        double largest = 0;
        for (std::int32_t t = 0; t < n; ++t)
            largest = std::max(largest, expected(*c.spectrum, t));
        ASSERT_GT(largest, 0);
        for (std::int32_t t = 0; t < n; ++t)
            ASSERT_NEAR((*c.values)[static_cast<std::size_t>(t)], expected(*c.spectrum, t), 2e-6 * largest) << t;
    }
}

TEST(DebyeEfficiencyImpulse, ResponsesAreTheDirectTransformOfTheOrdersEfficienciesAtEachSample)
{
    const std::pair<const char*, Choice> cases[] = {
        {"the primary bow's order", {.rays = "2"}},
        {"orders 0 to 3", {.rays = "-3"}},
        // (The rays taken off the amplitudes leave the orders' efficiencies as they are.)
        {"orders 0 to 2 less their rays", {.rays = "-2", .lessRays = true}},
    };
    for (const auto& [what, c] : cases) {
        SCOPED_TRACE(what);
        const RunRequest r = requestOf(c);
        ASSERT_EQ(r.method, kinds::Method::Debye);
        expectTheDirectTransform(r, completeRun(r));
    }
}

// Every order p = 0 .. 120 of the absorbing drop (in a vacuum: m = 1.33 + 0.05i, whose orders fade
// within them) summed is the whole Mie series: the Debye series' responses are the Mie series', to a
// part in 10^5 of their peak, while the primary bow's order alone misses them by far more.
TEST(DebyeEfficiencyImpulse, EveryOrderSummedIsTheMieSeriesResponse)
{
    const RunRequest mie = requestOf({.method = "Mie", .medium = "1"});
    ASSERT_EQ(mie.method, kinds::Method::Mie);
    const engine::EfficiencyImpulse whole = completeRun(mie).efficiencyImpulse;
    const engine::EfficiencyImpulse every = completeRun(debyeOf(mie, 0, 120)).efficiencyImpulse;
    const engine::EfficiencyImpulse bow = completeRun(debyeOf(mie, 2, 2)).efficiencyImpulse;
    const auto largestDifference = [](const std::vector<double>& a, const std::vector<double>& b) {
        double d = 0;
        for (std::size_t t = 0; t < a.size() && t < b.size(); ++t)
            d = std::max(d, std::abs(a[t] - b[t]));
        return d;
    };
    const std::pair<const std::vector<double> engine::EfficiencyImpulse::*, const char*> responses[] = {
        {&engine::EfficiencyImpulse::extinction, "extinction"},
        {&engine::EfficiencyImpulse::scattering, "scattering"},
        {&engine::EfficiencyImpulse::absorption, "absorption"}};
    for (const auto& [response, name] : responses) {
        SCOPED_TRACE(name);
        const std::vector<double>& w = whole.*response;
        ASSERT_EQ((every.*response).size(), w.size());
        const double peak = *std::max_element(w.begin(), w.end());
        ASSERT_GT(peak, 0);
        EXPECT_LT(largestDifference(every.*response, w), 1e-5 * peak);
        EXPECT_GT(largestDifference(bow.*response, w), 0.05 * peak);
    }
}

TEST(DebyeEfficiencyImpulse, TheSameBitsOnOneAndEightThreadsAndStopKeepsNoResponse)
{
    RunRequest r = requestOf({.rays = "-2"});
    r.threads = 1;
    const RunResult one = completeRun(r);
    r.threads = 8;
    const RunResult eight = completeRun(r);
    EXPECT_EQ(one.efficiencyImpulse, eight.efficiencyImpulse);
    EXPECT_FALSE(one.efficiencyImpulse.extinction.empty());
    r.threads = 1;
    StopAfter stop(3);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.efficiencyImpulse.extinction.empty());
    EXPECT_TRUE(stopped.curves.empty());
}

// The response is formed from the efficiencies at each sample: compared with the Mie series or with
// geometrical optics it would be the other method's own response under the comparison's name, and
// the run is refused in the words of the other graphs of efficiencies, naming the menu.
TEST(DebyeEfficiencyImpulse, AComparisonIsRefusedAsOnTheOtherGraphsOfEfficiencies)
{
    const std::pair<Choice, const char*> cases[] = {{{.rays = "2", .mieDebye = true}, "mieDebye"},
                                                    {{.rays = "-2", .goDebye = true}, "goDebye"}};
    for (const auto& [c, setting] : cases) {
        SCOPED_TRACE(setting);
        const RunRequest r = requestOf(c);
        EXPECT_TRUE(engine::covers(r));
        const RunResult refused = engine::run(r);
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.reason, engine::kScanComparisonReason);
        EXPECT_EQ(refused.title, engine::kScanComparisonTitle);
        EXPECT_EQ(refused.setting, setting);
        EXPECT_TRUE(refused.efficiencyImpulse.extinction.empty());
    }
}

} // namespace
