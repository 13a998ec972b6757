// Size distributions under a shaped beam driven in the real window (the beam's dialog and the
// distribution's boxes filled in as the user types them): the request New plot hands the engine
// against `requestOf` of the same choices typed into a settings value with no window, what the
// window shows against the engine's result, and the same bits overplotted (the same request) and by
// the window's own loop over the samples.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "distributions/ui/distributions.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogP.h"

namespace beam_distribution_front {

// A normal distribution of drops of a clear index 1.333 in a vacuum under a beam, as the user sets
// it up.
struct BeamSpread {
    kinds::Illumination light = kinds::Illumination::Gaussian;
    std::string graph = "Intensity v. scattering angle";
    std::string method = "Mie", rays = "0";
    std::string y0 = "-40", w0 = "20";
    std::string deviation = "10", count = "5", size = "10";
    std::string lambda = "0.65", xmin = "0", xmax = "180", step = "0.5";
    bool multiple = false;  // the beam mirrored through the axis added (a menu of the special items)
    bool central = false;   // the Debye series' central beam: each drop's rays added to its beam's sums
    int diffraction = 0;    // the ray-order dialog's diffraction term
    // The beam's convergence map ticked in the hidden menu: "L v M" (the terms at the angle box's
    // angle) or "Angle v M" (the shares at every angle); none where both are false.
    bool terms = false, ratios = false;
    std::string angle = "140";
    bool sun = false;  // the sun's disc as the light source
};

class EngineFrontBeamDistribution : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const BeamSpread& c)
    {
        choose(QString::fromStdString(c.graph));
        chooseMethod(QString::fromStdString(c.method));
        if (c.method != "Mie")
            cboRays(*f).userType(QString::fromStdString(c.rays));
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
        script().expectDialog("dlogGaussianBeam", [this, c](QWidget&) {
            dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
            d.txtBeamYF.userType(QString::fromStdString(c.y0));
            d.txtBeamWo.userType(QString::fromStdString(c.w0));
            d.OKButton.userClick();
        });
        if (c.light == kinds::Illumination::TopHat)
            mnuTopHat(*f).userClick();
        else
            mnuGaussian(*f).userClick();
        if (mnuMultBeams(*f).checked() != c.multiple)
            mnuMultBeams(*f).click();
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        f->dialog<dlogP>().chkDiffraction.setValue(c.diffraction);
        optDisp(*f).userClick();
        cboSD(*f).userType(QString::fromStdString(c.deviation));
        cboN(*f).userType(QString::fromStdString(c.count));
        typeSphereAndRange(c.size, c.lambda, c.xmin, c.xmax, c.step);
        if (c.sun)
            optSun(*f).userClick();
        if (c.terms || c.ratios) {
            // (Ticking a map lays the window out for single drops: both held as a settings file
            // holds them.)
            f->boundValues().change(&settings::WindowValues::gaussianConvergenceLM, c.terms);
            f->boundValues().change(&settings::WindowValues::gaussianConvergenceAngle, c.ratios);
            txtAngle(*f).userType(QString::fromStdString(c.angle));
            // New plot's refusal of them, answered.
            script().expectMessage("Disperse calculations", tk::Ok);
        }
        return newPlotRequest();
    }

    static settings::Settings valueOf(const BeamSpread& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = c.method;
        if (c.method != "Mie")
            s.window.rays = c.rays;
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.refractReal = "1.333";
        s.window.refractImag = "0";
        s.window.refractMedium = "1";
        s.window.illumination = c.light;
        s.window.multipleBeams = c.multiple;
        s.window.centralBeam = c.central;
        s.rayOrders.diffraction = c.diffraction;
        s.beam = {"0", c.y0, "0", c.w0, "90", 0};
        s.window.sizes = settings::Sizes::Disperse;
        s.window.distribution = "Normal";
        s.window.deviation = c.deviation;
        s.window.sizeCount = c.count;
        putSphereAndRange(s, c.size, c.lambda, c.xmin, c.xmax, c.step);
        s.window.gaussianConvergenceLM = c.terms;
        s.window.gaussianConvergenceAngle = c.ratios;
        if (c.terms || c.ratios)
            s.window.angle = c.angle;
        if (c.sun)
            s.window.lightSource = settings::LightSource::Sun;
        return s;
    }

    void expectSameRun(const BeamSpread& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        ASSERT_EQ(r.request.distribution.samples.size(), static_cast<std::size_t>(std::stoi(c.count))) << what;
        // What the window shows is the engine's result of that request (as far as the window's
        // arrays reach: the Mie series' phase function sums the whole grid).
        std::vector<double> perp, para, plot;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed && f->IntensityPerp.contains(j); ++j) {
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
            ASSERT_EQ(f->PlotPerp[j], r.angles.curvePerp[j]) << what << " j=" << j;
            ASSERT_EQ(f->AmplitudeS1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            if (c.graph != "Intensity v. scattering angle")
                ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
            perp.push_back(f->IntensityPerp[j]);
            para.push_back(f->IntensityPara[j]);
            plot.push_back(f->PlotUnpol[j]);
        }
        EXPECT_EQ(f->SizeParameter, r.series.sizeParameter) << what;

        // An overplot of the same choices asks for the same run (its axes, those of the graph
        // underneath, are the boxes'), and the window's own loop over the samples (a look-up of its
        // own standing in RefRel's place) gives the same bits, and the same curve shown.
        ASSERT_GT(perp.size(), 100u) << what;
        const std::optional<engine::RunRequest> overplot = overplotRequest();
        ASSERT_TRUE(overplot) << what << ": the overplot handed the engine nothing";
        EXPECT_EQ(*overplot, r.request) << what;
        expectSameMeans(r.angles.firstComputed, perp, para, f->PlotUnpol, plot, what + ", overplotted");
        EXPECT_FALSE(overplotOnTheWindowsOwnRoad()) << what << ": the window's own loop handed the engine a run";
        expectSameMeans(r.angles.firstComputed, perp, para, f->PlotUnpol, plot, what + ", the window's loop");
    }
};

// (Each choice of a method or light in a window of its own: the beam's dialog opens as they are
// chosen.)
TEST_F(EngineFrontBeamDistribution, TheMieSeriesUnderAGaussianBeamAsksForTheRunOfItsValue)
{
    BeamSpread mie;
    BeamSpread phase = mie;
    phase.graph = "Phase function";
    phase.xmin = "30";
    phase.xmax = "170";
    for (const auto& [what, c] : {std::pair{"Mie, Gaussian beam", mie}, {"Mie, phase function", phase}})
        expectSameRun(c, what);
}

TEST_F(EngineFrontBeamDistribution, DebyeOrdersUnderAGaussianBeamAskForTheRunOfTheirValue)
{
    BeamSpread debye;
    debye.method = "Debye";
    debye.rays = "2";
    debye.graph = "CPDF";
    debye.xmin = "120";
    debye.xmax = "160";
    debye.step = "0.1";
    BeamSpread mirrored = debye;
    mirrored.graph = "Intensity v. scattering angle";
    mirrored.rays = "-2";
    mirrored.y0 = "-6";
    mirrored.w0 = "5";
    mirrored.multiple = true;
    for (const auto& [what, c] :
         {std::pair{"Debye's first rainbow, cpdf", debye}, {"orders 0 to 2, multiple beams", mirrored}})
        expectSameRun(c, what);
}

// Under the central beam each drop's rays are added to its beam's sums, by the engine as by the
// window's loop over the drops.
TEST_F(EngineFrontBeamDistribution, TheCentralBeamAsksForTheRunOfItsValue)
{
    BeamSpread reflection;
    reflection.method = "Debye";
    reflection.rays = "0";
    reflection.central = true;
    reflection.size = "4";
    reflection.y0 = "-3";
    BeamSpread orders = reflection;
    orders.rays = "-2";
    orders.xmin = "20";
    orders.xmax = "170";
    BeamSpread mirrored = reflection;
    mirrored.rays = "2";
    mirrored.graph = "CPDF";
    mirrored.multiple = true;
    for (const auto& [what, c] : {std::pair{"the reflection, central beam", reflection},
                                  {"orders 0 to 2, central beam, 20 to 170 degrees", orders},
                                  {"the first rainbow, central beam, multiple beams", mirrored}})
        expectSameRun(c, what);
}

// The beam's convergence maps over a size distribution (ticking a map lays the window out for
// single drops; a settings file may hold both): New plot refuses them and hands the engine nothing,
// in the words the engine answers the request of the same choices with, setting "distribution".
// (Each in a window of its own: the beam's dialog opens as the method is chosen.)
class BeamMapsOverADistribution : public EngineFrontBeamDistribution {
protected:
    void expectRefusedAlike(const BeamSpread& c, const std::string& what)
    {
        const std::string text = "The convergence maps of the Gaussian beam are calculated for monodisperse "
                                 "droplets: calculate with \"Mono\", or untick \"L v M\" and \"Angle v M\"";
        EXPECT_FALSE(runInTheWindow(c)) << what << ": a request handed to the engine";
        EXPECT_TRUE(script().pending().isEmpty()) << what << ": " << script().pending().join("; ").toStdString();
        ASSERT_FALSE(script().shown().empty()) << what;
        EXPECT_EQ(script().shown().back().prompt.toStdString(), text) << what;
        const engine::RequestOf built = engine::requestOf(valueOf(c), engine::IndexData{});
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        ASSERT_FALSE(built.request->distribution.samples.empty()) << what;
        EXPECT_TRUE(engine::covers(*built.request)) << what;
        const engine::RunResult out = engine::run(*built.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(out.reason, text) << what;
        EXPECT_EQ(out.title, "Disperse calculations") << what;
        EXPECT_EQ(out.setting, "distribution") << what;
    }
};

TEST_F(BeamMapsOverADistribution, AngleVMByMieIsRefusedAlike)
{
    expectRefusedAlike({.ratios = true}, "Mie, Angle v M");
}

TEST_F(BeamMapsOverADistribution, AngleVMByDebyeIsRefusedAlike)
{
    expectRefusedAlike({.method = "Debye", .rays = "-2", .ratios = true}, "Debye orders 0 to 2, Angle v M");
}

TEST_F(BeamMapsOverADistribution, LVMIsRefusedAlike)
{
    expectRefusedAlike({.terms = true}, "Mie, L v M");
}

TEST_F(EngineFrontBeamDistribution, YoungModUnderAGaussianBeamAsksForTheRunOfItsValue)
{
    BeamSpread young;
    young.method = "Young mod";
    young.rays = "-2";
    young.size = "20";
    young.y0 = "5";
    young.w0 = "12";
    young.xmin = "120";
    young.xmax = "150";
    young.step = "0.1";
    expectSameRun(young, "Young mod, Gaussian beam");
}

TEST_F(EngineFrontBeamDistribution, YoungModUnderATopHatAsksForTheRunOfItsValue)
{
    BeamSpread hat;
    hat.light = kinds::Illumination::TopHat;
    hat.method = "Young mod";
    hat.rays = "-2";
    hat.size = "20";
    hat.y0 = "-6";
    hat.w0 = "8";
    hat.xmin = "120";
    hat.xmax = "150";
    hat.step = "0.1";
    expectSameRun(hat, "Young mod, top hat");
}

// Young mod's rays over a distribution under either beam with the sun's disc as the light source:
// the window hands the engine the run of its value, and its own loop over the drops
// gives the same bits; the disc is a view of the means drawn.
TEST_F(EngineFrontBeamDistribution, YoungModUnderTheSunsDiscAsksForTheRunOfItsValue)
{
    const BeamSpread gaussian{.method = "Young mod", .rays = "-2", .y0 = "5", .w0 = "12", .size = "20",
                              .xmin = "125", .xmax = "150", .step = "0.05", .sun = true};
    BeamSpread hat = gaussian;
    hat.light = kinds::Illumination::TopHat;
    hat.y0 = "-6";
    hat.w0 = "8";
    hat.graph = "CPDF";
    for (const auto& [what, c] : {std::pair{"Young mod under the sun, Gaussian beam", gaussian},
                                  {"Young mod under the sun, top hat, the CPDF", hat}}) {
        SCOPED_TRACE(what);
        expectSameRun(c, what);
        EXPECT_TRUE(f->values().lightSource == settings::LightSource::Sun) << what;
    }
}

// Young mod's diffraction term under a beam, at the rays' angles along the graph's axis, and its rays
// under the central beam (lit evenly, each with its conjugate), which start from nothing at every
// drop of the window's own loop: the window hands the engine the run of its value, shows the
// engine's means, and its loop gives the same bits.
TEST_F(EngineFrontBeamDistribution, YoungModsDiffractionTermAndCentralBeamAskForTheRunOfTheirValue)
{
    const BeamSpread term{.method = "Young mod", .rays = "-2", .y0 = "5", .w0 = "12", .size = "20", .xmin = "20",
                          .xmax = "150", .step = "0.2", .diffraction = 1};
    BeamSpread central = term;
    central.diffraction = 0;
    central.central = true;
    central.graph = "CPDF";
    BeamSpread both = term;
    both.light = kinds::Illumination::TopHat;
    both.central = true;
    both.y0 = "-6";
    for (const auto& [what, c] : {std::pair{"Young mod with the diffraction term, Gaussian beam", term},
                                  {"Young mod, the central beam, cpdf", central},
                                  {"Young mod with the diffraction term, the central beam, top hat", both}})
        expectSameRun(c, what);
}

// Overplot of a size distribution under a beam over a graph of other sizes, wavelength and range
// (the graph underneath left on show by a New plot of the overplot's choices stopped as it begins):
// the run of the overplot's choices over the axes underneath (the beam's grid from their least
// angle); the means against each drop's run alone weighted by hand, the graph underneath kept. (Each
// in a window of its own: the beam's dialog opens as a method or light is chosen.)
class BeamDistributionOverplot : public EngineFrontBeamDistribution {
protected:
    // `under` New plotted, then `over`'s sizes, wavelength and range typed and overplotted.
    void expectOverplotOver(const BeamSpread& under, const BeamSpread& over, const std::string& what)
    {
        ASSERT_TRUE(runInTheWindow(under)) << what << ": New plot handed the engine nothing";
        const auto typeOver = [&] {
            cboSD(*f).userType(QString::fromStdString(over.deviation));
            cboN(*f).userType(QString::fromStdString(over.count));
            typeSphereAndRange(over.size, over.lambda, over.xmin, over.xmax, over.step);
        };
        BeamSpread overTheAxes = over;
        overTheAxes.xmin = under.xmin;
        overTheAxes.xmax = under.xmax;
        expectAnOverplotOverTheAxesUnderneath(typeOver, valueOf(overTheAxes),
                                              over.graph == "Intensity v. scattering angle", what);
    }
};

TEST_F(BeamDistributionOverplot, TheMieSeriesInAGaussianBeam)
{
    expectOverplotOver({.xmin = "20", .xmax = "160", .step = "0.5"},
                       {.deviation = "20", .count = "10", .size = "12", .lambda = "0.55", .xmin = "40",
                        .xmax = "120", .step = "0.25"},
                       "the Mie series in a Gaussian beam");
}

TEST_F(BeamDistributionOverplot, TheDebyeSeriesBowUnderTheCentralBeam)
{
    expectOverplotOver({.method = "Debye", .rays = "2", .size = "20", .xmin = "120", .xmax = "160", .step = "0.1",
                        .central = true},
                       {.method = "Debye", .rays = "2", .deviation = "5", .size = "22", .lambda = "0.5",
                        .xmin = "135", .xmax = "145", .step = "0.05", .central = true},
                       "the Debye series' bow under the central beam");
}

TEST_F(BeamDistributionOverplot, YoungModUnderATopHat)
{
    expectOverplotOver({.light = kinds::Illumination::TopHat, .graph = "CPDF", .method = "Young mod", .rays = "-2",
                        .y0 = "-6", .w0 = "8", .size = "20", .xmin = "120", .xmax = "150", .step = "0.1"},
                       {.light = kinds::Illumination::TopHat, .graph = "CPDF", .method = "Young mod", .rays = "-2",
                        .y0 = "-6", .w0 = "8", .deviation = "15", .size = "25", .lambda = "0.45", .xmin = "0",
                        .xmax = "180", .step = "0.2"},
                       "Young mod under a top hat, cpdf");
}

// A graph the drops are not averaged on, its sizes "Disperse" as a result file holds them (choosing
// the graph sets single drops, and its layout hides the choice): New plot says so in the words
// written out here and hands the engine nothing, and the engine answers the request of the window's
// own choices (its settings value, with no window) in the same words, in a plane wave and in a beam.
TEST_F(EngineFrontBeamDistribution, AGraphTheDropsAreNotAveragedOnIsRefusedAlike)
{
    const QString words = "This graph type is not available for size distributions.";
    const QString graphs[] = {"Scattered power v. radius", "Scattered power v. diameter", "Scattered power v. wavelength"};
    const auto expectRefusedAlike = [&](const QString& graph, const std::string& light) {
        const std::string what = graph.toStdString() + ", " + light;
        answerIncident("1", "1");
        choose(graph);
        f->boundValues().change(&settings::WindowValues::sizes, settings::Sizes::Disperse);
        const std::size_t before = script().shown().size();
        script().expectMessage("Option not available", words, tk::Ok);
        EXPECT_FALSE(newPlotRequest().has_value()) << what << ": the engine was handed the run";
        EXPECT_EQ(script().shown().size(), before + 1) << what;
        settings::Settings s;
        s.window = f->values();
        s.beam = f->dialog<dlogGaussianBeam>().values();
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        ASSERT_FALSE(made.request->distribution.samples.empty()) << what;
        EXPECT_TRUE(engine::covers(*made.request)) << what << ": the engine answers it";
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(QString::fromStdString(out.reason), words) << what;
        EXPECT_EQ(out.title, "Option not available") << what;
        EXPECT_EQ(out.setting, "distribution") << what;
    };
    for (const QString& graph : graphs)
        expectRefusedAlike(graph, "plane wave");
    chooseTheBeam("0", "-3", "0", "10");
    for (const QString& graph : graphs)
        expectRefusedAlike(graph, "Gaussian beam");
}

} // namespace beam_distribution_front
