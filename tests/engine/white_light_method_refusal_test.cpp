// The methods with no routine in the loop over wavelengths, under white light and on a Lee
// diagram: a settings value typed as the user types it, its request, and the engine's answer in
// the window's words, written out here by hand. The methods of the loop, and one wavelength on an
// angle graph, do not get these words. And the graphs the coated sphere has no routine for (a Lee
// diagram, whose steps its layers would not follow), in the window's words for them.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "window_refusal.h"

namespace white_light_method_refusal {

TEST(WhiteLightMethodRefusal, AMethodOutsideTheWavelengthLoopIsRefusedInTheWindowsWords)
{
    struct Case {
        std::string method, graph, wavelengths, words;  // words empty: not this refusal
    };
    const std::string aperture = "Aperture calculations are not available for white light or Lee diagrams.";
    const std::string vanDeHulst = "van de Hulst calculations are not available for white light or Lee diagrams.";
    const Case cases[] = {
        {"Aperture", "Intensity v. scattering angle", "3", aperture},
        {"Aperture", "Phase function", "RGB", aperture},
        {"Aperture", "Lee diagram: radius", "3", aperture},
        {"Aperture", "Lee diagram: refractive index", "1", aperture},
        {"van de Hulst", "Intensity v. scattering angle", "3", vanDeHulst},
        {"van de Hulst", "Watts/sq. m. v. scattering angle", "RGB", vanDeHulst},
        {"van de Hulst", "Lee diagram: radius", "1", vanDeHulst},
        {"van de Hulst", "Lee diagram: refractive index", "3", vanDeHulst},
        {"Aperture", "Intensity v. scattering angle", "1", ""},
        {"van de Hulst", "Intensity v. scattering angle", "1", ""},
        {"Young mod", "Intensity v. scattering angle", "3", ""},
        {"Mie", "Lee diagram: radius", "3", ""},
        {"Coated sphere", "Intensity v. scattering angle", "3", ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.method + ", " + c.graph + ", " + c.wavelengths + " wavelengths";
        settings::Settings s;
        s.window.method = c.method;
        s.window.graph = c.graph;
        s.window.wavelengths = c.wavelengths;
        // A Lee diagram against index steps the index from the size box, its drop in the angle box.
        const bool overIndex = c.graph == "Lee diagram: refractive index";
        s.window.radius = overIndex ? "1.31" : "10";
        s.window.rmax = overIndex ? "1.35" : "40";
        s.window.rstep = "2";
        s.window.angle = "10";
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        if (!c.words.empty())
            window_refusal::expectRefused(*made.request, c.words, "method", what);
        else
            EXPECT_EQ(engine::run(*made.request).reason.find("calculations are not available"), std::string::npos)
                << what;
    }
}

TEST(CoatedGraphRefusal, AGraphTheCoatedSphereHasNoRoutineForIsRefusedInTheWindowsWords)
{
    for (const std::string graph : {"Lee diagram: radius", "Lee diagram: refractive index", "Intensity v. wavelength"}) {
        settings::Settings s;
        s.window.method = "Coated sphere";
        s.window.graph = graph;
        s.window.wavelengths = "3";
        const bool overIndex = graph == "Lee diagram: refractive index";
        s.window.radius = overIndex ? "1.31" : "10";
        s.window.rmax = overIndex ? "1.35" : "40";
        s.window.rstep = "2";
        s.window.angle = "10";
        if (graph == "Intensity v. wavelength") {
            s.window.xmin = "500";
            s.window.xmax = "600";
            s.window.step = "50";
        }
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << graph << ": " << made.reason;
        EXPECT_TRUE(engine::covers(*made.request)) << graph;
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << graph;
        EXPECT_EQ(out.reason, "Coated sphere calculations are not available for graph type \r" + graph);
        EXPECT_EQ(out.title, "Error") << graph;
        EXPECT_EQ(out.setting, "method") << graph;
        EXPECT_TRUE(out.curves.empty()) << graph;
    }
    // The graphs it draws are not refused so.
    settings::Settings s;
    s.window.method = "Coated sphere";
    s.window.wavelengths = "3";
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request.has_value()) << made.reason;
    EXPECT_EQ(engine::run(*made.request).outcome, engine::Outcome::Complete);
}

} // namespace white_light_method_refusal
