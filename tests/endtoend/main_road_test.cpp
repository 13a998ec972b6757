// The program as a user meets it: start-up with its first graph, a new wavelength and radius,
// Overplot with the Debye series, Replot with another display option, Stop in the middle of
// a long calculation, and an entry refused. The intensities the window keeps are compared
// with the series computed directly for the same size parameter, index and angles, and
// pictures of the whole window are written beside the test program (endtoend_*.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "support/scratch.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// The angle grid of a 0.1-degree step over 0..180 degrees: 901 angles on 0..90, 1801 in all.
constexpr std::int32_t kNang = 901;
constexpr std::int32_t kLast = 2 * kNang - 1;

double sizeParameter(double radius, double lambda) { return 2 * std::numbers::pi * radius / lambda; }

QImage picture(Form1& f, const char* name)
{
    const QPixmap p = f.grab();
    EXPECT_TRUE(p.save(picturePath(QString("endtoend_") + name + ".png"))) << name;
    return p.toImage();
}

class MainRoad : public StartedWindow {
protected:
    // The relative index the window used: water at the wavelength, in a vacuum.
    std::complex<double> index() const { return {f->RelIndexRe, f->RelIndexIm}; }

    // The window's intensities over the whole grid against |S1|^2, |S2|^2 and their mean, each
    // within a millionth of itself (the size parameters differ in the last digits: the window
    // takes pi to 15 digits).
    void expectIntensities(const std::vector<std::complex<double>>& s1, const std::vector<std::complex<double>>& s2,
                           const char* what)
    {
        ASSERT_EQ(f->FirstCalcIndex, 1) << what;
        ASSERT_EQ(f->LastCalcIndex, kLast) << what;
        ASSERT_GE(static_cast<std::int32_t>(s1.size()), kLast + 1) << what;
        int wrong = 0;
        for (std::int32_t j = 1; j <= kLast && wrong < 5; ++j) {
            const double perp = std::norm(s1[j]), para = std::norm(s2[j]), unpol = (perp + para) / 2;
            const bool ok = std::abs(f->IntensityPerp[j] - perp) <= 1e-6 * perp + 1e-300 &&
                            std::abs(f->IntensityPara[j] - para) <= 1e-6 * para + 1e-300 &&
                            std::abs(f->IntensityUnpol[j] - unpol) <= 1e-6 * unpol + 1e-300;
            if (!ok)
                ++wrong;
            EXPECT_TRUE(ok) << what << " at " << (j - 1) * 0.1 << " degrees: window " << f->IntensityPerp[j] << ", "
                            << f->IntensityPara[j] << "; series " << perp << ", " << para;
        }
    }

    void expectMie(double radius, double lambda, const char* what)
    {
        const MieSeriesResult r = SumMieSeries(FullRangeMieInput(sizeParameter(radius, lambda), index(), kNang));
        ASSERT_TRUE(r.complete);
        expectIntensities(r.s1, r.s2, what);
    }

    // The window is ready for the next command: unlocked, nothing running, Stop put away.
    void expectIdle(const char* what)
    {
        EXPECT_FALSE(f->CalculationRunning) << what;
        EXPECT_NE(f->RunState, 4) << what;
        EXPECT_TRUE(cmdNewPlot(*f).enabled()) << what;
        EXPECT_TRUE(txtRadius(*f).enabled()) << what;
        EXPECT_FALSE(cmdStop(*f).visible()) << what;
        EXPECT_FALSE(txtProgress(*f).visible()) << what;
    }

};

TEST_F(MainRoad, StartUpDrawsTheMieGraphOfATenMicrometreWaterDrop)
{
    EXPECT_EQ(f->windowTitle(), "Mie scattering:   Water in a vacuum ");
    EXPECT_EQ(cboGraph(*f).text(), "Intensity v. scattering angle");
    EXPECT_EQ(cboType(*f).text(), "Mie");
    EXPECT_NEAR(f->RelIndexRe, 1.331, 0.002);  // water at 0.65 um
    EXPECT_LT(f->RelIndexIm, 1e-6);
    expectMie(10, 0.65, "start-up");
    expectIdle("start-up");
    // Curves and axes: the plot area is not blank.
    const QImage shown = picture(*f, "startup");
    int dark = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            dark += qGray(shown.pixel(x, y)) < 64;
    EXPECT_GT(dark, 1000);
}

TEST_F(MainRoad, NewPlotOverplotWithDebyeAndReplot)
{
    txtLambda(*f).userType("0.5");
    txtRadius(*f).userType("5");
    cmdNewPlot(*f).userClick();
    expectIdle("New plot");
    EXPECT_EQ(f->Wavelength, 0.5);
    expectMie(5, 0.5, "New plot");
    const QImage first = picture(*f, "newplot");

    // The primary rainbow alone (p = 2) over the Mie curves.
    cboType(*f).userSelect(cboType(*f).items().indexOf("Debye"));
    cboRays(*f).userType("2");
    ASSERT_TRUE(cmdOverPlot(*f).seen() && cmdOverPlot(*f).enabled());
    cmdOverPlot(*f).userClick();
    expectIdle("Overplot");
    const double x = sizeParameter(5, 0.5);
    const SeriesLength len = DebyeSeriesLength(x, std::abs(index() * x), false);
    const DebyeSeriesResult d = SumDebyeSeries(FullRangeDebyeInput(x, index(), kNang, len.termCount, 2));
    ASSERT_EQ(d.status, DebyeStatus::Complete);
    expectIntensities(d.s1, d.s2, "Overplot");
    const QImage both = picture(*f, "overplot");
    EXPECT_NE(first, both);

    // Other display options redraw the same results: the polarisation at once, a narrower
    // angle range inside the results by Replot.
    const double before = f->IntensityUnpol[1400];
    // The curves on show hold no unpolarised curve of the Mie drawing: only the last calculation
    // can show one, and Replot asks before the Mie curves leave the graph.
    script().expectMessage("Replot", tk::Yes);
    cboPol(*f).userSelect(cboPol(*f).items().indexOf("Unpolarised"));
    expectIdle("polarisation");
    txtXmin(*f).userType("90");
    ASSERT_TRUE(cmdReplot(*f).seen() && cmdReplot(*f).enabled());
    cmdReplot(*f).userClick();
    expectIdle("Replot");
    EXPECT_EQ(f->XMin, 90);
    EXPECT_EQ(f->IntensityUnpol[1400], before);
    const QImage replotted = picture(*f, "replot");
    EXPECT_NE(replotted, both);
}

TEST_F(MainRoad, StopEndsALongCalculationAndTheNextNewPlotRuns)
{
    // A drop of 3 mm: about 29,000 terms at each of 18,001 angles, computed off the window thread
    // while the window pumps its events every few tens of milliseconds.
    txtRadius(*f).userType("3000");
    int pumps = 0, stoppedAt = 0;
    tk::setDoEventsHook([&] {
        ++pumps;
        if (stoppedAt != 0 || !f->CalculationRunning || !cmdStop(*f).visible())
            return;
        stoppedAt = pumps;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(*f).userClick();
    });
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_GT(stoppedAt, 0);
    EXPECT_LT(pumps - stoppedAt, 20);  // the series left at its next term
    expectIdle("stopped");
    picture(*f, "stopped");

    txtRadius(*f).userType("10");
    cmdNewPlot(*f).userClick();
    expectIdle("New plot after Stop");
    expectMie(10, 0.65, "New plot after Stop");
}

TEST_F(MainRoad, AnInvalidEntryIsRefusedBeforeAnyCalculation)
{
    const double kept = f->IntensityPerp[1];
    txtRadius(*f).userType("-5");
    script().expectMessage("Input error",
                           "    The red highlighted data entry is incorrect.    \rRadius (" + QString(QChar(0xB5)) +
                               "m): enter a number greater than 0.",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->IntensityPerp[1], kept);
    expectIdle("refused");
    picture(*f, "refused");
    // Mended, the entry is taken.
    txtRadius(*f).userType("5");
    cmdNewPlot(*f).userClick();
    expectMie(5, 0.65, "mended");
}

} // namespace
