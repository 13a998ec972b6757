// The request of a coated sphere's settings and dialog value, case by case: the layers written out
// here from what the coated-sphere dialog's value means (the radii as typed, each layer's index from its
// material at the wavelength, the medium's from the window's), not from the function under test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/request_of.h"

namespace coated_request {

using engine::RunRequest;
using settings::Settings;

// New plot's request at start-up with the coated sphere chosen: the dialog's own start-up layers
// (a core of 7.5 um and index 1.5 in a coating of 10 um and 1.3333) in a vacuum at 0.65 um.
RunRequest startUpCoated()
{
    RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::CoatedSphere;
    r.light.wavelengths = {0.65};
    r.sphere.radius = 10;
    r.sphere.index = {{1.3333, 0}};
    r.sphere.medium = {1};
    r.angles = {0, 180, 0.1};
    r.incident = {1, 1};
    r.layers.radii = {7.5, 10};
    r.layers.index = {{{1.5, 0}}, {{1.3333, 0}}};
    return r;
}

Settings coatedSettings()
{
    Settings s;
    s.window.method = "Coated sphere";
    return s;
}

struct CoatedCase {
    const char* what;
    std::function<void(Settings&, engine::IndexData&)> choose;
    std::function<void(RunRequest&)> expect;
};

// Each case's request against the start-up request changed as the case expects (and, `covered`,
// a request the engine computes).
template <std::size_t N>
void expectCoatedRequests(const CoatedCase (&cases)[N], bool covered = false)
{
    for (const CoatedCase& c : cases) {
        Settings s = coatedSettings();
        engine::IndexData d;
        c.choose(s, d);
        RunRequest want = startUpCoated();
        c.expect(want);
        const engine::RequestOf got = engine::requestOf(s, d);
        ASSERT_TRUE(got.request) << c.what << ": " << got.reason;
        EXPECT_EQ(*got.request, want) << c.what << "\ngot:\n"
                                      << engine::describe(*got.request) << "want:\n"
                                      << engine::describe(want);
        if (covered)
            EXPECT_TRUE(engine::covers(*got.request)) << c.what;
    }
}

TEST(RequestOfCoated, EachLayerSettingReachesItsField)
{
    const CoatedCase cases[] = {
        {"start-up", [](Settings&, engine::IndexData&) {}, [](RunRequest&) {}},
        {"absorbing layers typed, in a typed medium, the second recursion, Debye paths",
         [](Settings& s, engine::IndexData& d) {
             d.coated.coreRadius = "0.2";
             d.coated.overallRadius = "0.5";
             d.coated.core.real = "1.8";
             d.coated.core.imag = "0.6";
             d.coated.coating.real = "1.33";
             d.coated.coating.imag = "0.002";
             d.coated.recursion = layered::Recursion::Downward;
             d.coated.debye = 1;
             s.window.mediumIndex = settings::MediumIndex::Fixed;
             s.window.refractMedium = "1.33";
         },
         [](RunRequest& r) {
             r.layers.radii = {0.2, 0.5};
             r.layers.index = {{{1.8, 0.6}}, {{1.33, 0.002}}};
             r.layers.recursion = layered::Recursion::Downward;
             r.layers.debyePaths = true;
             // The dialog's start-up path: N, A, B = 1, 2, 2, counted once.
             r.layers.series = layered::CoatedSeries::Paths;
             r.layers.paths = {{1, 2, 2, 1}};
             r.sphere.radius = 0.5;
             r.sphere.index = {{1.33, 0.002}};
             r.sphere.medium = {1.33};
         }},
        {"the size box and its unit do not size the layers",
         [](Settings& s, engine::IndexData&) {
             s.window.sizeUnit = settings::SizeUnit::Diameter;
             s.window.radius = "3";
             s.window.lambda = "0.5";
         },
         [](RunRequest& r) { r.light.wavelengths = {0.5}; }},
        {"Debye terms by label",
         [](Settings&, engine::IndexData& d) {
             d.coated.debye = 1;
             d.coated.way = layered::CoatedPathWay::Name;
             d.coated.rays = "p2r1";
         },
         [](RunRequest& r) {
             r.layers.debyePaths = true;
             r.layers.series = layered::CoatedSeries::Label;
             r.layers.label = "p2r1";
         }},
        {"Debye terms by p and q",
         [](Settings&, engine::IndexData& d) {
             d.coated.debye = 1;
             d.coated.way = layered::CoatedPathWay::PQ;
             d.coated.p = "3";
             d.coated.q = "2";
         },
         [](RunRequest& r) {
             r.layers.debyePaths = true;
             r.layers.series = layered::CoatedSeries::PQ;
             r.layers.p = 3;
             r.layers.q = 2;
         }},
        {"a path N, A, B and its count typed",
         [](Settings&, engine::IndexData& d) {
             d.coated.debye = 1;
             d.coated.pathN = "2";
             d.coated.pathA = "4";
             d.coated.pathB = "3";
             d.coated.degeneracy = "6";
         },
         [](RunRequest& r) {
             r.layers.debyePaths = true;
             r.layers.series = layered::CoatedSeries::Paths;
             r.layers.paths = {{2, 4, 3, 6}};
         }},
        {"a path whose count is not ticked counts once",
         [](Settings&, engine::IndexData& d) {
             d.coated.debye = 1;
             d.coated.degeneracy = "6";
             d.coated.degeneracyTicked = 0;
         },
         [](RunRequest& r) {
             r.layers.debyePaths = true;
             r.layers.series = layered::CoatedSeries::Paths;
             r.layers.paths = {{1, 2, 2, 1}};
         }},
        {"a range of the path list",
         [](Settings&, engine::IndexData& d) {
             d.coated.debye = 1;
             d.coated.range = 1;
             d.coated.rangeMin = "1";
             d.coated.rangeMax = "1";
         },
         [](RunRequest& r) {
             r.layers.debyePaths = true;
             r.layers.series = layered::CoatedSeries::Paths;
             r.layers.paths = {{1, 2, 0, 1}, {1, 2, 2, 1}, {1, 4, 2, 1}};
         }},
        {"a coating of vacuum, a core of a Sellmeier material of the materials file",
         [](Settings&, engine::IndexData& d) {
             d.coated.coating.material = "Vacuum";
             d.coated.core.material = "Half air";
             // n^2 = 1 + L / L: the square root of 2 at every wavelength.
             d.layerSellmeier = {{"Other", {0.5, 0, 0, 0, 0, 0}, 0, 0}, {"Half air", {1, 0, 0, 0, 0, 0}, 0, 0}};
         },
         [](RunRequest& r) {
             r.layers.index = {{{std::sqrt(2.0), 0}}, {{1, 0}}};
             r.sphere.index = {{1, 0}};
         }},
        {"a layer's data file",
         [](Settings&, engine::IndexData& d) {
             d.coated.core.material = "File: soot";
             d.coated.core.table = {{0.5f, 0.8f}, {1.75f, 1.75f}, {0.4f, 0.4f}, 0.5f, 0.8f};
         },
         [](RunRequest& r) { r.layers.index[0] = {{1.75, static_cast<double>(0.4f)}}; }},
        {"angle range and graph",
         [](Settings& s, engine::IndexData&) {
             s.window.graph = "Phase function";
             s.window.xmin = "10";
             s.window.xmax = "170";
             s.window.step = "0.5";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::PhaseFunction;
             r.angles = {10, 170, 0.5};
         }},
    };
    expectCoatedRequests(cases);
}

// Glass is Schott's BK7: 1.5168 at the helium d line (the catalogue's n_d).
TEST(RequestOfCoated, AGlassLayerTakesBk7)
{
    Settings s = coatedSettings();
    engine::IndexData d;
    d.coated.coating.material = "Glass";
    s.window.lambda = "0.5875618";
    const engine::RequestOf got = engine::requestOf(s, d);
    ASSERT_TRUE(got.request) << got.reason;
    EXPECT_NEAR(got.request->layers.index[1][0].n, 1.5168, 5e-5);
    EXPECT_EQ(got.request->layers.index[1][0].k, 0);
}

TEST(RequestOfCoated, ALayerWithNoIndexAtTheWavelengthIsRefused)
{
    struct Refusal {
        const char* what;
        std::function<void(Settings&, engine::IndexData&)> choose;
        const char* setting;
    };
    const Refusal cases[] = {
        {"gold beyond its table", [](Settings& s, engine::IndexData& d) {
             d.coated.core.material = "Gold";
             s.window.lambda = "5";
         }, "coated.core"},
        {"a data file of no rows", [](Settings&, engine::IndexData& d) { d.coated.coating.material = "File: empty"; }, "coated.coating"},
        {"a material no list knows", [](Settings&, engine::IndexData& d) { d.coated.coating.material = "Unobtainium"; }, "coated.coating"},
    };
    for (const Refusal& c : cases) {
        Settings s = coatedSettings();
        engine::IndexData d;
        c.choose(s, d);
        const engine::RequestOf got = engine::requestOf(s, d);
        EXPECT_FALSE(got.request) << c.what;
        EXPECT_EQ(got.setting, c.setting) << c.what;
        EXPECT_NE(got.reason.find("is not known at this wavelength"), std::string::npos) << c.what << ": " << got.reason;
    }
}

// A range of the path list, from the first path of one order N to the last of another: the paths
// N-A-B of the list written out by hand (A even from 2 to 2N + 2, B of N + 1's parity from
// |N + 2 - A| + 1 to N + 1, and for odd N the path N-(N + 1)-0), each counted, where "Degeneracy?" is ticked,
// as the number of distinct ray paths of its class (2-4-B: two, one crossing of the core before
// or after the reflection inside it).
TEST(RequestOfCoated, ARangeOfThePathListSumsItsPathsInListOrder)
{
    using Path = layered::CoatedPath;
    const struct {
        const char *min, *max;
        int counted;
        std::vector<Path> paths;
    } cases[] = {
        {"0", "0", 1, {{0, 0, 0, 1}, {0, 2, 1, 1}}},
        {"2", "2", 1, {{2, 2, 3, 1}, {2, 4, 1, 2}, {2, 4, 3, 2}, {2, 6, 3, 1}}},
        {"2", "2", 0, {{2, 2, 3, 1}, {2, 4, 1, 1}, {2, 4, 3, 1}, {2, 6, 3, 1}}},
        {"1", "2", 1, {{1, 2, 0, 1}, {1, 2, 2, 1}, {1, 4, 2, 1}, {2, 2, 3, 1}, {2, 4, 1, 2}, {2, 4, 3, 2}, {2, 6, 3, 1}}},
        // A text that names no order starts the range at the list's first entry and ends it there.
        {"x", "0", 1, {{0, 0, 0, 1}, {0, 2, 1, 1}}},
        {"1", "", 1, {{1, 2, 0, 1}}},
        // A last order below the first: the first order's first path alone.
        {"2", "1", 1, {{2, 2, 3, 1}}},
        // With k = A / 2 meetings with the core and m = (B - N - 1) / 2 + k passages through it,
        // C(k, m) C(B - 1, m - 1) paths: 3-4-2 C(2, 1) C(1, 0) = 2, 3-4-4 C(2, 2) C(3, 1) = 3,
        // 3-6-2 C(3, 2) C(1, 1) = 3, 3-6-4 C(3, 3) C(3, 2) = 3; 3-4-0 meets the core from outside.
        {"3", "3", 1, {{3, 2, 4, 1}, {3, 4, 0, 1}, {3, 4, 2, 2}, {3, 4, 4, 3}, {3, 6, 2, 3}, {3, 6, 4, 3}, {3, 8, 4, 1}}},
    };
    for (const auto& c : cases) {
        Settings s = coatedSettings();
        engine::IndexData d;
        d.coated.debye = 1;
        d.coated.range = 1;
        d.coated.rangeMin = c.min;
        d.coated.rangeMax = c.max;
        d.coated.degeneracyTicked = c.counted;
        RunRequest want = startUpCoated();
        want.layers.debyePaths = true;
        want.layers.series = layered::CoatedSeries::Paths;
        want.layers.paths = c.paths;
        const engine::RequestOf got = engine::requestOf(s, d);
        const std::string what = std::string(c.min) + " to " + c.max + (c.counted ? ", counted" : "");
        ASSERT_TRUE(got.request) << what << ": " << got.reason;
        EXPECT_EQ(*got.request, want) << what << "\ngot:\n"
                                      << engine::describe(*got.request) << "want:\n"
                                      << engine::describe(want);
    }
}

} // namespace coated_request

namespace coated_request {

// The graphs against an x quantity: the range, the dialog's "Variation of radius", and against
// wavelength each layer's index at every point's wavelength from its own material (the sphere's
// boxes take no part).
TEST(RequestOfCoated, AScanCarriesTheRadiusRuleAndEachLayersIndexAtEveryPoint)
{
    const CoatedCase cases[] = {
        {"Qext against radius, the core fixed",
         [](Settings& s, engine::IndexData& d) {
             s.window.graph = "Qext/Qsca/Qabs v. radius";
             s.window.xmin = "1";
             s.window.xmax = "5";
             s.window.step = "1";
             d.coated.variation = layered::RadiusVariation::FixedCore;
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::QRadius;
             r.angles = {};
             r.scan.min = 1;
             r.scan.max = 5;
             r.scan.step = 1;
             r.layers.variation = layered::RadiusVariation::FixedCore;
         }},
        {"g against wavelength, a dispersive core",
         [](Settings& s, engine::IndexData& d) {
             s.window.graph = "Asymmetry g v. wavelength";
             s.window.xmin = "500";
             s.window.xmax = "700";
             s.window.step = "100";
             s.window.angle = "20";
             d.coated.core.material = "Disp";
             // n^2 = 1 + l^2 / (l^2 - 0.01)
             d.layerSellmeier = {{"Disp", {1, 0, 0, 0.01, 0, 0}, 0, 0}};
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::AsymmetryWavelength;
             r.angles = {};
             r.scan = {500, 700, 100};
             r.scan.angle = 20;
             r.light.wavelengths = {0.5, 0.6, 0.7};
             r.layers.index = {{}, {}};
             for (const double l : {0.5, 0.6, 0.7}) {
                 r.layers.index[0].push_back({std::sqrt(1 + l * l / (l * l - 0.01)), 0});
                 r.layers.index[1].push_back({1.3333, 0});
             }
             r.sphere.index = r.layers.index[1];
             r.sphere.medium = {1, 1, 1};
         }},
    };
    expectCoatedRequests(cases, true);
}

} // namespace coated_request

namespace coated_request {

// A layer of a material known over a band only, at a wavelength of the run past it: its formula
// or its table would give a value there all the same; the request is refused in the words of the
// window's check (written out here), whichever wavelength of the run lies outside.
TEST(RequestOfCoated, ALayerPastItsMaterialsBandIsRefusedInTheWindowsWords)
{
    const std::string um = "\xC2\xB5m band";
    struct Refusal {
        const char* what;
        std::function<void(Settings&, engine::IndexData&)> choose;
        std::string reason, title, setting;  // empty reason: the request is made
    };
    const auto againstWavelength = [](Settings& s, const char* xmin, const char* xmax) {
        s.window.graph = "Qext/Qsca/Qabs v. wavelength";
        s.window.xmin = xmin;
        s.window.xmax = xmax;
        s.window.step = "100";
        s.window.angle = "0.8";
    };
    const Refusal cases[] = {
        {"a water core (by the formula) against wavelength past 2 um",
         [&](Settings& s, engine::IndexData& d) {
             d.coated.core.material = "Water";
             againstWavelength(s, "1500", "2500");
         },
         "The refractive index of the core (Water) is known only for the 0.2 - 2 " + um, "Refractive index of the core",
         "coated.core"},
        {"the same core within its band", [&](Settings& s, engine::IndexData& d) {
             d.coated.core.material = "Water";
             againstWavelength(s, "400", "2000");
         }, "", "", ""},
        {"a Sellmeier coating at the one wavelength of an angle graph beyond its range",
         [](Settings& s, engine::IndexData& d) {
             d.layerSellmeier = {{"Crown", {1.0, 0.2, 1.0, 0.006, 0.02, 100}, 0.4, 0.6}};
             d.coated.coating.material = "Crown";
             s.window.lambda = "0.65";
         },
         "The refractive index of the coating (Crown) is known only for the 0.4 - 0.6 " + um,
         "Refractive index of the coating", "coated.coating"},
        {"a data file's coating on a scan that reaches past its rows",
         [&](Settings& s, engine::IndexData& d) {
             d.coated.coating.material = "File: film";
             d.coated.coating.table = {{0.59f, 0.6f, 0.61f}, {1.4f, 1.41f, 1.42f}, {0, 0, 0}, 0.59f, 0.61f};
             againstWavelength(s, "590", "690");
         },
         "The refractive index of the coating (File: film) is known only for the 0.59 - 0.61 " + um,
         "Refractive index of the coating", "coated.coating"},
    };
    for (const Refusal& c : cases) {
        Settings s = coatedSettings();
        engine::IndexData d;
        c.choose(s, d);
        const engine::RequestOf got = engine::requestOf(s, d);
        if (c.reason.empty()) {
            EXPECT_TRUE(got.request) << c.what << ": " << got.reason;
            continue;
        }
        EXPECT_FALSE(got.request) << c.what;
        EXPECT_EQ(got.reason, c.reason) << c.what;
        EXPECT_EQ(got.title, c.title) << c.what;
        EXPECT_EQ(got.setting, c.setting) << c.what;
    }
}

} // namespace coated_request
