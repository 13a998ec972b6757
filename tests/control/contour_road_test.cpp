// The two-angle contour graph as the user runs it: its dialog, the powers of every sphere
// against the Mie series, the red and blue families in the square frame, Overplot, a typed
// upper limit, Stop, the progress, and the dialog's entries refused before the run.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include <QApplication>
#include <QImage>

#include "control/commands.h"
#include "mainwindow/dlogTwoAngle.h"
#include "control/engine_front.h"
#include "control/services.h"
#include "graph/dlogIncident.h"
#include "mainwindow/main_window_fixture.h"
#include "numeric/constants.h"
#include "parallel/jobs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "scattering/mie/mie_series.h"
#include "support/layout_check.h"
#include "support/scratch.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class ContourRoad : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key);
        ASSERT_TRUE(cboGraph(*f).items().contains("Contour 2-angle"));
    }
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }

    dlogTwoAngle& dialog() { return f->dialog<dlogTwoAngle>(); }

    // Chooses the graph; `answer` acts in the two-angle dialog before the button is pressed.
    void choose(const std::function<void(dlogTwoAngle&)>& answer = {}, bool cancel = false)
    {
        script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
        script().expectDialog("dlogTwoAngle", [=](QWidget& d) {
            auto& dlg = static_cast<dlogTwoAngle&>(d);
            if (answer)
                answer(dlg);
            (cancel ? dlg.CancelButton : dlg.OKButton).userClick();
        });
        cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Contour 2-angle")));
        ASSERT_EQ(f->GraphType, kinds::GraphFamily::Angle);
        ASSERT_EQ(f->GraphSubtype, 5);
    }

    // Red and blue pixels inside the square frame.
    struct Pixels {
        int red = 0, blue = 0;
    };
    Pixels curvePixels()
    {
        Pixels p;
        const double width = f->MapPanelWidth - f->PlotLeft;
        const QImage image = f->surface().image();
        const int x0 = int(f->PlotLeft / 15) + 2, x1 = int(f->MapPanelWidth / 15) - 2;
        const int y0 = int((f->PlotBottom - width) / 15) + 2, y1 = int(f->PlotBottom / 15) - 2;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QRgb c = image.pixel(x, y);
                p.red += c == qRgb(255, 0, 0);
                p.blue += c == qRgb(0, 0, 255);
            }
        return p;
    }
};

// The power of a sphere in a band as the series gives it: |S|^2 sin(theta) dtheta summed,
// times P pi / k^2.
struct SpherePowers {
    double perp1 = 0, para1 = 0, perp2 = 0, para2 = 0;
};
SpherePowers powersOf(double radius, double index, double wavelength, double medium, double power)
{
    const double k = kTwoPi * medium / (wavelength * 1e-6);
    const double x = radius * kTwoPi / wavelength * medium;
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, {index / medium, 0}, 901));
    const double step = kHalfPi / 900;
    SpherePowers p;
    auto band = [&](int first, int last, double& perp, double& para) {
        for (int j = first; j <= last; ++j) {
            const double w = std::sin((j - 1) * step) * step * power * kPi / (k * k);
            perp += std::norm(r.s1[j]) * w;
            para += std::norm(r.s2[j]) * w;
        }
    };
    band(31, 56, p.perp1, p.para1);
    band(56, 106, p.perp2, p.para2);
    return p;
}

TEST_F(ContourRoad, DialogLaidOutWithItsDefaultsAndCancelKeepsWhatWasTyped)
{
    choose([](dlogTwoAngle& d) {
        const tk::TextBox* boxes[] = {&d.txtAngle1min, &d.txtAngle1max, &d.txtAngle2min, &d.txtAngle2max, &d.txtRImin,
                                      &d.txtRImax,     &d.txtRIstep,    &d.txtRmin,      &d.txtRmax,      &d.txtRstep};
        const char* defaults[] = {"3", "5.5", "5.5", "10.5", "1.3", "1.4", "0.025", "2", "3", "0.5"};
        const double lefts[] = {1080, 2640, 1080, 2640, 1080, 2640, 4200, 1080, 2640, 4200};
        const double tops[] = {480, 480, 1320, 1320, 2040, 2040, 2040, 2760, 2760, 2760};
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(boxes[k]->text(), defaults[k]) << k;
            EXPECT_EQ(boxes[k]->left(), lefts[k]) << k;
            EXPECT_EQ(boxes[k]->top(), tops[k]) << k;
            EXPECT_EQ(boxes[k]->width(), 495) << k;
            EXPECT_EQ(boxes[k]->height(), 375) << k;
        }
        EXPECT_EQ(d.lblRow[2].caption(), "Refractive index");
        EXPECT_EQ(d.lblRow[3].top(), 2480);
        EXPECT_EQ(d.lblBox[6].caption(), "Step size");
        EXPECT_EQ(d.lblBox[6].left(), 3360);
        EXPECT_EQ(d.OKButton.top(), 480);
        EXPECT_EQ(d.CancelButton.top(), 1200);
        EXPECT_EQ(d.CancelButton.left(), 3720);
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(picturePath("two_angle_dialog.png")));
        EXPECT_TRUE(layoutProblems(&d).empty());
        d.txtRImin.userType("1.31");
    }, true);
    EXPECT_EQ(dialog().txtRImin.text(), "1.31");
    EXPECT_TRUE(dialogKeyProblems(&dialog()).empty());
    // Another graph, then the contour again: the dialog shows what was typed.
    cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Phase function")));
    choose([](dlogTwoAngle& d) { EXPECT_EQ(d.txtRImin.text(), "1.31"); });
}

// What the window offers after choosing the contour, straight away and after a map: the
// incident light's dialog (the powers are in watts at its distance) and then the two-angle
// dialog, which hold every range the contour reads; in the window the wavelength and the
// medium's index, which it also reads, and neither the map's first-parameter frame nor its
// colour scale, which it does not. Then New plot draws the square of the two powers.
TEST_F(ContourRoad, WindowOffersWhatTheContourReadsFreshAndAfterAMap)
{
    for (const char* before : {"", "Map: Q v. Real RI & Imag RI"}) {
        SCOPED_TRACE(before);
        Form1& w = *f;
        if (*before) {
            cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf(before)));
            ASSERT_EQ(w.GraphType, kinds::GraphFamily::MapRealImaginary);
            ASSERT_TRUE(Frame2(w).seen());
        }
        std::vector<std::string> asked;
        script().expectDialog("dlogIncident", [&](QWidget& d) {
            asked.push_back("dlogIncident");
            static_cast<dlogIncident&>(d).OKButton.userClick();
        });
        script().expectDialog("dlogTwoAngle", [&](QWidget& d) {
            asked.push_back("dlogTwoAngle");
            static_cast<dlogTwoAngle&>(d).OKButton.userClick();
        });
        cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Contour 2-angle")));
        EXPECT_EQ(asked, (std::vector<std::string>{"dlogIncident", "dlogTwoAngle"}));
        QApplication::processEvents();
        const QString road = *before ? "after_map" : "fresh";
        EXPECT_TRUE(w.grab().save(picturePath("contour_window_" + road + ".png")));
        EXPECT_FALSE(Frame2(w).seen()) << Frame2(w).caption().toStdString();
        for (tk::Control* c : std::initializer_list<tk::Control*>{&cboBright(w), &Label18(w), &Frame9(w)})
            EXPECT_FALSE(c->seen());
        for (tk::Control* c :
             std::initializer_list<tk::Control*>{&txtLambda(w), &Label6(w), &txtRefractMedium(w), &Label14(w), &cmdNewPlot(w)})
            EXPECT_TRUE(c->seen());
        EXPECT_TRUE(layoutProblems(&w).empty());

        cmdNewPlot(w).userClick();
        const Pixels p = curvePixels();
        EXPECT_GT(p.red, 100);
        EXPECT_GT(p.blue, 100);
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(picturePath("contour_window_" + road + "_drawn.png")));
        // An angle graph afterwards gets its frame and range back, and draws nothing from the
        // powers in memory: they are no curve over angle.
        const int top = int(w.PlotTop / 15), height = int((w.PlotBottom - w.PlotTop) / 15);
        const QImage square = w.surface().image().copy(0, top, w.surface().image().width(), height);
        cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Intensity v. scattering angle")));
        EXPECT_TRUE(Frame2(w).seen());
        EXPECT_EQ(Frame2(w).caption(), "Angle scale");
        EXPECT_EQ(txtXmin(w).text(), "0");
        EXPECT_EQ(txtXmax(w).text(), "180");
        EXPECT_TRUE(w.surface().image().copy(0, top, square.width(), height) == square);
    }
}

TEST_F(ContourRoad, DefaultsComputeEverySphereOfBothPassesAndDrawBothFamilies)
{
    choose();
    Form1& w = *f;
    // The first pass's sums are in the arrays when the frame is drawn between the passes.
    int frames = 0;
    std::vector<double> firstPass;
    std::int32_t rows = -1, columns = -1;
    auto grid = control::services().Grid;
    control::services().Grid = [&](Form1& g, double l, double r, double t, double b, double x0, double x1, double y0,
                                   double y1) {
        ++frames;
        rows = w.WaveIntensityPerp.upper1();
        columns = w.WaveIntensityPerp.upper2();
        for (std::int32_t i = 0; i <= rows; ++i)
            for (std::int32_t j = 0; j <= columns; ++j)
                for (const Array2<double>* a : {&w.WaveIntensityPerp, &w.WaveIntensityPara, &w.MapResultA, &w.MapResultB})
                    firstPass.push_back((*a)(i, j));
        EXPECT_DOUBLE_EQ(l, w.PlotLeft);
        EXPECT_DOUBLE_EQ(r, w.MapPanelWidth);
        EXPECT_DOUBLE_EQ(b - t, r - l);  // square
        EXPECT_EQ(x0, 0);
        EXPECT_EQ(y0, 0);
        EXPECT_EQ(x1, w.YMax);
        EXPECT_EQ(y1, w.YMax);
        grid(g, l, r, t, b, x0, x1, y0, y1);
    };
    cmdNewPlot(w).userClick();
    EXPECT_TRUE(script().shown().empty());
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(w.AngleCount, 901);
    EXPECT_EQ(w.FirstCalcIndex, 31);
    EXPECT_EQ(w.LastCalcIndex, 106);
    EXPECT_EQ(w.RunState, 1);
    EXPECT_FALSE(cmdStop(w).visible());
    // 5 indices x 21 radii, then 41 indices x 3 radii.
    ASSERT_EQ(rows, 4);
    ASSERT_EQ(columns, 20);
    ASSERT_EQ(w.WaveIntensityPerp.upper1(), 40);
    ASSERT_EQ(w.WaveIntensityPerp.upper2(), 2);
    const double lambda = w.Wavelength, medium = w.RefractMedium;
    double largest = 0;
    std::size_t n = 0;
    for (std::int32_t i = 0; i <= 4; ++i)
        for (std::int32_t j = 0; j <= 20; ++j) {
            const SpherePowers p = powersOf(2 + 0.05 * j, 1.3 + 0.025 * i, lambda, medium, 1.0);
            for (double expected : {p.perp1, p.para1, p.perp2, p.para2}) {
                EXPECT_NEAR(firstPass[n] / expected, 1, 1e-6) << i << ", " << j;
                largest = std::max(largest, firstPass[n]);
                ++n;
            }
        }
    for (std::int32_t j = 0; j <= 2; ++j)
        for (std::int32_t i = 0; i <= 40; i += 8) {
            const SpherePowers p = powersOf(2 + 0.5 * j, 1.3 + 0.0025 * i, lambda, medium, 1.0);
            EXPECT_NEAR(w.WaveIntensityPerp(i, j) / p.perp1, 1, 1e-6) << i << ", " << j;
            EXPECT_NEAR(w.MapResultB(i, j) / p.para2, 1, 1e-6) << i << ", " << j;
        }
    EXPECT_GE(w.MapValueMax, largest);
    EXPECT_GE(w.YMax, w.MapValueMax);
    // The last sphere stays: radius 3, index 1.4.
    EXPECT_NEAR(w.Radius, 3, 1e-6);
    EXPECT_NEAR(w.RelIndexRe * medium, 1.4, 1e-12);
    EXPECT_EQ(w.RelIndexIm, 0);
    const Pixels p = curvePixels();
    EXPECT_GT(p.red, 100);
    EXPECT_GT(p.blue, 100);
    EXPECT_TRUE(w.surface().save(picturePath("contour_defaults.png")));
}

TEST_F(ContourRoad, SingleStepFamiliesDrawNoCurve)
{
    choose();
    Form1& w = *f;
    struct Case {
        const char *radiusStep, *indexStep;
        bool red, blue;
    };
    for (const Case c : {Case{"2.5", "0.025", false, true}, Case{"0.5", "0.25", true, false}}) {
        dialog().txtRstep.setText(c.radiusStep);
        dialog().txtRIstep.setText(c.indexStep);
        cmdNewPlot(w).userClick();
        EXPECT_TRUE(script().shown().empty());
        const Pixels p = curvePixels();
        EXPECT_EQ(p.red > 0, c.red) << c.radiusStep;
        EXPECT_EQ(p.blue > 0, c.blue) << c.radiusStep;
    }
    // No index steps: one index through 21 radii, then 1 index point through 3 radii.
    EXPECT_EQ(w.WaveIntensityPerp.upper1(), 0);
    EXPECT_EQ(w.WaveIntensityPerp.upper2(), 2);
}

TEST_F(ContourRoad, OverplotDrawsIntoTheSquareAndATypedLimitScalesIt)
{
    choose();
    Form1& w = *f;
    optLinear(w).setValue(true);
    cmdNewPlot(w).userClick();
    const double yMax = w.YMax;
    const double dataMax = w.MapValueMax;
    int frames = 0;
    auto grid = control::services().Grid;
    control::services().Grid = [&](Form1& g, double l, double r, double t, double b, double x0, double x1, double y0,
                                   double y1) {
        ++frames;
        grid(g, l, r, t, b, x0, x1, y0, y1);
    };
    const int redBefore = curvePixels().red;
    dialog().txtRImin.setText("1.45");
    dialog().txtRImax.setText("1.5");
    cmdOverPlot(w).userClick();
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(w.YMax, yMax);
    EXPECT_GT(curvePixels().red, redBefore);

    // A typed upper limit twice the largest power: the curves fill half the square.
    cboYmax(w).setText(QString::number(2 * dataMax, 'g', 17));
    dialog().txtRImin.setText("1.3");
    dialog().txtRImax.setText("1.4");
    cmdNewPlot(w).userClick();
    EXPECT_EQ(frames, 1);
    EXPECT_NEAR(w.YMax, 2 * dataMax, 1e-9 * dataMax);
    const double half = (w.MapPanelWidth - w.PlotLeft) / 2;
    for (std::int32_t n = 0; n <= 20; ++n)
        EXPECT_LE(w.IntensityPerp[n], w.PlotLeft + half + 1) << n;
}

TEST_F(ContourRoad, StopEndsTheRunAfterTheSphereAndClearsTheGraph)
{
    choose();
    Form1& w = *f;
    cmdNewPlot(w).userClick();
    // The spheres are summed off the window thread while it pumps its events: Stop pressed at the
    // first pump, as the run begins, ends it before any sphere is complete.
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps != 1)
            return;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(w).userClick();
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_GE(pumps, 1);
    // Still in the first pass: the frame and the red curves were never drawn.
    EXPECT_EQ(w.WaveIntensityPerp.upper2(), 20);
    EXPECT_LT(w.StepIndex, 4);
    const Pixels p = curvePixels();
    EXPECT_EQ(p.red + p.blue, 0);
    EXPECT_EQ(w.RunState, 1);
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_FALSE(cmdStop(w).visible());
    EXPECT_TRUE(cmdNewPlot(w).enabled());
}

// The progress counts the spheres of both passes: it rises as they are done and says 100 % only
// once every sphere is, when what is left is drawing (a progress that reached 100 % with the first
// pass said so for the whole of the second, which takes about as long).
TEST_F(ContourRoad, ProgressCountsTheSpheresAndReachesItsEndWithTheLast)
{
    if (parallel::threadCount() < 2)
        GTEST_SKIP() << "the spheres' jobs are seen on the workers";
    choose();
    Form1& w = *f;
    // Radii 2 .. 60 um: 5 x 1161 spheres of constant index, 41 x 117 of constant radius, a job each.
    dialog().txtRmax.setText("60");
    const int spheres = 5 * 1161 + 41 * 117;
    std::atomic<int> begun{0};
    parallel::setWorkerJobHook([&begun](std::int32_t, parallel::JobControl&) { ++begun; });
    // The percentage the bar and the box show, at each pump of the window's events while the
    // spheres are summed.
    struct Shown {
        int begun = 0;
        double percent = 0;
    };
    std::vector<Shown> shown;
    tk::setDoEventsHook([&] {
        if (control::engineRunning())
            shown.push_back({begun.load(), w.ProgressPercent});
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    parallel::setWorkerJobHook({});
    EXPECT_TRUE(script().shown().empty());
    EXPECT_EQ(begun.load(), spheres);
    EXPECT_EQ(w.ProgressPercent, 100);
    ASSERT_FALSE(shown.empty());
    double last = 0;
    for (const Shown& t : shown) {
        EXPECT_GE(t.percent, last);
        last = t.percent;
        if (t.percent >= 100)
            EXPECT_EQ(t.begun, spheres) << "100 % with spheres still to begin";
    }
}

TEST_F(ContourRoad, EntriesTheRunCannotComputeAreRefusedBeforeIt)
{
    choose();
    Form1& w = *f;
    cmdNewPlot(w).userClick();
    const QImage before = w.surface().image();
    struct Case {
        tk::TextBox dlogTwoAngle::*box;
        const char *text, *prompt;
    };
    const Case cases[] = {
        // Each message names the box by its row and column in the dialog.
        {&dlogTwoAngle::txtRmin, "two", "The red highlighted data entry is incorrect.\rRadius, Minimum."},
        {&dlogTwoAngle::txtRIstep, "0", "Step size must be greater than zero\rRefractive index, Step size."},
        {&dlogTwoAngle::txtAngle2min, "1", "Angle range 2 must not start below angle range 1\rAngle range 2, Minimum."},
        {&dlogTwoAngle::txtAngle2max, "190", "Angles must lie between 0 and 180 degrees\rAngle range 2, Maximum."},
    };
    for (const Case& c : cases) {
        tk::TextBox& box = dialog().*c.box;
        const QString kept = box.text();
        box.setText(c.text);
        script().expectMessage("Input error", c.prompt, tk::Ok);
        cmdNewPlot(w).userClick();
        EXPECT_EQ(box.backColor(), tk::kRed) << c.text;
        EXPECT_TRUE(w.surface().image() == before) << c.text;
        EXPECT_TRUE(cmdNewPlot(w).enabled());
        box.setText(kept);
    }
    cmdNewPlot(w).userClick();
    EXPECT_EQ(dialog().txtAngle2max.backColor(), tk::kWhite);
    EXPECT_EQ(script().shown().size(), std::size(cases));
}

} // namespace
