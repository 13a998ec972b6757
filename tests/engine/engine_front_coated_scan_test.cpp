// The coated sphere on the graphs against an x quantity, driven in the real window (its dialog
// filled in as the user types it): the request the window hands the engine against `requestOf` of
// the same choices typed into a settings value with no window, what the window keeps of the run
// (the columns the graph, Replot and the exports read) against the engine's result, and the same
// bits as the window's own road of the same choices.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "control/services.h"
#include "engine/engine.h"
#include "coated_dialog.h"
#include "front_window.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"

namespace coated_scan_front {

// A coated sphere on a scan as the user sets it up.
struct CoatedScan {
    std::string graph;
    std::string xmin, xmax, step;
    std::string core = "0.3", overall = "0.6";
    std::string coreN = "1.6", coreK = "0.02", coatN = "1.33";
    bool glassCore = false;  // the core's material "Glass" instead of the typed index
    layered::RadiusVariation variation = layered::RadiusVariation::FixedRatio;
    std::string lambda = "0.55", angle = "0";
};

class EngineFrontCoatedScans : public FrontWindow {
protected:
    dlogCoatedSphere& d() { return f->dialog<dlogCoatedSphere>(); }

    std::optional<engine::RunRequest> runInTheWindow(const CoatedScan& c)
    {
        // (A graph against wavelength chosen with the coated sphere on opens its dialog.)
        chooseMethod("Mie");
        choose(QString::fromStdString(c.graph));
        script().expectDialog("dlogCoatedSphere", [this, c](QWidget&) { typeCoatedDialog(d(), c); });
        chooseMethod("Coated sphere");
        mnuXStepLog(*f).setChecked(false);
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        typeRange(c.xmin, c.xmax, c.step);
        txtAngle(*f).userType(QString::fromStdString(c.angle));
        return newPlotRequestShowingNoMessage(c.graph);
    }

    static settings::Settings valueOf(const CoatedScan& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = "Coated sphere";
        s.window.lambda = c.lambda;
        s.window.angle = c.angle;
        putRange(s, c.xmin, c.xmax, c.step);
        return s;
    }

    // The window's columns of the points against the engine's, bit for bit.
    void expectTheColumns(const engine::ScanColumns& k, const std::string& what)
    {
        ASSERT_EQ(f->FirstPointIndex, k.first) << what;
        ASSERT_EQ(f->LastPointIndex, k.last) << what;
        for (std::int32_t i = k.first; i <= k.last; ++i) {
            const auto n = static_cast<std::size_t>(i);
            ASSERT_EQ(f->IntensityPerp[i], k.perp[n]) << what << " point " << i;
            ASSERT_EQ(f->IntensityPara[i], k.para[n]) << what << " point " << i;
            ASSERT_EQ(f->IntensityUnpol[i], k.unpol[n]) << what << " point " << i;
        }
    }

    void expectSameRun(const CoatedScan& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, coatedDataOf(c));
        if (!run)
            return;
        expectTheColumns(run->scan, what + " (on the engine)");
        EXPECT_EQ(f->Qext, run->efficiencies.qext) << what;
        EXPECT_EQ(f->Qsca, run->efficiencies.qsca) << what;
        EXPECT_EQ(f->Qback, run->efficiencies.qback) << what;
        EXPECT_EQ(f->Asymmetry, run->efficiencies.g) << what;
        EXPECT_EQ(f->SizeParameter, run->series.sizeParameter) << what;
        EXPECT_EQ(f->Radius, f->MantleRadius) << what;

        // The same choices on the window's own road (a look-up of the indices of its own standing
        // in the models' place keeps the scan on the window): the same bits.
        auto& lookUp = control::services().RefRel;
        const auto models = lookUp;
        lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
        const std::optional<engine::RunRequest> own = runInTheWindow(c);
        lookUp = models;
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        expectTheColumns(run->scan, what + " (the window's own road)");
        EXPECT_EQ(f->Qext, run->efficiencies.qext) << what;
    }
};

TEST_F(EngineFrontCoatedScans, EachGraphAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const CoatedScan cases[] = {
        {.graph = "Qext/Qsca/Qabs v. radius", .xmin = "0.1", .xmax = "2", .step = "0.1"},
        {.graph = "Cext/Csca/Cabs v. diameter", .xmin = "0.2", .xmax = "3", .step = "0.2",
         .variation = layered::RadiusVariation::FixedCore},
        {.graph = "Qback v. size x", .xmin = "1", .xmax = "15", .step = "0.5",
         .variation = layered::RadiusVariation::FixedShell},
        {.graph = "Qradar v. radius", .xmin = "0.1", .xmax = "1.5", .step = "0.1"},
        {.graph = "Asymmetry g v. size x", .xmin = "0.5", .xmax = "12", .step = "0.5"},
        {.graph = "Qext/Qsca/Qabs v. wavelength", .xmin = "400", .xmax = "800", .step = "20", .glassCore = true},
        {.graph = "Cext/Csca/Cabs v. wavelength", .xmin = "450", .xmax = "650", .step = "50"},
        {.graph = "Asymmetry g v. wavelength", .xmin = "400", .xmax = "700", .step = "25", .glassCore = true},
    };
    for (const CoatedScan& c : cases) {
        SCOPED_TRACE(c.graph);
        expectSameRun(c, c.graph);
    }
}

} // namespace coated_scan_front
