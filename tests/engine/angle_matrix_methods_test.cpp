// The scattering matrix against angle of one drop by every method that forms amplitudes, in a plane
// wave and under a shaped beam: a settings value typed with no window, its request, and the four
// curves against the elements formed here (matrix_elements.h) from the amplitudes of a separate run
// of the intensity of the same value; the identity of a sphere's matrix; the same bits on 1 and 4
// threads. The methods that form intensities without phases (and the Debye series' central beam,
// whose rays are added so) are refused in the words written out here, and their intensity is
// computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "matrix_elements.h"
#include "top_hat_value.h"

namespace {

using engine::RunRequest;
using engine::RunResult;
using kinds::Illumination;
using settings::Settings;

struct Case {
    const char* what;
    const char* method;
    Illumination light = Illumination::PlaneWave;
    const char* radius = "3";
    // The Debye series compared with Mie (1) or geometrical optics (2), or less its rays (3).
    int debye = 0;
    bool central = false;
    const char* rays = "-2";  // the ray orders' box: orders 0 .. 2
};

// Drops of index 1.333 in a vacuum at 0.65 um, 20 .. 170 degrees by 0.5, the ray orders given, the
// Huygens rays and aperture strips 200, a Gaussian beam or a top-hat 8 um wide 6 um below the axis.
Settings valueOf(const Case& c, const std::string& graph)
{
    Settings s = top_hat_value::topHatValue(c.method, graph, false, c.radius, "20", "170", "0.5");
    s.window.illumination = c.light;
    s.window.angle = "200";
    s.window.mieDebye = c.debye == 1;
    s.window.goDebye = c.debye == 2;
    s.window.surfaceWaveSubtraction = c.debye == 3;
    s.window.centralBeam = c.central;
    s.window.rays = c.rays;
    return s;
}

RunRequest requestOf(const Case& c, const std::string& graph)
{
    const engine::RequestOf made = engine::requestOf(valueOf(c, graph), {});
    EXPECT_TRUE(made.request) << c.what << ": " << made.reason;
    return made.request ? *made.request : RunRequest{};
}

const Case kCases[] = {
    {"Mie", "Mie"},
    {"the Debye series' orders", "Debye"},
    {"the Debye series compared with Mie", "Debye", Illumination::PlaneWave, "3", 1},
    {"the Debye series compared with geometrical optics", "Debye", Illumination::PlaneWave, "3", 2},
    {"the Debye series less its rays", "Debye", Illumination::PlaneWave, "3", 3},
    {"Rayleigh", "Rayleigh", Illumination::PlaneWave, "0.05"},
    {"Diffraction", "Diffraction"},
    {"Diffraction new", "Diffraction new"},
    {"Airy", "Airy", Illumination::PlaneWave, "20"},
    {"Young", "Young"},
    {"Young mod", "Young mod"},
    {"Young + Airy", "Young + Airy", Illumination::PlaneWave, "20"},
    {"Huygens", "Huygens", Illumination::PlaneWave, "20"},
    {"Aperture", "Aperture", Illumination::PlaneWave, "20"},
    {"Surface wave", "Surface wave", Illumination::PlaneWave, "20", 0, false, "2"},
    {"van de Hulst", "van de Hulst", Illumination::PlaneWave, "20"},
    {"the coated sphere", "Coated sphere"},
    {"the inhomogeneous sphere", "Inhomogeneous sphere", Illumination::PlaneWave, "1"},
    {"Mie in a Gaussian beam", "Mie", Illumination::Gaussian},
    {"the Debye series' orders in a Gaussian beam", "Debye", Illumination::Gaussian},
    {"the Debye series compared with Mie in a Gaussian beam", "Debye", Illumination::Gaussian, "3", 1},
    {"the Debye series less its rays in a Gaussian beam", "Debye", Illumination::Gaussian, "3", 3},
    {"Young mod in a Gaussian beam", "Young mod", Illumination::Gaussian},
    {"Young mod under a top-hat beam", "Young mod", Illumination::TopHat},
    {"Young mod under the central beam", "Young mod", Illumination::Gaussian, "3", 0, true},
};

TEST(AngleMatrixMethods, TheCurvesAreTheElementsOfTheIntensitysAmplitudes)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const RunRequest matrix = requestOf(c, "Scattering matrix");
        const RunRequest intensity = requestOf(c, "Intensity v. scattering angle");
        ASSERT_EQ(matrix.method, intensity.method);
        ASSERT_EQ(matrix.light.illumination, c.light);
        ASSERT_TRUE(engine::covers(matrix));
        const RunResult r = engine::run(matrix);
        ASSERT_TRUE(r.complete()) << r.reason;
        const RunResult amplitudes = engine::run(intensity);
        ASSERT_TRUE(amplitudes.complete()) << amplitudes.reason;
        ASSERT_NO_FATAL_FAILURE(expectMatrixCurvesOverTheIntensitys(r, amplitudes));
        const std::size_t points = amplitudes.curves.front().x.size();
        ASSERT_GT(points, 100u);
        const std::size_t first = static_cast<std::size_t>(std::max(amplitudes.angles.firstPoint, 1));
        ASSERT_GE(amplitudes.angles.s1.size(), first + points);
        std::size_t lit = 0;
        for (std::size_t i = 0; i < points; ++i) {
            const std::complex<double> s1 = amplitudes.angles.s1[first + i], s2 = amplitudes.angles.s2[first + i];
            // (An angle no ray reaches has no matrix: its panels hold what the kernel gives of nothing.)
            if (std::norm(s1) + std::norm(s2) == 0)
                continue;
            ++lit;
            expectMatrixOfAmplitudes(r.curves, i, s1, s2, 1e-12, std::to_string(r.curves[0].x[i]));
            if (::testing::Test::HasFailure())
                return;
        }
        EXPECT_GT(lit, points / 3);
    }
}

TEST(AngleMatrixMethods, TheSameBitsOnOneAndFourThreads)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        RunRequest r = requestOf(c, "Scattering matrix");
        r.threads = 1;
        const RunResult one = engine::run(r);
        r.threads = 4;
        const RunResult four = engine::run(r);
        ASSERT_TRUE(one.complete() && four.complete()) << one.reason << four.reason;
        ASSERT_EQ(one.curves.size(), 4u);
        ASSERT_EQ(four.curves.size(), 4u);
        for (std::size_t e = 0; e < 4; ++e)
            EXPECT_TRUE(one.curves[e] == four.curves[e]) << one.curves[e].legend << " differs on 4 threads";
    }
}

TEST(AngleMatrixMethods, AMethodOfIntensitiesWithoutPhasesIsRefused)
{
    const std::string amplitudes = " forms intensities without phases, and the scattering matrix's S33 and S34 need "
                                   "the phase between S1 and S2: choose a method that forms amplitudes (Mie, Debye, "
                                   "Young, Young mod ...) for this graph";
    struct Refused {
        Case c;
        std::string words, setting;
    };
    const Refused cases[] = {
        {{"Descartes", "Descartes"}, "Descartes" + amplitudes, "method"},
        {{"the Heiligenschein", "Heiligenschein", Illumination::PlaneWave, "20"}, "Heiligenschein" + amplitudes, "method"},
        {{"the Debye series' central beam", "Debye", Illumination::Gaussian, "3", 0, true},
         "The central beam adds its rays to the Gaussian beam's sums as intensities, without phases, and the "
         "scattering matrix's S33 and S34 need the phase between S1 and S2: untick \"Central beam\" (Advanced, "
         "Illumination) for this graph",
         "centralBeam"},
    };
    for (const Refused& e : cases) {
        SCOPED_TRACE(e.c.what);
        const RunRequest matrix = requestOf(e.c, "Scattering matrix");
        EXPECT_TRUE(engine::covers(matrix));
        const RunResult r = engine::run(matrix);
        EXPECT_EQ(r.outcome, engine::Outcome::Refused);
        EXPECT_EQ(r.reason, e.words);
        EXPECT_EQ(r.title, "Error");
        EXPECT_EQ(r.setting, e.setting);
        EXPECT_TRUE(r.curves.empty());
        const RunResult intensity = engine::run(requestOf(e.c, "Intensity v. scattering angle"));
        EXPECT_TRUE(intensity.complete()) << intensity.reason;
    }
    // The central beam of Young mod's own rays keeps their phases.
    const RunResult young = engine::run(requestOf({"Young mod", "Young mod", Illumination::Gaussian, "3", 0, true},
                                                  "Scattering matrix"));
    EXPECT_TRUE(young.complete()) << young.reason;
}

} // namespace
