// Size distributions on the graphs against an x quantity in the real window: the request New plot
// hands the engine against `requestOf` of the same choices typed into a settings value with no
// window, what the window keeps of every point (the last drop's values and the means, which the
// graph, Replot and the exports read) against the engine's result of that request, and the same
// bits as the window's own road (a look-up of the indices of its own keeps the scan there).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "platform/keys.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "settings/distribution_choice.h"
#include "support/scratch.h"

namespace {

struct ScanOfDrops {
    std::string graph;
    std::string xmin, xmax, step;
    std::string angle = "0";
    std::string distribution = "Normal", deviation = "10", count = "5";
    std::string radius = "10", lambda = "0.65";
    bool absorbing = false;  // a fixed index of 1.5 + 0.01i in a vacuum, not water's
    bool clear = false;      // a fixed index of 1.333 in a vacuum
    // The graphs against size offer sizes from a distribution when chosen right after the hidden
    // key sequence.
    bool expert = false;
    // The hidden menu shown by the expert sequence (the graphs of efficiencies then take any method).
    bool hiddenMenu = false;
    // The method and its ray-order box (empty: not typed); the coated sphere's dialog as
    // `coated` fills it in.
    std::string method = "Mie", rays;
    bool coated = false;
    // The Special menu's subtraction of geometrical optics from the Debye series' orders ticked.
    bool subtraction = false;
    // A Gaussian beam chosen, its dialog's waist centre x0, y0, z0 and half-width w0 as typed.
    std::optional<std::array<std::string, 4>> beam{};
    bool central = false;  // the Debye series' central beam: each drop's rays added at the fixed angle
};

// The columns the graph and the exports read, points first .. last, and what the last drop leaves.
struct DropScanColumns {
    std::vector<double> perp, para, unpol, plotPerp, plotPara, plotUnpol;
    double qext = 0, sizeParameter = 0;
    std::vector<double> amplitudes;  // S1 and S2 at the fixed angle
    std::string caption;             // the method line
    friend bool operator==(const DropScanColumns&, const DropScanColumns&) = default;
};

class EngineFrontScanDistribution : public FrontWindow {
protected:
    void setUpInTheWindow(const ScanOfDrops& c)
    {
        // Back to the plane wave, so that the methods are chosen without the beam's dialog.
        if (f->values().illumination != kinds::Illumination::PlaneWave)
            mnuPlaneWave(*f).userClick();
        if (c.hiddenMenu && !mnuHidden(*f).visible())
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        if (c.expert)
            f->ExpertKeyState = 2;
        chooseMethod("Mie");
        choose(QString::fromStdString(c.graph));
        if (c.coated)
            script().expectDialog("dlogCoatedSphere", [this](QWidget&) {
                dlogCoatedSphere& d = f->dialog<dlogCoatedSphere>();
                d.txtCoreRadius.userType("0.3");
                d.txtMantleRadius.userType("0.6");
                d.cboRIcore.userSelect(0);  // "Fixed"
                d.txtRIcore.userType("1.6");
                d.txtRIcoreImag.userType("0.02");
                d.txtRIshell.userType("1.33");
                d.OKButton.userClick();
            });
        chooseMethod(QString::fromStdString(c.method));
        if (!c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        mnuSWsub(*f).setChecked(c.subtraction);
        if (c.beam)
            chooseTheBeam((*c.beam)[0], (*c.beam)[1], (*c.beam)[2], (*c.beam)[3]);
        if (c.central)
            mnuCentralBeam(*f).click();
        mnuRadius(*f).userClick();
        mnuXStepLog(*f).setChecked(false);
        if (c.absorbing || c.clear) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType(c.clear ? "1.333" : "1.5");
            txtRefractImag(*f).userType(c.clear ? "0" : "0.01");
            txtRefractMedium(*f).userType("1");
        }
        EXPECT_TRUE(optDisp(*f).visible()) << c.graph;
        optDisp(*f).userClick();
        if (c.distribution != f->values().distribution)
            pick(cboDistrib(*f), QString::fromStdString(c.distribution));
        cboSD(*f).userType(QString::fromStdString(c.deviation));
        cboN(*f).userType(QString::fromStdString(c.count));
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        txtAngle(*f).userType(QString::fromStdString(c.angle));
    }

    std::optional<engine::RunRequest> runInTheWindow(const ScanOfDrops& c)
    {
        setUpInTheWindow(c);
        return newPlotRequestShowingNoMessage(c.graph);
    }

    static settings::Settings valueOf(const ScanOfDrops& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = c.method;
        if (!c.rays.empty())
            w.rays = c.rays;
        w.expert = c.hiddenMenu;
        w.surfaceWaveSubtraction = c.subtraction;
        w.sizeUnit = settings::SizeUnit::Radius;
        w.sizes = settings::Sizes::Disperse;
        w.distribution = c.distribution;
        w.deviation = c.deviation;
        w.sizeCount = c.count;
        putSphereAndRange(s, c.radius, c.lambda, c.xmin, c.xmax, c.step);
        w.angle = c.angle;
        w.logSteps = false;
        // "Intensity v. wavelength" ticks "Inverse Wavelength" as it is chosen.
        w.inverseWavelength = c.graph == "Intensity v. wavelength";
        if (c.absorbing || c.clear) {
            w.sphereIndex = settings::SphereIndex::Fixed;
            w.refractReal = c.clear ? "1.333" : "1.5";
            w.refractImag = c.clear ? "0" : "0.01";
            w.refractMedium = "1";
        }
        if (c.beam) {
            w.illumination = kinds::Illumination::Gaussian;
            s.beam = {(*c.beam)[0], (*c.beam)[1], (*c.beam)[2], (*c.beam)[3], "90", 0};
            w.centralBeam = c.central;
        }
        return s;
    }

    // The coated sphere's dialog as the window's is filled in.
    static engine::IndexData dataOf(const ScanOfDrops& c)
    {
        engine::IndexData data;
        if (!c.coated)
            return data;
        layered::CoatedValues& v = data.coated;
        v.coreRadius = "0.3";
        v.overallRadius = "0.6";
        v.core.real = "1.6";
        v.core.imag = "0.02";
        v.coating.real = "1.33";
        return data;
    }

    DropScanColumns columns() const
    {
        DropScanColumns c;
        for (std::int32_t i = f->FirstPointIndex; i <= f->LastPointIndex; ++i) {
            c.perp.push_back(f->IntensityPerp[i]);
            c.para.push_back(f->IntensityPara[i]);
            c.unpol.push_back(f->IntensityUnpol[i]);
            c.plotPerp.push_back(f->PlotPerp[i]);
            c.plotPara.push_back(f->PlotPara[i]);
            c.plotUnpol.push_back(f->PlotUnpol[i]);
        }
        c.qext = f->Qext;
        c.sizeParameter = f->SizeParameter;
        const std::int32_t j = f->FixedAngleIndex;
        if (f->AmplitudeS1.contains(1, j) && f->AmplitudeS2.contains(1, j))
            c.amplitudes = {f->AmplitudeS1(0, j), f->AmplitudeS1(1, j), f->AmplitudeS2(0, j), f->AmplitudeS2(1, j)};
        c.caption = lblDebyeRays(*f).caption().toStdString();
        return c;
    }

    // The same choices once more on the window's own road: the request it handed (none).
    std::optional<engine::RunRequest> runOnTheWindowsOwnRoad(const ScanOfDrops& c)
    {
        auto& lookUp = control::services().RefRel;
        const auto models = lookUp;
        lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
        std::optional<engine::RunRequest> handed = runInTheWindow(c);
        lookUp = models;
        return handed;
    }

    void expectSameRun(const ScanOfDrops& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, dataOf(c));
        if (!run)
            return;
        const engine::ScanColumns& k = run->scan;
        ASSERT_EQ(f->FirstPointIndex, k.first) << what;
        ASSERT_EQ(f->LastPointIndex, k.last) << what;
        for (std::int32_t i = k.first; i <= k.last; ++i) {
            const auto n = static_cast<std::size_t>(i);
            ASSERT_EQ(f->IntensityPerp[i], k.perp[n]) << what << " point " << i;
            ASSERT_EQ(f->IntensityPara[i], k.para[n]) << what << " point " << i;
            ASSERT_EQ(f->IntensityUnpol[i], k.unpol[n]) << what << " point " << i;
            ASSERT_EQ(f->PlotPerp[i], k.plotPerp[n]) << what << " point " << i;
            ASSERT_EQ(f->PlotPara[i], k.plotPara[n]) << what << " point " << i;
            ASSERT_EQ(f->PlotUnpol[i], k.plotUnpol[n]) << what << " point " << i;
        }
        // (Where the run forms no efficiencies the window keeps what its method's steps leave.)
        if (run->series.efficiencies)
            EXPECT_EQ(f->Qext, run->efficiencies.qext) << what;
        EXPECT_EQ(f->SizeParameter, run->series.sizeParameter) << what;
        const DropScanColumns onEngine = columns();
        EXPECT_FALSE(runOnTheWindowsOwnRoad(c)) << what << ": the window's own road handed the engine a run";
        const DropScanColumns own = columns();
        EXPECT_EQ(own.plotPerp, onEngine.plotPerp) << what << ": the window's own road gives other means";
        EXPECT_EQ(own.perp, onEngine.perp) << what << ": the window's own road gives other last drops";
        EXPECT_EQ(own.amplitudes, onEngine.amplitudes) << what << ": the last drop's amplitudes";
        EXPECT_EQ(own.caption, onEngine.caption) << what << ": the method line";
        // (Under the central beam the window's own loop leaves the last drop's Qext of its rays in
        // geometrical optics, which the beam's sums do not form; the engine's road leaves the
        // window's, as the single drop's run under the central beam does.)
        DropScanColumns ownBeside = own;
        if (c.central)
            ownBeside.qext = onEngine.qext;
        EXPECT_TRUE(ownBeside == onEngine) << what << ": the window's own road gives other bits";
    }
};

TEST_F(EngineFrontScanDistribution, EachGraphAndDistributionAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    // (The cases run in one window, one after the other: the boxes a graph hides keep their values,
    // and the fixed absorbing index comes last.)
    const std::pair<const char*, ScanOfDrops> scans[] = {
        {"C v. wavelength, cumulus cloud",
         {.graph = "Cext/Csca/Cabs v. wavelength", .xmin = "400", .xmax = "700", .step = "20",
          .distribution = "Cumulus cloud", .count = "20", .radius = "1"}},
        {"intensity v. radius, normal",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.05", .angle = "140", .expert = true}},
        {"intensity v. size parameter, gamma",
         {.graph = "Intensity v. size parameter x", .xmin = "20", .xmax = "30", .step = "0.5", .angle = "30",
          .distribution = "Gamma", .deviation = "2", .count = "20", .expert = true}},
        {"intensity v. diameter, log-normal",
         {.graph = "Intensity v. diameter", .xmin = "4", .xmax = "6", .step = "0.1", .angle = "138",
          .distribution = "Log-normal", .deviation = "20", .count = "10", .expert = true}},
        {"intensity v. wavelength, log-normal",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "142",
          .distribution = "Log-normal", .deviation = "20", .count = "10", .radius = "3"}},
        {"Qback v. wavelength, log-normal",
         {.graph = "Qback v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .distribution = "Log-normal",
          .count = "5", .radius = "1"}},
        {"Q v. wavelength, normal, absorbing",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "800", .step = "10", .deviation = "30",
          .count = "20", .radius = "0.5", .absorbing = true}},
    };
    for (const auto& [what, c] : scans)
        expectSameRun(c, what);
}

// The Debye series' ray orders, the coated sphere and the ray methods over a distribution on the
// graphs against wavelength (and, after the hidden key sequence, against size) are the engine's:
// the request against `requestOf` of the same choices, the window's columns against the engine's
// result of it, and the same bits as the window's own loop over the drops.
TEST_F(EngineFrontScanDistribution, OtherMethodsAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, ScanOfDrops> scans[] = {
        {"Debye orders 0 to 2, intensity v. wavelength, log-normal",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .angle = "142",
          .distribution = "Log-normal", .deviation = "20", .count = "10", .radius = "3", .method = "Debye",
          .rays = "-2"}},
        {"Debye order 2, Q v. wavelength, normal",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .radius = "1",
          .method = "Debye", .rays = "2"}},
        {"Debye orders 0 to 3, Qback v. wavelength, cumulus cloud",
         {.graph = "Qback v. wavelength", .xmin = "400", .xmax = "700", .step = "25",
          .distribution = "Cumulus cloud", .count = "20", .radius = "1", .method = "Debye", .rays = "-3"}},
        {"Young mod orders 0 to 3, intensity v. radius, normal",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.1", .angle = "139", .expert = true,
          .method = "Young mod", .rays = "-3"}},
        {"coated sphere, C v. wavelength, normal",
         {.graph = "Cext/Csca/Cabs v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .radius = "0.6",
          .method = "Coated sphere", .coated = true}},
        {"coated sphere, Qradar v. wavelength, log-normal",
         {.graph = "Qradar v. wavelength", .xmin = "400", .xmax = "700", .step = "20",
          .distribution = "Log-normal", .count = "5", .radius = "0.6", .method = "Coated sphere", .coated = true}},
        // (A fixed clear index last: the boxes keep it.)
        {"Airy order 2, intensity v. wavelength, gamma",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .angle = "140",
          .distribution = "Gamma", .deviation = "2", .count = "20", .radius = "3", .clear = true, .method = "Airy",
          .rays = "2"}},
    };
    for (const auto& [what, c] : scans)
        expectSameRun(c, what);
}

// A distribution's drops in a Gaussian beam, by the Mie series and the Debye series' ray orders, on
// the intensity at the fixed angle: the request against `requestOf` of the same choices, the
// window's columns against the engine's result of it, and the same bits as the window's own loop
// (the beam's routine at every drop of every point).
TEST_F(EngineFrontScanDistribution, DropsInAGaussianBeamAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::array<std::string, 4> below{"0", "-4", "0", "6"}, aside{"1.5", "-2", "0.5", "5"};
    const std::pair<const char*, ScanOfDrops> scans[] = {
        {"Mie, intensity v. wavelength, log-normal",
         {.graph = "Intensity v. wavelength", .xmin = "500", .xmax = "700", .step = "20", .angle = "140",
          .distribution = "Log-normal", .deviation = "10", .count = "5", .radius = "2", .beam = below}},
        {"Debye orders 0 to 2, intensity v. wavelength, cumulus cloud",
         {.graph = "Intensity v. wavelength", .xmin = "500", .xmax = "700", .step = "50", .angle = "150",
          .distribution = "Cumulus cloud", .count = "5", .radius = "2", .method = "Debye", .rays = "-2",
          .beam = below}},
        {"Debye order 2, intensity v. radius, normal",
         {.graph = "Intensity v. radius", .xmin = "2", .xmax = "2.5", .step = "0.05", .angle = "138", .count = "5",
          .expert = true, .method = "Debye", .rays = "2", .beam = aside}},
        {"Mie, intensity v. diameter, log-normal, absorbing",
         {.graph = "Intensity v. diameter", .xmin = "4", .xmax = "5", .step = "0.25", .angle = "60",
          .distribution = "Log-normal", .deviation = "20", .count = "5", .absorbing = true, .expert = true,
          .beam = aside}},
        {"Debye orders 0 to 2 under the central beam, intensity v. wavelength, normal",
         {.graph = "Intensity v. wavelength", .xmin = "500", .xmax = "700", .step = "50", .angle = "140",
          .count = "5", .radius = "2", .clear = true, .method = "Debye", .rays = "-2", .beam = below,
          .central = true}},
        {"Debye order 2 under the central beam, intensity v. radius, log-normal",
         {.graph = "Intensity v. radius", .xmin = "2", .xmax = "2.5", .step = "0.1", .angle = "138",
          .distribution = "Log-normal", .count = "5", .expert = true, .method = "Debye", .rays = "2", .beam = aside,
          .central = true}},
    };
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        expectSameRun(c, what);
    }
    f->surface().save(picturePath("beam_distribution_scan.png"));
}

// A comparison of the Debye series over a distribution's drops is refused in the window in the
// engine's words, and the engine refuses the request built with no window.
TEST_F(EngineFrontScanDistribution, TheDebyeComparisonOverADistributionIsRefusedInBothFrontEnds)
{
    const ScanOfDrops c{.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "20",
                        .angle = "142", .radius = "3", .method = "Debye", .rays = "-2"};
    const auto why = settings::distributionComparisonRefusal(true, true, kinds::GraphFamily::Wavelength);
    ASSERT_TRUE(why);
    setUpInTheWindow(c);
    // (The expert mode shows the hidden menu.)
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    mnuMieDebye(*f).userClick();
    ASSERT_TRUE(f->values().mieDebye);
    script().expectMessage(QString::fromStdString(why->title), QString::fromStdString(why->text), tk::Ok);
    EXPECT_FALSE(newPlotRequest());
    settings::Settings value = valueOf(c);
    value.window.mieDebye = true;
    const engine::RequestOf built = engine::requestOf(value, {});
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunResult r = engine::run(*built.request);
    EXPECT_EQ(r.outcome, engine::Outcome::Refused);
    EXPECT_EQ(r.reason, why->text);
    EXPECT_EQ(r.setting, "mieDebye");
}

// A ray or approximation method's efficiencies over a distribution (the graphs the expert mode
// offers it) are the engine's: the request against `requestOf` of the same choices, the window's
// columns against the engine's result of it, and the same bits as the window's own loop.
TEST_F(EngineFrontScanDistribution, ARayMethodsEfficienciesAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    // (Water first, the window's own index: the formula's with its imaginary part, some 1e-9 ..
    // 3e-8 over the range, which leaves the drops clear to the rays.)
    const std::pair<const char*, ScanOfDrops> scans[] = {
        {"Young mod orders 0 to 2, water, Q v. wavelength, normal",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "25", .radius = "20",
          .expert = true, .hiddenMenu = true, .method = "Young mod", .rays = "-2"}},
        {"Diffraction, water, C v. wavelength, log-normal",
         {.graph = "Cext/Csca/Cabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50",
          .distribution = "Log-normal", .deviation = "20", .count = "10", .radius = "50", .expert = true,
          .hiddenMenu = true, .method = "Diffraction"}},
        {"Young mod orders 0 to 2, Q v. wavelength, normal",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .radius = "10",
          .clear = true, .expert = true, .hiddenMenu = true, .method = "Young mod", .rays = "-2"}},
        {"Diffraction, C v. wavelength, log-normal",
         {.graph = "Cext/Csca/Cabs v. wavelength", .xmin = "400", .xmax = "700", .step = "25",
          .distribution = "Log-normal", .deviation = "20", .count = "10", .radius = "5", .clear = true,
          .expert = true, .hiddenMenu = true, .method = "Diffraction"}},
        {"Rayleigh, Q v. wavelength, gamma",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .distribution = "Gamma",
          .deviation = "2", .count = "20", .radius = "0.02", .clear = true, .expert = true, .hiddenMenu = true, .method = "Rayleigh"}},
    };
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        expectSameRun(c, what);
    }
}

// What a ray method forms none of over a distribution (the backscattering, the efficiencies of an absorbing drop or of Airy theory) is refused in the window in the engine's
// words, and the engine refuses the request built with no window.
TEST_F(EngineFrontScanDistribution, WhatARayMethodFormsNoneOfIsRefusedInBothFrontEnds)
{
    const std::pair<std::string, ScanOfDrops> scans[] = {
        {"Young mod calculations give no backscattering efficiency: select Mie or Debye for this graph",
         {.graph = "Qback v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .radius = "10", .clear = true,
          .expert = true, .hiddenMenu = true, .method = "Young mod", .rays = "-2"}},
        {"Descartes calculations give no backscattering efficiency: select Mie or Debye for this graph",
         {.graph = "Qradar v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .radius = "10",
          .clear = true, .expert = true, .hiddenMenu = true, .method = "Descartes", .rays = "2"}},
        {"Airy calculations give no efficiencies for this sphere: select Mie or Debye for this graph",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .radius = "10",
          .clear = true, .expert = true, .hiddenMenu = true, .method = "Airy", .rays = "2"}},
        {"Young mod calculations give no efficiencies for this sphere: select Mie or Debye for this graph",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "50", .radius = "10",
          .absorbing = true, .expert = true, .hiddenMenu = true, .method = "Young mod", .rays = "-2"}},
    };
    for (const auto& [text, c] : scans) {
        SCOPED_TRACE(text);
        setUpInTheWindow(c);
        script().expectMessage("Error", QString::fromStdString(text), tk::Ok);
        newPlotRequest();
        EXPECT_TRUE(script().pending().empty()) << text << ": the window showed no such message";
        // The backscattering no ray method forms is refused on the window's own road too.
        if (text.find("backscattering") != std::string::npos) {
            setUpInTheWindow(c);
            script().expectMessage("Error", QString::fromStdString(text), tk::Ok);
            auto& lookUp = control::services().RefRel;
            const auto models = lookUp;
            lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
            newPlotRequest();
            lookUp = models;
            EXPECT_TRUE(script().pending().empty()) << text << ": the window's own road showed no such message";
        }
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request) << built.reason;
        EXPECT_TRUE(engine::covers(*built.request));
        const engine::RunResult r = engine::run(*built.request);
        EXPECT_EQ(r.outcome, engine::Outcome::Refused);
        EXPECT_EQ(r.reason, text);
        EXPECT_EQ(r.setting, "method");
    }
}

// The Debye series' orders less geometrical optics over a distribution are the engine's: the request
// against `requestOf` of the same choices, the window's columns against the engine's result of it,
// and the same bits as the window's own loop, whose subtraction is taken at the point's fixed angle.
TEST_F(EngineFrontScanDistribution, TheOrdersLessGeometricalOpticsAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, ScanOfDrops> scans[] = {
        {"Debye order 2 less its rays, intensity v. wavelength, log-normal",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "20", .angle = "139",
          .distribution = "Log-normal", .deviation = "20", .count = "10", .radius = "3", .method = "Debye",
          .rays = "2", .subtraction = true}},
        {"Debye orders 0 to 3 less their rays, intensity v. radius, normal",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.1", .angle = "30", .expert = true,
          .method = "Debye", .rays = "-3", .subtraction = true}},
        {"Debye orders 0 to 2 less their rays, Q v. wavelength, normal",
         {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "700", .step = "25", .radius = "1",
          .method = "Debye", .rays = "-2", .subtraction = true}},
    };
    // An angle graph drawn first over 130 .. 150 degrees leaves its indices in the window, which
    // hold none of a scan's grid.
    chooseMethod("Mie");
    choose("Intensity v. scattering angle");
    typeRange("130", "150", "0.1");
    ASSERT_TRUE(newPlotRequestShowingNoMessage("the angle graph"));
    ASSERT_GT(f->FirstCalcIndex, 1000);
    for (const auto& [what, c] : scans) {
        SCOPED_TRACE(what);
        expectSameRun(c, what);
        if (c.graph == "Intensity v. radius")
            f->surface().save(picturePath("orders_less_rays_radius.png"));
    }
}

// Overplot of a size distribution's scan over the graph underneath, left on show by a New plot of
// another range, spread, size or wavelength stopped as it begins: the request against `requestOf`
// of the overplot's choices over the axes' range built with no window, the window's points against
// the engine's result, the axes kept and the overplot's curves drawn from their first value to their
// last, and the window's own road giving the same points.
TEST_F(EngineFrontScanDistribution, AnOverplotOnOtherAxesIsTheRunOfThoseAxes)
{
    struct Overplot {
        const char* what;
        ScanOfDrops under;
        std::string xmin, xmax, step, deviation, radius, lambda;  // typed before Overplot
    };
    const Overplot cases[] = {
        {"intensity v. wavelength, normal",
         {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "10", .angle = "140"},
         "500", "900", "20", "20", "12", "0.65"},
        {"intensity v. radius, log-normal",
         {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.05", .angle = "140",
          .distribution = "Log-normal", .expert = true},
         "5.5", "5.8", "0.02", "15", "10", "0.55"},
    };
    for (const Overplot& c : cases) {
        const std::string what = c.what;
        ASSERT_TRUE(runInTheWindow(c.under)) << what << ": New plot handed the engine nothing";
        const ShownFrame axes = f->ShownAxes;
        const std::int32_t drawing = lastDrawing();
        cboSD(*f).userType(QString::fromStdString(c.deviation));
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        const std::optional<engine::RunRequest> handed = overplotAfterAStoppedNewPlot(what);
        ScanOfDrops over = c.under;  // the axes' range; the step, spread, size and wavelength typed
        over.step = c.step;
        over.deviation = c.deviation;
        over.radius = c.radius;
        over.lambda = c.lambda;
        const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(over), what);
        if (!run)
            continue;
        const engine::ScanColumns& k = run->scan;
        expectPointsOverTheAxes(k, axes, what);
        for (std::int32_t i = k.first; i <= k.last; ++i) {
            const auto n = static_cast<std::size_t>(i);
            ASSERT_EQ(f->PlotPerp[i], k.plotPerp[n]) << what << " point " << i;
            ASSERT_EQ(f->PlotUnpol[i], k.plotUnpol[n]) << what << " point " << i;
        }
        EXPECT_TRUE(f->ShownAxes.xMin == axes.xMin && f->ShownAxes.xMax == axes.xMax) << what;
        curvesOverTheAxes(drawing, axes, what);

        const DropScanColumns onEngine = columns();
        EXPECT_FALSE(overplotOnTheWindowsOwnRoad()) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columns() == onEngine) << what << ": the window's own road gives other points";
    }
}

} // namespace

