// The graphs against an x variable as the user runs them: every graph drawn by New plot from
// its layout's defaults, the points against the Mie and Debye series computed directly, a
// published worked example through the efficiency, albedo and asymmetry graphs, the refusals
// judged before the run, Stop in the middle of a scan, the two panels of "Intensity + Phase"
// and Replot.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "control/commands.h"
#include "engine/engine.h"
#include "control/engine_front.h"
#include "control/services.h"
#include "control/xscan_points.h"
#include "control/xscan_road.h"
#include "graph/dlogIncident.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"
#include "mainwindow/main_window_fixture.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "support/held_jobs.h"
#include "support/scoped_threads.h"
#include "support/scratch.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

using Complex = std::complex<double>;

struct Amplitudes {
    std::vector<Complex> s1, s2;
};

Amplitudes mieAmplitudes(double x, Complex m, std::int32_t nang)
{
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, m, nang));
    EXPECT_TRUE(r.complete);
    return {r.s1, r.s2};
}

bool closeTo(double a, double b, double relative) { return std::abs(a - b) <= relative * std::abs(b) + 1e-300; }

class XScanRoad : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }

    std::size_t messagesSeen = 0;  // boxes the test expected so far

    // A sphere of a fixed index in a vacuum, as the user types it.
    void fixedSphere(const char* re, const char* im)
    {
        txtRefractReal(*f).userType(re);
        txtRefractImag(*f).userType(im);
        txtRefractMedium(*f).userType("1");
    }
    void range(const char* minimum, const char* maximum, const char* step)
    {
        txtXmin(*f).userType(minimum);
        txtXmax(*f).userType(maximum);
        cboStep(*f).setText(step);
    }
    void newPlot()
    {
        cmdNewPlot(*f).userClick();
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_EQ(f->RunState, 1);
    }

    // Pixels of the plot area darker than the grid lines and the paper: the curves (and the
    // black frame at its edges, which the count leaves out).
    // The plot area as drawn now.
    QImage plotArea()
    {
        const tk::Canvas& c = f->surface();
        return c.image().copy(QRect(QPoint(static_cast<int>(f->PlotLeft / 15), static_cast<int>(f->PlotTop / 15)),
                                    QPoint(static_cast<int>(f->PlotRight / 15), static_cast<int>(f->PlotBottom / 15))));
    }

    int curvePixels()
    {
        tk::Canvas& c = f->surface();
        int n = 0;
        for (double y = f->PlotTop + 60; y < f->PlotBottom - 60; y += 30)
            for (double x = f->PlotLeft + 60; x < f->PlotRight - 60; x += 30)
                n += qGray(tk::toQColor(static_cast<tk::Colour>(c.point(x, y))).rgb()) < 170;
        return n;
    }

    // The intensity of point x of an x scan against the series at the window's size
    // parameter and index of that point (the last point: the window keeps its inputs).
    void expectLastPointIsTheSeries(const char* what)
    {
        Form1& w = *f;
        const std::int32_t x = w.LastPointIndex;
        const Amplitudes a = mieAmplitudes(w.SizeParameter, {w.RelIndexRe, w.RelIndexIm}, w.AngleCount);
        const std::int32_t j = w.FixedAngleIndex;
        const double perp = std::norm(a.s1[j]) / w.MediumWaveNumberSq;
        const double para = std::norm(a.s2[j]) / w.MediumWaveNumberSq;
        EXPECT_TRUE(closeTo(w.IntensityPerp[x], perp, 1e-12)) << what << ": " << w.IntensityPerp[x] << " " << perp;
        EXPECT_TRUE(closeTo(w.IntensityPara[x], para, 1e-12)) << what << ": " << w.IntensityPara[x] << " " << para;
        EXPECT_TRUE(closeTo(w.IntensityUnpol[x], (perp + para) / 2, 1e-12)) << what;
        EXPECT_TRUE(closeTo(w.PlotPerp[x], (perp - para) / (perp + para), 1e-9)) << what;
        EXPECT_EQ(w.StoredPairA(0, x), w.StoredPairA(0, x));  // written
        EXPECT_TRUE(closeTo(w.StoredPairA(1, x), a.s1[j].imag(), 1e-12)) << what;
    }

    // A constant curve may lie on the frame: `flat` leaves out the look at the drawing.
    void expectDrawn(const char* what, bool flat = false)
    {
        Form1& w = *f;
        EXPECT_EQ(script().shown().size(), messagesSeen) << what;
        if (!flat) {
            EXPECT_GT(curvePixels(), 20) << what;
        }
        for (std::int32_t x = w.FirstPointIndex; x <= w.LastPointIndex; ++x) {
            const double v[] = {w.IntensityPerp[x], w.IntensityPara[x], w.IntensityUnpol[x], w.PlotPerp[x]};
            for (double d : v)
                if (!std::isfinite(d)) {
                    ADD_FAILURE() << what << ": point " << x << " is " << d;
                    return;
                }
        }
    }
};

// ---- Every graph from its layout's defaults.

TEST_F(XScanRoad, IntensityGraphsDrawFromTheirDefaults)
{
    Form1& w = *f;
    const struct {
        const char* graph;
        std::int32_t points;
    } graphs[] = {
        {"Intensity v. wavelength", 2001}, {"Intensity v. radius", 401},
        {"Intensity v. size parameter x", 401}, {"Intensity v. diameter", 401},
        {"Intensity v. refractive index", 1001},
    };
    for (const auto& g : graphs) {
        choose(g.graph);
        newPlot();
        EXPECT_EQ(w.LastPointIndex, g.points) << g.graph;
        expectDrawn(g.graph);
        // The last point's inputs stay in the window: its value is the series' at them.
        if (QString(g.graph) != "Intensity v. size parameter x")
            expectLastPointIsTheSeries(g.graph);
    }
    // Kept parameters: the graphs against size take the range on screen (the radius graph's
    // defaults); the graph against the refractive index writes its own all the same. The
    // radius graph makes the sphere water again, at the temperature last chosen, without asking.
    choose("Intensity v. radius");
    EXPECT_TRUE(mnuRI_IAPWS(w).checked());
    mnuKeepParameters(w).setChecked(true);
    for (const char* g : {"Intensity v. diameter", "Intensity v. size parameter x", "Intensity v. radius",
                          "Intensity v. refractive index"}) {
        choose(g);
        newPlot();
        EXPECT_EQ(w.LastPointIndex, QString(g).contains("index") ? 1001 : 401) << g;
        expectDrawn(g);
    }
    EXPECT_FALSE(mnuIntPol(w).checked());
    EXPECT_TRUE(w.surface().save(picturePath("xscan_intensity_defaults.png")));
}

TEST_F(XScanRoad, ConvergenceHasOnePointAndATermPerIteration)
{
    Form1& w = *f;
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the graph of the expert mode
        tk::KeyPreview::userKey(f.get(), key);
    choose("Convergence");
    newPlot();
    EXPECT_EQ(w.LastPointIndex, 1);
    EXPECT_EQ(w.XScanFraction, 1);
    expectDrawn("convergence");
    // The running |S1|^2 at the fixed angle after the last term is the whole series'.
    const Amplitudes a = mieAmplitudes(w.SizeParameter, {w.RelIndexRe, w.RelIndexIm}, w.AngleCount);
    EXPECT_TRUE(closeTo(w.IntensityPerp[w.TermCount], std::norm(a.s1[w.FixedAngleIndex]), 1e-12));
}

TEST_F(XScanRoad, EfficiencyGraphsAgainstSizeDrawFromTheirDefaults)
{
    Form1& w = *f;
    for (const char* g : {"Qext/Qsca/Qabs v. radius", "Cext/Csca/Cabs v. radius", "Qext/Qsca/Qabs v. size x",
                          "Cext/Csca/Cabs v. size x", "Qext/Qsca/Qabs v. diameter", "Cext/Csca/Cabs v. diameter",
                          "Qback v. radius", "Qback v. diameter", "Qback v. size x", "Qradar v. radius",
                          "Qradar v. diameter", "Qradar v. size x"}) {
        choose(g);
        newPlot();
        EXPECT_EQ(w.LastPointIndex, 1001) << g;
        expectDrawn(g);
    }
    // Large drops remove twice their cross-section from the beam.
    choose("Qext/Qsca/Qabs v. radius");
    newPlot();
    EXPECT_NEAR(w.IntensityPerp[1001], 2, 0.05);
    EXPECT_NEAR(w.Radius, 100, 1e-9);
}

TEST_F(XScanRoad, WavelengthAsymmetryAndAlbedoGraphsDrawFromTheirDefaults)
{
    Form1& w = *f;
    for (const char* g : {"Qext/Qsca/Qabs v. wavelength", "Cext/Csca/Cabs v. wavelength", "Qback v. wavelength",
                          "Qradar v. wavelength", "Asymmetry g v. radius", "Asymmetry g v. size x",
                          "Albedo v. radius", "Albedo v. size x"}) {
        choose(g);
        newPlot();
        // Water hardly absorbs at 0.65 um: its albedo is 1 along the frame's top.
        const bool albedo = QString(g).startsWith("Albedo");
        expectDrawn(g, albedo);
        if (albedo) {
            EXPECT_NEAR(w.IntensityPerp[w.LastPointIndex], 1, 1e-4) << g;
        }
    }
    // Water by the formula holds from 200 to 2000 nm only: the graphs from 10 to 10000 nm
    // need the tables of the menu the message names.
    choose("Albedo v. wavelength");
    script().expectMessage("Refractive index of water", tk::Ok);
    cmdNewPlot(*f).userClick();
    messagesSeen = script().shown().size();
    EXPECT_EQ(messagesSeen, 1u);
    script().expectDialog("dlogSegelstein", [&](QWidget&) { w.dialog<dlogSegelstein>().OKButton.userClick(); });
    mnuRI_Segelstein(w).userClick();
    for (const char* g : {"Asymmetry g v. wavelength", "Albedo v. wavelength"}) {
        choose(g);
        newPlot();
        expectDrawn(g);
    }
    EXPECT_NEAR(w.IntensityPerp[1], 1, 1e-3);
}

// ---- Against published values: Bohren and Huffman's worked example, a sphere of index
// 1.55 and radius 0.525 um in light of 0.6328 um (x = 5.213): Qext = Qsca = 3.10543,
// g = 0.63314 and a radar backscattering efficiency 4 pi Qback = 2.92534.

TEST_F(XScanRoad, WorkedExampleThroughTheEfficiencyGraphs)
{
    Form1& w = *f;
    const struct {
        const char* graph;
        double perp, para;
    } graphs[] = {
        {"Qext/Qsca/Qabs v. radius", 3.10543, 3.10543},
        {"Qradar v. radius", 2.92534, 0},
        {"Asymmetry g v. radius", 0.63314, 0},
        {"Albedo v. radius", 1, 0},
    };
    for (const auto& g : graphs) {
        // Each graph makes the sphere water again, at the temperature last chosen, without asking.
        choose(g.graph);
        EXPECT_TRUE(mnuRI_IAPWS(w).checked()) << g.graph;
        EXPECT_FALSE(mnuRI_Fixed1(w).checked()) << g.graph;
        fixedSphere("1.55", "0");
        txtLambda(*f).userType("0.6328");
        range("0.525", "1.05", "1");
        newPlot();
        EXPECT_EQ(w.LastPointIndex, 2) << g.graph;
        EXPECT_NEAR(w.IntensityPerp[1], g.perp, 5e-6) << g.graph;
        EXPECT_NEAR(w.IntensityPara[1], g.para, 5e-6) << g.graph;
    }
    EXPECT_NEAR(w.Radius, 1.05, 1e-12);  // the last point's inputs stay
}

TEST_F(XScanRoad, NoLightIsPolarisedStraightBack)
{
    Form1& w = *f;
    choose("Intensity v. radius");
    txtAngle(*f).userType("180");
    range("5", "5.2", "0.01");
    newPlot();
    for (std::int32_t x = 1; x <= w.LastPointIndex; ++x)
        EXPECT_NEAR(w.PlotPerp[x], 0, 1e-10) << x;
}

// ---- Faults mended.

TEST_F(XScanRoad, ConstantVolumeAgainstDiameterCountsSpheresOfHalfTheDiameter)
{
    Form1& w = *f;
    choose("Intensity v. diameter");
    range("17.6", "18", "0.1");
    mnuConstantVolume(w).setChecked(true);
    newPlot();
    ASSERT_EQ(w.LastPointIndex, 5);
    EXPECT_DOUBLE_EQ(w.Radius, 9);
    // x = pi d n / lambda; the intensity per cubic centimetre of water in drops of d / 2.
    const double x = sizeParameterFor(9, w.Wavelength, w.RefractMedium);
    EXPECT_NEAR(w.SizeParameter, x, 1e-12 * x);
    const Amplitudes a = mieAmplitudes(x, {w.RelIndexRe, w.RelIndexIm}, w.AngleCount);
    const double n = 1e-6 / ((4.0 / 3.0) * kPi * std::pow(9e-6, 3));
    EXPECT_TRUE(closeTo(w.IntensityPerp[5], std::norm(a.s1[w.FixedAngleIndex]) * n, 1e-11));
}

TEST_F(XScanRoad, PowerGraphComparesMieAndDebyeAtEveryAngleOfItsWindow)
{
    Form1& w = *f;
    script().expectDialog("dlogIncident", [&](QWidget&) { w.dialog<dlogIncident>().OKButton.userClick(); });
    choose("Scattered power v. radius");
    EXPECT_EQ(txtF9_min(w).text(), "90");  // the layout's window of angles, narrowed here
    mnuXStepLog(w).setChecked(false);
    txtF9_min(*f).setText("170");
    txtF9_max(*f).setText("180");
    txtF9_step(*f).setText("0.5");
    txtAngle(*f).setText("0");
    range("5", "6", "1");
    chooseMethod("Debye");
    cboRays(*f).setText("2");
    mnuMieDebye(w).setChecked(true);
    newPlot();
    ASSERT_EQ(w.LastPointIndex, 2);
    EXPECT_EQ(w.AngleCount, 181);
    EXPECT_EQ(w.FixedAngleIndex, 341);
    EXPECT_EQ(w.CalcMethod, kinds::Method::Debye);

    // The reference: the Mie series minus the primary bow's order at radius 6, over the
    // rings of 170 to 180 degrees, at 1 m for 1 W/m2, divided by k^2.
    const double x = sizeParameterFor(6, w.Wavelength, w.RefractMedium);
    const Complex m(w.RelIndexRe, w.RelIndexIm);
    const Amplitudes total = mieAmplitudes(x, m, 181);
    const SeriesLength len = DebyeSeriesLength(x, std::abs(m * x), false);
    const DebyeSeriesResult d = SumDebyeSeries(FullRangeDebyeInput(x, m, 181, len.termCount, 2));
    ASSERT_EQ(d.status, DebyeStatus::Complete);
    std::vector<Complex> s1(362), s2(362);
    for (int j = 341; j <= 361; ++j) {
        s1[j] = total.s1[j] - d.s1[j];
        s2[j] = total.s2[j] - d.s2[j];
    }
    std::vector<double> perp(362), para(362), unpol(362);
    const control::PointValues want = control::ringPower(s1, s2, 341, 361, kHalfPi / 180, 1, 1,
                                                         w.MediumWaveNumberSq, false, perp, para, unpol);
    EXPECT_TRUE(closeTo(w.PlotPerp[2], want.perp, 1e-9)) << w.PlotPerp[2] << " " << want.perp;
    EXPECT_TRUE(closeTo(w.PlotUnpol[2], want.unpol, 1e-9)) << w.PlotUnpol[2] << " " << want.unpol;
    EXPECT_EQ(w.BackscatteredPower, w.PlotPerp[2]);
    // The angular values of the last point stay in the intensity arrays.
    EXPECT_TRUE(closeTo(w.IntensityPara[350], unpol[350] * 2 - perp[350], 1e-9));
}

// A glass by its Sellmeier formula (Schott BK7, its range widened to 20 um so that it warns of
// nothing here) has no real index just below its formula's pole at 10.18 um, where n^2 < 0: a scan
// from 9 to 10.1 um reaches wavelengths without an index. The run is refused before it starts with
// the words the engine gives a request of the same choices built with no window, nothing is handed
// to the engine, and the graph on show is kept.
TEST_F(XScanRoad, AWavelengthWithoutAnIndexEndsTheScan)
{
    Form1& w = *f;
    choose("Intensity v. wavelength");
    range("9000", "10100", "100");
    auto& d = w.dialog<dlogRI_Formula>();
    settings::SellmeierValues v;
    v.lambdaMin = "0.3";
    v.lambdaMax = "20";
    d.bound.restore(v);
    script().expectDialog("dlogRI_Formula", [&d](QWidget&) { d.OKButton.userClick(); });
    mnuRI_Formula(w).userClick();
    ASSERT_TRUE(script().pending().isEmpty());

    settings::Settings s;
    s.window.graph = "Intensity v. wavelength";
    s.window.xmin = "9000";
    s.window.xmax = "10100";
    s.window.step = "100";
    s.window.sphereIndex = settings::SphereIndex::Sellmeier;
    s.sellmeier = v;
    engine::IndexData data;
    data.sphereMaterial = "Schott BK7";
    const engine::RequestOf built = engine::requestOf(s, data);
    ASSERT_FALSE(built.request) << "the request of the same choices was not refused";
    ASSERT_NE(built.reason.find("no real refractive index"), std::string::npos) << built.reason;

    std::optional<engine::RunRequest> handed;
    control::setEngineRequestHook([&handed](const engine::RunRequest& r) { handed = r; });
    const QImage shown = plotArea();
    script().expectMessage(QString::fromStdString(built.title), QString::fromStdString(built.reason), tk::Ok);
    cmdNewPlot(*f).userClick();
    control::setEngineRequestHook({});
    EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("\n").toStdString();
    EXPECT_FALSE(handed) << "a run was handed to the engine";
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_TRUE(plotArea() == shown) << "the graph on show is kept";
    EXPECT_FALSE(w.ResultsComplete) << "the arrays hold no result to save";
}

// A dielectric function of e1 < 0 and e2 = 0 gives the sphere no real index (n = sqrt((|e| + e1) / 2)
// = 0), which no check before New plot judges: the run is refused before it starts, in words that
// name the index, its source and its values, the wavelength and the dialog to change.
TEST_F(XScanRoad, ADielectricFunctionWithoutARealIndexIsRefusedNamingItsDialog)
{
    Form1& w = *f;
    choose("Intensity v. wavelength");
    range("400", "700", "50");
    const QImage shown = plotArea();
    const QString why = "The refractive index of the sphere is undefined at the wavelength 0.65 um:\rthe dielectric "
                        "function e1 = -4, e2 = 0 gives an index of 0.\rChange the values of the dialog \"Dielectric "
                        "function\" (the menu Advanced > Refractive index > Sphere).";
    script().expectDialog("dlogDielectric", [&w](QWidget&) {
        auto& d = w.dialog<dlogDielectric>();
        d.txtDFreal.userType("-4");
        d.txtDFimag.userType("0");
        d.OKButton.userClick();
    });
    // Said as the source is chosen, and again by New plot, which computes nothing.
    script().expectMessage("Refractive index error", why, tk::Ok);
    mnuRI_Perm1(w).userClick();
    script().expectMessage("Refractive index error", why, tk::Ok);
    const std::size_t before = script().shown().size();
    cmdNewPlot(w).userClick();
    EXPECT_EQ(script().shown().size(), before + 1);
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_TRUE(plotArea() == shown) << "the graph on show is kept";
}

// ---- Refusals before the run.

TEST_F(XScanRoad, WhatTheScansCannotComputeIsRefusedBeforeTheRun)
{
    Form1& w = *f;
    choose("Intensity v. radius");
    range("5", "5.1", "0.01");
    newPlot();
    const double kept = w.IntensityPerp[3];
    auto& svc = control::services();
    struct Case {
        const char* what;
        std::function<void()> set;
        QString prompt;
    };
    const Case cases[] = {
        // The words name the method refused, whatever the method box shows.
        {"a method without a routine in the scans", [&] { w.CalcMethod = Method::VanDeHulst; },
         "van de Hulst calculations are not available for this graph type."},
        // It says that it computes the outline of a drop and no graph of any type.
        {"the drop-shape method, which computes no scattering", [&] { w.CalcMethod = Method::Burgeroid; },
         "Burgeroid computes only the outline of a drop, for the radius in the size box and the shape of its dialog; "
         "no graph is drawn from it. Choose another method to draw a graph."},
        {"a size distribution the loop does not form",
         [&] {
             svc.DispCalcRefuses = [](Form1&) { return std::optional<control::Refusal>(control::Refusal{"No."}); };
             optDisp(w).setValue(true);
         },
         "No."},
    };
    for (const Case& c : cases) {
        c.set();
        const auto refusal = control::xScanRefusal(w);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->prompt, c.prompt) << c.what;
        EXPECT_EQ(refusal->title, "Option not available") << c.what;
        control::resetServices();
        w.CalcMethod = Method::Mie;
        w.GraphType = GraphFamily::Radius;
        w.GraphSubtype = 1;
        optMono(w).setValue(true);
        mnuGODebye(w).setChecked(false);
    }
    // Through New plot: the message, and the results stay as they were.
    cboType(w).addItem("van de Hulst");  // as a result file offers it
    cboType(w).setText("van de Hulst");
    script().expectMessage("Option not available", "van de Hulst calculations are not available for this graph type.",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(w.IntensityPerp[3], kept);
    EXPECT_FALSE(w.CalculationRunning);
    // Every other method computes the scans.
    w.GraphType = GraphFamily::Radius;
    w.GraphSubtype = 1;
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14}) {
        w.CalcMethod = testkinds::method(m);
        EXPECT_FALSE(control::xScanRefusal(w)) << "method " << m;
    }
}

// ---- Stop and the worker threads.

TEST_F(XScanRoad, StopInTheMiddleStartsNoFurtherPointAndKeepsTheGraphOnShow)
{
    Form1& w = *f;
    choose("Intensity v. radius");
    range("1000", "1002", "0.01");  // 201 drops of 1 mm: some 9700 terms a point
    // The points done as a count (the progress shows done / 201).
    auto pointsDone = [&] { return static_cast<int>(std::lround(w.XScanFraction * 201.0f)); };
    auto pressStop = [&] {
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(*f).userClick();
    };
    {
        // One thread: the engine computes the points one after the other while the window's
        // events run beside it. Stop, pressed once the window shows two points done, ends the
        // point in progress at its next term: the count stays at least what was shown, short of
        // the whole scan, and the run ends at once.
        SCOPED_TRACE("one thread");
        ScopedThreads threads("1");
        int afterStop = -1, doneAtStop = -1;
        tk::setDoEventsHook([&] {
            if (afterStop >= 0)
                ++afterStop;
            if (afterStop >= 0 || !control::engineRunning() || pointsDone() < 2)
                return;
            pressStop();
            afterStop = 0;
            doneAtStop = pointsDone();
        });
        const QImage shown = plotArea();
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
        ASSERT_GE(afterStop, 0);
        EXPECT_LT(afterStop, 5);  // the point in progress ended at its next term
        EXPECT_GE(doneAtStop, 2);
        EXPECT_GE(pointsDone(), doneAtStop);
        EXPECT_LT(pointsDone(), 201);
        EXPECT_FALSE(w.CalculationRunning);
        EXPECT_FALSE(cmdStop(w).visible());
        EXPECT_TRUE(cmdNewPlot(w).enabled());
        EXPECT_TRUE(plotArea() == shown) << "the graph on show is kept";
    }
    {
        // Four workers: the points from the 21st on wait before they begin until the run has
        // seen the stop, which is pressed once the window shows the first 20 done. No further
        // point begins and the four that were taken end at their first term: the count stays
        // at 20 through every later pass of the window and at the end. (Until the workers
        // report their first point the progress still shows the points' set-up, which runs
        // to the last point: the count is read once the workers have begun.)
        SCOPED_TRACE("four workers");
        ScopedThreads threads("4");
        HeldJobs held(20);
        bool pressed = false;
        int doneAtStop = -1;
        std::vector<int> doneSeenAfterStop;
        tk::setDoEventsHook([&] {
            if (pressed) {
                doneSeenAfterStop.push_back(pointsDone());
                return;
            }
            if (held.begun() == 0 || pointsDone() != 20)
                return;
            pressed = true;
            pressStop();
            doneAtStop = pointsDone();
        });
        const QImage shown = plotArea();
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
        ASSERT_TRUE(pressed);
        EXPECT_EQ(doneAtStop, 20);
        for (int done : doneSeenAfterStop)
            EXPECT_EQ(done, 20);
        EXPECT_EQ(pointsDone(), 20);
        EXPECT_FALSE(w.CalculationRunning);
        EXPECT_FALSE(cmdStop(w).visible());
        EXPECT_TRUE(cmdNewPlot(w).enabled());
        EXPECT_TRUE(plotArea() == shown) << "the graph on show is kept";
    }
}

struct ScanArrays {
    std::vector<double> values;
    explicit ScanArrays(Form1& w)
    {
        for (std::int32_t x = 1; x <= w.LastPointIndex; ++x)
            for (double v : {w.IntensityPerp[x], w.IntensityPara[x], w.IntensityUnpol[x], w.PlotPerp[x],
                             w.StoredPairA(0, x), w.StoredPairA(1, x), w.StoredPairB(0, x), w.StoredPairB(1, x)})
                values.push_back(v);
        for (double v : {w.Wavelength, w.Radius, w.SizeParameter, w.RelIndexRe, w.RelIndexIm, w.Qext, w.Qsca,
                         w.AmplitudeS1(0, w.FixedAngleIndex), w.AmplitudeS2(1, w.FixedAngleIndex)})
            values.push_back(v);
    }
};

TEST_F(XScanRoad, PointsAreTheSameBitsOnOneThreadAndOnFour)
{
    Form1& w = *f;
    for (const char* graph : {"Intensity v. wavelength", "Qext/Qsca/Qabs v. radius"}) {
        SCOPED_TRACE(graph);
        choose(graph);
        std::vector<ScanArrays> runs;
        for (const char* count : {"1", "4"}) {
            ScopedThreads threads(count);
            newPlot();
            runs.emplace_back(w);
        }
        ASSERT_EQ(runs[0].values.size(), runs[1].values.size());
        EXPECT_EQ(std::memcmp(runs[0].values.data(), runs[1].values.data(), runs[0].values.size() * sizeof(double)),
                  0);
    }
    // A point that a worker computes is the one the window's own routine computes.
    mnuXStepLog(w).setChecked(false);
    choose("Intensity v. radius");
    range("8.8", "9", "0.001");
    newPlot();
    ASSERT_EQ(w.LastPointIndex, 201);
    const double onWindowThread = w.IntensityPerp[201];
    range("8.8", "9.2", "0.001");
    newPlot();
    EXPECT_EQ(std::memcmp(&w.IntensityPerp[201], &onWindowThread, sizeof(double)), 0);
}

// The points of a scan over wavelength take their indices from the models without writing them to
// the boxes at every point: the engine is handed at every point the indices the window's own look-up
// (RefRel) gives there, bit for bit, and the boxes end on those of the last point, as that look-up
// leaves them.
TEST_F(XScanRoad, PointsHaveTheIndicesOfTheWindowsLookUp)
{
    Form1& w = *f;
    choose("Intensity v. wavelength");
    range("400", "700", "1");
    std::optional<engine::RunRequest> handed;
    control::setEngineRequestHook([&handed](const engine::RunRequest& r) { handed = r; });
    newPlot();
    control::setEngineRequestHook({});
    ASSERT_TRUE(handed) << "the scan was not handed to the engine";
    const auto boxes = [&w] {
        return txtRefractReal(w).text() + " " + txtRefractImag(w).text() + " " + txtRefractMedium(w).text();
    };
    const auto indices = [&w] {
        return std::vector<double>{w.RelIndexRe, w.RelIndexIm, w.RefractReal, w.RefractImag, w.RefractMedium};
    };
    const QString runBoxes = boxes();
    const std::vector<double> runIndices = indices();
    ASSERT_EQ(handed->light.wavelengths.size(), 301u);
    ASSERT_EQ(handed->sphere.index.size(), 301u);
    for (std::size_t k = 0; k < 301; ++k) {
        ASSERT_TRUE(RefRel(w, handed->light.wavelengths[k])) << k;
        ASSERT_EQ(handed->sphere.index[k], (engine::ComplexIndex{w.RefractReal, w.RefractImag})) << k;
        ASSERT_EQ(handed->sphere.medium[k], w.RefractMedium) << k;
    }
    EXPECT_EQ(boxes(), runBoxes);
    EXPECT_EQ(indices(), runIndices);
}

// ---- Display.

TEST_F(XScanRoad, IntensityAndPhaseInTwoPanels)
{
    Form1& w = *f;
    choose("Intensity v. radius");
    range("8.8", "9.2", "0.002");
    mnuAmpPhase(w).setChecked(true);
    newPlot();
    EXPECT_TRUE(w.surface().save(picturePath("xscan_intensity_phase.png")));
    EXPECT_TRUE(w.grab().save(picturePath("xscan_window.png")));
    // The phases of the stored amplitudes in the second set.
    const std::int32_t x = 50;
    const double phase = std::arg(Complex(w.StoredPairA(0, x), w.StoredPairA(1, x))) / kDegree;
    EXPECT_NEAR(w.PlotPerp[x], phase < 0 ? phase + 360 : phase, 1e-9);

    struct Panel {
        double top, bottom;
        const Array1<double>* first;
        std::int16_t keep;
    };
    std::vector<Panel> panels;
    control::services().Display = [&](Form1& g, Array1<double>& a, Array1<double>&, Array1<double>&) {
        panels.push_back({g.PlotTop, g.PlotBottom, &a, g.KeepYLimits});
    };
    w.PlotTop = 3400;
    w.PlotBottom = 9580;
    control::displayXScan(w);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_NEAR(panels[0].top, 3400, 1e-3);
    EXPECT_NEAR(panels[0].bottom, 6181, 1e-3);
    EXPECT_EQ(panels[0].first, &w.IntensityPerp);
    EXPECT_EQ(panels[0].keep, 0);
    EXPECT_NEAR(panels[1].top, 6799, 1e-3);
    EXPECT_NEAR(panels[1].bottom, 9580, 1e-3);
    EXPECT_EQ(panels[1].first, &w.PlotPerp);
    EXPECT_EQ(panels[1].keep, 1);
    EXPECT_EQ(w.PlotTop, 3400);
    EXPECT_EQ(w.PlotBottom, 9580);
    EXPECT_EQ(w.KeepYLimits, 0);
}

TEST_F(XScanRoad, ReplotDrawsTheStoredPointsAgain)
{
    Form1& w = *f;
    choose("Qext/Qsca/Qabs v. radius");
    newPlot();
    const double kept = w.IntensityPerp[500];
    int ffts = 0, displays = 0;
    control::services().FFTcalc = [&](Form1&) { ++ffts; };
    auto drawn = control::services().Display;
    control::services().Display = [&](Form1& g, Array1<double>& a, Array1<double>& b, Array1<double>& c) {
        ++displays;
        drawn(g, a, b, c);
    };
    txtXmin(*f).userType("1");
    cmdReplot(*f).userClick();
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(w.IntensityPerp[500], kept);
    EXPECT_EQ(w.XMin, 1);
    EXPECT_GT(curvePixels(), 20);
    mnuFFT(w).setChecked(true);
    control::replotXScan(w);
    EXPECT_EQ(ffts, 1);
}

} // namespace
