// Size distributions on the graphs against an x quantity in the real window: the request New plot
// hands the engine against `requestOf` of the same choices typed into a settings value with no
// window, what the window keeps of every point (the last drop's values and the means, which the
// graph, Replot and the exports read) against the engine's result of that request, and the same
// bits as the window's own road (a look-up of the indices of its own keeps the scan there).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

struct ScanOfDrops {
    std::string graph;
    std::string xmin, xmax, step;
    std::string angle = "0";
    std::string distribution = "Normal", deviation = "10", count = "5";
    std::string radius = "10", lambda = "0.65";
    bool absorbing = false;  // a fixed index of 1.5 + 0.01i in a vacuum, not water's
    // The graphs against size offer sizes from a distribution when chosen right after the hidden
    // key sequence.
    bool expert = false;
};

// The columns the graph and the exports read, points first .. last, and what the last drop leaves.
struct DropScanColumns {
    std::vector<double> perp, para, unpol, plotPerp, plotPara, plotUnpol;
    double qext = 0, sizeParameter = 0;
    friend bool operator==(const DropScanColumns&, const DropScanColumns&) = default;
};

class EngineFrontScanDistribution : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const ScanOfDrops& c)
    {
        if (c.expert)
            f->ExpertKeyState = 2;
        choose(QString::fromStdString(c.graph));
        chooseMethod("Mie");
        mnuRadius(*f).userClick();
        mnuXStepLog(*f).setChecked(false);
        if (c.absorbing) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType("1.5");
            txtRefractImag(*f).userType("0.01");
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
        return newPlotRequestShowingNoMessage(c.graph);
    }

    static settings::Settings valueOf(const ScanOfDrops& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = "Mie";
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
        if (c.absorbing) {
            w.sphereIndex = settings::SphereIndex::Fixed;
            w.refractReal = "1.5";
            w.refractImag = "0.01";
            w.refractMedium = "1";
        }
        return s;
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
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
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
        EXPECT_EQ(f->Qext, run->efficiencies.qext) << what;
        EXPECT_EQ(f->SizeParameter, run->series.sizeParameter) << what;
        const DropScanColumns onEngine = columns();
        EXPECT_FALSE(runOnTheWindowsOwnRoad(c)) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(columns() == onEngine) << what << ": the window's own road gives other bits";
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

} // namespace
