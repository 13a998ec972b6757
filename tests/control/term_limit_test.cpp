// A run whose Mie or Debye series would pass the term limit is refused before it starts, on
// every road where the largest drop of the run is known from the boxes: the graph on show and
// the result arrays stay as they were and no run is started. Just inside the limit the run
// starts. The limit is found from the series kernels' own term count, the drop sizes from
// x = 2 pi r n / lambda with the run's shortest wavelength and largest radius or index.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "control/commands.h"
#include "control/services.h"
#include "control/term_limit.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "support/scratch.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/series_length.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

constexpr double kFullTwoPi = 6.283185307179586;

// The largest size parameter whose series, for a sphere of real relative index m, the kernel's
// term count accepts (bisection on the kernel's own judgement).
double largestFittingX(double m, bool debye)
{
    auto fits = [&](double x) {
        return !(debye ? DebyeSeriesLength(x, m * x, false) : MieSeriesLength(x, m * x, false)).tooLong;
    };
    double lo = 1, hi = 1e6;
    EXPECT_TRUE(fits(lo));
    EXPECT_FALSE(fits(hi));
    while (hi - lo > 1e-7 * lo) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

QString text(double v) { return QString::number(v, 'g', 12); }

// The single-precision RGB wavelength the white-light runs reach last (0.44 um).
const double kShortestRgb = static_cast<double>(0.44f);

// One road: its graph and method, the relative index of the largest drop, and the boxes that
// give a run whose largest size parameter is x.
struct Road {
    const char* name;
    const char* graph;
    const char* method;
    double m; // of a coated sphere: 0, its indices are its dialog's
    std::function<void(Form1&, double x)> boxes;
};

// A coated sphere whose core has half the particle's radius, core index 1.5 in a coating of
// 1.333: the largest particle size parameter y its series accepts, and the particle typed.
const float kCore = 1.5f, kCoating = 1.333f;
double largestFittingCoatedY()
{
    double lo = 1, hi = 1e6;
    while (hi - lo > 1e-7 * lo) {
        const double mid = (lo + hi) / 2;
        (layered::CoatedSeriesFits(mid / 2, mid, kCore, kCoating, false) ? lo : hi) = mid;
    }
    return lo;
}

// A stepped range as typed: its first and last value in two steps.
void typeSteps(tk::TextBox& first, tk::TextBox& last, tk::TextBox& steps, double from, double to)
{
    first.userType(text(from));
    last.userType(text(to));
    steps.userType("2");
}

// The radius (um) of size parameter x at a wavelength in a vacuum.
double radiusOf(double x, double wavelength) { return x * wavelength / kFullTwoPi; }

std::vector<Road> roads()
{
    std::vector<Road> r;
    auto angleGraph = [](Form1& f, double radius) {
        txtRadius(f).userType(text(radius));
        cboStep(f).setText("0.01");
    };
    r.push_back({"one drop, Mie", "Intensity v. scattering angle", "Mie", 1.333,
                 [=](Form1& f, double x) { angleGraph(f, radiusOf(x, 0.5)); }});
    r.push_back({"one drop, Debye", "Intensity v. scattering angle", "Debye", 1.333,
                 [=](Form1& f, double x) { angleGraph(f, radiusOf(x, 0.5)); }});
    r.push_back({"one drop in a Gaussian beam", "Intensity v. scattering angle", "Gaussian beam", 1.333,
                 [=](Form1& f, double x) {
                     mnuPlaneWave(f).setChecked(false);
                     mnuGaussian(f).setChecked(true);
                     angleGraph(f, radiusOf(x, 0.5));
                 }});
    r.push_back({"white light: the shortest wavelength", "Intensity v. scattering angle", "Mie", 1.333,
                 [=](Form1& f, double x) {
                     cboWave(f).setText("RGB");
                     angleGraph(f, radiusOf(x, kShortestRgb));
                 }});
    r.push_back({"size distribution: the largest sample", "Intensity v. scattering angle", "Mie", 1.333,
                 [=](Form1& f, double x) {
                     optDisp(f).setValue(true);
                     cboDistrib(f).setText("Normal");
                     cboN(f).setText("5");
                     cboSD(f).setText("10");
                     // Five samples: the quantiles at 0.1 .. 0.9 of the unit normal scaled to a
                     // mean square of 1; the largest is 1.28155 / sqrt(0.76696) = 1.463362.
                     const float largest = 1.0f + 1.463362f * 0.1f;
                     angleGraph(f, radiusOf(x, 0.5) / largest);
                 }});
    r.push_back({"Lee diagram: the largest radius", "Lee diagram: radius", "Mie", 1.333, [=](Form1& f, double x) {
                     cboWave(f).setText("RGB");
                     const double radius = radiusOf(x, kShortestRgb);
                     typeSteps(txtRadius(f), txtRmax(f), txtRstep(f), radius / 2, radius);
                     cboStep(f).setText("0.5");
                 }});
    r.push_back({"Lee diagram: the largest index", "Lee diagram: refractive index", "Mie", 1.5,
                 [=](Form1& f, double x) {
                     cboWave(f).setText("RGB");
                     typeSteps(txtRadius(f), txtRmax(f), txtRstep(f), 1.3, 1.5);
                     txtAngle(f).userType(text(radiusOf(x, kShortestRgb)));
                     cboStep(f).setText("0.5");
                 }});
    r.push_back({"against size parameter: the last point", "Intensity v. size parameter x", "Mie", 1.333,
                 [=](Form1& f, double x) {
                     txtXmin(f).userType(text(x - 100));
                     txtXmax(f).userType(text(x));
                     cboStep(f).setText("10");
                 }});
    r.push_back({"efficiencies against radius: the last point", "Qext/Qsca/Qabs v. radius", "Debye", 1.333,
                 [=](Form1& f, double x) {
                     const double radius = radiusOf(x, 0.5);
                     txtXmin(f).userType(text(radius - 1));
                     txtXmax(f).userType(text(radius));
                     cboStep(f).setText("1");
                 }});
    r.push_back({"against refractive index: the largest index", "Intensity v. refractive index", "Mie", 1.5,
                 [=](Form1& f, double x) {
                     txtRadius(f).userType(text(radiusOf(x, 0.5)));
                     txtXmin(f).userType("1.3");
                     txtXmax(f).userType("1.5");
                     cboStep(f).setText("0.1");
                 }});
    r.push_back({"map against radius: the last column", "Map: angle v. radius", "Mie", 1.333, [=](Form1& f, double x) {
                     const double radius = radiusOf(x, 0.5);
                     typeSteps(txtF9_min(f), txtF9_max(f), txtF9_step(f), radius / 2, radius);
                     cboStep(f).setText("1");
                 }});
    r.push_back({"map against wavelength: the first column", "Map: angle v. wavelength", "Mie", 1.333,
                 [=](Form1& f, double x) {
                     typeSteps(txtF9_min(f), txtF9_max(f), txtF9_step(f), 440, 600);
                     txtAngle(f).userType(text(radiusOf(x, 0.44)));
                     cboStep(f).setText("1");
                 }});
    r.push_back({"map over index and size: the last cell", "Map: Q v. RI & size x", "Mie", 1.333,
                 [=](Form1& f, double x) {
                     typeSteps(txtF9_min(f), txtF9_max(f), txtF9_step(f), 1.2, 1.333);
                     txtF9_fixed(f).userType("0");
                     txtXmin(f).userType("1000");
                     txtXmax(f).userType(text(x));
                     cboStep(f).setText("2");
                 }});
    auto coated = [](Form1& f, double radius) {
        auto& d = f.dialog<dlogCoatedSphere>();
        d.cboRIcore.setText("Fixed");
        d.cboRIshell.setText("Fixed");
        d.txtRIcore.setText(text(kCore));
        d.txtRIshell.setText(text(kCoating));
        d.txtMantleRadius.setText(text(radius));
        d.txtCoreRadius.setText(text(radius / 2));
        cboStep(f).setText("0.01");
    };
    r.push_back({"coated sphere", "Intensity v. scattering angle", "Coated sphere", 0,
                 [=](Form1& f, double y) { coated(f, radiusOf(y, 0.5)); }});
    r.push_back({"coated sphere in white light", "Intensity v. scattering angle", "Coated sphere", 0,
                 [=](Form1& f, double y) {
                     cboWave(f).setText("RGB");
                     coated(f, radiusOf(y, kShortestRgb));
                 }});
    return r;
}

// The largest size parameter a road's series accepts.
double largestFitting(const Road& road)
{
    if (road.m == 0)
        return largestFittingCoatedY();
    // The beam's Mie series tests |m x| against the size of its arrays alone.
    if (std::string(road.method) == "Gaussian beam")
        return kTermCountLimit / road.m;
    return largestFittingX(road.m, std::string(road.method) == "Debye");
}

// The title of the road's refusal: an input error, which says how large a drop the series takes
// (the coated sphere's says what to do alone).
QString titleOf(const Road& road) { return road.m == 0 ? "Error" : "Input error"; }

class TermLimit : public StartedWindow {
protected:
    void TearDown() override
    {
        tk::setDoEventsHook({});
        control::resetServices();
        StartedWindow::TearDown();
    }

    void freshWindow()
    {
        f.reset();
        control::resetServices();
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
    }

    void prepare(const Road& road, double x)
    {
        choose(road.graph);
        // The coated sphere's dialog opens when it is chosen; its boxes are set afterwards.
        if (road.m == 0)
            script().expectDialog("dlogCoatedSphere", [](QWidget& d) { d.hide(); });
        chooseMethod(std::string(road.method) == "Gaussian beam" ? "Mie" : road.method);
        txtLambda(*f).userType("0.5");
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
        road.boxes(*f, x);
        // Where the graph type takes the sphere's index from water, a fixed index is chosen.
        if (!txtRefractReal(*f).visible()) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).setText("1.333");
            txtRefractImag(*f).setText("0");
        }
        // No question about a long calculation: the runs inside the limit are stopped at once.
        control::services().writingBatchResults = [](Form1&) { return true; };
    }

    // What a refused run must leave as it was.
    std::vector<double> results()
    {
        std::vector<double> v;
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol, &f->PlotPerp, &f->PlotUnpol})
            v.insert(v.end(), a->data(), a->data() + a->size());
        for (auto* a : {&f->WaveIntensityPerp, &f->WaveIntensityPara, &f->AmplitudeS1})
            v.insert(v.end(), a->data(), a->data() + (a->upper1() + 1) * (a->upper2() + 1));
        return v;
    }
};

TEST_F(TermLimit, ADropBeyondTheLimitIsRefusedBeforeTheRunOnEveryRoad)
{
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        freshWindow();
        prepare(road, largestFitting(road) * (1 + 1e-5));
        const QImage before = f->surface().image();
        const std::vector<double> arrays = results();
        bool started = false;
        tk::setDoEventsHook([&] { started = started || f->CalculationRunning; });
        script().clear();
        script().expectMessage(titleOf(road), tk::Ok);
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(script().shown().size(), 1u);
        const QStringList lines = script().shown().front().prompt.split('\r');
        EXPECT_EQ(lines.front(), "Reduce radius or increase wavelength");
        if (road.m != 0) {
            EXPECT_TRUE(lines.value(1).startsWith("The series sum drops up to a size parameter")) << lines.value(1).toStdString();
        }
        EXPECT_FALSE(started) << "no run";
        EXPECT_FALSE(f->RunStopped) << "no run";
        EXPECT_TRUE(f->surface().image() == before) << "the graph on show is kept";
        EXPECT_TRUE(results() == arrays) << "and the results in memory";
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
        tk::setDoEventsHook({});
    }
}

TEST_F(TermLimit, ADropJustInsideTheLimitIsComputed)
{
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        freshWindow();
        prepare(road, largestFitting(road) * (1 - 1e-5));
        if (std::string(road.method) == "Gaussian beam") {
            // A beam this wide takes a minute to its first term: only the judgement is asked.
            EXPECT_FALSE(control::seriesTooLong(*f));
            continue;
        }
        // Stopped at the first events it lets through: only its start is wanted here.
        bool started = false;
        tk::setDoEventsHook([&] {
            if (started || !f->CalculationRunning || !cmdStop(*f).seen())
                return;
            started = true;
            script().expectMessage("Calculation in progress!", tk::Yes);
            cmdStop(*f).userClick();
        });
        cmdNewPlot(*f).userClick();
        EXPECT_TRUE(started) << "the run started";
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
        tk::setDoEventsHook({});
    }
}

} // namespace

namespace {

// Where the limit is met only inside the run (the layered sphere's tables), the graph on show
// stays drawn and the results of the refused run are not saved.
class RefusedInsideTheRun : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }
    QImage plotArea()
    {
        const int l = static_cast<int>(f->PlotLeft / 15), t = static_cast<int>(f->PlotTop / 15);
        const int r = static_cast<int>(f->PlotRight / 15), b = static_cast<int>(f->PlotBottom / 15);
        return f->surface().image().copy(l, t, r - l, b - t);
    }
    // The inhomogeneous sphere of 8192 layers: tables of 8192 times its orders, beyond 2^26 values from x = 8192 on.
    void manyLayers()
    {
        script().expectDialog("dlogInhomSphere", [this](QWidget& d) {
            f->dialog<dlogInhomSphere>().cboLayers.setText("8192");
            d.hide();
        });
        cboType(*f).addItem("Inhomogeneous sphere");  // as the expert mode offers it
        chooseMethod("Inhomogeneous sphere");
        f->dialog<dlogInhomSphere>().cboLayers.setText("8192");
        control::services().writingBatchResults = [](Form1&) { return true; };
    }
    void refusedRunKeepsTheGraph()
    {
        const QImage before = plotArea();
        script().expectMessage("Error", "Reduce radius, increase wavelength or use fewer layers", tk::Ok);
        cmdNewPlot(*f).userClick();
        EXPECT_TRUE(
            f->surface().save(picturePath(QString("refused_inside_the_run_%1.png").arg(kinds::codeOf(f->GraphType)))));
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_TRUE(plotArea() == before) << "the graph before the refused run is still shown";
        for (tk::MenuItem* save : {&mnuSave(*f), &mnuSaveText(*f)}) {
            script().expectMessage("File error", "There are no results to save", tk::Ok);
            save->userClick();
        }
    }
};

TEST_F(RefusedInsideTheRun, AnAngleGraphKeepsTheGraphAndSavesNothing)
{
    txtRadius(*f).userType("10");
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(f->ResultsComplete);
    manyLayers();
    txtRadius(*f).userType("800");
    refusedRunKeepsTheGraph();
}

// The refused run sizes the result arrays before its series refuse: the results of the graph on
// show come back, so that Replot (or a display option that replots) draws that graph again and
// not the refused run's zeros.
TEST_F(RefusedInsideTheRun, ReplotAfterTheRefusalDrawsTheGraphOnShow)
{
    txtRadius(*f).userType("10");
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(f->ResultsComplete);
    const QImage drawn = plotArea();
    auto intensities = [this] {
        std::vector<double> v;
        for (const auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol})
            v.insert(v.end(), a->begin(), a->end());
        return v;
    };
    const std::vector<double> computed = intensities();
    ASSERT_GT(*std::max_element(computed.begin(), computed.end()), 0.0);
    manyLayers();
    txtRadius(*f).userType("800");
    refusedRunKeepsTheGraph();
    EXPECT_TRUE(intensities() == computed) << "the results of the graph on show";
    cmdReplot_Click(*f);
    EXPECT_TRUE(f->surface().save(picturePath("refused_inside_the_run_replotted.png")));
    EXPECT_TRUE(plotArea() == drawn) << "Replot draws the graph on show again";
    // The boxes describe the refused run, not the results: saving still refuses.
    for (tk::MenuItem* save : {&mnuSave(*f), &mnuSaveText(*f)}) {
        script().expectMessage("File error", "There are no results to save", tk::Ok);
        save->userClick();
    }
}

TEST_F(RefusedInsideTheRun, AnAngleMapKeepsTheMapAndSavesNothing)
{
    choose("Map: angle v. radius");
    txtF9_min(*f).userType("5");
    txtF9_max(*f).userType("20");
    txtF9_step(*f).userType("3");
    cboStep(*f).setText("1");
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(f->ResultsComplete);
    manyLayers();
    txtF9_min(*f).userType("700");
    txtF9_max(*f).userType("800");
    refusedRunKeepsTheGraph();
}

} // namespace
