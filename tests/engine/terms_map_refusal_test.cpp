// The Gaussian beam's convergence map "L v M" records the terms of one amplitude of the Mie series:
// S1 for the polarisation Perpendicular or Both, S2 for Parallel. With any other polarisation the
// map would be empty: a settings value typed as the user types it, its request, and the engine's
// answer before any sum, in the words the window's New plot shows, written out here by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "window_refusal.h"

namespace terms_map_refusal {

const std::string kWords = "The convergence map \"L v M\" shows the terms of one amplitude: choose Perpendicular, "
                           "Parallel or Both as the polarisation.";

settings::Settings termsMapOf(const std::string& graph, const std::string& method, const std::string& polarisation)
{
    settings::Settings s;
    s.window.graph = graph;
    s.window.method = method;
    s.window.illumination = kinds::Illumination::Gaussian;
    s.window.gaussianConvergenceLM = true;
    s.window.polarisation = polarisation;
    s.window.radius = "2";
    s.window.angle = "35";
    return s;
}

TEST(TermsMapRefusal, APolarisationOfNoOneAmplitudeIsRefusedBeforeAnySum)
{
    struct Case {
        std::string graph, method, polarisation;
        bool refused;
    };
    const std::string angles = "Intensity v. scattering angle", cells = "Map: RI v. size x";
    const Case cases[] = {
        {angles, "Mie", "Unpolarised", true},
        {angles, "Mie", "All 3", true},
        {cells, "Mie", "Unpolarised", true},
        {cells, "Mie", "All 3", true},
        {angles, "Mie", "Perpendicular", false},
        {angles, "Mie", "Parallel", false},
        {angles, "Mie", "Both", false},
        // The Debye series' map records S1 whatever the polarisation.
        {angles, "Debye", "Unpolarised", false},
    };
    for (const Case& c : cases) {
        const std::string what = c.graph + ", " + c.method + ", " + c.polarisation;
        const engine::RequestOf made = engine::requestOf(termsMapOf(c.graph, c.method, c.polarisation), {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        const engine::RunRequest& r = *made.request;
        ASSERT_EQ(r.light.beam.map, engine::Light::Beam::Map::Terms) << what;
        if (!c.refused) {
            const engine::RunResult out = engine::run(r);
            EXPECT_EQ(out.outcome, engine::Outcome::Complete) << what << ": " << out.reason;
            continue;
        }
        window_refusal::expectRefused(r, kWords, "polarisation", what, "Input error");
        // Refused as a whole before the first cell or angle: no cell was summed and refused.
        const engine::RunResult out = engine::run(r);
        EXPECT_EQ(out.cellMap.columns, 0) << what;
        EXPECT_EQ(out.cellMap.refusedCell, -1) << what;
        EXPECT_FALSE(out.beam.has_value()) << what;
    }
}

// A request made without a window may ask the Debye series' map of no amplitude: it is refused in
// the same words.
TEST(TermsMapRefusal, ARequestOfNoAmplitudeIsRefusedWhateverTheMethod)
{
    const engine::RequestOf made =
        engine::requestOf(termsMapOf("Intensity v. scattering angle", "Debye", "Perpendicular"), {});
    ASSERT_TRUE(made.request.has_value()) << made.reason;
    engine::RunRequest r = *made.request;
    r.light.beam.mapAmplitude = 0;
    window_refusal::expectRefused(r, kWords, "polarisation", "Debye, no amplitude", "Input error");
}

} // namespace terms_map_refusal
