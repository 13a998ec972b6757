// The fixed scattering angle of a graph against a variable, typed as a user types it in a settings
// value with no window: beyond 0 .. 180 degrees the engine refuses it in the window's words (the
// series has no such angle; the record of such a run was rows of zeros reported as complete),
// while the scattered power against wavelength, whose angle box holds the drop's radius, takes 200.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"

namespace {

settings::Settings typed(const std::string& graph, const std::string& angle)
{
    settings::Settings s;
    s.window.graph = graph;
    s.window.method = "Mie";
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = "1.5";
    s.window.refractImag = "0";
    s.window.refractMedium = "1";
    s.window.radius = "2";
    s.window.lambda = "0.5";
    s.window.angle = angle;
    if (graph == "Intensity v. wavelength" || graph == "Scattered power v. wavelength") {
        s.window.xmin = "400";
        s.window.xmax = "700";
        s.window.step = "50";
        s.window.f9min = "90";
        s.window.f9max = "180";
        s.window.f9step = "1";
    } else {
        s.window.xmin = "1";
        s.window.xmax = "3";
        s.window.step = "1";
    }
    return s;
}

TEST(FixedAngle, BeyondTheHalfTurnIsRefusedWhereTheGraphReadsIt)
{
    struct Case {
        std::string graph, angle;
        std::string words;  // empty: computed
    };
    const Case cases[] = {
        {"Convergence", "200", "Scattering angle > 180"},
        {"Convergence", "180.5", "Scattering angle > 180"},
        {"Convergence", "-1", "Scattering angle < 0"},
        {"Convergence", "180", ""},
        {"Convergence", "0", ""},
        {"Intensity v. wavelength", "200", "Scattering angle > 180"},
        {"Intensity v. wavelength", "140", ""},
        {"Intensity v. radius", "181", "Scattering angle > 180"},
        {"Intensity v. radius", "-0.5", "Scattering angle < 0"},
        // The angle box holds the drop's radius here; its angles are those of the power's boxes.
        {"Scattered power v. wavelength", "200", ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.graph + " at " + c.angle;
        const engine::RequestOf made = engine::requestOf(typed(c.graph, c.angle), {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        const engine::RunResult out = engine::run(*made.request);
        if (c.words.empty()) {
            EXPECT_EQ(out.outcome, engine::Outcome::Complete) << what << ": " << out.reason;
            continue;
        }
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(out.reason, c.words) << what;
        EXPECT_EQ(out.setting, "angle") << what;
    }
}

} // namespace
