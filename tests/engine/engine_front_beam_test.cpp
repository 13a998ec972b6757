// The Gaussian beam driven in the real window (its dialog filled in as the user types it): the
// request the window hands the engine against `requestOf` of the same choices typed into a settings
// value with no window, the window's amplitudes and curves against the engine's result, and the
// window's own beam sums over the same sphere against both, bit for bit.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "control/angle_graphs.h"
#include "front_window.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "support/scratch.h"

namespace beam_front {

// A sphere in a Gaussian beam as the user sets it up.
struct Beam {
    std::string graph = "Intensity v. scattering angle";
    std::string x0 = "0", y0 = "-40", z0 = "0", w0 = "20", tilt = "90";
    bool lock = false;
    std::string radius = "10", n = "1.333", k = "0";
    std::string lambda = "0.65", xmin = "0", xmax = "180", step = "0.1";
    // The Debye series' ray orders (the ray-order box) and its multiple beams (a menu of the
    // special items); the medium's index.
    std::string method = "Mie", rays = "0", medium = "1";
    bool multiple = false;
};

class EngineFrontBeam : public FrontWindow {
protected:
    dlogGaussianBeam& d() { return f->dialog<dlogGaussianBeam>(); }

    // `atNewPlot`: what the user is to answer once New plot is pressed (a warning, say).
    std::optional<engine::RunRequest> runInTheWindow(const Beam& b, const std::function<void()>& atNewPlot = {})
    {
        choose(QString::fromStdString(b.graph));
        chooseMethod(QString::fromStdString(b.method));
        if (b.method != "Mie")
            cboRays(*f).userType(QString::fromStdString(b.rays));
        script().expectDialog("dlogGaussianBeam", [this, b](QWidget&) {
            d().txtBeamXF.userType(QString::fromStdString(b.x0));
            d().txtBeamYF.userType(QString::fromStdString(b.y0));
            d().txtBeamZF.userType(QString::fromStdString(b.z0));
            d().txtBeamWo.userType(QString::fromStdString(b.w0));
            // The tilt is typed under Lock's definition; without it the box holds 90 degrees.
            if ((d().chkLock.value() == 1) != b.lock)
                d().chkLock.userClick();
            if (b.lock)
                d().txtPhi.userType(QString::fromStdString(b.tilt));
            d().OKButton.userClick();
        });
        mnuGaussian(*f).userClick();
        txtRadius(*f).userType(QString::fromStdString(b.radius));
        txtRefractReal(*f).userType(QString::fromStdString(b.n));
        txtRefractImag(*f).userType(QString::fromStdString(b.k));
        txtLambda(*f).userType(QString::fromStdString(b.lambda));
        txtRefractMedium(*f).userType(QString::fromStdString(b.medium));
        if (mnuMultBeams(*f).checked() != b.multiple)
            mnuMultBeams(*f).click();
        typeRange(b.xmin, b.xmax, b.step);
        if (atNewPlot)
            atNewPlot();
        return newPlotRequest();
    }

    // The same choices as a settings value, typed member by member.
    static settings::Settings valueOf(const Beam& b)
    {
        settings::Settings s;
        s.window.graph = b.graph;
        s.window.method = b.method;
        if (b.method != "Mie")
            s.window.rays = b.rays;
        s.window.refractMedium = b.medium;
        s.window.mediumIndex = settings::MediumIndex::Fixed;  // the box as typed
        s.window.multipleBeams = b.multiple;
        s.window.illumination = kinds::Illumination::Gaussian;
        s.beam = {b.x0, b.y0, b.z0, b.w0, b.lock ? b.tilt : "90", b.lock ? 1 : 0};
        s.window.radius = b.radius;
        s.window.refractReal = b.n;
        s.window.refractImag = b.k;
        s.window.lambda = b.lambda;
        putRange(s, b.xmin, b.xmax, b.step);
        return s;
    }

    void expectSameRun(const Beam& b, const std::string& what)
    {
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(b), valueOf(b), what, data);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        ASSERT_TRUE(r.beam.has_value()) << what;
        EXPECT_EQ(f->Jmax, r.beam->jmax) << what;
        expectWindowHoldsTheAngles(r, what);
        // The window's own beam sums over the same sphere, as they ran before the engine took the
        // run: the same bits.
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount, first = f->FirstCalcIndex, last = f->LastCalcIndex;
        const auto routine = b.method == "Mie" ? MIE_Gaussian : DebyeGaussian;
        routine(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first, last);
        expectSameAmplitudes(s1, s2, r, what);
    }
};

TEST_F(EngineFrontBeam, NamedBeamsAskForTheRunOfTheirValue)
{
    Beam offAxis;
    offAxis.x0 = "3";
    offAxis.y0 = "-12";
    offAxis.z0 = "5";
    offAxis.w0 = "9";
    offAxis.tilt = "35";
    offAxis.lock = true;
    offAxis.radius = "4";
    offAxis.k = "0.01";
    Beam locked;
    locked.lock = true;
    locked.tilt = "90";  // the terms of S2 left out
    locked.xmin = "20";
    locked.xmax = "160";
    locked.step = "0.25";
    locked.graph = "Phase function";
    Beam narrowRange;
    narrowRange.xmin = "100";
    narrowRange.xmax = "150";
    narrowRange.step = "0.05";
    narrowRange.radius = "6";
    narrowRange.lambda = "0.5";
    for (const auto& [what, b] : {std::pair{"start-up beam", Beam{}}, {"off the axis, absorbing", offAxis},
                                  {"Lock's definition, phase function from 20 degrees", locked},
                                  {"from 100 to 150 degrees", narrowRange}})
        expectSameRun(b, what);
}

// A beam narrow against the wavelength is warned of at New plot; the half-width the user then
// types in the warning is the one the run takes: the window hands the engine the beam as its
// checks left it, and shows the engine's run of that beam.
TEST_F(EngineFrontBeam, AHalfWidthTypedInTheWarningIsTheRunsBeam)
{
    Beam narrow;
    narrow.w0 = "0.5";
    narrow.radius = "1";
    narrow.y0 = "-1";
    bool warned = false;
    const std::optional<engine::RunRequest> handed = runInTheWindow(narrow, [this, &warned] {
        script().expectDialog("dlogGaussianBeam", [this, &warned](QWidget&) {
            warned = d().lblWarning.visible();
            d().txtBeamWo.userType("5");
            d().OKButton.userClick();
        });
    });
    EXPECT_TRUE(warned);
    Beam typed = narrow;
    typed.w0 = "5";
    engine::IndexData data;
    data.sphereTyped = true;
    data.mediumTyped = true;
    const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(typed), "w0 typed in the warning", data);
    if (!run)
        return;
    EXPECT_EQ(run->request.light.beam.w0, 5);
    expectWindowHoldsTheAngles(*run, "w0 typed in the warning", 1);
}

TEST_F(EngineFrontBeam, RandomBeamsAskForTheRunOfTheirValue)
{
    std::mt19937 random(20261216);
    const char* graphs[] = {"Intensity v. scattering angle", "CPDF", "Phase function"};
    for (int i = 0; i < 4; ++i) {
        Beam b;
        b.graph = graphs[random() % 3];
        const double radius = std::uniform_real_distribution<double>(0.5, 8)(random);
        b.radius = typed(radius, 3);
        const double w0 = std::uniform_real_distribution<double>(2.5, 30)(random);
        b.w0 = typed(w0, 2);
        b.x0 = typed(std::uniform_real_distribution<double>(-w0, w0)(random), 2);
        b.y0 = typed(std::uniform_real_distribution<double>(-w0, w0)(random), 2);
        b.tilt = typed(std::uniform_int_distribution<int>(0, 180)(random), 0);
        b.lock = random() % 2 == 0;
        b.n = typed(std::uniform_real_distribution<double>(1.1, 1.8)(random), 4);
        b.lambda = typed(std::uniform_real_distribution<double>(0.4, 0.9)(random), 3);
        const TypedRange range = randomAngleRange(random, 150, 10);
        b.xmin = range.xmin;
        b.xmax = range.xmax;
        b.step = range.step;
        expectSameRun(b, "random " + std::to_string(i) + ": " + b.graph + " a=" + b.radius + " w0=" + b.w0 + " (" +
                             b.x0 + ", " + b.y0 + ") tilt " + b.tilt + (b.lock ? " locked" : "") + " from " + b.xmin +
                             " to " + b.xmax + " step " + b.step);
    }
}

// The Debye series' ray orders under the beam, in a medium, with multiple beams: the window hands
// the engine the request of the same choices, shows its amplitudes, and its own passes give the
// same bits.
TEST_F(EngineFrontBeam, TheDebyeSeriesUnderABeamAsksForTheRunOfItsValue)
{
    Beam rainbow;
    rainbow.method = "Debye";
    rainbow.rays = "2";
    rainbow.radius = "5";
    rainbow.xmin = "120";
    rainbow.xmax = "160";
    rainbow.step = "0.05";
    Beam firstOrders = rainbow;
    firstOrders.rays = "-3";
    firstOrders.xmin = "0";
    firstOrders.xmax = "180";
    firstOrders.step = "0.25";
    firstOrders.medium = "1.2";
    firstOrders.n = "1.6";
    firstOrders.k = "0.001";
    firstOrders.x0 = "2";
    firstOrders.y0 = "-6";
    firstOrders.w0 = "7";
    firstOrders.tilt = "35";
    firstOrders.lock = true;
    Beam mirrored = rainbow;
    mirrored.rays = "1";
    mirrored.multiple = true;
    mirrored.x0 = "3";
    mirrored.y0 = "-10";
    mirrored.w0 = "12";
    for (const auto& [what, b] : {std::pair{"the first rainbow", rainbow}, {"orders 0 to 3 in a medium", firstOrders},
                                  {"multiple beams", mirrored}})
        expectSameRun(b, what);
}

// The Mie series under a beam in water: the window's beam and the engine's take the medium's
// wave number alike.
TEST_F(EngineFrontBeam, AMieRunInAMediumAsksForTheRunOfItsValue)
{
    Beam inWater;
    inWater.medium = "1.333";
    inWater.n = "1.5";
    inWater.y0 = "-8";
    inWater.w0 = "6";
    expectSameRun(inWater, "Mie in water");
}

// Overplot under a beam after a New plot from 20 degrees was stopped: the engine's run over the
// axes of the graph on show (0 to 60 degrees) that a settings value with no window asks for, its
// points laid out from 0 degrees, and the window holding the engine's result point for point.
class EngineFrontBeamOverplot : public EngineFrontBeam {
protected:
    void expectOverplotOnTheEngine(const Beam& b, const std::string& what, const QString& picture = {})
    {
        ASSERT_TRUE(runInTheWindow(b)) << what;
        const std::optional<engine::RunRequest> handed = overplotAfterAStoppedRunFrom("20");
        if (!picture.isEmpty())
            f->surface().save(picturePath(picture));
        // Over the axes of the graph on show, which the stopped run left on show, though the boxes
        // hold 20 to 60 degrees.
        const Beam& shown = b;
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(shown), what, data);
        ASSERT_TRUE(run) << what;
        EXPECT_EQ(f->CalcXMin, 0) << what;
        // 0 to 60 degrees a quarter of a degree apart.
        ASSERT_EQ(run->angles.lastComputed, 241) << what;
        expectWindowHoldsTheAngles(*run, what, 5);
    }

    static Beam graph()
    {
        return {.y0 = "-3", .w0 = "5", .radius = "4", .xmin = "0", .xmax = "60", .step = "0.25"};
    }
};

TEST_F(EngineFrontBeamOverplot, MieIsTheEnginesRunOfTheRangeHeld)
{
    expectOverplotOnTheEngine(graph(), "Mie", "beam_overplot_after_a_stop.png");
}

TEST_F(EngineFrontBeamOverplot, TheDebyeSeriesIsTheEnginesRunOfTheRangeHeld)
{
    Beam debye = graph();
    debye.method = "Debye";
    debye.rays = "1";
    expectOverplotOnTheEngine(debye, "Debye's order 1");
}

} // namespace beam_front

namespace beam_front {

// A drop 4 um in radius under a beam 8 um wide, 5 um off the axis, over 20 .. 60 degrees.
Beam overAPartOfTheRange(const char* graph)
{
    Beam b;
    b.graph = graph;
    b.radius = "4";
    b.w0 = "8";
    b.y0 = "-5";
    b.xmin = "20";
    b.xmax = "60";
    b.step = "0.5";
    return b;
}

// The phase function over 20 .. 60 degrees under a beam, in the window: the curve it shows is the
// engine's run over 0 .. 180 degrees at those angles (normed over the whole sphere, not over the
// points shown), and a redraw keeps it.
TEST_F(EngineFrontBeam, ThePhaseFunctionOverAPartOfTheRangeIsNormedOverTheSphere)
{
    std::optional<engine::RunRequest> handed = runInTheWindow(overAPartOfTheRange("Phase function"));
    ASSERT_TRUE(handed);
    expectTheWholeRangesValues(*handed, 1, 81, 20, 0.5);  // the beam's grid begins at 20 degrees
}

// The cumulative distribution over 20 .. 60 degrees under a beam, in the window: each angle weighed
// by its own sin theta (the beam's grid begins at 20 degrees), the curve shown the engine's, and the
// window's redraw, which forms the curve again from the intensities, the same.
TEST_F(EngineFrontBeam, TheCumulativeDistributionWeighsEachAngleByItsOwnSineOnARedraw)
{
    std::optional<engine::RunRequest> handed = runInTheWindow(overAPartOfTheRange("CPDF"));
    ASSERT_TRUE(handed);
    const engine::RunResult e = engine::run(*handed);
    ASSERT_TRUE(e.complete()) << e.reason;
    const engine::Curve& unpol = e.curves.at(2);
    ASSERT_EQ(unpol.x.size(), 81u);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            control::replotAngleGraph(*f);
        for (std::int32_t j = 1; j <= 81; ++j) {
            const auto k = static_cast<std::size_t>(j - 1);
            ASSERT_EQ(unpol.x[k], 20 + (j - 1) * 0.5);
            EXPECT_NEAR(f->PlotUnpol[j], unpol.y[k], 1e-12) << "pass " << pass << ", j=" << j;
        }
    }
}

} // namespace beam_front

namespace beam_front {

// The Watts/sq. m. graph over 20 .. 60 degrees under a beam, in the window: the power sums the
// panel gives are the engine's, and the window's redraw, which sums the rings again from the
// intensities on the beam's grid from 20 degrees, gives them again.
TEST_F(EngineFrontBeam, ThePowerSumsOverAPartOfTheRangeTakeTheBeamsGridOnARedraw)
{
    answerIncident("2", "3");
    std::optional<engine::RunRequest> handed = runInTheWindow(overAPartOfTheRange("Watts/sq. m. v. scattering angle"));
    ASSERT_TRUE(handed);
    const engine::RunResult e = engine::run(*handed);
    ASSERT_TRUE(e.complete()) << e.reason;
    ASSERT_GT(e.angles.scatteredPower, 0);
    EXPECT_EQ(f->ScatteredPower, e.angles.scatteredPower);
    control::replotAngleGraph(*f);
    EXPECT_NEAR(f->ScatteredPower, e.angles.scatteredPower, 1e-12 * e.angles.scatteredPower);
    EXPECT_NEAR(f->BackscatteredPower, e.angles.backscatteredPower, 1e-12 * e.angles.scatteredPower);
}

// The beam's dialogs' values as the window's steps might read them, member by member (into the
// dialogs' part alone, or into a whole beam).
template <class B>
void putDialogsValues(B& b)
{
    b.x0 = 2;
    b.y0 = -7;
    b.z0 = 1.5;
    b.w0 = 9;
    b.tilt = 35;
    b.lock = true;
    b.skipS1 = false;
    b.skipS2 = true;
    b.minValue = 1e-12;
    b.limits = engine::Light::BeamDialogs::Limits{40, 12, 60, 900};
}

// What the menus hold of the beam (the Debye series' multiple and central beams, the convergence
// maps) stays the settings value's under the beam the window's steps read from its dialogs: for
// each such choice set off its default, the request under a beam read afresh is the settings
// value's request with the dialogs' values, and those alone, replaced.
TEST(UnderTheBeamAsRead, WhatTheMenusHoldStaysTheSettingsValues)
{
    struct Case {
        const char* what;
        std::function<void(settings::WindowValues&)> choose;
    };
    const Case cases[] = {
        {"multiple beams", [](settings::WindowValues& w) { w.method = "Debye"; w.rays = "1"; w.multipleBeams = true; }},
        {"central beam", [](settings::WindowValues& w) { w.method = "Debye"; w.rays = "2"; w.centralBeam = true; }},
        {"L v M of S2 at 140 degrees",
         [](settings::WindowValues& w) {
             w.gaussianConvergenceLM = true;
             w.polarisation = "Parallel";
             w.angle = "140";
         }},
        {"Angle v M of S2", [](settings::WindowValues& w) { w.gaussianConvergenceAngle = true; w.polarisation = "Parallel"; }},
    };
    engine::Light::BeamDialogs read;
    putDialogsValues(read);
    engine::IndexData data;
    data.sphereTyped = true;
    data.mediumTyped = true;
    for (const Case& c : cases) {
        settings::Settings s;
        s.window.illumination = kinds::Illumination::Gaussian;
        s.beam = {"0", "-4", "0", "6", "90", 0};
        c.choose(s.window);
        const engine::RequestOf built = engine::requestOf(s, data);
        ASSERT_TRUE(built.request) << c.what << ": " << built.reason;
        // The choice does reach the request's beam.
        const engine::Light::Beam& menus = built.request->light.beam;
        engine::Light::Beam plain;
        static_cast<engine::Light::BeamDialogs&>(plain) = menus;
        EXPECT_NE(menus, plain) << c.what;
        engine::RunRequest expected = *built.request;
        engine::Light::Beam& b = expected.light.beam;
        putDialogsValues(b);
        EXPECT_EQ(control::underBeamAsRead(*built.request, read), expected) << c.what;
    }
}

} // namespace beam_front

namespace beam_front {

// An overplot of a size distribution under a beam on the window's own loop over the drops (a look-up
// of the indices of its own standing in RefRel's place keeps it there), then the phase function's
// norm over the whole sphere, a second pass over the drops that names the drop it sums and shows its
// progress; Stop in that pass leaves the graph on show as it was.
TEST_F(EngineFrontBeam, StopInTheWholeSphereNormOfAnOverplotKeepsTheGraphOnShow)
{
    Beam b = overAPartOfTheRange("Phase function");
    b.radius = "12";
    ASSERT_TRUE(runInTheWindow(b));
    optDisp(*f).userClick();
    cboN(*f).userType("5");
    cboSD(*f).userType("10");
    cmdNewPlot(*f).userClick();
    const tk::Canvas& c = f->surface();
    // The graph's area (the picture of the distribution beside it shows the drops being summed).
    const auto plotArea = [&] {
        const int l = static_cast<int>(f->PlotLeft / 15), t = static_cast<int>(f->PlotTop / 15);
        const int r = static_cast<int>(f->PlotRight / 15), bottom = static_cast<int>(f->PlotBottom / 15);
        return c.image().copy(l, t, r - l, bottom - t);
    };
    const QImage shown = plotArea();
    txtRadius(*f).userType("14");
    bool stopped = false;
    double progressAtStop = -1;
    tk::setDoEventsHook([&] {
        const std::string caption = runDisplay(*f).sampleRadiusCaption;
        if (stopped || !control::engineRunning() || caption.rfind("Norm over the sphere: radius = ", 0) != 0 ||
            !cmdStop(*f).seen())
            return;
        stopped = true;
        progressAtStop = f->ProgressDone;
        cmdStop(*f).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    EXPECT_FALSE(overplotOnTheWindowsOwnRoad()) << "the window's own loop handed the engine a run";
    tk::setDoEventsHook({});
    ASSERT_TRUE(stopped) << "the norm's pass let the events through while it ran";
    EXPECT_GE(progressAtStop, 0);
    EXPECT_LE(progressAtStop, 5);
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_FALSE(control::engineRunning());
    EXPECT_TRUE(plotArea() == shown) << "the graph on show stays";
    EXPECT_TRUE(c.save(picturePath("stopped_norm_overplot.png")));
}

} // namespace beam_front
