// The Debye series' orders compared with the Mie series or with geometrical optics in a Gaussian
// beam, on the angle graphs of one drop, driven in the real window: the request it hands the engine
// against `requestOf` of the same choices typed into a settings value with no window, the window's
// amplitudes, reference and curves against the engine's result, and the window's own routines of the
// comparison (the orders' beam sums, the reference's under the same beam, the difference), run again
// on the same window, against the engine's difference bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "control/method_dispatch.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "platform/keys.h"
#include "scattering/mie/ui/dlog_partial.h"

namespace {

struct ComparedInBeam {
    const char* what;
    bool geometricOptics;
    std::string graph, rays, radius, xmin, xmax, step;
    std::array<std::string, 4> beam;  // the beam dialog's x0, y0, z0 and w0 as typed
    bool central = false;             // Advanced > Illumination's central beam ticked
};

class EngineFrontBeamDebyeComparison : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const ComparedInBeam& c)
    {
        if (f->values().illumination != kinds::Illumination::PlaneWave)
            mnuPlaneWave(*f).userClick();
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        choose(QString::fromStdString(c.graph));
        chooseMethod("Debye");
        cboRays(*f).userType(QString::fromStdString(c.rays));
        tk::MenuItem& item = c.geometricOptics ? mnuGODebye(*f) : mnuMieDebye(*f);
        if (!item.checked())
            item.userClick();
        EXPECT_TRUE(item.checked()) << c.what;
        chooseTheBeam(c.beam[0], c.beam[1], c.beam[2], c.beam[3]);
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        mnuRadius(*f).userClick();
        typeSphereAndRange(c.radius, "0.65", c.xmin, c.xmax, c.step);
        // The hidden menu's Debye runs ask for the partial waves first: the whole series.
        script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
        return newPlotRequestShowingNoMessage(c.what);
    }

    static settings::Settings valueOf(const ComparedInBeam& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = "Debye";
        s.window.rays = c.rays;
        s.window.mieDebye = !c.geometricOptics;
        s.window.goDebye = c.geometricOptics;
        s.window.centralBeam = c.central;
        s.window.illumination = kinds::Illumination::Gaussian;
        s.beam = {c.beam[0], c.beam[1], c.beam[2], c.beam[3], "90", 0};
        s.window.sizeUnit = settings::SizeUnit::Radius;
        putSphereAndRange(s, c.radius, "0.65", c.xmin, c.xmax, c.step);
        return s;
    }
};

TEST_F(EngineFrontBeamDebyeComparison, TheWindowShowsTheEnginesDifferenceAndItsOwnRoutinesGiveItsBits)
{
    const std::array<std::string, 4> below{"0", "-1.5", "0", "5"}, aside{"1", "-2", "0.5", "6"};
    const ComparedInBeam cases[] = {
        {"Mie - Debye, p = 2", false, "Intensity v. scattering angle", "2", "2", "120", "170", "0.1", below},
        {"GO-Debye, p = 0 .. 2", true, "Intensity v. scattering angle", "-2", "2", "100", "170", "0.1", aside},
        {"Mie - Debye, p = 0 .. 3, CPDF", false, "CPDF", "-3", "1.5", "0", "180", "0.5", below},
        {"GO-Debye under the central beam, p = 2", true, "Intensity v. scattering angle", "2", "2", "120", "170",
         "0.1", below, true},
    };
    for (const ComparedInBeam& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), c.what);
        if (!run)
            continue;
        const engine::RunResult& r = *run;
        EXPECT_EQ(r.request.light.illumination, kinds::Illumination::Gaussian);
        ASSERT_TRUE(r.debyeReference && r.debyeOrders);
        EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
        expectWindowHoldsTheAngles(r, c.what, 3);
        expectSameAmplitudes(f->PartialS1, f->PartialS2, *r.debyeReference, std::string(c.what) + ", reference");
        // The window's own routines of the comparison on the same window: under the central beam
        // its ray routine adds its rays onto what the reference's arrays held before (the engine's
        // reference sums them from nothing), so there it is not run.
        if (c.central)
            continue;
        const std::int32_t first = f->FirstCalcIndex, last = f->LastCalcIndex;
        control::runScatteringRoutine(*f, first, last);
        control::debyeReferencePass(*f, first, last);
        control::subtractDebyeOrders(*f, first, last);
        expectSameAmplitudes(f->AmplitudeS1, f->AmplitudeS2, r, std::string(c.what) + ", the window's road");
    }
}

// Stop pressed while the engine sums a comparison in the beam: the run ends, the graph on show
// stays as it was.
TEST_F(EngineFrontBeamDebyeComparison, StopWhileTheEngineSumsKeepsTheGraphOnShow)
{
    ComparedInBeam c{"Mie - Debye, p = 0 .. 3", false, "Intensity v. scattering angle", "-3", "3", "0", "180",
                     "0.05", {"0", "-1.5", "0", "5"}};
    ASSERT_TRUE(sameRequestRun(runInTheWindow(c), valueOf(c), c.what));
    const tk::Canvas& canvas = f->surface();
    const auto plotArea = [&] {
        const int l = static_cast<int>(f->PlotLeft / 15), t = static_cast<int>(f->PlotTop / 15);
        const int r = static_cast<int>(f->PlotRight / 15), bottom = static_cast<int>(f->PlotBottom / 15);
        return canvas.image().copy(l, t, r - l, bottom - t);
    };
    const QImage shown = plotArea();
    txtRadius(*f).userType("3.5");
    bool stopped = false;
    tk::setDoEventsHook([&] {
        if (stopped || !control::engineRunning() || !cmdStop(*f).seen())
            return;
        stopped = true;
        cmdStop(*f).userClick();
    });
    script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
    script().expectMessage("Calculation in progress!", tk::Yes);
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(stopped) << "the engine's run let no events through";
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_FALSE(control::engineRunning());
    EXPECT_TRUE(plotArea() == shown) << "the graph on show stays";
}

} // namespace
