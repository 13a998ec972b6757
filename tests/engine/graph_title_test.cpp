// The title of a run's graph from its request alone, against the window's title-bar words written
// out by hand, and on the results run() gives, complete or refused.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "angle_request.h"
#include "engine/engine.h"
#include "engine/graph_title.h"

namespace {

using kinds::Graph;
using kinds::Method;

// A flag per order p, 1 for those listed, indexed by p up to 50 as the ray-order list holds them.
std::vector<std::int16_t> ordersOf(std::initializer_list<int> orders)
{
    std::vector<std::int16_t> flags(51, 0);
    for (const int p : orders)
        flags[static_cast<std::size_t>(p)] = 1;
    return flags;
}

struct TitleCase {
    Graph graph;
    Method method;
    kinds::Illumination light = kinds::Illumination::PlaneWave;
    std::vector<std::int16_t> orders = {};  // the Debye series' or the ray sums'
    engine::DebyeComparison comparison = engine::DebyeComparison::None;
    bool partialWaves = false, diffraction = false;
    rays::SurfacePaths paths = rays::SurfacePaths::Both;
    std::string title;
};

engine::RunRequest requestOf(const TitleCase& c)
{
    engine::RunRequest r = angleRequestOf(10, {1.333, 0}, {0, 180, 1}, c.graph);
    r.method = c.method;
    r.light.illumination = c.light;
    if (c.method == Method::Debye) {
        r.debye.orders = c.orders;
        r.debye.comparison = c.comparison;
        r.debye.partialWaves = c.partialWaves;
        r.debye.partialMin = 0.2;
        r.debye.partialMax = 0.45;
    } else {
        r.rays.orders = c.orders;
        r.rays.diffraction = c.diffraction;
        r.rays.surface.paths = c.paths;
        r.rays.surface.p = 2;
    }
    return r;
}

TEST(GraphTitle, EachGraphIsNamedByTheWindowsTitleBarWords)
{
    using engine::DebyeComparison;
    using kinds::Illumination;
    const std::vector<TitleCase> cases = {
        {.graph = Graph::IntensityAngle, .method = Method::Mie, .title = "Mie scattering"},
        {.graph = Graph::PhaseFunction, .method = Method::Mie, .light = Illumination::Gaussian,
         .title = "Mie scattering"},
        {.graph = Graph::QRadius, .method = Method::Rayleigh, .title = "Rayleigh scattering"},
        {.graph = Graph::IntensityAngle, .method = Method::Diffraction, .title = "Diffraction"},
        {.graph = Graph::IntensityAngle, .method = Method::Debye, .orders = ordersOf({1}),
         .title = "Debye series (p = 1)"},
        {.graph = Graph::IntensityRadius, .method = Method::Debye, .orders = ordersOf({0, 2, 5}),
         .title = "Debye series (p =  0,  2,  5)"},
        {.graph = Graph::Cpdf, .method = Method::Debye, .orders = ordersOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
         .title = "Debye series (p =  0 to 10)"},
        {.graph = Graph::IntensityAngle, .method = Method::Debye, .orders = ordersOf({2}),
         .comparison = DebyeComparison::Mie, .title = "Mie - Debye series (p = 2)"},
        {.graph = Graph::IntensityAngle, .method = Method::Debye, .orders = ordersOf({1, 2}),
         .comparison = DebyeComparison::GeometricOptics, .title = "Debye series - GO (p =  1,  2)"},
        {.graph = Graph::IntensityAngle, .method = Method::Debye, .orders = ordersOf({1}), .partialWaves = true,
         .title = "Debye series: 0.2x - 0.45x (p = 1)"},
        {.graph = Graph::WattsAngle, .method = Method::Debye, .light = Illumination::Gaussian,
         .orders = ordersOf({1}), .title = "Debye series (Gaussian beam) (p = 1)"},
        {.graph = Graph::IntensityAngle, .method = Method::YoungMod, .light = Illumination::TopHat,
         .orders = ordersOf({2}), .title = "Young mod. (Top hat) (p = 2)"},
        {.graph = Graph::IntensityAngle, .method = Method::YoungMod, .orders = ordersOf({1, 2}), .diffraction = true,
         .title = "Young mod. (p =  1,  2) + Diffraction"},
        {.graph = Graph::IntensityWavelength, .method = Method::Airy, .orders = ordersOf({1}),
         .title = "Airy theory (p = 1)"},
        {.graph = Graph::IntensityAngle, .method = Method::Descartes, .orders = ordersOf({1, 2}),
         .title = "Descartes (p =  1,  2)"},
        {.graph = Graph::IntensityAngle, .method = Method::SurfaceWave, .paths = rays::SurfacePaths::Short,
         .title = "Surface wave: short path (p = 2)"},
        {.graph = Graph::IntensityAngle, .method = Method::CoatedSphere, .title = "Coated sphere"},
        {.graph = Graph::IntensityAngle, .method = Method::Inhomogeneous, .title = "Inhomogeneous sphere"},
        {.graph = Graph::IntensityAngle, .method = Method::Heiligenschein, .title = "Heiligenschein"},
        {.graph = Graph::IntensityAngle, .method = Method::VanDeHulst, .title = "van de Hulst"},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(engine::graphTitleOf(requestOf(c)), c.title) << engine::describe(requestOf(c));
}

TEST(GraphTitle, EveryRunsResultCarriesItWhateverItsOutcome)
{
    engine::RunRequest complete = angleRequestOf(2, {1.333, 0}, {0, 180, 1});
    const engine::RunResult done = engine::run(complete);
    ASSERT_TRUE(done.complete());
    EXPECT_EQ(done.graphTitle, "Mie scattering");

    engine::RunRequest refused = angleRequestOf(2, {1.333, 0}, {0, 180, 1});
    refused.method = Method::Debye;
    refused.debye.orders = ordersOf({1});
    refused.sphere.radius = -1;
    const engine::RunResult no = engine::run(refused);
    ASSERT_EQ(no.outcome, engine::Outcome::Refused);
    EXPECT_EQ(no.graphTitle, "Debye series (p = 1)");
}

} // namespace
