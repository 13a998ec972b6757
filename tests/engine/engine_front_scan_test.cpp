// The graphs against an x quantity: the request the window hands the engine against the request of
// the same choices typed into a settings value with no window, and what the window keeps of the
// run (the columns the graph, Replot and the exports read) against the engine's result of that
// request. A handler that binds the wrong box or menu, a run that reads a value from another field
// or unit, or a window that computes a point beside the engine fails here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <string>

#include "convergence_terms.h"
#include "engine/debye_comparison.h"
#include "engine/engine.h"
#include "front_window.h"
#include "control/services.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "platform/keys.h"
#include "support/scratch.h"

namespace {

// One scan as the user sets it up. The sphere is water (the graphs' own choice) unless an index
// is typed (after "Fixed refractive index" is chosen); the power graphs ask for the incident
// irradiance as they are chosen (the distance is hidden there: the power does not depend on it).
// The graphs of efficiencies keep their angle box at 0 (no angle is read).
struct Scan {
    std::string graph;
    std::string xmin, xmax, step;
    bool logarithmic = false;
    std::string angle = "0", lambda = "0.65", radius = "10";
    std::optional<std::pair<std::string, std::string>> index{};  // typed, in a vacuum
    bool constantVolume = false;
    std::string f9min = "0", f9max = "180", f9step = "0.5";
    std::string irradiance = "1";
    std::string method = "Mie", rays = "0";  // the ray-order box (empty: not typed)
    bool central = false;                     // Advanced > Illumination's central beam ticked
    bool mieDebye = false;                    // the hidden menu's "Mie - Debye" ticked
    bool goDebye = false;                     // the hidden menu's "GO-Debye" ticked
    bool lessRays = false;                    // Advanced > Special's "Surface wave subtraction" ticked
    // A Gaussian beam chosen, its dialog's waist centre x0, y0, z0 and half-width w0 as typed.
    std::optional<std::array<std::string, 4>> beam{};
    bool power() const { return graph.rfind("Scattered power", 0) == 0; }
    bool intensity() const { return graph.rfind("Intensity", 0) == 0; }
};


class EngineFrontScans : public FrontWindow {
protected:
    // `again`: the graph is chosen already (its irradiance dialog does not show once more).
    std::optional<engine::RunRequest> runInTheWindow(const Scan& c, bool again = false)
    {
        setUpInTheWindow(c, again);
        return newPlotRequestShowingNoMessage(c.graph);
    }

    // The choices of the scan made in the window, New plot not yet pressed.
    void setUpInTheWindow(const Scan& c, bool again = false)
    {
        if (c.power() && !again)
            answerIncident("1", c.irradiance);
        choose(QString::fromStdString(c.graph));
        chooseMethod(QString::fromStdString(c.method));
        if (c.method != "Mie" && !c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        if (c.beam)
            chooseTheBeam((*c.beam)[0], (*c.beam)[1], (*c.beam)[2], (*c.beam)[3]);
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        tickMieDebye(c.mieDebye);
        tickGODebye(c.goDebye);
        // (Each item unticks the other: both only as a value holds them.)
        if (c.mieDebye && c.goDebye)
            mnuMieDebye(*f).setChecked(true);
        mnuSWsub(*f).setChecked(c.lessRays);
        mnuRadius(*f).userClick();
        mnuXStepLog(*f).setChecked(c.logarithmic);
        mnuConstantVolume(*f).setChecked(c.constantVolume);
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        if (c.index) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType(QString::fromStdString(c.index->first));
            txtRefractImag(*f).userType(QString::fromStdString(c.index->second));
            txtRefractMedium(*f).userType("1");
        }
        typeRange(c.xmin, c.xmax, c.step);
        txtAngle(*f).userType(QString::fromStdString(c.angle));
        if (c.power()) {
            txtF9_min(*f).userType(QString::fromStdString(c.f9min));
            txtF9_max(*f).userType(QString::fromStdString(c.f9max));
            txtF9_step(*f).userType(QString::fromStdString(c.f9step));
        }
    }

    // The hidden menu's "Mie - Debye" (the expert mode shows the menu) as the scan has it.
    void tickMieDebye(bool ticked)
    {
        if (mnuMieDebye(*f).checked() == ticked)
            return;
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        mnuMieDebye(*f).userClick();
        EXPECT_EQ(mnuMieDebye(*f).checked(), ticked);
    }

    // The hidden menu's "GO-Debye" as the scan has it.
    void tickGODebye(bool ticked)
    {
        if (mnuGODebye(*f).checked() == ticked)
            return;
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        mnuGODebye(*f).userClick();
        EXPECT_EQ(mnuGODebye(*f).checked(), ticked);
    }

    // The same choices once more on the window's own road: a look-up of the indices of its own
    // standing in the models' place keeps the scan on the window. The request it handed (none).
    std::optional<engine::RunRequest> runOnTheWindowsOwnRoad(const Scan& c)
    {
        auto& lookUp = control::services().RefRel;
        const auto models = lookUp;
        lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
        std::optional<engine::RunRequest> handed = runInTheWindow(c, true);
        lookUp = models;
        return handed;
    }

    static settings::Settings valueOf(const Scan& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = c.method;
        if (c.method != "Mie" && !c.rays.empty())
            w.rays = c.rays;
        w.centralBeam = c.central;
        w.mieDebye = c.mieDebye;
        w.goDebye = c.goDebye;
        w.surfaceWaveSubtraction = c.lessRays;
        w.sizeUnit = settings::SizeUnit::Radius;
        w.radius = c.radius;
        w.lambda = c.lambda;
        w.xmin = c.xmin;
        w.xmax = c.xmax;
        w.step = c.step;
        w.logSteps = c.logarithmic;
        w.angle = c.angle;
        // "Intensity v. wavelength" ticks "Inverse Wavelength" as it is chosen.
        w.inverseWavelength = c.graph == "Intensity v. wavelength";
        w.constantVolume = c.constantVolume;
        if (c.index) {
            w.sphereIndex = settings::SphereIndex::Fixed;
            w.refractReal = c.index->first;
            w.refractImag = c.index->second;
            w.refractMedium = "1";
        }
        if (c.beam) {
            w.illumination = kinds::Illumination::Gaussian;
            s.beam = {(*c.beam)[0], (*c.beam)[1], (*c.beam)[2], (*c.beam)[3], "90", 0};
        }
        w.f9min = c.f9min;
        w.f9max = c.f9max;
        w.f9step = c.f9step;
        s.incident.intensity = c.irradiance;
        return s;
    }

    void expectSameRun(const Scan& c, const std::string& what)
    {
        // What the window keeps is the engine's result of that request, every point of it.
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        if (run)
            expectTheWindowHolds(*run, c, what);
    }

    void expectTheWindowHolds(const engine::RunResult& r, const Scan& c, const std::string& what)
    {
        const engine::ScanColumns& k = r.scan;
        ASSERT_EQ(f->FirstPointIndex, k.first) << what;
        ASSERT_EQ(f->LastPointIndex, k.last) << what;
        const bool power = c.power();
        for (std::int32_t i = k.first; i <= k.last; ++i) {
            const auto n = static_cast<std::size_t>(i);
            if (power) {
                ASSERT_EQ(f->PlotPerp[i], k.plotPerp[n]) << what << " point " << i;
                ASSERT_EQ(f->PlotUnpol[i], k.plotUnpol[n]) << what << " point " << i;
                continue;
            }
            ASSERT_EQ(f->IntensityPerp[i], k.perp[n]) << what << " point " << i;
            ASSERT_EQ(f->IntensityPara[i], k.para[n]) << what << " point " << i;
            ASSERT_EQ(f->IntensityUnpol[i], k.unpol[n]) << what << " point " << i;
            if (k.s1[n] != std::complex<double>()) {
                ASSERT_EQ(f->StoredPairA(1, i), k.s1[n].imag()) << what << " point " << i;
                ASSERT_EQ(f->StoredPairB(0, i), k.s2[n].real()) << what << " point " << i;
                ASSERT_EQ(f->PlotPerp[i], k.plotPerp[n]) << what << " point " << i;
            }
        }
        if (power) {
            for (std::int32_t j = k.angleFirst; j <= k.angleLast; j += 3)
                ASSERT_EQ(f->IntensityPara[j], k.para[static_cast<std::size_t>(j)]) << what << " angle " << j;
            EXPECT_EQ(f->BackscatteredPower, k.backscatteredPower) << what;
        }
        const bool debyeEfficiencies = c.method == "Debye" && !c.intensity() && !c.power();
        // (The sums under a beam form no efficiencies.)
        if ((c.method == "Mie" && !c.beam) || debyeEfficiencies) {
            EXPECT_EQ(f->Qext, r.efficiencies.qext) << what;
            EXPECT_EQ(f->Qsca, r.efficiencies.qsca) << what;
        }
        if (debyeEfficiencies) {
            EXPECT_EQ(f->Qback, r.efficiencies.qback) << what;
            EXPECT_EQ(f->Asymmetry, r.efficiencies.g) << what;
        }
        EXPECT_EQ(f->SizeParameter, r.series.sizeParameter) << what;
    }
};

TEST_F(EngineFrontScans, NamedChoicesAskForTheRunOfTheirValue)
{
    const std::pair<const char*, Scan> scans[] = {
        {"intensity v. radius", {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.01", .angle = "140"}},
        {"intensity v. size parameter, absorbing",
         {.graph = "Intensity v. size parameter x", .xmin = "40", .xmax = "60", .step = "0.1", .angle = "30",
          .lambda = "0.5", .index = std::pair{"1.5", "0.001"}}},
        {"intensity v. diameter, constant volume",
         {.graph = "Intensity v. diameter", .xmin = "10", .xmax = "11", .step = "0.01", .angle = "138",
          .constantVolume = true}},
        {"intensity v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "1", .angle = "142"}},
        {"intensity v. refractive index",
         {.graph = "Intensity v. refractive index", .xmin = "1.3", .xmax = "1.4", .step = "0.001", .angle = "140",
          .radius = "5", .index = std::pair{"1.33", "0.0001"}}},
        {"Q v. radius, logarithmic steps",
         {.graph = "Qext/Qsca/Qabs v. radius", .xmin = "0.1", .xmax = "100", .step = "200", .logarithmic = true,
          .lambda = "0.55"}},
        {"C v. diameter, absorbing",
         {.graph = "Cext/Csca/Cabs v. diameter", .xmin = "0.2", .xmax = "20", .step = "0.05",
          .index = std::pair{"1.6", "0.05"}}},
        {"Qback v. size x", {.graph = "Qback v. size x", .xmin = "0.5", .xmax = "60", .step = "0.25"}},
        {"Qradar v. wavelength, constant volume",
         {.graph = "Qradar v. wavelength", .xmin = "400", .xmax = "1000", .step = "5", .radius = "2",
          .constantVolume = true}},
        {"asymmetry v. wavelength", {.graph = "Asymmetry g v. wavelength", .xmin = "300", .xmax = "900", .step = "3"}},
        {"albedo v. radius, absorbing",
         {.graph = "Albedo v. radius", .xmin = "0.1", .xmax = "10", .step = "0.05", .index = std::pair{"1.5", "0.02"}}},
        {"power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "3", .step = "0.05", .f9min = "90",
          .f9max = "180", .f9step = "0.5", .irradiance = "10"}},
        {"power v. wavelength",
         {.graph = "Scattered power v. wavelength", .xmin = "400", .xmax = "800", .step = "10", .angle = "3",
          .f9min = "0", .f9max = "180", .f9step = "1"}},
    };
    for (const auto& [what, c] : scans)
        expectSameRun(c, what);
}

TEST_F(EngineFrontScans, RandomChoicesAskForTheRunOfTheirValue)
{
    std::mt19937 random(20261217);
    const char* sizeGraphs[] = {"Intensity v. radius", "Intensity v. diameter", "Qext/Qsca/Qabs v. size x",
                                "Cext/Csca/Cabs v. radius", "Qback v. diameter", "Qradar v. radius",
                                "Asymmetry g v. size x", "Albedo v. size x", "Scattered power v. diameter"};
    const char* wavelengthGraphs[] = {"Intensity v. wavelength", "Cext/Csca/Cabs v. wavelength",
                                      "Qback v. wavelength", "Albedo v. wavelength"};
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    for (int i = 0; i < 8; ++i) {
        Scan c;
        if (random() % 3 == 0) {
            c.graph = wavelengthGraphs[random() % 4];
            const int a = std::uniform_int_distribution<int>(300, 800)(random);
            c.xmin = std::to_string(a);
            c.xmax = std::to_string(a + std::uniform_int_distribution<int>(50, 1000)(random));
            c.step = typed(uniform(0.5, 5), 1);
            c.radius = typed(uniform(0.5, 20), 2);
        } else {
            c.graph = sizeGraphs[random() % 9];
            const double a = uniform(0.1, 20);
            c.xmin = typed(a, 2);
            c.xmax = typed(a + uniform(0.5, 20), 2);
            c.logarithmic = random() % 3 == 0;
            c.step = c.logarithmic ? std::to_string(std::uniform_int_distribution<int>(20, 300)(random))
                                   : typed(uniform(0.01, 0.2), 3);
            c.lambda = typed(uniform(0.35, 0.95), 4);
        }
        if (c.intensity())
            c.angle = std::to_string(std::uniform_int_distribution<int>(0, 36)(random) * 5);
        c.constantVolume = random() % 4 == 0;
        if (random() % 2 == 0)
            c.index = std::pair{typed(uniform(1.2, 1.8), 3), typed(random() % 2 ? uniform(0, 0.05) : 0, 4)};
        if (c.power()) {
            c.f9min = std::to_string(std::uniform_int_distribution<int>(0, 17)(random) * 10);
            c.f9max = "180";
            c.irradiance = typed(uniform(0.1, 10), 2);
        }
        expectSameRun(c, "random " + std::to_string(i) + ": " + c.graph + " " + c.xmin + " .. " + c.xmax + " step " +
                             c.step + (c.logarithmic ? " log" : "") + " angle " + c.angle);
    }
}

// The columns the graph and the exports read, points first .. last, and what the last point's series
// leaves in the window (its term count, the functions of x its series kept).
struct WindowColumns {
    std::vector<double> perp, para, unpol, plotPerp, plotUnpol, s1Imag;
    std::int32_t termCount = 0;
    std::vector<double> psix;
    friend bool operator==(const WindowColumns&, const WindowColumns&) = default;
};

WindowColumns columnsOf(const Form1& f)
{
    WindowColumns c;
    for (std::int32_t i = f.FirstPointIndex; i <= f.LastPointIndex; ++i) {
        c.perp.push_back(f.IntensityPerp[i]);
        c.para.push_back(f.IntensityPara[i]);
        c.unpol.push_back(f.IntensityUnpol[i]);
        c.plotPerp.push_back(f.PlotPerp[i]);
        c.plotUnpol.push_back(f.PlotUnpol[i]);
        c.s1Imag.push_back(f.StoredPairA.contains(1, i) ? f.StoredPairA(1, i) : 0);
    }
    c.termCount = f.TermCount;
    for (std::int32_t n = 0; n <= f.Psix.upper(); ++n)
        c.psix.push_back(f.Psix[n]);
    return c;
}

// The Debye series' orders with a reference (compared with another method, or less their rays): the
// run of the choices as expectSameRun checks it, then the same choices on the window's own road, the
// same columns and what the last point leaves at angle index `at` of the window (Qext, Qsca, the
// amplitudes and the reference's or the rays' the window holds) bit for bit; the menus then back.
class EngineFrontDebyeScans : public EngineFrontScans {
protected:
    void expectTheWindowsOwnBits(const Scan& c, const std::string& what,
                                 const std::function<std::int32_t(const Form1&)>& at)
    {
        expectSameRun(c, what);
        ASSERT_EQ(f->CalcMethod, kinds::Method::Debye) << what;
        const WindowColumns onEngine = columnsOf(*f);
        const std::vector<double> shown = lastPointOf(at(*f));
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        EXPECT_EQ(shown, lastPointOf(at(*f))) << what << ": Qext, Qsca, the last point's amplitudes and reference";
        tickMieDebye(false);
        tickGODebye(false);
        mnuSWsub(*f).setChecked(false);
        if (mnuCentralBeam(*f).checked())
            mnuCentralBeam(*f).click();
    }

    std::vector<double> lastPointOf(std::int32_t j) const
    {
        return {f->Qext, f->Qsca, f->AmplitudeS1(0, j), f->AmplitudeS2(1, j), f->PartialS1(1, j), f->PartialS2(0, j)};
    }
};

// The Debye series' ray orders on the scans: the request against `requestOf` of the same choices,
// the window's columns against the engine's result, and the same bits as the window's own road.
TEST_F(EngineFrontScans, DebyeOrdersAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, Scan> scans[] = {
        {"the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "138",
          .method = "Debye", .rays = "2"}},
        {"orders 0 to 3 v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "5", .angle = "142",
          .method = "Debye", .rays = "-3"}},
        {"the reflection v. size parameter, absorbing",
         {.graph = "Intensity v. size parameter x", .xmin = "20", .xmax = "30", .step = "0.1", .angle = "60",
          .lambda = "0.5", .index = std::pair{"1.5", "0.01"}, .method = "Debye", .rays = "0"}},
        {"the secondary bow v. refractive index",
         {.graph = "Intensity v. refractive index", .xmin = "1.3", .xmax = "1.4", .step = "0.002", .angle = "130",
          .radius = "5", .index = std::pair{"1.33", "0"}, .method = "Debye", .rays = "3"}},
        {"orders 0 to 2, power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "2", .step = "0.1", .f9min = "120",
          .f9max = "160", .f9step = "0.5", .irradiance = "10", .method = "Debye", .rays = "-2"}},
    };
    for (const auto& [what, c] : scans) {
        expectSameRun(c, what);
        const WindowColumns onEngine = columnsOf(*f);
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
    }
}

// The convergence graph: the request against `requestOf` of the same choices, the intensities the
// window keeps term by term against the engine's, and the same bits as the window's own road.
TEST_F(EngineFrontScans, ConvergenceAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const std::pair<const char*, Scan> runs[] = {
        {"a water drop at 30 degrees", {.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "30"}},
        {"an absorbing sphere at 145 degrees",
         {.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "145", .lambda = "0.5",
          .radius = "3", .index = std::pair{"1.55", "0.02"}}},
        {"the Debye series' orders 0 to 2 of a drop",
         {.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "30",
          .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "-2"}},
        {"the Debye series' order 2 of a drop less its rays",
         {.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "140",
          .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "2", .lessRays = true}},
    };
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    for (const auto& [what, c] : runs) {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        if (!run)
            continue;
        const std::vector<double> window = windowKeepsTheTerms(*f, *run, what);
        ASSERT_FALSE(window.empty()) << what;
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        expectTheSameTerms(*f, window, what);
    }
}

// The convergence graph by the Debye series' orders under the central beam follows the beam's
// orders' terms (the rays, added to the amplitudes at the point's angle, have none): the request
// against `requestOf` of the same choices, the window's terms against the engine's, the same bits as
// the window's own road, and the same terms as without the central beam.
TEST_F(EngineFrontScans, TheConvergenceGraphUnderTheCentralBeamAsksForTheRunOfItsValue)
{
    const std::array<std::string, 4> centred{"0", "0", "0", "5"};
    const std::pair<const char*, Scan> runs[] = {
        {"the primary bow's order at 138 degrees",
         {.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "138", .lambda = "0.55",
          .radius = "5", .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "2", .central = true,
          .beam = centred}},
        {"orders 0 to 2 at 30 degrees",
         {.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "30", .lambda = "0.55",
          .radius = "3", .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "-2", .central = true,
          .beam = centred}},
    };
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    for (const auto& [what, c] : runs) {
        SCOPED_TRACE(what);
        mnuPlaneWave(*f).userClick();
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        if (!run)
            continue;
        const std::vector<double> window = windowKeepsTheTerms(*f, *run, what);
        ASSERT_FALSE(window.empty()) << what;
        mnuPlaneWave(*f).userClick();
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        expectTheSameTerms(*f, window, what);
        // Without the central beam the beam's orders give the same terms.
        settings::Settings plain = valueOf(c);
        plain.window.centralBeam = false;
        const engine::RequestOf built = engine::requestOf(plain, {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunResult alone = engine::run(*built.request);
        ASSERT_TRUE(alone.complete()) << alone.reason;
        EXPECT_EQ(alone.convergence.perp, run->convergence.perp) << what;
        EXPECT_EQ(alone.convergence.para, run->convergence.para) << what;
    }
}

// The ray and approximation methods on the intensity against an x quantity, and the Debye series'
// orders on the graphs of efficiencies: the request against `requestOf` of the same choices, the
// window's columns and efficiencies against the engine's result, and the same bits as the window's
// own road.
TEST_F(EngineFrontScans, RayMethodsAndDebyeEfficienciesAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, Scan> scans[] = {
        {"Young's primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "50", .xmax = "60", .step = "0.5", .angle = "139",
          .method = "Young", .rays = "2"}},
        {"Airy's primary bow v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "140",
          .radius = "100", .index = std::pair{"1.333", "0"}, .method = "Airy", .rays = "2"}},
        {"Young mod with diffraction v. size parameter",
         {.graph = "Intensity v. size parameter x", .xmin = "100", .xmax = "120", .step = "0.5", .angle = "20",
          .index = std::pair{"1.5", "0"}, .method = "Young mod", .rays = "-2"}},
        {"diffraction v. diameter",
         {.graph = "Intensity v. diameter", .xmin = "10", .xmax = "20", .step = "0.1", .angle = "4",
          .method = "Diffraction", .rays = ""}},
        {"Descartes v. refractive index",
         {.graph = "Intensity v. refractive index", .xmin = "1.3", .xmax = "1.4", .step = "0.005", .angle = "138",
          .radius = "50", .index = std::pair{"1.33", "0"}, .method = "Descartes", .rays = "2"}},
        {"Debye's orders 0 to 3, Q v. size x",
         {.graph = "Qext/Qsca/Qabs v. size x", .xmin = "1", .xmax = "20", .step = "0.5", .method = "Debye",
          .rays = "-3"}},
        {"Debye's order 2, asymmetry v. radius",
         {.graph = "Asymmetry g v. radius", .xmin = "1", .xmax = "3", .step = "0.1", .method = "Debye", .rays = "2"}},
        {"Debye's reflection, Qback v. wavelength, absorbing",
         {.graph = "Qback v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .radius = "2",
          .index = std::pair{"1.5", "0.01"}, .method = "Debye", .rays = "0"}},
    };
    for (const auto& [what, c] : scans) {
        expectSameRun(c, what);
        if (c.graph == "Qext/Qsca/Qabs v. size x")
            f->surface().save(picturePath("debye_orders_efficiencies.png"));
        const WindowColumns onEngine = columnsOf(*f);
        const double qext = f->Qext, qsca = f->Qsca, g = f->Asymmetry;
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        if (c.method == "Debye") {
            EXPECT_EQ(f->Qext, qext) << what;
            EXPECT_EQ(f->Qsca, qsca) << what;
            EXPECT_EQ(f->Asymmetry, g) << what;
        }
    }
}

// A ray or approximation method's efficiencies, cross sections, albedo and scattered power (the
// expert mode offers them): the request against `requestOf` of the same choices, the window's
// columns and the last point's efficiencies against the engine's result, and the same bits as the
// window's own road.
TEST_F(EngineFrontScans, RayMethodsEfficienciesAndPowerAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    const std::pair<const char*, Scan> scans[] = {
        {"Young mod's Q v. radius",
         {.graph = "Qext/Qsca/Qabs v. radius", .xmin = "20", .xmax = "30", .step = "0.5",
          .index = std::pair{"1.333", "0"}, .method = "Young mod", .rays = "-2"}},
        {"the disc's C v. diameter",
         {.graph = "Cext/Csca/Cabs v. diameter", .xmin = "10", .xmax = "20", .step = "0.5",
          .index = std::pair{"1.333", "0"}, .method = "Diffraction", .rays = ""}},
        {"Rayleigh's albedo v. wavelength",
         {.graph = "Albedo v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .radius = "0.02",
          .index = std::pair{"1.5", "0"}, .method = "Rayleigh", .rays = ""}},
        {"Descartes' Q v. wavelength",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .radius = "30",
          .index = std::pair{"1.333", "0"}, .method = "Descartes", .rays = "-2"}},
        {"Young's power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "10", .xmax = "12", .step = "0.25",
          .index = std::pair{"1.333", "0"}, .f9min = "120", .f9max = "160", .f9step = "0.5", .irradiance = "3",
          .method = "Young", .rays = "2"}},
    };
    for (const auto& [what, c] : scans) {
        expectSameRun(c, what);
        const WindowColumns onEngine = columnsOf(*f);
        const double qext = f->Qext, qsca = f->Qsca;
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        const engine::RunResult run = engine::run(*built.request);
        if (!c.power()) {
            ASSERT_TRUE(run.series.efficiencies) << what;
            EXPECT_EQ(qext, run.efficiencies.qext) << what;
            EXPECT_EQ(qsca, run.efficiencies.qsca) << what;
        }
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        EXPECT_EQ(f->Qext, qext) << what;
        EXPECT_EQ(f->Qsca, qsca) << what;
    }
}

// The scattering matrix against wavelength by the Mie series, the Debye series' orders, a ray method
// and in a Gaussian beam: the request against `requestOf` of the same choices, the amplitudes the
// window keeps at each point and the four elements its panels show against the engine's columns and
// curves, and the same bits as the window's own road.
TEST_F(EngineFrontScans, TheScatteringMatrixAgainstWavelengthAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const std::pair<const char*, Scan> scans[] = {
        {"Mie", {.graph = "Scattering matrix: wavelength", .xmin = "400", .xmax = "700", .step = "5", .angle = "60",
                 .radius = "2", .index = std::pair{"1.5", "0.01"}}},
        {"Debye's primary bow",
         {.graph = "Scattering matrix: wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "140",
          .radius = "5", .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "2"}},
        {"Young's orders 0 to 2",
         {.graph = "Scattering matrix: wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "139",
          .radius = "50", .index = std::pair{"1.333", "0"}, .method = "Young", .rays = "-2"}},
        {"Mie in a Gaussian beam",
         {.graph = "Scattering matrix: wavelength", .xmin = "500", .xmax = "700", .step = "50", .angle = "30",
          .radius = "2", .index = std::pair{"1.5", "0.001"}, .beam = std::array<std::string, 4>{"0", "-2", "0", "6"}}},
    };
    auto panels = [this] {
        std::vector<double> v;
        for (std::int32_t i = f->FirstPointIndex; i <= f->LastPointIndex; ++i)
            for (const Array1<double>* a : {&f->MuellerS11, &f->MuellerS12, &f->MuellerS33, &f->MuellerS34})
                v.push_back((*a)[i]);
        return v;
    };
    for (const auto& [what, c] : scans) {
        // Back to the plane wave, so that the next method is chosen without the beam's dialog.
        mnuPlaneWave(*f).userClick();
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        ASSERT_TRUE(run) << what;
        const engine::RunResult& r = *run;
        ASSERT_EQ(r.curves.size(), 4u) << what;
        ASSERT_EQ(f->FirstPointIndex, r.scan.first) << what;
        ASSERT_EQ(f->LastPointIndex, r.scan.last) << what;
        for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
            const auto n = static_cast<std::size_t>(i), k = static_cast<std::size_t>(i - r.scan.first);
            ASSERT_EQ(f->StoredPairA(0, i), r.scan.s1[n].real()) << what << " point " << i;
            ASSERT_EQ(f->StoredPairB(1, i), r.scan.s2[n].imag()) << what << " point " << i;
            ASSERT_EQ(f->IntensityUnpol[i], r.scan.unpol[n]) << what << " point " << i;
            ASSERT_EQ(f->MuellerS11[i], r.curves[0].y[k]) << what << " point " << i;
            ASSERT_EQ(f->MuellerS12[i], r.curves[1].y[k]) << what << " point " << i;
            ASSERT_EQ(f->MuellerS33[i], r.curves[2].y[k]) << what << " point " << i;
            ASSERT_EQ(f->MuellerS34[i], r.curves[3].y[k]) << what << " point " << i;
        }
        const WindowColumns onEngine = columnsOf(*f);
        const std::vector<double> shown = panels();
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        EXPECT_EQ(panels(), shown) << what << ": the window's own road gives other panels";
    }
}

// The scattering matrix against wavelength by Descartes' ray sums, and by the Debye series with its
// central beam in a Gaussian beam, whose intensities carry no phases: New plot shows the engine's
// refusal of the same choices typed with no window, hands the engine nothing and leaves the graph
// drawn before (Young's matrix) as it was.
TEST_F(EngineFrontScans, TheScatteringMatrixAgainstWavelengthOfIntensitiesWithoutPhasesIsRefusedInTheEnginesWords)
{
    const std::pair<const char*, Scan> refused[] = {
        {"Descartes",
         {.graph = "Scattering matrix: wavelength", .xmin = "400", .xmax = "700", .step = "50", .angle = "139",
          .radius = "50", .index = std::pair{"1.333", "0"}, .method = "Descartes", .rays = "-2"}},
        {"the Debye series' central beam",
         {.graph = "Scattering matrix: wavelength", .xmin = "500", .xmax = "700", .step = "50", .angle = "140",
          .radius = "3", .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "2", .central = true,
          .beam = std::array<std::string, 4>{"0", "-2", "0", "6"}}},
    };
    const Scan young{.graph = "Scattering matrix: wavelength", .xmin = "400", .xmax = "700", .step = "50",
                     .angle = "139", .radius = "50", .index = std::pair{"1.333", "0"}, .method = "Young", .rays = "-2"};
    for (const auto& [what, c] : refused) {
        SCOPED_TRACE(what);
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunResult r = engine::run(*built.request);
        ASSERT_EQ(r.outcome, engine::Outcome::Refused);
        mnuPlaneWave(*f).userClick();
        if (mnuCentralBeam(*f).checked())
            mnuCentralBeam(*f).click();
        ASSERT_TRUE(runInTheWindow(young)) << "Young's matrix";
        const WindowColumns before = columnsOf(*f);
        setUpInTheWindow(c, true);
        const std::size_t shown = script().shown().size();
        script().expectMessage(QString::fromStdString(r.title), QString::fromStdString(r.reason), tk::Ok);
        EXPECT_FALSE(newPlotRequest()) << "the window handed the engine a run";
        ASSERT_EQ(script().shown().size(), shown + 1) << "no refusal shown";
        EXPECT_TRUE(columnsOf(*f) == before) << "the window drew the graph";
    }
}

// The surface waves under the central beam (each point's waves added to its own conjugate ray
// sums), against radius and wavelength: the request against `requestOf` of the same choices, the
// window's columns against the engine's result, and the same bits as the window's own road.
TEST_F(EngineFrontScans, SurfaceWavesUnderTheCentralBeamAskForTheRunOfTheirValue)
{
    const std::pair<const char*, Scan> scans[] = {
        {"surface waves v. radius near the glory",
         {.graph = "Intensity v. radius", .xmin = "10", .xmax = "12", .step = "0.05", .angle = "170",
          .index = std::pair{"1.333", "0"}, .method = "Surface wave", .rays = "2", .central = true}},
        {"surface waves v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "165",
          .radius = "20", .index = std::pair{"1.333", "0"}, .method = "Surface wave", .rays = "2", .central = true}},
    };
    for (const auto& [what, c] : scans) {
        expectSameRun(c, what);
        if (c.graph == "Intensity v. radius")
            f->surface().save(picturePath("central_surface_waves_radius.png"));
        const WindowColumns onEngine = columnsOf(*f);
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
    }
}

// The Debye series' orders compared with the Mie series on the intensity against an x quantity:
// the request against `requestOf` of the same choices, the window's columns against the engine's
// result, the last point's reference in the window's arrays, and the same bits as the window's own
// road (each point's orders, then the Mie series over the same window, then the difference).
TEST_F(EngineFrontScans, MieMinusDebyeAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const std::pair<const char*, Scan> scans[] = {
        {"the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "138",
          .method = "Debye", .rays = "2", .mieDebye = true}},
        {"orders 0 to 3 v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "5", .angle = "142",
          .method = "Debye", .rays = "-3", .mieDebye = true}},
        {"the reflection v. size parameter, absorbing",
         {.graph = "Intensity v. size parameter x", .xmin = "20", .xmax = "30", .step = "0.1", .angle = "60",
          .lambda = "0.5", .index = std::pair{"1.5", "0.01"}, .method = "Debye", .rays = "0", .mieDebye = true}},
    };
    for (const auto& [what, c] : scans) {
        expectSameRun(c, what);
        ASSERT_EQ(f->CalcMethod, kinds::Method::Debye) << what;
        const WindowColumns onEngine = columnsOf(*f);
        const std::vector<double> shown{f->Qext, f->Qsca, f->Qback, f->Asymmetry, f->AmplitudeS1(0, f->FixedAngleIndex),
                                        f->PartialS1(1, f->FixedAngleIndex), static_cast<double>(f->TermCount)};
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        const std::vector<double> ownRoad{f->Qext, f->Qsca, f->Qback, f->Asymmetry, f->AmplitudeS1(0, f->FixedAngleIndex),
                                          f->PartialS1(1, f->FixedAngleIndex), static_cast<double>(f->TermCount)};
        EXPECT_EQ(shown, ownRoad) << what << ": Qext, Qsca, Qback, g, the last point's difference and reference, terms";
    }
    tickMieDebye(false);
}

// The Debye series' orders compared with geometrical optics on the intensity, and either
// comparison on the scattered power, against an x quantity: the request against `requestOf` of the
// same choices, the window's columns against the engine's result, and the same bits as the
// window's own road (each point's orders, then the reference over the same window, then the
// difference).
TEST_F(EngineFrontDebyeScans, ComparisonsOnTheIntensityAndThePowerAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, Scan> scans[] = {
        {"GO-Debye, the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "138",
          .method = "Debye", .rays = "2", .goDebye = true}},
        {"GO-Debye, orders 0 to 3 v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "5", .angle = "142",
          .method = "Debye", .rays = "-3", .goDebye = true}},
        {"GO-Debye under the central beam, orders 1 to 3 v. size parameter",
         {.graph = "Intensity v. size parameter x", .xmin = "50", .xmax = "60", .step = "0.1", .angle = "140",
          .method = "Debye", .rays = "-3", .central = true, .goDebye = true}},
        {"Mie - Debye, the power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "2", .step = "0.05", .f9min = "120",
          .f9max = "160", .f9step = "0.5", .method = "Debye", .rays = "2", .mieDebye = true}},
        {"GO-Debye, the power v. wavelength",
         {.graph = "Scattered power v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "2",
          .f9min = "130", .f9max = "150", .f9step = "0.5", .method = "Debye", .rays = "2", .goDebye = true}},
        // Both ticked (as a value set apart from the menus may hold them): GO-Debye.
        {"both ticked, the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "138",
          .method = "Debye", .rays = "2", .mieDebye = true, .goDebye = true}},
        {"both ticked, the power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "2", .step = "0.05", .f9min = "120",
          .f9max = "160", .f9step = "0.5", .method = "Debye", .rays = "2", .mieDebye = true, .goDebye = true}},
    };
    for (const auto& [what, c] : scans)
        expectTheWindowsOwnBits(c, what, [](const Form1& w) { return w.LastCalcIndex; });
}

// The Debye series' orders compared with the Mie series or with geometrical optics in a Gaussian
// beam, on the intensity at the fixed angle and on the scattered power: the request against
// `requestOf` of the same choices, the window's columns against the engine's result, and the same
// bits as the window's own road (each point's orders under the beam, then the reference under the
// same beam, then the difference), with what the last point leaves at the fixed angle (the power's
// first angle): the difference and the reference's amplitudes. An angle graph over 0 to 30 degrees
// comes first: the window's own road once summed the orders under the beam over the angles that
// graph left, not over the point's, and its power missed the orders at most of its angles.
TEST_F(EngineFrontDebyeScans, ComparisonsInAGaussianBeamAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::array<std::string, 4> below{"0", "-4", "0", "6"}, aside{"1.5", "-2", "0.5", "5"};
    const std::pair<const char*, Scan> scans[] = {
        {"Mie - Debye, the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "2", .xmax = "3", .step = "0.05", .angle = "138", .radius = "2",
          .method = "Debye", .rays = "2", .mieDebye = true, .beam = below}},
        {"GO-Debye, orders 0 to 2 v. size parameter",
         {.graph = "Intensity v. size parameter x", .xmin = "20", .xmax = "24", .step = "0.25", .angle = "140",
          .radius = "2", .method = "Debye", .rays = "-2", .goDebye = true, .beam = aside}},
        {"Mie - Debye, the power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "2", .xmax = "3", .step = "0.1", .f9min = "120",
          .f9max = "160", .f9step = "0.5", .irradiance = "3", .method = "Debye", .rays = "2", .mieDebye = true,
          .beam = below}},
    };
    choose("Intensity v. scattering angle");
    typeRange("0", "30", "0.5");
    cmdNewPlot(*f).userClick();
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        mnuPlaneWave(*f).userClick();
        expectTheWindowsOwnBits(c, what, [](const Form1& w) { return w.FixedAngleIndex; });
    }
}

// The Debye series' orders less their rays of geometrical optics on the intensity, the power and
// the efficiencies against an x quantity: the request against `requestOf` of the same choices, the
// window's columns against the engine's result, and the same bits as the window's own road (each
// point's orders, then their rays taken away over the point's window).
TEST_F(EngineFrontDebyeScans, OrdersLessTheirRaysAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, Scan> scans[] = {
        {"the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "142",
          .method = "Debye", .rays = "2", .lessRays = true}},
        {"orders 0 to 3 v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "5", .angle = "60",
          .method = "Debye", .rays = "-3", .lessRays = true}},
        {"orders 1 to 3 with their conjugates v. size parameter",
         {.graph = "Intensity v. size parameter x", .xmin = "50", .xmax = "60", .step = "0.1", .angle = "140",
          .method = "Debye", .rays = "-3", .central = true, .lessRays = true}},
        {"the power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "2", .step = "0.05", .f9min = "120",
          .f9max = "160", .f9step = "0.5", .method = "Debye", .rays = "2", .lessRays = true}},
        {"Q v. size parameter",
         {.graph = "Qext/Qsca/Qabs v. size x", .xmin = "10", .xmax = "20", .step = "0.5", .method = "Debye",
          .rays = "2", .lessRays = true}},
    };
    // (The last point's window: its fixed angle, or the power's angles.)
    for (const auto& [what, c] : scans)
        expectTheWindowsOwnBits(c, what, [power = c.power()](const Form1& w) {
            return power ? w.LastCalcIndex : w.FixedAngleIndex;
        });
}

// A comparison on a graph of efficiencies, g or albedo is refused in clear words, and no run
// is handed to the engine.
TEST_F(EngineFrontScans, ComparisonsOnTheEfficienciesAreRefused)
{
    const Scan intensity{.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "138",
                         .method = "Debye", .rays = "2", .mieDebye = true};
    expectSameRun(intensity, "the intensity first");
    for (const char* graph : {"Qext/Qsca/Qabs v. size x", "Albedo v. radius"}) {
        choose(graph);
        const std::size_t before = script().shown().size();
        script().expectMessage("Input error", QString(engine::kScanComparisonReason), tk::Ok);
        const std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_FALSE(handed) << graph;
        ASSERT_EQ(script().shown().size(), before + 1) << graph;
        EXPECT_EQ(script().shown().back().prompt, QString(engine::kScanComparisonReason)) << graph;
        EXPECT_EQ(script().shown().back().title, "Input error") << graph;
    }
    tickMieDebye(false);
}

// The intensity at the fixed angle in a Gaussian beam, by the Mie series and the Debye series' ray
// orders, against every x quantity: the request against `requestOf` of the same choices, the
// window's columns against the engine's result, and the same bits as the window's own road (the
// beam's routine at every point).
TEST_F(EngineFrontScans, ScansInAGaussianBeamAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::array<std::string, 4> below{"0", "-4", "0", "6"}, aside{"1.5", "-2", "0.5", "5"};
    const std::pair<const char*, Scan> scans[] = {
        {"Mie v. radius",
         {.graph = "Intensity v. radius", .xmin = "2", .xmax = "3", .step = "0.05", .angle = "140", .beam = below}},
        {"the primary bow v. size parameter",
         {.graph = "Intensity v. size parameter x", .xmin = "20", .xmax = "24", .step = "0.25", .angle = "138",
          .radius = "2", .method = "Debye", .rays = "2", .beam = aside}},
        {"Mie v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "500", .xmax = "700", .step = "10", .angle = "30",
          .radius = "2", .beam = below}},
        {"orders 0 to 2 v. refractive index",
         {.graph = "Intensity v. refractive index", .xmin = "1.3", .xmax = "1.4", .step = "0.005", .angle = "150",
          .radius = "2", .index = std::pair{"1.33", "0"}, .method = "Debye", .rays = "-2", .beam = below}},
        {"Mie v. diameter, absorbing",
         {.graph = "Intensity v. diameter", .xmin = "4", .xmax = "5", .step = "0.1", .angle = "60", .radius = "2",
          .index = std::pair{"1.5", "0.01"}, .beam = aside}},
    };
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        // Back to the plane wave, so that the next method is chosen without the beam's dialog.
        mnuPlaneWave(*f).userClick();
        expectSameRun(c, what);
        const WindowColumns onEngine = columnsOf(*f);
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
    }
    f->surface().save(picturePath("beam_scan_diameter.png"));
}

// The graphs of the whole drop in a Gaussian beam (the beam's series form no efficiencies): New
// plot refuses them in the engine's words, keeps the light and draws nothing from the efficiencies
// an earlier run left; the engine refuses the request of the same choices made with no window.
TEST_F(EngineFrontScans, GraphsOfTheWholeDropInAGaussianBeamAreRefusedInTheEnginesWords)
{
    const std::array<std::string, 4> below{"0", "-4", "0", "6"};
    const std::pair<const char*, Scan> scans[] = {
        {"Q by Mie", {.graph = "Qext/Qsca/Qabs v. radius", .xmin = "2", .xmax = "3", .step = "0.25", .radius = "2"}},
        {"g by Debye",
         {.graph = "Asymmetry g v. size x", .xmin = "20", .xmax = "22", .step = "0.5", .radius = "2",
          .method = "Debye", .rays = "2"}},
        {"albedo by Mie",
         {.graph = "Albedo v. wavelength", .xmin = "500", .xmax = "700", .step = "50", .radius = "2"}},
        {"Qradar by Mie", {.graph = "Qradar v. diameter", .xmin = "4", .xmax = "5", .step = "0.25", .radius = "2"}},
    };
    for (const auto& [what, plane] : scans) {
        SCOPED_TRACE(what);
        mnuPlaneWave(*f).userClick();
        expectSameRun(plane, what);  // the efficiencies of a plane wave in the window
        const WindowColumns before = columnsOf(*f);
        Scan beamed = plane;
        beamed.beam = below;
        setUpInTheWindow(beamed, true);
        const std::size_t shown = script().shown().size();
        const QString words = "The graphs of efficiencies, cross sections, asymmetry and albedo are computed for a "
                              "plane wave alone: turn the illumination back to a plane wave";
        script().expectMessage("Error: Gaussian beam", words, tk::Ok);
        const std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_FALSE(handed) << what << ": the window handed the engine a run";
        ASSERT_EQ(script().shown().size(), shown + 1) << what << ": no refusal shown";
        EXPECT_EQ(script().shown().back().prompt, words);
        EXPECT_EQ(script().shown().back().title, "Error: Gaussian beam");
        EXPECT_EQ(f->values().illumination, kinds::Illumination::Gaussian) << what << ": the light was changed";
        EXPECT_TRUE(columnsOf(*f) == before) << what << ": the window drew the graph";
        const engine::RequestOf built = engine::requestOf(valueOf(beamed), {});
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        const engine::RunResult r = engine::run(*built.request);
        EXPECT_EQ(r.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(QString::fromStdString(r.reason), words) << what;
        EXPECT_EQ(r.title, "Error: Gaussian beam") << what;
        EXPECT_EQ(r.setting, "illumination") << what;
    }
}

// The scattered power in a Gaussian beam, by the Mie series and the Debye series' ray orders,
// against radius, diameter and wavelength: the request against `requestOf` of the same choices,
// the window's columns (its powers, the last point's angular values and backscattered power)
// against the engine's result, and the same bits as the window's own road.
TEST_F(EngineFrontScans, ThePowerInAGaussianBeamAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const std::array<std::string, 4> below{"0", "-4", "0", "6"}, aside{"1.5", "-2", "0.5", "5"};
    const std::pair<const char*, Scan> scans[] = {
        {"Mie v. radius",
         {.graph = "Scattered power v. radius", .xmin = "2", .xmax = "3", .step = "0.1", .f9min = "20",
          .f9max = "160", .f9step = "0.5", .irradiance = "3", .beam = below}},
        {"orders 0 to 2 v. diameter",
         {.graph = "Scattered power v. diameter", .xmin = "4", .xmax = "5", .step = "0.2", .radius = "2",
          .index = std::pair{"1.33", "0.001"}, .f9min = "0", .f9max = "180", .f9step = "1", .method = "Debye",
          .rays = "-2", .beam = aside}},
        {"Mie v. wavelength",
         {.graph = "Scattered power v. wavelength", .xmin = "500", .xmax = "700", .step = "20", .angle = "2",
          .f9min = "90", .f9max = "180", .f9step = "0.25", .beam = below}},
    };
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        mnuPlaneWave(*f).userClick();
        expectSameRun(c, what);
        const WindowColumns onEngine = columnsOf(*f);
        const double backscattered = f->BackscatteredPower;
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        EXPECT_EQ(f->BackscatteredPower, backscattered) << what;
    }
    f->surface().save(picturePath("beam_power_scan.png"));
}

// The Debye series under the central beam (a beam 5 um wide through the centre of drops 10 to 100 um
// across, the rays of its orders added) against radius and size at the fixed angle, and its power
// against radius: the request against `requestOf` of the same choices, the window's columns against
// the engine's result, the same bits as the window's own road, and each point of the intensity
// against the drop's own angle graph under the same beam at that angle, a request made with no
// window from a settings value of that graph.
TEST_F(EngineFrontScans, TheCentralBeamOnTheScansIsEachDropsAngleGraphAtTheFixedAngle)
{
    const std::array<std::string, 4> centred{"0", "0", "0", "5"};
    const std::pair<const char*, Scan> scans[] = {
        {"the primary bow v. radius",
         {.graph = "Intensity v. radius", .xmin = "10", .xmax = "100", .step = "30", .angle = "138", .lambda = "0.55",
          .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "2", .central = true, .beam = centred}},
        {"orders 0 to 2 near the glory v. size parameter",
         {.graph = "Intensity v. size parameter x", .xmin = "120", .xmax = "600", .step = "160", .angle = "175",
          .lambda = "0.55", .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "-2", .central = true,
          .beam = centred}},
        {"orders 0 to 2, the power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "10", .xmax = "40", .step = "15", .lambda = "0.55",
          .index = std::pair{"1.333", "0"}, .f9min = "90", .f9max = "150", .f9step = "0.5", .irradiance = "10",
          .method = "Debye", .rays = "-2", .central = true, .beam = centred}},
    };
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        mnuPlaneWave(*f).userClick();
        expectSameRun(c, what);
        if (c.graph == "Intensity v. radius")
            f->surface().save(picturePath("central_beam_scan_radius.png"));
        const WindowColumns onEngine = columnsOf(*f);
        const std::optional<engine::RunRequest> own = runOnTheWindowsOwnRoad(c);
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other bits";
        if (c.power())
            continue;
        // Each point: the drop's angle graph from the fixed angle on, its first angle.
        const double theta = std::stod(c.angle);
        const bool againstSize = c.graph == "Intensity v. size parameter x";
        for (std::int32_t i = f->FirstPointIndex; i <= f->LastPointIndex; ++i) {
            const double x = std::stod(c.xmin) + (i - 1) * std::stod(c.step);
            const double radius = againstSize ? x * 0.55 / (2 * std::numbers::pi) : x;
            settings::Settings drop = valueOf(c);
            drop.window.graph = "Intensity v. scattering angle";
            drop.window.radius = typed(radius, 12);
            putRange(drop, c.angle, typed(theta + 0.5, 1), "0.5");
            const engine::RequestOf built = engine::requestOf(drop, {});
            ASSERT_TRUE(built.request) << built.reason;
            const engine::RunResult a = engine::run(*built.request);
            ASSERT_TRUE(a.complete()) << a.reason;
            const std::size_t j = static_cast<std::size_t>(a.angles.firstComputed);
            const double area = againstSize ? std::numbers::pi * std::pow(std::stod(typed(radius, 12)), 2) : 1;
            EXPECT_NEAR(onEngine.perp[static_cast<std::size_t>(i - f->FirstPointIndex)] /
                            (std::norm(a.angles.s1.at(j)) / (area * area)),
                        1, 1e-9)
                << "point " << i;
            EXPECT_NEAR(onEngine.para[static_cast<std::size_t>(i - f->FirstPointIndex)] /
                            (std::norm(a.angles.s2.at(j)) / (area * area)),
                        1, 1e-9)
                << "point " << i;
        }
    }
}

// An overplot is drawn on the axes of the graph underneath. With another range (and step and
// wavelength) typed in the boxes since, it is the run of those axes at the step and wavelength
// typed: the request against `requestOf` of the choices with the axes' range, built with no
// window; the window keeps every point of the engine's result and draws the overplot from the
// axes' first value to their last; the window's own road computes the same points.
TEST_F(EngineFrontScans, AnOverplotOnOtherAxesIsTheRunOfThoseAxes)
{
    struct Overplot {
        const char* what;
        Scan under;
        std::string xmin, xmax, step, lambda;  // typed before Overplot
    };
    const Overplot cases[] = {
        {"intensity v. radius, a narrower range typed",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.01", .angle = "140"}, "5.5", "5.8",
         "0.01", "0.6"},
        {"intensity v. wavelength, a wider range and a coarser step typed",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "2", .angle = "142"}, "500",
         "900", "5", "0.65"},
        {"power v. radius, a range beside it typed",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "3", .step = "0.05", .f9min = "90",
          .f9max = "180", .f9step = "0.5", .irradiance = "10"},
         "2", "5", "0.05", "0.55"},
    };
    for (const Overplot& c : cases) {
        const std::string what = c.what;
        ASSERT_TRUE(runInTheWindow(c.under)) << what << ": New plot handed the engine nothing";
        const ShownFrame axes = f->ShownAxes;
        // A New plot of the range typed, stopped as it begins: the graph underneath stays on show,
        // the boxes hold the stopped run's range, and Overplot is offered.
        typeRange(c.xmin, c.xmax, c.step);
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        const std::optional<engine::RunRequest> handed = overplotAfterAStoppedNewPlot(what);
        Scan over = c.under;  // the axes' range, the step and wavelength typed
        over.step = c.step;
        over.lambda = c.lambda;
        const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(over), what);
        if (!run)
            continue;
        const engine::ScanColumns& k = run->scan;
        expectPointsOverTheAxes(k, axes, what);
        const bool power = c.under.power();
        for (std::int32_t i = k.first; i <= k.last; ++i) {
            const auto n = static_cast<std::size_t>(i);
            ASSERT_EQ(power ? f->PlotPerp[i] : f->IntensityPerp[i], power ? k.plotPerp[n] : k.perp[n])
                << what << " point " << i;
        }
        // The overplot's curves lie over the axes underneath, from their first value to their last.
        EXPECT_TRUE(f->ShownAxes.xMin == axes.xMin && f->ShownAxes.xMax == axes.xMax) << what;
        curvesOverTheAxes(0, axes, what);
        EXPECT_TRUE(f->surface().save(picturePath(QString::fromStdString("overplot_other_axes_" + c.under.graph + ".png"))));

        const WindowColumns onEngine = columnsOf(*f);
        EXPECT_FALSE(overplotOnTheWindowsOwnRoad()) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columnsOf(*f) == onEngine) << what << ": the window's own road gives other points";
    }
}

} // namespace

// The convergence graph follows the terms of one series: with "Mie - Debye" or "GO-Debye" ticked
// the window's own road drew the reference's terms (or the orders' alone) under the comparison's
// name. It is refused in clear words, and no run is handed to the engine, which refuses the
// request of such a value too.
TEST_F(EngineFrontScans, ComparisonsOnTheConvergenceGraphAreRefused)
{
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    const Scan orders{.graph = "Convergence", .xmin = "1", .xmax = "100", .step = "1", .angle = "30",
                      .index = std::pair{"1.333", "0"}, .method = "Debye", .rays = "-2"};
    ASSERT_TRUE(runInTheWindow(orders)) << "the orders' terms alone";
    for (const bool mie : {true, false}) {
        const char* what = mie ? "Mie - Debye" : "GO-Debye";
        Scan c = orders;
        c.mieDebye = mie;
        c.goDebye = !mie;
        tickMieDebye(c.mieDebye);
        tickGODebye(c.goDebye);
        const std::size_t before = script().shown().size();
        script().expectMessage("Input error", QString(engine::kScanComparisonReason), tk::Ok);
        const std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_FALSE(handed) << what;
        ASSERT_EQ(script().shown().size(), before + 1) << what;
        EXPECT_EQ(script().shown().back().prompt, QString(engine::kScanComparisonReason)) << what;
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunResult r = engine::run(*built.request);
        EXPECT_EQ(r.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(r.reason, engine::kScanComparisonReason) << what;
        EXPECT_EQ(r.setting, mie ? "mieDebye" : "goDebye") << what;
    }
    tickMieDebye(false);
    tickGODebye(false);
}


// Backscatter against radius by Young's ray sums: just below 180 degrees the window draws the
// engine's run of its choices; at exactly 180, where the axial rays focus, New plot shows the
// refusal, marks the angle box and hands no run, and the engine refuses the request of the same
// choices in the same words.
TEST_F(EngineFrontScans, RaySumsAtExactlyTheBackwardAxisAreRefusedInTheEnginesWords)
{
    Scan c{.graph = "Intensity v. radius", .xmin = "20", .xmax = "30", .step = "0.1", .angle = "179.9",
           .method = "Young", .rays = "-2"};
    expectSameRun(c, "just below the axis");
    f->surface().save(picturePath("young_backscatter_radius.png"));
    c.angle = "180";
    txtAngle(*f).userType("180");
    const engine::RequestOf built = engine::requestOf(valueOf(c), {});
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunResult r = engine::run(*built.request);
    ASSERT_EQ(r.outcome, engine::Outcome::Refused);
    EXPECT_EQ(r.setting, "angle");
    EXPECT_NE(r.reason.find("in the box Scattering angle, such as 179.9"), std::string::npos) << r.reason;
    const std::size_t before = script().shown().size();
    script().expectMessage("Input error", QString::fromStdString(r.reason), tk::Ok);
    EXPECT_FALSE(newPlotRequest());
    ASSERT_EQ(script().shown().size(), before + 1);
    EXPECT_EQ(script().shown().back().prompt, QString::fromStdString(r.reason));
    EXPECT_EQ(txtAngle(*f).backColor(), tk::kRed);
}

namespace {

// The extinction of one drop at a point, along another road than the scan's: the angle graph of
// that drop alone from 0 degrees at the point's wavelength and indices, whose efficiencies come
// from its forward amplitude.
double oneDropExtinction(const engine::RunRequest& scan, std::size_t point)
{
    engine::RunRequest one;
    one.graph = kinds::Graph::IntensityAngle;
    one.method = scan.method;
    one.rays = scan.rays;
    one.light.wavelengths = {scan.light.wavelengths[point]};
    one.sphere.index = {scan.sphere.index[point]};
    one.sphere.medium = {scan.sphere.medium[point]};
    one.sphere.radius = scan.sphere.radius;
    one.angles = {0, 10, 0.5};
    const engine::RunResult r = engine::run(one);
    EXPECT_EQ(r.outcome, engine::Outcome::Complete) << r.reason;
    EXPECT_TRUE(r.series.efficiencies);
    return r.efficiencies.qext;
}

} // namespace

// The expert mode's scans of single drops by a ray or approximation method, after a scan by the
// Mie series of the same graph: a quantity the method does not form, or a drop it forms none for,
// is refused before the run in the engine's words (the graph and its columns stay the Mie
// series'; the request of the same values with no window is refused alike), never drawn from what
// the Mie series left; water against wavelength computes each point's own extinction.
TEST_F(EngineFrontScans, ARayMethodsScanOfEfficienciesItDoesNotFormIsRefusedBeforeItRuns)
{
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    const std::string select = ": select Mie or Debye for this graph";
    const std::pair<std::string, Scan> refusals[] = {
        {"Young mod calculations give no backscattering efficiency" + select,
         {.graph = "Qback v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .method = "Young mod",
          .rays = "-2"}},
        {"Descartes calculations give no asymmetry parameter g" + select,
         {.graph = "Asymmetry g v. radius", .xmin = "50", .xmax = "60", .step = "1", .method = "Descartes",
          .rays = "2"}},
        {"Airy calculations give no efficiencies for this sphere" + select,
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50",
          .index = std::pair{"1.333", "0"}, .method = "Airy", .rays = "2"}},
        {"Young mod calculations give no efficiencies for this sphere" + select,
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50",
          .index = std::pair{"1.5", "0.01"}, .method = "Young mod", .rays = "-2"}},
        {"Diffraction calculations give no efficiencies for this sphere" + select,
         {.graph = "Albedo v. radius", .xmin = "50", .xmax = "60", .step = "1", .index = std::pair{"1.333", "0.001"},
          .method = "Diffraction", .rays = ""}},
    };
    for (const auto& [text, c] : refusals) {
        SCOPED_TRACE(c.graph + " by " + c.method);
        // The Mie series' scan of the same graph first, then the method's.
        Scan mie = c;
        mie.method = "Mie";
        ASSERT_TRUE(runInTheWindow(mie));
        const WindowColumns before = columnsOf(*f);
        const double qext = f->Qext, qback = f->Qback, g = f->Asymmetry;
        setUpInTheWindow(c, true);
        script().expectMessage("Error", QString::fromStdString(text), tk::Ok);
        EXPECT_FALSE(newPlotRequest());
        EXPECT_TRUE(script().pending().empty()) << "no such message";
        EXPECT_TRUE(columnsOf(*f) == before) << "the run computed or cleared the points";
        EXPECT_EQ(f->Qext, qext);
        EXPECT_EQ(f->Qback, qback);
        EXPECT_EQ(f->Asymmetry, g);
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunResult r = engine::run(*built.request);
        EXPECT_EQ(r.outcome, engine::Outcome::Refused);
        EXPECT_EQ(r.reason, text);
        EXPECT_EQ(r.setting, "method");
    }
    // Water (the formula's index, its imaginary part some 1e-9 .. 3e-8 over the range) by the ray
    // sums and by the diffraction, after the Mie series: each point the drop's own extinction.
    const Scan computed[] = {
        {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .radius = "100",
         .method = "Young mod", .rays = "-2"},
        {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "25", .radius = "20",
         .method = "Diffraction", .rays = ""},
    };
    for (const Scan& c : computed) {
        SCOPED_TRACE(c.method);
        Scan mie = c;
        mie.method = "Mie";
        ASSERT_TRUE(runInTheWindow(mie));
        setUpInTheWindow(c, true);
        const std::optional<engine::RunRequest> handed = newPlotRequestShowingNoMessage(c.method);
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunRequest& r = *built.request;
        ASSERT_TRUE(handed) << "the window computed the scan on its own road";
        EXPECT_EQ(*handed, r);
        ASSERT_EQ(static_cast<std::int32_t>(r.light.wavelengths.size()), f->LastPointIndex - f->FirstPointIndex + 1);
        for (std::int32_t i = f->FirstPointIndex; i <= f->LastPointIndex; ++i) {
            const auto k = static_cast<std::size_t>(i - f->FirstPointIndex);
            EXPECT_GT(r.sphere.index[k].k, 0);
            const double q = oneDropExtinction(r, k);
            EXPECT_NEAR(f->IntensityPerp[i], q, 1e-12 * std::abs(q)) << "Qext at point " << i;
            EXPECT_NEAR(f->IntensityPara[i], q, 1e-12 * std::abs(q)) << "Qsca at point " << i;
        }
        if (c.method == "Young mod")
            f->surface().save(picturePath("young_mod_water_efficiencies.png"));
    }
}

// A count of wavelengths left in the greyed list (a result file of a scan can hold one; choosing a
// scan writes "1"): the scan is of the wavelength box's light alone, or of the axis' wavelengths,
// as with one wavelength. The window hands the engine the request of the same choices typed into a
// settings value with "1" and no window, keeps the engine's result of it, and keeps the bits of its
// own loop, on one thread and on four.
TEST_F(EngineFrontScans, ACountOfWavelengthsLeftInTheListScansTheOneWavelengthsPoints)
{
    const std::pair<const char*, Scan> scans[] = {
        {"intensity v. radius",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "140"}},
        {"Q v. size parameter, absorbing",
         {.graph = "Qext/Qsca/Qabs v. size x", .xmin = "1", .xmax = "30", .step = "0.5", .lambda = "0.5",
          .index = std::pair{"1.5", "0.01"}}},
        {"the Debye series' primary bow v. refractive index",
         {.graph = "Intensity v. refractive index", .xmin = "1.3", .xmax = "1.4", .step = "0.002", .angle = "138",
          .radius = "5", .index = std::pair{"1.33", "0"}, .method = "Debye", .rays = "2"}},
        {"intensity v. wavelength",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "142"}},
        {"power v. radius",
         {.graph = "Scattered power v. radius", .xmin = "1", .xmax = "2", .step = "0.05", .f9min = "90",
          .f9max = "180", .f9step = "0.5"}},
    };
    for (const auto& [what, c] : scans) {
        std::optional<WindowColumns> first;
        for (const char* count : {"3", "RGB", "Low"}) {
            for (const char* threads : {"1", "4"}) {
                const std::string trace = std::string(what) + ", " + count + ", threads " + threads;
                SCOPED_TRACE(trace);
                setenv("ARCOLUX_THREADS", threads, 1);
                setUpInTheWindow(c, first.has_value());
                // (As a result file's read leaves it: the list is greyed on the scans.)
                cboWave(*f).setText(count);
                const std::optional<engine::RunRequest> handed = newPlotRequestShowingNoMessage(trace);
                ASSERT_NE(f->WavelengthCount, 1) << "the count did not reach the run";
                // (Several wavelengths tick "Inverse Wavelength", as the list's handler does.)
                settings::Settings one = valueOf(c);
                one.window.inverseWavelength = true;
                settings::Settings several = one;
                several.window.wavelengths = count;
                const engine::RequestOf asked = engine::requestOf(several, {});
                ASSERT_TRUE(asked.request) << asked.reason;
                // The one wavelength's request, its results that of the same choices with one wavelength.
                const std::optional<engine::RunResult> run = sameRequestRun(handed, one, trace);
                ASSERT_TRUE(run);
                EXPECT_EQ(*asked.request, run->request);
                expectTheWindowHolds(*run, c, trace);
                const WindowColumns onEngine = columnsOf(*f);
                // (The same bits whatever the count and the threads.)
                if (!first)
                    first = onEngine;
                EXPECT_TRUE(onEngine == *first) << "other bits than with 3 wavelengths on one thread";
                auto& lookUp = control::services().RefRel;
                const auto models = lookUp;
                lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
                setUpInTheWindow(c, true);
                cboWave(*f).setText(count);
                const std::optional<engine::RunRequest> own = newPlotRequestShowingNoMessage(trace);
                lookUp = models;
                EXPECT_FALSE(own) << "the window's own road handed the engine a run";
                // (On the graphs of efficiencies the window's own loop and the engine differ in the
                // last bits with one wavelength too.)
                if (c.intensity() || c.power())
                    EXPECT_TRUE(columnsOf(*f) == onEngine) << "the window's own road gives other bits";
                unsetenv("ARCOLUX_THREADS");
            }
        }
    }
}
