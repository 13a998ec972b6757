// The top-hat beam with a method or graph that does not take it: a settings value typed as the
// user types it, its request, and the engine's answer, each case's words written out by hand as
// the window shows them at New plot. A drop narrower than the hat is lit as by a plane wave, but a
// drop partly outside it is not, and no series here forms the field of a hat's edge: the plane
// wave's series would be a wrong result for every drop the hat does not cover.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "top_hat_value.h"

namespace top_hat_refusal {

using settings::Settings;

const std::string kMethodWords = "Top hat beam calculations are available only for the Young mod calculation method";
const std::string kAxisWords =
    "Top hat beam calculations by the Young mod method are available only for graphs against scattering angle";

// The kernel's cases at 20 um, 120-150 degrees.
Settings hatOf(const std::string& method, const std::string& graph, bool spread)
{
    return top_hat_value::topHatValue(method, graph, spread, "20", "120", "150", "0.1");
}

TEST(TopHatRefusal, EveryMethodButYoungModIsRefusedInTheWindowsWords)
{
    struct Case {
        const char* what;
        std::string method, graph;
        bool spread;
        std::string words;  // empty: the run completes
    };
    const Case cases[] = {
        {"Mie, one drop", "Mie", "Intensity v. scattering angle", false, kMethodWords},
        {"Mie, a size distribution", "Mie", "Intensity v. scattering angle", true, kMethodWords},
        {"Mie, a size distribution's phase function", "Mie", "Phase function", true, kMethodWords},
        {"Debye's orders, a size distribution", "Debye", "CPDF", true, kMethodWords},
        {"Young mod against radius", "Young mod", "Intensity v. radius", false, kAxisWords},
        {"Young mod, a size distribution", "Young mod", "CPDF", true, ""},
        {"Young mod, one drop", "Young mod", "Intensity v. scattering angle", false, ""},
    };
    for (const Case& c : cases) {
        const engine::RequestOf made = engine::requestOf(hatOf(c.method, c.graph, c.spread), {});
        ASSERT_TRUE(made.request.has_value()) << c.what << ": " << made.reason;
        const engine::RunRequest& r = *made.request;
        ASSERT_EQ(r.light.illumination, kinds::Illumination::TopHat) << c.what;
        ASSERT_EQ(r.distribution.samples.size(), c.spread ? 5u : 0u) << c.what;
        EXPECT_TRUE(engine::covers(r)) << c.what << ": the engine answers it";
        const engine::RunResult out = engine::run(r);
        if (c.words.empty()) {
            EXPECT_EQ(out.outcome, engine::Outcome::Complete) << c.what << ": " << out.reason;
            continue;
        }
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.reason, c.words) << c.what;
        EXPECT_EQ(out.title, "Error: Top hat beam") << c.what;
        EXPECT_EQ(out.setting, "illumination") << c.what;
        EXPECT_TRUE(out.curves.empty()) << c.what;
    }
}

// The same drops in a plane wave or a Gaussian beam are computed: the refusal is the hat's.
TEST(TopHatRefusal, TheSameDropsInAnotherLightAreComputed)
{
    for (const auto light : {kinds::Illumination::PlaneWave, kinds::Illumination::Gaussian}) {
        Settings s = hatOf("Mie", "Phase function", true);
        s.window.illumination = light;
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << made.reason;
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Complete) << static_cast<int>(light) << ": " << out.reason;
    }
}

} // namespace top_hat_refusal
