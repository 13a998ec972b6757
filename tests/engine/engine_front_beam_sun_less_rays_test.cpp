// Two runs under a shaped beam driven in the real window: Young mod's ray sums with the sun's disc
// as the light source, and the Debye series' orders less their rays (the hidden "Surface wave
// subtraction"). The request the window hands the engine against `requestOf` of the same choices
// typed into a settings value with no window; the window's amplitudes and curves against the
// engine's result; and the engine's amplitudes against the window's own routines over the same
// sphere: its ray sums, and its beam's sums of the orders less its ray sums under the beam.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "graph/shown_curves_window.h"
#include "engine/engine.h"
#include "files/result_file.h"
#include "files/ui/result_file_window.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/source_controls.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/rays/ui/ray_sum_routines.h"

namespace beam_sun_front {

struct Drop {
    std::string method = "Young mod";
    kinds::Illumination light = kinds::Illumination::Gaussian;
    std::string y0 = "5", w0 = "12", rays = "2";
    std::string radius = "20", lambda = "0.65", xmin = "120", xmax = "150", step = "0.05";
    bool sun = true;
    bool lessRays = false;  // the orders less their rays
};

class EngineFrontBeamSun : public FrontWindow {
protected:
    void setUp(const Drop& d)
    {
        choose("Intensity v. scattering angle");
        chooseMethod(QString::fromStdString(d.method));
        cboRays(*f).userType(QString::fromStdString(d.rays));
        mnuSWsub(*f).setChecked(d.lessRays);
        if (d.light != kinds::Illumination::PlaneWave) {
            script().expectDialog("dlogGaussianBeam", [this, d](QWidget&) {
                dlogGaussianBeam& b = f->dialog<dlogGaussianBeam>();
                b.txtBeamYF.userType(QString::fromStdString(d.y0));
                b.txtBeamWo.userType(QString::fromStdString(d.w0));
                b.OKButton.userClick();
            });
            if (d.light == kinds::Illumination::TopHat)
                mnuTopHat(*f).userClick();
            else
                mnuGaussian(*f).userClick();
        }
        typeSphereAndRange(d.radius, d.lambda, d.xmin, d.xmax, d.step);
        (d.sun ? optSun(*f) : optPoint(*f)).userClick();
    }

    // The same choices as a settings value, typed member by member (the beam dialog's other boxes
    // as they open: on the axis, 90 degrees).
    static settings::Settings valueOf(const Drop& d)
    {
        settings::Settings s;
        s.window.graph = "Intensity v. scattering angle";
        s.window.method = d.method;
        s.window.rays = d.rays;
        s.window.illumination = d.light;
        s.window.lightSource = d.sun ? settings::LightSource::Sun : settings::LightSource::Point;
        s.window.surfaceWaveSubtraction = d.lessRays;
        s.beam = {"0", d.y0, "0", d.w0, "90", 0};
        putSphereAndRange(s, d.radius, d.lambda, d.xmin, d.xmax, d.step);
        return s;
    }

    std::optional<engine::RunResult> sameRun(const Drop& d, const std::string& what)
    {
        setUp(d);
        const std::optional<engine::RunResult> run = sameRequestRun(newPlotRequest(), valueOf(d), what);
        if (run)
            expectWindowHoldsTheAngles(*run, what);
        return run;
    }

    // The window's own ray sums of Young mod over the sphere of the last run, under its light.
    void ownRaySums(Array2<double>& s1, Array2<double>& s2)
    {
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount;
        const kinds::Method method = f->CalcMethod;
        f->CalcMethod = kinds::Method::YoungMod;
        GO(*f, f->SizeParameter, nang, s1, s2, qext, qsca, qback, g, f->FirstCalcIndex, f->LastCalcIndex);
        f->CalcMethod = method;
    }
};

// Young mod with the sun's disc under a Gaussian and a top-hat beam: the window hands the engine the
// run of its value, holds the engine's amplitudes, and its own ray sums are the same bits (the disc
// is a view of the curves drawn, as in a plane wave).
TEST_F(EngineFrontBeamSun, YoungModWithTheSunsDiscAsksForTheRunOfItsValue)
{
    Drop gaussian;
    Drop hat = gaussian;
    hat.light = kinds::Illumination::TopHat;
    hat.y0 = "-6";
    hat.w0 = "4";
    hat.rays = "-2";
    hat.xmin = "0";
    hat.xmax = "180";
    hat.step = "0.2";
    for (const auto& [what, d] : {std::pair{"a Gaussian beam, the rainbow", gaussian}, {"a top hat, 0 to 180", hat}}) {
        const std::optional<engine::RunResult> run = sameRun(d, what);
        ASSERT_TRUE(run) << what;
        EXPECT_TRUE(f->values().lightSource == settings::LightSource::Sun) << what;
        Array2<double> s1, s2;
        ownRaySums(s1, s2);
        expectSameAmplitudes(s1, s2, *run, what);
    }
}

// The Debye series' orders less their rays under a Gaussian beam: the window hands the engine the
// run of its value and draws the engine's amplitudes, which are its own beam's sums of the orders
// less its own Young mod's sums of the same orders under the same beam, bit for bit.
TEST_F(EngineFrontBeamSun, TheOrdersLessTheirRaysUnderABeamAreTheBeamsSumsLessTheRays)
{
    const Drop bow{.method = "Debye", .y0 = "-4", .w0 = "15", .rays = "2", .xmin = "125", .xmax = "160",
                   .step = "0.1", .sun = false, .lessRays = true};
    const std::optional<engine::RunResult> run = sameRun(bow, "the primary bow less its rays");
    ASSERT_TRUE(run);
    Array2<double> s1, s2, r1, r2;
    double qext = 0, qsca = 0, qback = 0, g = 0;
    std::int32_t nang = f->AngleCount, first = f->FirstCalcIndex, last = f->LastCalcIndex;
    DebyeGaussian(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first,
                  last);
    ownRaySums(r1, r2);
    const engine::AngleGrid& a = run->angles;
    std::int32_t rays = 0;  // the angles where the rays took something away
    for (std::int32_t j = a.firstComputed; j <= a.lastComputed; ++j)
        for (std::int32_t k = 0; k <= 1; ++k) {
            const double ray1 = r1.contains(k, j) ? r1(k, j) : 0, ray2 = r2.contains(k, j) ? r2(k, j) : 0;
            ASSERT_EQ(s1(k, j) - ray1, k == 0 ? a.s1[j].real() : a.s1[j].imag()) << "j=" << j;
            ASSERT_EQ(s2(k, j) - ray2, k == 0 ? a.s2[j].real() : a.s2[j].imag()) << "j=" << j;
            rays += ray1 != 0 ? 1 : 0;
        }
    EXPECT_GT(rays, 100);
}

// A beam ten thousand times wider than the drop is a plane wave to it: the engine's orders less
// their rays under it are, within the beam's own departure from the plane wave (its beam-shape
// coefficients, s^2 ~ 1e-8 here, a few parts in 10^7 after the sums), the plane wave's rays less the
// orders (the comparison with geometrical optics) with the sign turned, and the window's own orders
// less their rays in a plane wave, in both polarisations. On the dark side of the bow, where no ray
// of the order goes, nothing is taken away: the beam's sums alone, bit for bit.
TEST_F(EngineFrontBeamSun, UnderAVeryWideBeamTheOrdersLessTheirRaysAreThePlaneWaves)
{
    Drop plane{.method = "Debye", .light = kinds::Illumination::PlaneWave, .rays = "2", .xmin = "125",
               .xmax = "160", .step = "0.1", .sun = false, .lessRays = true};
    setUp(plane);
    cmdNewPlot(*f).userClick();
    ASSERT_NE(f->RunState, kRunStop);
    const Array2<double> own1 = f->AmplitudeS1, own2 = f->AmplitudeS2;

    Drop wide = plane;
    wide.light = kinds::Illumination::Gaussian;
    wide.y0 = "0";
    wide.w0 = "200000";
    const engine::RequestOf built = engine::requestOf(valueOf(wide), {});
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunResult less = engine::run(*built.request);
    ASSERT_TRUE(less.complete()) << less.reason;
    engine::RunRequest alone = *built.request;
    alone.debye.subtractGeometricOptics = false;
    const engine::RunResult orders = engine::run(alone);
    ASSERT_TRUE(orders.complete()) << orders.reason;
    settings::Settings comparison = valueOf(plane);
    comparison.window.surfaceWaveSubtraction = false;
    comparison.window.goDebye = true;
    const engine::RunResult raysLess = engine::run(*engine::requestOf(comparison, {}).request);
    ASSERT_TRUE(raysLess.complete()) << raysLess.reason;

    // The beam's grid begins at the least angle shown, the plane wave's at 0 degrees.
    const std::int32_t offset = static_cast<std::int32_t>(std::lround(125 / 0.1));
    const engine::AngleGrid& a = less.angles;
    std::int32_t rays = 0;
    for (std::int32_t j = 1; j <= static_cast<std::int32_t>(std::lround(35 / 0.1)) + 1; ++j) {
        const std::complex<double> p1 = -raysLess.angles.s1[j + offset], p2 = -raysLess.angles.s2[j + offset];
        EXPECT_NEAR(std::abs(a.s1[j] - p1), 0, 1e-6 * std::abs(orders.angles.s1[j]) + 1e-9) << "j=" << j;
        EXPECT_NEAR(std::abs(a.s2[j] - p2), 0, 1e-6 * std::abs(orders.angles.s2[j]) + 1e-9) << "j=" << j;
        const std::complex<double> o1(own1(0, j + offset), own1(1, j + offset));
        const std::complex<double> o2(own2(0, j + offset), own2(1, j + offset));
        EXPECT_NEAR(std::abs(a.s1[j] - o1), 0, 1e-6 * std::abs(orders.angles.s1[j]) + 1e-9) << "j=" << j;
        EXPECT_NEAR(std::abs(a.s2[j] - o2), 0, 1e-6 * std::abs(orders.angles.s2[j]) + 1e-9) << "j=" << j;
        // Below the rainbow angle of the order (about 137.6 degrees) no ray goes.
        if (125 + (j - 1) * 0.1 < 136) {
            ASSERT_EQ(a.s1[j], orders.angles.s1[j]) << "j=" << j;
            ASSERT_EQ(a.s2[j], orders.angles.s2[j]) << "j=" << j;
        } else {
            rays += std::abs(a.s1[j]) < 0.5 * std::abs(orders.angles.s1[j]) ? 1 : 0;
        }
    }
    // Past the bow the rays take most of the orders' amplitude away.
    EXPECT_GT(rays, 100);
}

// The curve the window draws under the sun's disc in a beam over [a, b] against the curve it draws
// over a range 5 degrees wider on either side (as far as 0 and 180 degrees), at every angle of
// [a, b]: at the ends too, as the run computes the disc's angles past both. (The same angle of the
// two grids may differ in its last bit.) Each case in a window of its own.
struct Ends {
    const char* name;
    Drop drop;
    std::string wideMin, wideMax;
};
void PrintTo(const Ends& e, std::ostream* os) { *os << e.name; }

class BeamSunEnds : public EngineFrontBeamSun, public ::testing::WithParamInterface<Ends> {
protected:
    ShownCurve drawn(const std::string& min, const std::string& max)
    {
        typeRange(min, max, GetParam().drop.step);
        cmdNewPlot(*f).userClick();
        EXPECT_TRUE(f->values().lightSource == settings::LightSource::Sun);
        EXPECT_FALSE(shownCurvesRead(*f).empty());
        return shownCurvesRead(*f).empty() ? ShownCurve{} : shownCurvesRead(*f).front();
    }
};

TEST_P(BeamSunEnds, TheCurveDrawnNearTheEndsIsTheWiderRangesCurve)
{
    const Ends& c = GetParam();
    setUp(c.drop);
    const ShownCurve narrow = drawn(c.drop.xmin, c.drop.xmax);
    const ShownCurve wide = drawn(c.wideMin, c.wideMax);
    const double step = std::stod(c.drop.step);
    ASSERT_EQ(narrow.x.size(), static_cast<std::size_t>(std::llround((std::stod(c.drop.xmax) - std::stod(c.drop.xmin)) / step)) + 1);
    ASSERT_EQ(narrow.y.size(), narrow.x.size());
    std::size_t k = 0;
    while (k < wide.x.size() && wide.x[k] < narrow.x.front() - 1e-9)
        ++k;
    ASSERT_LE(k + narrow.x.size(), wide.x.size());
    int differ = 0;
    for (std::size_t i = 0; i < narrow.x.size(); ++i, ++k) {
        ASSERT_NEAR(narrow.x[i], wide.x[k], 1e-9) << i;
        if (!(std::abs(narrow.y[i] - wide.y[k]) <= 1e-10 * std::abs(wide.y[k])) && ++differ <= 4)
            ADD_FAILURE() << "at " << narrow.x[i] << " degrees: " << narrow.y[i] << " against " << wide.y[k];
    }
    EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(
    UnderABeam, BeamSunEnds,
    ::testing::Values(Ends{"YoungModGaussian", Drop{.xmin = "130", .xmax = "150"}, "125", "155"},
                      Ends{"MieGaussian", Drop{.method = "Mie", .radius = "3", .xmin = "60", .xmax = "80"}, "55", "85"},
                      Ends{"YoungModTopHatTo180",
                           Drop{.light = kinds::Illumination::TopHat, .y0 = "-6", .w0 = "4", .rays = "-2",
                                .xmin = "165", .xmax = "180"},
                           "160", "180"}),
    [](const ::testing::TestParamInfo<Ends>& i) { return std::string(i.param.name); });

// A result file of a run under the sun's disc in a beam holds the angles shown, numbered from the
// least of them as a file has always held a beam's rows (the file's x minimum its index 1): the
// rows and amplitudes of the point source's run of the same choices, bit for bit.
TEST_F(EngineFrontBeamSun, AResultFileHoldsTheAnglesShownFromTheLeast)
{
    Drop d{.xmin = "130", .xmax = "150"};
    const auto fileOf = [&](bool sun) {
        d.sun = sun;
        setUp(d);
        mnuS1S2(*f).setChecked(true);
        cmdNewPlot(*f).userClick();
        return resultFileOf(*f);
    };
    const auto point = fileOf(false);
    const auto sun = fileOf(true);
    ASSERT_TRUE(point && sun);
    EXPECT_EQ(point->firstIndex, 1);
    EXPECT_EQ(point->lastIndex, 401);
    EXPECT_EQ(sun->firstIndex, point->firstIndex);
    EXPECT_EQ(sun->lastIndex, point->lastIndex);
    EXPECT_EQ(sun->angleRows.perp, point->angleRows.perp);
    EXPECT_EQ(sun->angleRows.para, point->angleRows.para);
    ASSERT_TRUE(sun->amplitudes && point->amplitudes);
    EXPECT_EQ(sun->amplitudes->s1Re, point->amplitudes->s1Re);
    EXPECT_EQ(sun->amplitudes->s2Im, point->amplitudes->s2Im);
}

// The same bits on one thread and on four, with the sun's disc and less the rays.
TEST(BeamSunLessRays, TheSameBitsOnAnyThreadCount)
{
    settings::Settings young;
    young.window.graph = "Intensity v. scattering angle";
    young.window.method = "Young mod";
    young.window.rays = "-3";
    young.window.illumination = kinds::Illumination::Gaussian;
    young.window.lightSource = settings::LightSource::Sun;
    young.beam = {"0", "-3", "0", "9", "90", 0};
    young.window.radius = "30";
    young.window.xmin = "100";
    young.window.xmax = "170";
    young.window.step = "0.05";
    settings::Settings less = young;
    less.window.method = "Debye";
    less.window.lightSource = settings::LightSource::Point;
    less.window.surfaceWaveSubtraction = true;
    for (const auto& [what, s] : {std::pair{"Young mod under the sun", young}, {"the orders less their rays", less}}) {
        engine::RunRequest r = *engine::requestOf(s, {}).request;
        r.threads = 1;
        const engine::RunResult one = engine::run(r);
        r.threads = 4;
        const engine::RunResult four = engine::run(r);
        ASSERT_TRUE(one.complete()) << what << ": " << one.reason;
        EXPECT_EQ(one.angles.s1, four.angles.s1) << what;
        EXPECT_EQ(one.angles.s2, four.angles.s2) << what;
        ASSERT_EQ(one.curves.size(), four.curves.size()) << what;
        for (std::size_t c = 0; c < one.curves.size(); ++c)
            EXPECT_EQ(one.curves[c].y, four.curves[c].y) << what;
    }
}

} // namespace beam_sun_front
