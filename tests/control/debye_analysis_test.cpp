// The Debye-analysis graph as the user runs it: the Mie amplitude and each order's at the
// fixed angle against the series, the entries held for the highest order, the limits, the
// orders adding up to the Mie amplitude, the dots, Overplot, Replot, Stop and the entries
// refused before the run.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include <QImage>

#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"

using kinds::GraphFamily;

namespace {

using Complex = std::complex<double>;

// A window wide enough for the diagram, right of the graph.
class DebyeAnalysis : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1600, 1000);
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        // No list offers the analysis: a result file or a batch run sets its codes.
        f->GraphType = GraphFamily::Wavelength;
        f->GraphSubtype = 10;
        script().expectDialog("dlogDebyeSeq", [this](QWidget&) { dialog().OKButton.userClick(); });
        graphChosen(*f, choicesOf(*f), selection::Why::User);
        txtRadius(*f).setText("20");
    }
    void TearDown() override
    {
        control::resetServices();
        f.reset();
        UiTest::TearDown();
    }
    dlogDebyeSeq& dialog() { return f->dialog<dlogDebyeSeq>(); }

    void newPlot(const char* n2)
    {
        dialog().txtN2.setText(n2);
        cmdNewPlot(*f).userClick();
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_EQ(f->RunState, 1);
    }
    Complex entry(const Array2<double>& a, std::int32_t k) { return {a(0, k), a(1, k)}; }

    // Pixels of the diagram (around its centre) in a colour.
    int diagramPixels(QRgb colour)
    {
        const QImage image = f->surface().image();
        int n = 0;
        for (int y = 7000 / 15 - 340; y < 7000 / 15 + 340; ++y)
            for (int x = 18500 / 15 - 340; x < 18500 / 15 + 340; ++x)
                n += image.valid(x, y) && image.pixel(x, y) == colour;
        return n;
    }

    std::unique_ptr<Form1> f;
};

TEST_F(DebyeAnalysis, NoOrderAboveZeroHoldsMieAndOrderZero)
{
    Form1& w = *f;
    newPlot("0");
    EXPECT_TRUE(script().shown().empty());
    ASSERT_EQ(w.PartialS1.upper1(), 1);
    ASSERT_EQ(w.PartialS1.upper2(), 1);
    ASSERT_EQ(w.PartialS2.upper2(), 1);
    // 177 degrees (the dialog's angle in the fixed-angle box) lies on the 3-degree grid.
    EXPECT_EQ(txtAngle(w).text(), "177");
    EXPECT_EQ(w.AngleCount, 31);
    EXPECT_EQ(w.FixedAngleIndex, 60);
    const Complex m(1.3333, 0);
    const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(20, m, 31));
    const std::int32_t terms = DebyeSeriesLength(20, std::abs(m * 20.0), false).termCount;
    const DebyeSeriesResult p0 = SumDebyeSeries(FullRangeDebyeInput(20, m, 31, terms, 0));
    const std::int32_t j = 60;
    EXPECT_LT(std::abs(entry(w.PartialS1, 0) - mie.s1[j]), 1e-12 * std::abs(mie.s1[j]));
    EXPECT_LT(std::abs(entry(w.PartialS2, 0) - mie.s2[j]), 1e-12 * std::abs(mie.s2[j]));
    EXPECT_LT(std::abs(entry(w.PartialS1, 1) - p0.s1[j]), 1e-12 * std::abs(p0.s1[j]));
    EXPECT_LT(std::abs(entry(w.PartialS2, 1) - p0.s2[j]), 1e-12 * std::abs(p0.s2[j]));
    // The limits come from the Mie entry alone.
    const double a = std::abs(mie.s1[j]), b = std::abs(mie.s2[j]);
    EXPECT_NEAR(w.DataMax, std::max(a, b), 1e-12 * a);
    EXPECT_NEAR(w.DataMin, std::min(a, b), 1e-12 * a);
    EXPECT_EQ(w.YMax, w.DataMax);
    EXPECT_EQ(w.CalcMethod, kinds::Method::Debye);
    EXPECT_EQ(cboRays(w).text(), " 0");
    EXPECT_EQ(w.InhomN2, 0);
}

// The angle typed in the dialog, at the choice of the graph or at a click on the window, is the
// angle analysed: the Mie entry is the Mie series there. (The dialog opened without waiting and
// the angle was copied before the user typed: the analysis stayed at the angle from before.)
TEST_F(DebyeAnalysis, TheAngleTypedInTheDialogIsTheAngleAnalysed)
{
    Form1& w = *f;
    const Complex m(1.3333, 0);
    struct Case {
        const char* angle;
        double degrees;
        bool click; // reopened by a click on the window, else by the choice of the graph
    };
    for (const Case c : {Case{"150", 150, false}, Case{"120", 120, true}}) {
        SCOPED_TRACE(c.angle);
        script().expectDialog("dlogDebyeSeq", [&](QWidget&) {
            dialog().txtAngle.userType(c.angle);
            dialog().OKButton.userClick();
        });
        if (c.click) {
            Form_MouseDown(w, 1, 0, 9000, 5000);
        } else {
            graphChosen(w, choicesOf(w), selection::Why::User);
            txtRadius(w).setText("20");
        }
        newPlot("0");
        // The grid of the run has the angle on it.
        const std::int32_t j = w.FixedAngleIndex;
        ASSERT_GT(w.AngleCount, 1);
        EXPECT_NEAR((j - 1) * 90.0 / (w.AngleCount - 1), c.degrees, 1e-9);
        const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(20, m, w.AngleCount));
        EXPECT_LT(std::abs(entry(w.PartialS1, 0) - mie.s1[j]), 1e-12 * std::abs(mie.s1[j]));
        EXPECT_LT(std::abs(entry(w.PartialS2, 0) - mie.s2[j]), 1e-12 * std::abs(mie.s2[j]));
    }
}

// Cancel leaves the dialog's value and boxes as it was opened with, and the size box alone; OK
// keeps what was typed and puts the size parameter into the size box.
TEST_F(DebyeAnalysis, CancelGivesBackTheDialogAndOkKeepsIt)
{
    Form1& w = *f;
    const settings::DebyeAnalysisValues opened = dialog().values();
    const QString radius = txtRadius(w).text();
    auto edit = [&] {
        dialog().txtSizeX.userType("35");
        dialog().txtRIreal.userType("1.5");
        dialog().txtN2.userType("12");
        dialog().optIntensity.userClick();
        dialog().chkLabels.userClick();
    };
    script().expectDialog("dlogDebyeSeq", [&](QWidget&) {
        edit();
        EXPECT_FALSE(dialog().values() == opened);
        dialog().CancelButton.userClick();
    });
    Form_MouseDown(w, 1, 0, 9000, 5000);
    EXPECT_TRUE(dialog().values() == opened);
    EXPECT_EQ(dialog().txtSizeX.text(), QString::fromStdString(opened.sizeParameter));
    EXPECT_EQ(dialog().txtN2.text(), "500");
    EXPECT_TRUE(dialog().optN.value());
    EXPECT_EQ(dialog().chkLabels.value(), 1);
    EXPECT_EQ(txtRadius(w).text(), radius);

    script().expectDialog("dlogDebyeSeq", [&](QWidget&) {
        edit();
        dialog().OKButton.userClick();
    });
    Form_MouseDown(w, 1, 0, 9000, 5000);
    const settings::DebyeAnalysisValues& kept = dialog().values();
    EXPECT_EQ(kept.sizeParameter, "35");
    EXPECT_EQ(kept.indexReal, "1.5");
    EXPECT_EQ(kept.highestOrder, "12");
    EXPECT_EQ(kept.labelBy, settings::DotLabel::Intensity);
    EXPECT_EQ(kept.labels, 0);
    EXPECT_EQ(txtRadius(w).text(), "35");
}

// The run computes with the dialog's settings value: a value put back whole (its controls'
// handlers set aside) gives the index, wavelength and orders of the analysis.
TEST_F(DebyeAnalysis, TheRunComputesWithTheDialogsValue)
{
    Form1& w = *f;
    settings::DebyeAnalysisValues v;
    v.indexReal = "1.5";
    v.indexImag = "0.001";
    v.wavelength = "500";
    v.highestOrder = "3";
    dialog().bound.restore(v);
    cmdNewPlot(w).userClick();
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_EQ(w.RelIndexRe, 1.5);
    EXPECT_EQ(w.RelIndexIm, 0.001);
    EXPECT_DOUBLE_EQ(w.Wavelength, 0.5);
    EXPECT_EQ(w.InhomN2, 3);
    ASSERT_EQ(w.PartialS1.upper2(), 4);
    const Complex m(1.5, 0.001);
    const std::int32_t j = w.FixedAngleIndex;
    const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(20, m, w.AngleCount));
    EXPECT_LT(std::abs(entry(w.PartialS1, 0) - mie.s1[j]), 1e-12 * std::abs(mie.s1[j]));
    EXPECT_LT(std::abs(entry(w.PartialS2, 0) - mie.s2[j]), 1e-12 * std::abs(mie.s2[j]));
}

TEST_F(DebyeAnalysis, FractionalHighestOrder)
{
    Form1& w = *f;
    newPlot("2.5");
    ASSERT_EQ(w.PartialS1.upper2(), 4);  // 3.5 rounds to 4
    for (std::int32_t k = 0; k <= 3; ++k)
        EXPECT_GT(std::abs(entry(w.PartialS1, k)), 0) << k;
    EXPECT_EQ(entry(w.PartialS1, 4), Complex(0, 0));  // order 3 is not computed
    EXPECT_EQ(cboRays(w).text(), " 2");
    // The limits scan the Mie entry and the orders 0 and 1.
    double largest = 0;
    for (std::int32_t k = 0; k <= 2; ++k)
        largest = std::max({largest, std::abs(entry(w.PartialS1, k)), std::abs(entry(w.PartialS2, k))});
    EXPECT_NEAR(w.DataMax, largest, 1e-15 * largest);
}

// Order 0 holds the diffraction with the reflection at the surface (a_n^0 = (1 - R22) / 2), so
// the orders add up to the Mie amplitude: the remainder after the orders 0 .. N shrinks as N
// grows (down to the few partial waves that the Mie series sums beyond the Debye series).
TEST_F(DebyeAnalysis, OrdersAddUpToTheMieAmplitude)
{
    Form1& w = *f;
    newPlot("60");
    const Complex mie = entry(w.PartialS1, 0);
    auto remainder = [&](std::int32_t last) {
        Complex sum = 0;
        for (std::int32_t p = 0; p <= last; ++p)
            sum += entry(w.PartialS1, p + 1);
        return std::abs(mie - sum) / std::abs(mie);
    };
    EXPECT_GT(remainder(2), 0.5);
    EXPECT_LT(remainder(10), remainder(2));
    EXPECT_LT(remainder(20), remainder(10));
    EXPECT_LT(remainder(60), 5e-3);
}

TEST_F(DebyeAnalysis, DefaultsComputeEveryOrderToFiveHundredAndDrawTheDots)
{
    Form1& w = *f;
    txtRadius(w).setText("100");
    newPlot("500");
    ASSERT_EQ(w.PartialS1.upper2(), 501);
    for (std::int32_t k = 0; k <= 501; ++k)
        ASSERT_GT(std::abs(entry(w.PartialS1, k)), 0) << k;
    EXPECT_EQ(cboRays(w).text(), " 500");
    EXPECT_EQ(w.YMax, w.DataMax);
    EXPECT_LT(w.YMin, w.YMax);
    // Dots in the line colour below order 49, blue from there.
    EXPECT_GT(diagramPixels(qRgb(0, 0, 255)), 20);
    EXPECT_TRUE(w.surface().save(picturePath("debye_analysis.png")));
}

TEST_F(DebyeAnalysis, LogarithmicScaleKeepsTheLowerLimitBelowTheUpper)
{
    Form1& w = *f;
    OptLog(w).setValue(true);
    // Straight ahead S1 and S2 are one amplitude: with the Mie entry alone every modulus lies in
    // one decade, and ten times the decade below it would be above the upper limit.
    txtAngle(w).setText("0");
    newPlot("0");
    EXPECT_EQ(w.DataMin, w.DataMax);
    const double decade = std::pow(10.0, std::floor(std::log10(w.DataMin)));
    ASSERT_GT(10 * decade, w.DataMax);
    EXPECT_EQ(w.YMin, decade);
    EXPECT_LT(w.YMin, w.YMax);
    // With the orders: ten times the decade of the smallest.
    txtAngle(w).setText("177");
    newPlot("20");
    const double lowest = std::pow(10.0, std::floor(std::log10(w.DataMin)));
    EXPECT_DOUBLE_EQ(w.YMin, 10 * lowest);
}

TEST_F(DebyeAnalysis, OverplotKeepsTheLimitsAndParallelDrawsNoDots)
{
    Form1& w = *f;
    newPlot("10");
    const double yMin = w.YMin, yMax = w.YMax;
    txtRadius(w).setText("25");
    dialog().txtN2.setText("12");
    cmdOverPlot(w).userClick();
    EXPECT_TRUE(script().shown().empty());
    EXPECT_EQ(w.YMin, yMin);
    EXPECT_EQ(w.YMax, yMax);
    EXPECT_EQ(w.PartialS1.upper2(), 13);

    // The line colour's dots: none with "Parallel".
    mnuRedLine(w).userClick();
    newPlot("10");
    EXPECT_GT(diagramPixels(qRgb(255, 0, 0)), 20);
    cboPol(w).setText("Parallel");
    newPlot("10");
    EXPECT_EQ(diagramPixels(qRgb(255, 0, 0)), 0);
}

TEST_F(DebyeAnalysis, ReplotRedrawsUpToTheOrdersHeld)
{
    Form1& w = *f;
    mnuRedLine(w).userClick();
    newPlot("5");
    const std::vector<double> kept(w.PartialS1.data(), w.PartialS1.data() + 12);
    w.surface().cls();
    ASSERT_EQ(diagramPixels(qRgb(255, 0, 0)), 0);
    // A higher order asked for than computed: the orders held are drawn, nothing is computed.
    dialog().txtN2.setText("400");
    cmdReplot_Click(w);
    EXPECT_GT(diagramPixels(qRgb(255, 0, 0)), 20);
    EXPECT_EQ(w.InhomN2, 400);
    EXPECT_EQ(w.PartialS1.upper2(), 6);
    EXPECT_EQ(std::vector<double>(w.PartialS1.data(), w.PartialS1.data() + 12), kept);
}

TEST_F(DebyeAnalysis, StopEndsTheOrdersAndClearsTheGraph)
{
    Form1& w = *f;
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps != 300)
            return;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(w).userClick();
    });
    newPlot("2000");
    tk::setDoEventsHook({});
    ASSERT_GE(pumps, 300);
    EXPECT_LT(pumps, 400);  // no order began after the stop
    EXPECT_NE(cboRays(w).text(), " 2000");
    EXPECT_EQ(diagramPixels(qRgb(0, 0, 255)), 0);
    EXPECT_FALSE(cmdStop(w).visible());
    EXPECT_TRUE(cmdNewPlot(w).enabled());
}

TEST_F(DebyeAnalysis, EntriesTheRunCannotComputeAreRefusedBeforeIt)
{
    Form1& w = *f;
    newPlot("3");
    const QImage before = w.surface().image();
    struct Case {
        tk::TextBox* box;
        const char *text, *prompt;
    };
    const Case cases[] = {
        {&dialog().txtN2, "-1", "The highest Debye order must lie between 0 and 100000"},
        {&dialog().txtN2, "100001", "The highest Debye order must lie between 0 and 100000"},
        {&dialog().txtRIimag, "-0.01", "The imaginary part of the refractive index must not be negative"},
        {&dialog().txtRIimag, "40",
         "Absorption too strong for the Debye series: reduce x times the imaginary part of the refractive index "
         "below 700"},
    };
    for (const Case& c : cases) {
        const QString kept = c.box->text();
        c.box->setText(c.text);
        script().expectMessage("Input error", c.prompt, tk::Ok);
        cmdNewPlot(w).userClick();
        EXPECT_EQ(c.box->backColor(), tk::kRed) << c.text;
        EXPECT_TRUE(w.surface().image() == before) << c.text;
        EXPECT_EQ(w.PartialS1.upper2(), 4) << c.text;
        c.box->setText(kept);
    }
    newPlot("3");
    EXPECT_EQ(dialog().txtN2.backColor(), tk::kWhite);
    EXPECT_EQ(script().shown().size(), std::size(cases));
}

} // namespace
