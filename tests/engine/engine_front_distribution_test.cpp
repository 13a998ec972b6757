// Size distributions in the real window: the request New plot hands the engine against `requestOf`
// of the same choices typed into a settings value with no window (a file's table written out by
// hand), the samples the window's picture takes against the request's, what the window shows
// against the engine's result, and the same bits overplotted (the same request) and on the
// window's own road.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graph/shown_curves_window.h"
#include "distributions/ui/distributions.h"
#include "distributions/ui/dlogDistOption.h"
#include "distributions/ui/dlogMultiModal.h"
#include "front_window.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/run_display.h"
#include "scattering/models/ui/dlogHeiligenschein.h"

namespace {

struct DistributionChoice {
    std::string graph = "Intensity v. scattering angle";
    std::string distribution = "Normal", deviation = "10", count = "5";
    std::string size = "10", lambda = "0.65", xmin = "0", xmax = "180", step = "0.5";
    std::string distance = "1", irradiance = "1";
    std::string method = "Mie", rays = "0";  // the ray-order box (empty: not typed)
    // The angle box (the aperture's strips) and the two order boxes (the glory's coefficients),
    // typed when not empty.
    std::string angle, qmin, qmax;
    bool clear = false;                       // a fixed index of 1.333 + 0i in a vacuum, not water's
    bool central = false;                     // Advanced > Illumination's central beam ticked
    bool phases = false;                      // "Intensity + Phase" ticked (as a settings file holds it)
    bool lessRays = false;                    // Advanced > Special's "Surface wave subtraction" ticked
    bool watts() const { return graph == "Watts/sq. m. v. scattering angle"; }
};

class EngineFrontDistribution : public FrontWindow {
protected:
    // The file the "Special" distribution reads: three radii of 1, 2 and 3 um with 10, 30 and 60
    // drops, taken as given and normalised to one.
    static QString fileOfThreeRadii() { return QString(ARCOLUX_FIXTURES) + "/distributions/uniform-300.dis"; }
    static distributions::SizeTable tableOfThreeRadii() { return {{1, 2, 3}, {0.1f, 0.3f, 0.6f}}; }

    std::optional<engine::RunRequest> runInTheWindow(const DistributionChoice& c)
    {
        if (c.watts())
            answerIncident(c.distance, c.irradiance);
        choose(QString::fromStdString(c.graph));
        chooseMethod(QString::fromStdString(c.method));
        if (c.method != "Mie" && !c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        if (!c.angle.empty())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
        if (!c.qmin.empty()) {
            cboQmin(*f).userType(QString::fromStdString(c.qmin));
            cboQmax(*f).userType(QString::fromStdString(c.qmax));
        }
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        mnuSWsub(*f).setChecked(c.lessRays);
        if (c.clear) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType("1.333");
            txtRefractImag(*f).userType("0");
            txtRefractMedium(*f).userType("1");
        }
        mnuAmpPhase(*f).setChecked(c.phases);
        optDisp(*f).userClick();
        if (c.distribution != f->values().distribution) {
            if (c.distribution == "Multimodal")
                script().expectDialog("dlogMultiModal",
                                      [this](QWidget&) { f->dialog<dlogMultiModal>().OKButton.userClick(); });
            if (c.distribution == "Special") {
                script().expectDialog("dlogDistOption", [this](QWidget&) {
                    f->dialog<dlogDistOption>().chkNormalise.setValue(0);
                    f->dialog<dlogDistOption>().OKButton.userClick();
                });
                script().expectOpenFile(fileOfThreeRadii());
            }
            pick(cboDistrib(*f), QString::fromStdString(c.distribution));
        }
        cboSD(*f).userType(QString::fromStdString(c.deviation));
        cboN(*f).userType(QString::fromStdString(c.count));
        typeSphereAndRange(c.size, c.lambda, c.xmin, c.xmax, c.step);
        return newPlotRequest();
    }

    static settings::Settings valueOf(const DistributionChoice& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = c.method;
        if (c.method != "Mie" && !c.rays.empty())
            s.window.rays = c.rays;
        if (!c.angle.empty())
            s.window.angle = c.angle;
        if (!c.qmin.empty()) {
            s.window.qmin = c.qmin;
            s.window.qmax = c.qmax;
        }
        s.window.centralBeam = c.central;
        s.window.ampPhase = c.phases;
        s.window.surfaceWaveSubtraction = c.lessRays;
        if (c.clear) {
            s.window.sphereIndex = settings::SphereIndex::Fixed;
            s.window.refractReal = "1.333";
            s.window.refractImag = "0";
            s.window.refractMedium = "1";
        }
        s.window.sizes = settings::Sizes::Disperse;
        s.window.distribution = c.distribution;
        s.window.deviation = c.deviation;
        s.window.sizeCount = c.count;
        putSphereAndRange(s, c.size, c.lambda, c.xmin, c.xmax, c.step);
        s.window.inverseWavelength = c.watts();
        s.incident.distance = c.distance;
        s.incident.intensity = c.irradiance;
        return s;
    }

    void expectSameRun(const DistributionChoice& c, const std::string& what)
    {
        const std::optional<engine::RunRequest> handed = runInTheWindow(c);
        const distributions::SizeTable table =
            c.distribution == "Special" ? tableOfThreeRadii() : distributions::SizeTable{};
        const engine::RequestOf built = engine::requestOf(valueOf(c), {}, table);
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        ASSERT_TRUE(handed) << what << ": the window handed the engine nothing";
        EXPECT_EQ(*handed, *built.request) << what << "\nwindow:\n"
                                           << engine::describe(*handed) << "built:\n"
                                           << engine::describe(*built.request);
        // The samples the window's picture takes are the request's.
        const SampleList window = DistributionSamples(*f);
        ASSERT_EQ(window.samples.size(), handed->distribution.samples.size()) << what;
        EXPECT_EQ(window.divisor, handed->distribution.divisor) << what;
        for (std::size_t i = 0; i < window.samples.size(); ++i) {
            EXPECT_EQ(window.samples[i].radius, handed->distribution.samples[i].radius) << what << " " << i;
            EXPECT_EQ(window.samples[i].weight, handed->distribution.samples[i].weight) << what << " " << i;
        }

        // What the window shows is the engine's result of that request.
        const engine::RunResult r = engine::run(*built.request);
        ASSERT_TRUE(r.complete()) << what << ": " << r.reason;
        const bool intensity = c.graph == "Intensity v. scattering angle";
        std::vector<double> perp, para, plot;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityUnpol[j], r.angles.unpol[j]) << what << " j=" << j;
            ASSERT_EQ(f->PlotPerp[j], r.angles.curvePerp[j]) << what << " j=" << j;
            if (!intensity)
                ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
            perp.push_back(f->IntensityPerp[j]);
            para.push_back(f->IntensityPara[j]);
            plot.push_back(f->PlotPerp[j]);
        }
        // (The ray methods' window steps keep the window's efficiencies as they do for one drop.)
        if (c.method == "Mie" || c.method == "Debye") {
            EXPECT_EQ(f->Qsca, r.efficiencies.qsca) << what;
        }
        EXPECT_EQ(f->SizeParameter, r.series.sizeParameter) << what;

        // An overplot of the same choices asks for the same run (its axes, those of the graph
        // underneath, are the boxes'), and the window's own road (a look-up of its own standing
        // in RefRel's place) gives the same bits.
        const std::optional<engine::RunRequest> overplot = overplotRequest();
        ASSERT_TRUE(overplot) << what << ": the overplot handed the engine nothing";
        EXPECT_EQ(*overplot, *built.request) << what;
        expectSameMeans(r.angles.firstComputed, perp, para, f->PlotPerp, plot, what + ", overplotted");
        EXPECT_FALSE(overplotOnTheWindowsOwnRoad()) << what << ": the window's own road handed the engine a run";
        expectSameMeans(r.angles.firstComputed, perp, para, f->PlotPerp, plot, what + ", the window's road");
    }
};

TEST_F(EngineFrontDistribution, EachDistributionAsksForTheRunOfItsValue)
{
    DistributionChoice normal;
    DistributionChoice logNormal;
    logNormal.distribution = "Log-normal";
    logNormal.deviation = "20";
    logNormal.count = "10";
    logNormal.size = "3";
    logNormal.graph = "Phase function";
    DistributionChoice gamma;
    gamma.distribution = "Gamma";
    gamma.deviation = "2";
    gamma.count = "20";
    gamma.size = "1.5";
    gamma.graph = "CPDF";
    gamma.xmin = "100";
    gamma.xmax = "170";
    gamma.step = "0.1";
    DistributionChoice cloud;
    cloud.distribution = "Cumulus cloud";
    cloud.count = "20";
    cloud.xmin = "130";
    cloud.xmax = "150";
    cloud.step = "0.05";
    DistributionChoice haze;
    haze.distribution = "Haze";
    haze.count = "50";
    haze.size = "1.5";  // the size box, hidden, keeps the gamma's
    haze.lambda = "0.45";
    haze.graph = "Watts/sq. m. v. scattering angle";
    haze.distance = "2";
    haze.irradiance = "100";
    DistributionChoice multimodal;
    multimodal.distribution = "Multimodal";
    multimodal.count = "20";
    DistributionChoice special;
    special.distribution = "Special";
    special.lambda = "0.5";
    // (The shapes without a median hide the size box: they come first, at the start-up size; the
    // irradiance dialog keeps its values: the Watts graph comes last.)
    for (const auto& [what, c] : {std::pair{"cloud", cloud}, {"multimodal", multimodal}, {"a file's table", special},
                                  {"normal", normal}, {"log-normal, phase function", logNormal},
                                  {"gamma, cpdf", gamma}, {"haze, watts", haze}})
        expectSameRun(c, what);
}

// The Debye series' ray orders over a distribution: the same request, result and bits as the
// window's own road.
TEST_F(EngineFrontDistribution, DebyeOrdersAskForTheRunOfTheirValue)
{
    DistributionChoice bow;
    bow.method = "Debye";
    bow.rays = "2";
    bow.xmin = "120";
    bow.xmax = "160";
    bow.step = "0.1";
    DistributionChoice orders;
    orders.method = "Debye";
    orders.rays = "-3";
    orders.distribution = "Gamma";
    orders.deviation = "2";
    orders.count = "20";
    orders.size = "1.5";
    orders.graph = "CPDF";
    for (const auto& [what, c] : {std::pair{"the primary bow, normal", bow}, {"orders 0 to 3, gamma, cpdf", orders}})
        expectSameRun(c, what);
}

// The Debye series' orders less their rays of geometrical optics over a distribution: the same
// request, result and bits as the window's own road (each drop's orders summed and its rays taken
// away on the window thread, the drops' squared moduli summed in turn).
TEST_F(EngineFrontDistribution, DebyeOrdersLessTheirRaysAskForTheRunOfTheirValue)
{
    const DistributionChoice bow{
        .xmin = "125", .xmax = "160", .step = "0.1", .method = "Debye", .rays = "2", .lessRays = true};
    const DistributionChoice orders{.graph = "CPDF", .distribution = "Gamma", .deviation = "2", .count = "20",
                                    .size = "1.5", .xmin = "0", .xmax = "180", .step = "0.5", .method = "Debye",
                                    .rays = "-3", .lessRays = true};
    for (const auto& [what, c] : {std::pair{"the primary bow less its rays, normal", bow},
                                  {"orders 0 to 3 less their rays, gamma, cpdf", orders}})
        expectSameRun(c, what);
    // After New plot the window holds the last drop's amplitudes less its rays, and its rays, as
    // its own loop leaves them.
    const std::optional<engine::RunRequest> handed = runInTheWindow(bow);
    ASSERT_TRUE(handed);
    const engine::RunResult r = engine::run(*handed);
    ASSERT_TRUE(r.debyeOrders && r.debyeReference);
    expectSameAmplitudes(f->AmplitudeS1, f->AmplitudeS2, r, "the last drop less its rays");
    expectSameAmplitudes(f->PartialS1, f->PartialS2, *r.debyeReference, "the last drop's rays");
}

// The ray and approximation methods over a distribution: the same request, result and bits as the
// window's own road. (The aperture and van de Hulst's glory, offered in expert mode, are added as a
// result file offers them: each drop's sums averaged on the angle graphs.)
TEST_F(EngineFrontDistribution, RayMethodsAskForTheRunOfTheirValue)
{
    for (const char* method : {"Aperture", "van de Hulst"})
        cboType(*f).addItem(method);
    // (Gamma's size box holds its b; the Watts graph comes last, its irradiance dialog once.)
    const std::pair<const char*, DistributionChoice> choices[] = {
        {"Young's primary bow",
         {.size = "50", .xmin = "130", .xmax = "150", .step = "0.1", .method = "Young", .rays = "2", .clear = true}},
        {"Airy, ten sizes",
         {.deviation = "5", .count = "10", .size = "100", .xmin = "130", .xmax = "150", .step = "0.1",
          .method = "Airy", .rays = "2", .clear = true}},
        {"Young mod, gamma, cpdf",
         {.graph = "CPDF", .distribution = "Gamma", .deviation = "2", .count = "20", .size = "20", .xmin = "0",
          .xmax = "180", .step = "0.5", .method = "Young mod", .rays = "-2", .clear = true}},
        {"Descartes, log-normal",
         {.distribution = "Log-normal", .deviation = "20", .size = "50", .xmin = "100", .xmax = "180", .step = "0.5",
          .method = "Descartes", .rays = "-3", .clear = true}},
        {"Rayleigh", {.size = "0.05", .step = "1", .method = "Rayleigh", .rays = "", .clear = true}},
        {"the aperture, normal",
         {.size = "20", .xmin = "0", .xmax = "60", .step = "0.5", .method = "Aperture", .rays = "2", .angle = "300",
          .clear = true}},
        {"the glory, log-normal",
         {.distribution = "Log-normal", .deviation = "20", .size = "50", .xmin = "160", .xmax = "180", .step = "0.25",
          .method = "van de Hulst", .rays = "", .qmin = "-0.3", .qmax = "1", .clear = true}},
        {"diffraction, watts",
         {.graph = "Watts/sq. m. v. scattering angle", .size = "5", .xmax = "20", .step = "0.1",
          .method = "Diffraction", .rays = "", .clear = true}},
    };
    for (const auto& [what, c] : choices)
        expectSameRun(c, what);
}

// The surface waves under the central beam over a distribution (each drop's waves added to its own
// conjugate ray sums): the same request, result and bits as the window's own road.
TEST_F(EngineFrontDistribution, SurfaceWavesUnderTheCentralBeamAskForTheRunOfTheirValue)
{
    const std::pair<const char*, DistributionChoice> choices[] = {
        {"near the glory, normal",
         {.size = "20", .xmin = "150", .xmax = "180", .step = "0.1", .method = "Surface wave", .rays = "2",
          .clear = true, .central = true}},
        {"log-normal, the whole range",
         {.distribution = "Log-normal", .deviation = "20", .size = "10", .xmin = "0", .xmax = "180", .step = "0.5",
          .method = "Surface wave", .rays = "2", .clear = true, .central = true}},
    };
    for (const auto& [what, c] : choices)
        expectSameRun(c, what);
}

// Overplot of a size distribution over a graph of other sizes, wavelength and range (the graph
// underneath left on show by a New plot of the overplot's choices stopped as it begins): the run of
// the overplot's choices over the axes underneath, by the Mie series, the Debye series' orders and a
// ray method; the means against each drop's run alone weighted by hand, the graph underneath kept.
TEST_F(EngineFrontDistribution, AnOverplotIsTheRunOfItsChoicesOverTheAxesUnderneath)
{
    struct Overplot {
        const char* what;
        DistributionChoice under, over;  // the graph underneath; the overplot's choices typed
    };
    const Overplot cases[] = {
        {"the Mie series, normal",
         {.size = "10", .xmin = "20", .xmax = "160", .step = "0.5"},
         {.deviation = "20", .count = "10", .size = "12", .lambda = "0.55", .xmin = "40", .xmax = "120",
          .step = "0.25"}},
        {"the primary bow by the Debye series, log-normal",
         {.distribution = "Log-normal", .size = "8", .xmin = "125", .xmax = "160", .step = "0.1", .method = "Debye",
          .rays = "2"},
         {.distribution = "Log-normal", .deviation = "15", .size = "9", .lambda = "0.45", .xmin = "130",
          .xmax = "140", .step = "0.05", .method = "Debye", .rays = "2"}},
        {"Young mod's orders, cpdf",
         {.graph = "CPDF", .size = "20", .xmin = "100", .xmax = "180", .step = "0.2",
          .method = "Young mod", .rays = "-3", .clear = true},
         {.graph = "CPDF", .deviation = "5", .size = "25", .lambda = "0.5", .xmin = "120", .xmax = "150",
          .step = "0.1", .method = "Young mod", .rays = "-3", .clear = true}},
    };
    for (const Overplot& c : cases) {
        ASSERT_TRUE(runInTheWindow(c.under)) << c.what << ": New plot handed the engine nothing";
        const auto typeOver = [&] {
            cboSD(*f).userType(QString::fromStdString(c.over.deviation));
            cboN(*f).userType(QString::fromStdString(c.over.count));
            typeSphereAndRange(c.over.size, c.over.lambda, c.over.xmin, c.over.xmax, c.over.step);
        };
        DistributionChoice overTheAxes = c.over;
        overTheAxes.xmin = c.under.xmin;
        overTheAxes.xmax = c.under.xmax;
        expectAnOverplotOverTheAxesUnderneath(typeOver, valueOf(overTheAxes),
                                              c.over.graph == "Intensity v. scattering angle", c.what);
    }
}

// Stop pressed while the engine runs an overplot of a size distribution: the drop's label follows the
// engine's samples meanwhile; afterwards the graph underneath is on show as it was, with no drawing
// added, and the window unlocked.
TEST_F(EngineFrontDistribution, StopDuringAnOverplotKeepsTheGraphUnderneath)
{
    ASSERT_TRUE(runInTheWindow({.count = "50", .size = "30", .step = "0.1"}));
    const std::vector<ShownCurve> under = shownCurvesRead(*f);
    const ShownFrame axes = f->ShownAxes;
    ASSERT_FALSE(under.empty());
    txtRadius(*f).userType("40");
    bool stopped = false;
    std::string label;
    tk::setDoEventsHook([&] {
        if (stopped || !control::engineRunning() || !cmdStop(*f).seen())
            return;
        stopped = true;
        label = runDisplay(*f).sampleRadiusCaption;
        cmdStop(*f).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    EXPECT_TRUE(overplotRequest()) << "the overplot handed the engine nothing";
    tk::setDoEventsHook({});
    ASSERT_TRUE(stopped) << "the engine's run let the events through while it ran";
    EXPECT_EQ(label.rfind("Radius = ", 0), 0u) << label;
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_FALSE(control::engineRunning());
    EXPECT_TRUE(cmdNewPlot(*f).enabled());
    EXPECT_TRUE(f->ShownAxes.xMin == axes.xMin && f->ShownAxes.xMax == axes.xMax);
    ASSERT_EQ(shownCurvesRead(*f).size(), under.size()) << "a drawing added or the graph underneath lost";
    for (std::size_t i = 0; i < under.size(); ++i)
        EXPECT_TRUE(shownCurvesRead(*f)[i].x == under[i].x && shownCurvesRead(*f)[i].y == under[i].y) << under[i].name;
}

// What New plot refuses over a size distribution at one wavelength: the Heiligenschein, which forms
// no drop of it, the scattering matrix, one drop's elements, and a method that takes no point of a
// scan on a graph against an x quantity. The window shows the words written
// out here and hands the engine nothing; the engine answers `requestOf` of the same choices typed
// into a settings value with no window in the same words, title and setting.
TEST_F(EngineFrontDistribution, WhatNewPlotRefusesTheEngineRefusesInTheSameWords)
{
    struct Case {
        const char* what;
        DistributionChoice choice;
        QString words, title;
        std::string setting;
    };
    const Case cases[] = {
        {"the Heiligenschein",
         {.size = "50", .xmin = "170", .xmax = "180", .step = "0.5", .method = "Heiligenschein", .rays = "",
          .clear = true},
         "Heiligenschein calculations are not available for size distributions.", "Option not available", "method"},
        {"the scattering matrix",
         {.graph = "Scattering matrix", .size = "5", .step = "1", .clear = true},
         "This graph type is available only for monodisperse calculations", "Error", "distribution"},
        // The drops' mean is of intensities: no phase for the lower panel of "Intensity + Phase".
        {"Intensity + Phase",
         {.size = "5", .step = "1", .clear = true, .phases = true},
         "Intensity + Phase is calculated for monodisperse droplets: the mean over a size distribution adds "
         "intensities, which have no phase. Calculate with \"Mono\", or untick \"Intensity + Phase\"",
         "Disperse calculations", "distribution"},
        // The aperture takes no point of a scan, of one drop or of a distribution's drops alike.
        {"the aperture against radius",
         {.graph = "Intensity v. radius", .size = "5", .xmin = "5", .xmax = "6", .step = "0.01",
          .method = "Aperture", .rays = "", .clear = true},
         "Aperture calculations are not available for this graph type.", "Option not available", "method"},
    };
    for (const Case& c : cases) {
        // (The Heiligenschein, offered in expert mode, is added as a result file offers it; its
        // dialog opens as it is chosen and is accepted as it stands.)
        if (!cboType(*f).items().contains(QString::fromStdString(c.choice.method)))
            cboType(*f).addItem(QString::fromStdString(c.choice.method));
        if (c.choice.method == "Heiligenschein")
            script().expectDialog("dlogHeiligenschein",
                                  [this](QWidget&) { f->dialog<dlogHeiligenschein>().OKButton.userClick(); });
        const std::size_t before = script().shown().size();
        script().expectMessage(c.title, c.words, tk::Ok);
        EXPECT_FALSE(runInTheWindow(c.choice).has_value()) << c.what << ": the engine was handed the run";
        EXPECT_EQ(script().shown().size(), before + 1) << c.what;

        const engine::RequestOf made = engine::requestOf(valueOf(c.choice), {});
        ASSERT_TRUE(made.request.has_value()) << c.what << ": " << made.reason;
        ASSERT_FALSE(made.request->distribution.samples.empty()) << c.what;
        EXPECT_TRUE(engine::covers(*made.request)) << c.what << ": the engine answers it";
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(QString::fromStdString(out.reason), c.words) << c.what;
        EXPECT_EQ(QString::fromStdString(out.title), c.title) << c.what;
        EXPECT_EQ(out.setting, c.setting) << c.what;
        EXPECT_TRUE(out.curves.empty()) << c.what;
    }
}

// Once a distribution is computed, "Intensity + Phase" is not ticked: its click says why, and the
// graph on show stays one panel of the drops' mean.
TEST_F(EngineFrontDistribution, IntensityAndPhaseIsNotTickedOverADistribution)
{
    ASSERT_TRUE(runInTheWindow({.size = "5", .step = "1", .clear = true}).has_value());
    ASSERT_EQ(f->InputsChanged, 0);
    const std::size_t curves = shownCurvesRead(*f).size();
    script().expectMessage("Option not available",
                           "Intensity + Phase is calculated for monodisperse droplets: the mean over a size "
                           "distribution adds intensities, which have no phase. Calculate with \"Mono\", or "
                           "untick \"Intensity + Phase\"",
                           tk::Ok);
    mnuAmpPhase(*f).userClick();
    EXPECT_FALSE(mnuAmpPhase(*f).checked());
    EXPECT_FALSE(f->values().ampPhase);
    EXPECT_TRUE(f->ShownLowerCurves.empty());
    EXPECT_EQ(shownCurvesRead(*f).size(), curves);
}

} // namespace
