// A map against the imaginary index by a method that takes a real index alone: a settings value
// typed as the user types it, its request, and the engine's answer, written out here by hand. The
// engine takes the request (no other road is left to it) and refuses it before any column is
// summed; the same methods against the sphere's real index, and the methods of a complex index
// against the imaginary one, are not refused so.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"

namespace real_index_map_refusal {

TEST(RealIndexMapRefusal, AMapAgainstTheImaginaryIndexByAMethodOfARealIndexIsRefusedBeforeItsColumns)
{
    struct Case {
        std::string method, graph, words; // words empty: not this refusal
        std::string min = "0", max = "0.01", fixed = "1.33"; // the columns' range, the other part
    };
    const Case cases[] = {
        {"Rayleigh", "Map: angle v. imaginary RI", "The Rayleigh approximation takes a real refractive index."},
        {"Airy", "Map: angle v. imaginary RI", "Airy theory takes a real refractive index."},
        {"Airy", "Map: angle v. RI of sphere", "", "1.3", "1.4", "0"},
        {"Rayleigh", "Map: angle v. radius", "", "0.01", "0.05"},
        {"Mie", "Map: angle v. imaginary RI", ""},
        {"Descartes", "Map: angle v. imaginary RI", ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.method + ", " + c.graph;
        settings::Settings s;
        s.window.method = c.method;
        s.window.graph = c.graph;
        // A clear sphere: no column's index but the stepped one is complex.
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.refractReal = "1.33";
        s.window.refractImag = "0";
        s.window.f9min = c.min;
        s.window.f9max = c.max;
        s.window.f9step = "4";
        s.window.f9fixed = c.fixed;
        s.window.angle = "10"; // the drop's radius on these maps
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        const engine::RunResult out = engine::run(*made.request);
        if (c.words.empty()) {
            EXPECT_EQ(out.reason.find("takes a real refractive index"), std::string::npos) << what << ": " << out.reason;
            continue;
        }
        EXPECT_TRUE(engine::covers(*made.request)) << what << ": the engine answers it";
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(out.reason, c.words) << what;
        EXPECT_EQ(out.title, "Real refractive index") << what;
        EXPECT_EQ(out.setting, "refractImag") << what;
        EXPECT_EQ(out.map.complete, 0) << what << ": a column summed";
        EXPECT_TRUE(out.map.parameter.empty()) << what;
        EXPECT_TRUE(out.map.s1.empty()) << what;
    }
}

} // namespace real_index_map_refusal
