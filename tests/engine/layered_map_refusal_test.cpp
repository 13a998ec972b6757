// The angle maps of a coated or an inhomogeneous sphere whose columns would step an index the
// layers never read: a settings value typed as the user types it, its request, and the engine's
// answer in the window's words, written out here by hand. Against radius and wavelength the
// columns differ, and the engine does not answer with these words.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "window_refusal.h"

namespace layered_map_refusal {

const std::string kCoatedWords =
    "A coated sphere takes the refractive indices of its core and coating from the Coated sphere dialog and the "
    "medium's from the medium menu, not from the columns of a map: every column of this map would show the same "
    "sphere. Coated sphere maps are available against radius (Map: angle v. radius) and against wavelength (Map: "
    "angle v. wavelength).";
const std::string kInhomogeneousWords =
    "An inhomogeneous sphere takes the refractive indices of its layers from the Inhomogeneous sphere dialog, not "
    "from the columns of a map: every column of this map would show the same sphere. Inhomogeneous sphere maps are "
    "available against radius (Map: angle v. radius) and against wavelength (Map: angle v. wavelength).";

TEST(LayeredMapRefusal, MapsOverAnIndexTheLayersNeverReadAreRefusedInTheWindowsWords)
{
    struct Case {
        std::string method, graph, words; // words empty: not this refusal
    };
    const Case cases[] = {
        {"Coated sphere", "Map: angle v. RI of sphere", kCoatedWords},
        {"Coated sphere", "Map: angle v. RI of medium", kCoatedWords},
        {"Coated sphere", "Map: angle v. imaginary RI", kCoatedWords},
        {"Coated sphere", "Map: angle v. radius", ""},
        {"Coated sphere", "Map: angle v. wavelength", ""},
        {"Inhomogeneous sphere", "Map: angle v. RI of sphere", kInhomogeneousWords},
        {"Inhomogeneous sphere", "Map: angle v. RI of medium", kInhomogeneousWords},
        {"Inhomogeneous sphere", "Map: angle v. imaginary RI", kInhomogeneousWords},
        {"Inhomogeneous sphere", "Map: angle v. radius", ""},
        {"Mie", "Map: angle v. RI of sphere", ""},
        {"Mie", "Map: angle v. imaginary RI", ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.method + ", " + c.graph;
        settings::Settings s;
        s.window.method = c.method;
        s.window.graph = c.graph;
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        if (!c.words.empty()) {
            window_refusal::expectRefused(*made.request, c.words, "method", what);
            continue;
        }
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_NE(out.reason.substr(0, 20), kCoatedWords.substr(0, 20)) << what;
        EXPECT_NE(out.reason.substr(0, 20), kInhomogeneousWords.substr(0, 20)) << what;
    }
}

} // namespace layered_map_refusal
