// A scan over wavelength of a sphere whose index model warns at some of its points, driven in the
// real window: a glass by a Sellmeier formula fitted from 0.3 to 2.5 um scanned across either end of
// that range. The window hands the scan to the engine and says each warning point's warning before
// the run, in point order, and nothing again as the last point is set up afterwards; the window's
// own loop (a look-up of the test's in RefRel's place keeps the scan there) says the same boxes in
// the same order and, on the intensity and the power, keeps the same bits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "engine/engine.h"
#include "fitted_glass.h"
#include "front_window.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"

namespace scan_warnings_front {

const QString kBeyond = "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7";
const QString kBeyondTitle = "Refractive index calculations";

// What the window keeps of a scan: the columns the graph and the exports read, and what the last
// point leaves (its efficiencies, size parameter and the index box's real part).
struct Kept {
    std::vector<double> columns;
    bool operator==(const Kept&) const = default;
};

struct Case {
    const char* graph;
    const char* xmin;
    const char* xmax;
    const char* step;
    int warned;  // points beyond the glass's range
    bool bits;   // the window's own loop keeps the engine's bits
};

class ScanIndexWarningsFront : public FrontWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        FrontWindow::TearDown();
    }

    void setUp(const Case& c)
    {
        if (std::string(c.graph).rfind("Scattered power", 0) == 0) {
            answerIncident("1", "1");
            choose(c.graph);
            txtAngle(*f).userType("2");
            txtF9_min(*f).userType("0");
            txtF9_max(*f).userType("180");
            txtF9_step(*f).userType("1");
        } else {
            choose(c.graph);
            txtAngle(*f).userType("140");
        }
        chooseFittedGlassInAVacuum(*f);
        typeRange(c.xmin, c.xmax, c.step);
    }

    // New plot with `warnings` boxes of the glass's range expected, every one answered: the
    // request handed to the engine (none on the window's own loop).
    std::optional<engine::RunRequest> runExpecting(int warnings)
    {
        script().clear();
        for (int i = 0; i < warnings; ++i)
            script().expectMessage(kBeyondTitle, kBeyond, tk::Ok);
        std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("\n").toStdString();
        EXPECT_EQ(script().shown().size(), static_cast<std::size_t>(warnings)) << "boxes said";
        return handed;
    }

    Kept kept() const
    {
        Kept k;
        const Form1& s = *f;
        for (std::int32_t i = s.FirstPointIndex; i <= s.LastPointIndex; ++i)
            for (const Array1<double>* a : {&s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol, &s.PlotPerp,
                                            &s.PlotPara, &s.PlotUnpol})
                k.columns.push_back((*a)[i]);
        for (const double v : {s.Qext, s.Qsca, s.Qback, s.Asymmetry, s.SizeParameter, s.RefractReal})
            k.columns.push_back(v);
        return k;
    }
};

// Below the glass's range, then above it (the last point warns too), on the graphs over wavelength
// that look the indices up through RefRel and on the power graph, which looks them up as for a
// wavelength typed in the box.
TEST_F(ScanIndexWarningsFront, AScanAcrossTheGlasssRangeIsSaidEachPointsWarningInOrderAndRunsOnTheEngine)
{
    const Case cases[] = {
        {"Intensity v. wavelength", "250", "350", "10", 5, true},
        {"Intensity v. wavelength", "2400", "2600", "20", 5, true},
        {"Qext/Qsca/Qabs v. wavelength", "2450", "2550", "10", 5, false},
        {"Asymmetry g v. wavelength", "260", "320", "10", 7, false},
        {"Scattered power v. wavelength", "2460", "2540", "20", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + " " + c.xmin + " .. " + c.xmax);
        setUp(c);
        // (The number of boxes is checked against the request's points below.)
        const std::optional<engine::RunRequest> handed = runExpecting(c.warned);
        ASSERT_TRUE(handed) << "the scan was not handed to the engine";
        // Each warning belongs to a point beyond the range, in point order.
        std::vector<double> warnedAt;
        for (const engine::IndexWarning& w : handed->indexWarnings) {
            ASSERT_GE(w.at, 0);
            EXPECT_EQ(QString::fromStdString(w.prompt), kBeyond);
            warnedAt.push_back(handed->light.wavelengths[static_cast<std::size_t>(w.at)]);
        }
        // The points beyond the glass's range, in point order, and no other.
        std::vector<double> beyond;
        for (const double lambda : handed->light.wavelengths)
            if (lambda < 0.3 || lambda > 2.5)
                beyond.push_back(lambda);
        EXPECT_EQ(warnedAt, beyond);
        EXPECT_EQ(static_cast<int>(beyond.size()), c.warned);
        const Kept onEngine = kept();
        const std::optional<engine::RunRequest> own = onTheWindowsOwnRoad([&] { return runExpecting(c.warned); });
        EXPECT_FALSE(own) << "the window's own loop handed the engine its run";
        // (The graphs of efficiencies and g are left out of the comparison of bits: there the window's
        // own loop and the engine differ in the last bits with no warning at all, 2400 to 2480 nm.)
        if (c.bits)
            EXPECT_TRUE(kept() == onEngine) << "the window's own loop gives other bits";
    }
}

// Stop pressed while the engine runs such a scan: the warnings were said before the run, once
// each; nothing is said after Stop, and the window is unlocked.
TEST_F(ScanIndexWarningsFront, StopDuringTheScanSaysNoWarningAgain)
{
    setUp({"Intensity v. wavelength", "1000", "2502", "0.5", 4, true});
    bool stopped = false;
    std::size_t saidBeforeStop = 0;
    tk::setDoEventsHook([&] {
        if (stopped || !control::engineRunning() || !cmdStop(*f).seen())
            return;
        stopped = true;
        saidBeforeStop = script().shown().size();
        cmdStop(*f).userClick();
    });
    script().clear();
    for (int i = 0; i < 4; ++i)
        script().expectMessage(kBeyondTitle, kBeyond, tk::Ok);
    script().expectMessage("Calculation in progress!", tk::Yes);
    EXPECT_TRUE(newPlotRequest()) << "the scan was not handed to the engine";
    tk::setDoEventsHook({});
    ASSERT_TRUE(stopped) << "the engine's run let the events through while it ran";
    EXPECT_EQ(saidBeforeStop, 4u) << "the warnings were not all said before the run";
    EXPECT_EQ(script().shown().size(), 5u) << "a box after Stop";
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_FALSE(control::engineRunning());
}

} // namespace scan_warnings_front

