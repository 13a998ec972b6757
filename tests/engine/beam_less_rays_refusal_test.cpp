// The Debye series' orders less their rays ("Surface wave subtraction") in a Gaussian beam on what
// takes the beam's sums of the orders alone: a size distribution's drops, the graphs against an x
// quantity, the convergence graph, the angle maps and the beam's convergence maps. A settings value
// typed with no window, its request, and the engine's answer in the words the window shows at New
// plot, written out here by hand; the same choices without the subtraction are computed, and one
// drop's angle graph with it too.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "beam_less_rays_cases.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "top_hat_value.h"

namespace beam_less_rays_refusal {

using settings::Settings;

using beam_less_rays_cases::Case;
using beam_less_rays_cases::kWords;

// Drops of index 1.333 in a vacuum in a Gaussian beam 20 um wide, 6 um below the axis, by the Debye
// series' orders 0 .. 2: on the angle graphs 10 um and 120 .. 150 degrees, against radius 10 .. 12 um
// at 140 degrees.
Settings beamValue(const Case& c, bool lessRays)
{
    const std::string graph = c.graph;
    const bool angles = graph == "Intensity v. scattering angle" || graph == "Phase function" || graph == "CPDF" ||
                        graph.rfind("Map", 0) == 0;
    Settings s = top_hat_value::topHatValue("Debye", c.graph, c.spread, "10", angles ? "120" : "10",
                                            angles ? "150" : "12", angles ? "0.5" : "1");
    s.window.illumination = kinds::Illumination::Gaussian;
    s.beam = {"0", "-6", "0", "20", "90", 0};
    s.window.angle = "140";
    s.window.surfaceWaveSubtraction = lessRays;
    s.window.gaussianConvergenceAngle = c.ratios;
    // (A map's columns: radii 9 .. 11 um in 3 steps.)
    s.window.f9min = "9";
    s.window.f9max = "11";
    s.window.f9step = "3";
    return s;
}

TEST(BeamLessRaysRefusal, WhatTakesTheOrdersAloneIsRefusedInTheWindowsWords)
{
    std::vector<std::pair<Case, bool>> cases;  // (the choices, whether they are refused)
    for (const Case& c : beam_less_rays_cases::kRefused)
        cases.emplace_back(c, true);
    cases.emplace_back(Case{"one drop", "Intensity v. scattering angle"}, false);
    cases.emplace_back(Case{"one drop's phase function", "Phase function"}, false);
    for (const auto& [c, refusedRun] : cases) {
        const engine::RequestOf made = engine::requestOf(beamValue(c, true), {});
        ASSERT_TRUE(made.request.has_value()) << c.what << ": " << made.reason;
        const engine::RunRequest& r = *made.request;
        ASSERT_TRUE(r.debye.subtractGeometricOptics) << c.what;
        ASSERT_EQ(r.light.illumination, kinds::Illumination::Gaussian) << c.what;
        EXPECT_TRUE(engine::covers(r)) << c.what << ": the engine answers it";
        const engine::RunResult out = engine::run(r);
        if (!refusedRun) {
            EXPECT_EQ(out.outcome, engine::Outcome::Complete) << c.what << ": " << out.reason;
            continue;
        }
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.reason, kWords) << c.what;
        EXPECT_EQ(out.title, "Error: Gaussian beam") << c.what;
        EXPECT_EQ(out.setting, "surfaceWaveSubtraction") << c.what;
        EXPECT_TRUE(out.curves.empty()) << c.what;

        // Without the subtraction the same choices are computed: the refusal is the subtraction's.
        const engine::RunResult orders = engine::run(*engine::requestOf(beamValue(c, false), {}).request);
        EXPECT_EQ(orders.outcome, engine::Outcome::Complete) << c.what << ", no subtraction: " << orders.reason;
    }
}

} // namespace beam_less_rays_refusal
