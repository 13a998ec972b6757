// White light and Lee diagrams of a sphere whose index model warns: the request made from a settings
// value with no window carries each warning at the wavelength it was met (written out here from
// the models' rules: a relative index whose imaginary part is below 0 warns at every wavelength; a
// Sellmeier material warns beyond its range for a light of one wavelength only), and the engine
// computes with the index as found: the same numbers, bit for bit, as a request of the same
// indices typed in, which warns of nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_of.h"

namespace light_warnings {

const std::string kNegative = "Imaginary part of refractive index must not be negative";
const std::string kBeyond = "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7";

// A table of a gain medium from a data file (its rows from 1, as a file is read): n = 1.25 and
// k = -2^-10 at every row (both exact in single precision, so that the index found between rows is
// the one typed below).
const float kLambda[] = {0, 0.3f, 0.5f, 0.7f, 0.9f};
const float kN[] = {0, 1.25f, 1.25f, 1.25f, 1.25f};
const float kK[] = {0, -0.0009765625f, -0.0009765625f, -0.0009765625f, -0.0009765625f};

engine::IndexData tableData()
{
    engine::IndexData d;
    d.sphereFile = refractive::DataFileSource{{kLambda, kN, kK}, 4};
    return d;
}

// The light and angles of the runs: `graph` in `wavelengths`, a drop of 3 um (a Lee diagram from
// 10 to 20 um in 2 steps), 130 to 145 degrees, in a vacuum typed in.
settings::Settings lightOf(const std::string& graph, const std::string& wavelengths)
{
    settings::Settings s;
    s.window.graph = graph;
    s.window.wavelengths = wavelengths;
    s.window.radius = graph == "Lee diagram: radius" ? "10" : "3";
    s.window.rmax = "20";
    s.window.rstep = "2";
    s.window.xmin = "130";
    s.window.xmax = "145";
    s.window.step = "0.5";
    s.window.inverseWavelength = true;
    s.window.mediumIndex = settings::MediumIndex::Fixed;
    s.window.refractMedium = "1";
    return s;
}

// The same light with the sphere's index typed in.
settings::Settings typedIn(settings::Settings s, const std::string& n, const std::string& k)
{
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = n;
    s.window.refractImag = k;
    return s;
}

std::vector<std::int32_t> placesOf(const std::vector<engine::IndexWarning>& warnings, const std::string& prompt)
{
    std::vector<std::int32_t> at;
    for (const engine::IndexWarning& w : warnings) {
        EXPECT_EQ(w.prompt, prompt);
        EXPECT_EQ(w.title, prompt == kNegative ? "Refractive index error" : "Refractive index calculations");
        at.push_back(w.at);
    }
    return at;
}

// The numbers a front end draws: the white-light rows, or the Lee diagram's colours and rows.
void expectSameNumbers(const engine::RunResult& warned, const engine::RunResult& typed, const std::string& what)
{
    ASSERT_TRUE(warned.complete()) << what << ": " << warned.reason;
    ASSERT_TRUE(typed.complete()) << what << ": " << typed.reason;
    EXPECT_EQ(warned.lee, typed.lee) << what;
    ASSERT_EQ(warned.whiteLight.has_value(), typed.whiteLight.has_value()) << what;
    if (warned.whiteLight)
        EXPECT_TRUE(*warned.whiteLight == *typed.whiteLight) << what;
    EXPECT_EQ(warned.angles.s1, typed.angles.s1) << what;
    EXPECT_EQ(warned.angles.s2, typed.angles.s2) << what;
}

// A gain medium's table: each wavelength of the light warns (and the wavelength box's), the run
// carries the warnings, and its numbers are those of the index typed in.
TEST(LightIndexWarnings, AnIndexOfNegativeImaginaryPartWarnsAtEveryWavelengthAndComputesAsTyped)
{
    const struct {
        std::string graph, wavelengths;
        std::vector<std::int32_t> at;
    } cases[] = {
        {"Intensity v. scattering angle", "RGB", {-1, 0, 1, 2}},
        {"Intensity v. scattering angle", "5", {-1, 0, 1, 2, 3, 4}},
        {"Lee diagram: radius", "RGB", {-1, 0, 1, 2}},
        {"Lee diagram: radius", "4", {-1, 0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        const std::string what = c.graph + " in " + c.wavelengths;
        settings::Settings s = lightOf(c.graph, c.wavelengths);
        s.window.sphereIndex = settings::SphereIndex::File;
        const engine::RequestOf made = engine::requestOf(s, tableData());
        ASSERT_TRUE(made.request) << what << ": " << made.reason;
        EXPECT_EQ(placesOf(made.request->indexWarnings, kNegative), c.at) << what;
        ASSERT_EQ(made.request->light.wavelengths.size() + 1, c.at.size()) << what;
        for (const engine::ComplexIndex& m : made.request->sphere.index) {
            EXPECT_EQ(m.n, 1.25) << what;
            EXPECT_EQ(m.k, -0.0009765625) << what;
        }
        const engine::RunResult warned = engine::run(*made.request);
        EXPECT_EQ(warned.indexWarnings, made.request->indexWarnings) << what;

        // The same indices typed in: the same light, the same numbers.
        engine::RequestOf typed = engine::requestOf(typedIn(lightOf(c.graph, c.wavelengths), "1.25", "-0.0009765625"), {});
        ASSERT_TRUE(typed.request) << what << ": " << typed.reason;
        EXPECT_EQ(typed.request->light, made.request->light) << what;
        EXPECT_EQ(typed.request->sphere, made.request->sphere) << what;
        typed.request->indexWarnings.clear();
        const engine::RunResult quiet = engine::run(*typed.request);
        EXPECT_TRUE(quiet.indexWarnings.empty()) << what;
        expectSameNumbers(warned, quiet, what);
    }
}

// Schott BK7's index at `lambda` (um) from its published coefficients.
double bk7Index(double lambda)
{
    const double l2 = lambda * lambda;
    return std::sqrt(1 + 1.03961212 * l2 / (l2 - 6.00069867e-3) + 0.231792344 * l2 / (l2 - 2.00179144e-2) +
                     1.01046945 * l2 / (l2 - 103.560653));
}

// A Sellmeier material fitted from 0.3 to 2.5 um: the Lee diagram in the light of the wavelength box
// alone, at 0.25 um, warns once (at the box's wavelength, which is the light's); in white light its
// range is the input checks' to judge over the light's band, and neither the box's wavelength, which
// the light does not use, nor any of the light's warns. Its numbers are those of the material's
// index typed in.
TEST(LightIndexWarnings, ASellmeierMaterialBeyondItsRangeWarnsALeeDiagramOfOneWavelength)
{
    const struct {
        std::string wavelengths;
        std::vector<std::int32_t> at;
    } cases[] = {{"1", {-1}}, {"RGB", {}}};
    for (const auto& c : cases) {
        settings::Settings s = lightOf("Lee diagram: radius", c.wavelengths);
        s.window.lambda = "0.25";
        s.window.sphereIndex = settings::SphereIndex::Sellmeier;
        s.sellmeier.lambdaMin = "0.3";
        s.sellmeier.lambdaMax = "2.5";
        engine::IndexData data;
        data.sphereMaterial = "Schott BK7";
        const engine::RequestOf made = engine::requestOf(s, data);
        ASSERT_TRUE(made.request) << c.wavelengths << ": " << made.reason;
        EXPECT_EQ(placesOf(made.request->indexWarnings, kBeyond), c.at) << c.wavelengths;
        if (c.wavelengths != "1")
            continue;
        ASSERT_EQ(made.request->light.wavelengths, std::vector<double>{0.25});
        EXPECT_NEAR(made.request->sphere.index.front().n, bk7Index(0.25), 5e-8);

        // The index typed in as the user would read it off: the same numbers, no warning.
        char typed[32];
        std::snprintf(typed, sizeof typed, "%.17g", made.request->sphere.index.front().n);
        const engine::RequestOf same = engine::requestOf(typedIn(s, typed, "0"), {});
        ASSERT_TRUE(same.request) << same.reason;
        EXPECT_TRUE(same.request->indexWarnings.empty());
        EXPECT_EQ(same.request->sphere, made.request->sphere);
        expectSameNumbers(engine::run(*made.request), engine::run(*same.request), "one wavelength");
    }
}

} // namespace light_warnings
