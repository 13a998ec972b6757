// The Debye analysis on the engine: its entries against amplitudes computed with mpmath
// (tests/fixtures/mie: the Mie series and the Debye orders 0, 1, 2 alone, tools/mie_reference.py),
// the orders of an absorbing sphere summed against its Mie entry, the same bits on 1 and 4
// threads, Stop, refusals; and its request of a settings value written out by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <string>
#include <thread>

#include "../scattering/mie/reference_cases.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "parallel/jobs.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

RunRequest analysisRequest(double x, std::complex<double> m, double angle, double highest)
{
    RunRequest r;
    r.graph = kinds::Graph::DebyeAnalysis;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {0.65};
    r.sphere.index = {{m.real(), m.imag()}};
    r.sphere.medium = {1};
    r.sphere.radius = 1;
    r.debyeAnalysis.sizeParameter = x;
    r.debyeAnalysis.angle = angle;
    r.debyeAnalysis.highest = highest;
    return r;
}

// Within `tolerance` of the forward amplitude's modulus `scale`.
void expectNear(std::complex<double> got, std::complex<double> want, double scale, double tolerance,
                const std::string& what)
{
    EXPECT_NEAR(got.real(), want.real(), tolerance * scale) << what;
    EXPECT_NEAR(got.imag(), want.imag(), tolerance * scale) << what;
}

TEST(DebyeAnalysisRoad, EntriesAreTheMieSeriesAndEachOrderAlone)
{
    for (const char* sphere : {"x10_m1.33", "x10_m1.5+0.1i"}) {
        const ReferenceCase mie = ReadReferenceCase(std::string("mie_") + sphere + ".txt");
        ReferenceCase orders[3];
        for (int p = 0; p < 3; ++p)
            orders[p] = ReadReferenceCase(std::string("debye_") + sphere + "_p" + std::to_string(p) + ".txt");
        const double scale = std::abs(mie.angles.front().s1);
        for (const std::size_t k : {3u, 18u, 30u, 36u}) {
            const ReferenceAngle& a = mie.angles.at(k);
            const std::string what = std::string(sphere) + " at " + std::to_string(a.theta);
            const RunResult r = engine::run(analysisRequest(mie.x, mie.m, a.theta, 2));
            ASSERT_EQ(r.outcome, Outcome::Complete) << what << ": " << r.reason;
            ASSERT_TRUE(r.debyeAnalysis) << what;
            const auto& d = *r.debyeAnalysis;
            ASSERT_EQ(d.s1.size(), 4u) << what;
            EXPECT_EQ(d.labels, (std::vector<std::string>{" Mie", " 0", " 1", " 2"})) << what;
            expectNear(d.s1[0], a.s1, scale, 1e-9, what + " Mie S1");
            expectNear(d.s2[0], a.s2, scale, 1e-9, what + " Mie S2");
            for (int p = 0; p < 3; ++p) {
                const ReferenceAngle& o = orders[p].angles.at(k);
                ASSERT_EQ(o.theta, a.theta);
                // (The series ends at the program's term count, as the Debye series' own road.)
                expectNear(d.s1[p + 1], o.s1, scale, 1e-7, what + " p=" + std::to_string(p) + " S1");
                expectNear(d.s2[p + 1], o.s2, scale, 1e-7, what + " p=" + std::to_string(p) + " S2");
            }
            // The plot's range: the moduli of the Mie entry and the orders below the highest.
            double low = 1e30, high = 0;
            for (std::size_t e = 0; e <= 2; ++e)
                for (const std::complex<double> s : {d.s1[e], d.s2[e]})
                    low = std::min(low, std::abs(s)), high = std::max(high, std::abs(s));
            EXPECT_NEAR(d.dataMax, high, 1e-12 * high) << what;
            EXPECT_NEAR(d.dataMin, low, 1e-12 * high) << what;
        }
    }
}

TEST(DebyeAnalysisRoad, TheOrdersOfAnAbsorbingSphereAddUpToItsMieEntry)
{
    const RunResult r = engine::run(analysisRequest(10, {1.5, 0.1}, 150, 60));
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    const auto& d = *r.debyeAnalysis;
    ASSERT_EQ(d.s1.size(), 62u);
    std::complex<double> s1, s2;
    for (std::size_t e = 1; e < d.s1.size(); ++e)
        s1 += d.s1[e], s2 += d.s2[e];
    // Each order's series ends at the program's term count: some 1e-7 of the amplitude.
    const double scale = std::abs(d.s1[0]);
    EXPECT_NEAR(std::abs(s1 - d.s1[0]), 0, 2e-7 * scale);
    EXPECT_NEAR(std::abs(s2 - d.s2[0]), 0, 2e-7 * scale);
}

TEST(DebyeAnalysisRoad, TheSameBitsOnOneAndFourThreads)
{
    RunRequest one = analysisRequest(100, {1.3333, 0}, 177, 40), four = one;
    one.threads = 1;
    four.threads = 4;
    const RunResult a = engine::run(one), b = engine::run(four);
    ASSERT_TRUE(a.complete() && b.complete()) << a.reason;
    EXPECT_EQ(a.debyeAnalysis->s1, b.debyeAnalysis->s1);
    EXPECT_EQ(a.debyeAnalysis->s2, b.debyeAnalysis->s2);
}

TEST(DebyeAnalysisRoad, StopKeepsNothing)
{
    StopAfter stop(1);
    RunRequest r = analysisRequest(100, {1.3333, 0}, 177, 200);
    r.threads = 2;
    // The jobs after the first two wait for the stop: the orders are small series, and two workers
    // could end all of them before the run looks at its progress, however early the stop is asked.
    parallel::setWorkerJobHook([](std::int32_t index, parallel::JobControl& control) {
        for (int i = 0; index >= 2 && !control.stopRequested() && i < 2000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    const RunResult stopped = engine::run(r, stop);
    parallel::setWorkerJobHook({});
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_FALSE(stopped.debyeAnalysis);
}

TEST(DebyeAnalysisRoad, WhatCannotBeAnalysedIsRefused)
{
    struct Case {
        const char* what;
        RunRequest request;
        const char* setting;
    };
    const Case cases[] = {
        {"order below 0", analysisRequest(10, {1.33, 0}, 177, -1), "debyeAnalysis"},
        {"x 0", analysisRequest(0, {1.33, 0}, 177, 5), "radius"},
        {"gain", analysisRequest(10, {1.33, -0.1}, 177, 5), "debyeAnalysis"},
        {"absorption", analysisRequest(1000, {1.33, 1}, 177, 5), "debyeAnalysis"},
        // (35417/18013 of 90 degrees: no grid of 90/N degrees, N up to 18001, comes within 1/18013 of a
        // step of it.)
        {"angle off every grid", analysisRequest(10, {1.33, 0}, 90.0 * 35417 / 18013, 5), "angle"},
    };
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(r.setting, c.setting) << c.what;
        EXPECT_FALSE(r.reason.empty()) << c.what;
        EXPECT_FALSE(r.debyeAnalysis) << c.what;
    }
}

TEST(DebyeAnalysisRequest, TheDialogAndTheBoxesWrittenOut)
{
    settings::Settings s;
    s.window.graph = "Debye analysis";
    s.window.radius = "250";
    s.window.angle = "138.5";
    s.window.debyeRecursion = true;
    s.debyeAnalysis.wavelength = "532";
    s.debyeAnalysis.indexReal = "1.5";
    s.debyeAnalysis.indexImag = "0.001";
    s.debyeAnalysis.lowestOrder = "2";
    s.debyeAnalysis.highestOrder = "80";
    s.partialWaves.waves = settings::PartialWaves::Partial;
    s.partialWaves.min = "0.5";
    s.partialWaves.max = "1.1";
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request) << made.reason;
    const RunRequest& r = *made.request;
    EXPECT_EQ(r.graph, kinds::Graph::DebyeAnalysis);
    EXPECT_EQ(r.light.wavelengths, std::vector<double>{0.532});
    EXPECT_EQ(r.sphere.index, (std::vector<engine::ComplexIndex>{{1.5, 0.001}}));
    EXPECT_EQ(r.sphere.medium, std::vector<double>{1});
    EXPECT_EQ(r.debyeAnalysis.sizeParameter, 250);
    EXPECT_EQ(r.debyeAnalysis.angle, 138.5);
    EXPECT_EQ(r.debyeAnalysis.lowest, 2);
    EXPECT_EQ(r.debyeAnalysis.highest, 80);
    EXPECT_TRUE(r.debye.partialWaves);
    EXPECT_EQ(r.debye.partialMin, 0.5);
    EXPECT_EQ(r.debye.partialMax, 1.1);
    EXPECT_TRUE(r.debye.recursion);
    EXPECT_TRUE(r.debye.orders.empty());
    EXPECT_TRUE(engine::covers(r));

    // Another graph keeps the analysis' defaults.
    s.window.graph = "Intensity v. scattering angle";
    EXPECT_EQ(engine::requestOf(s, {}).request->debyeAnalysis, engine::DebyeAnalysisRange{});
}

} // namespace
