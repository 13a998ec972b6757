#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "mainwindow/method_caption.h"
#include "../coated_fixtures.h"
#include "control/commands.h"
#include "mainwindow/debye_label.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "files/ui/batch_run.h"
#include "files/ui/text_export_window.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include <filesystem>
#include <fstream>

using kinds::GraphFamily;
using kinds::Method;

using namespace layered;
using Complex = std::complex<double>;

namespace {


class CoatedSphereRoutine : public StartedWindow {
protected:
    void TearDown() override
    {
        tk::setDoEventsHook({});
        StartedWindow::TearDown();
    }
    dlogCoatedSphere& d() { return f->dialog<dlogCoatedSphere>(); }
    void choose(tk::ComboBox& list, const QString& text)
    {
        const int i = list.items().indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        list.setListIndex(i);
    }
    // The routine on the angle graph's grid of NANG angles up to 90 degrees, at the wavelength
    // 2 pi, so that the radii are the size parameters.
    void run(float r1, float r2, float m1, float m2, std::int32_t nang = 19)
    {
        f->GraphType = GraphFamily::Angle;
        cboStep(*f).setText(QString::number(90.0 / (nang - 1)));
        f->takeRunValues();  // as New plot takes them before the routine runs
        double lambda = kTwoPi;
        CoatedSphere(*f, r1, m1, r2, m2, 1, lambda, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca,
                     f->Qback, f->Asymmetry, 1, 2 * nang - 1);
    }
    // The kernel on the same inputs.
    CoatedSphereResult kernel(float r1, float r2, float m1, float m2, CoatedSeries series = CoatedSeries::Whole,
                              std::vector<CoatedPath> paths = {}, std::int32_t nang = 19,
                              Recursion r = Recursion::Automatic)
    {
        // At the wavelength 2 pi the size parameters are the radii.
        CoatedSphereInput in = CoatedOnGrid(r1, r2, m1, m2, nang, r);
        in.series = series;
        in.paths = std::move(paths);
        return SumCoatedSphere(in);
    }
    Complex s1(std::int32_t j) const { return {f->AmplitudeS1(0, j), f->AmplitudeS1(1, j)}; }
    // A range of paths by N, A, B from order `min` to order `max`.
    void range(const char* min, const char* max)
    {
        d().chkDebye.setValue(1);
        choose(d().cboRAB, "1-2-2");
        d().chkMult.setValue(1);
        d().cboMin.setText(min);
        d().cboMax.setText(max);
    }
};

} // namespace

// New plot with the dialog's defaults: 7.5 and 10 um, 1.5 and 1.3333, "Automatic".
TEST_F(CoatedSphereRoutine, NewPlotWithTheDefaults)
{
    script().expectDialog("dlogCoatedSphere", [&](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    cmdNewPlot(*f).userClick();
    // m1 x = 108.7 lies below the 117 orders summed: "Automatic" takes the downward recursion.
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2");
    EXPECT_EQ(f->CoatedSphereVariant, 2);
    EXPECT_EQ(f->RunState, kRunNewPlot);

    // The amplitudes of our inputs (the radii and indices as typed) ...
    CoatedSphereInput in = CoatedInMedium({7.5, 10, 1.5, 0, 1.3333, 0, 1}, 0.65);
    in.lastIndex = 1801;
    in.first = 1;
    in.last = 1801;
    in.angleStep = 0.1;
    const CoatedSphereResult r = SumCoatedSphere(in);
    for (std::int32_t j : {1, 301, 1376, 1801})
        EXPECT_LT(std::abs(s1(j) - r.s1[j]), 1e-12 * std::abs(r.s1[1])) << j;
    EXPECT_DOUBLE_EQ(f->Qext, r.qext);
    EXPECT_EQ(f->Qsca, f->Qext);
    EXPECT_EQ(f->Qabs, 0);
    // ... and those of the reference sphere.
    for (const CoatedReferenceCase& c : ReadCoatedWholeCases())
        if (c.name == "default")
            for (const auto& a : c.angles) {
                const auto j = static_cast<std::int32_t>(std::lround(a.theta / 0.1)) + 1;
                EXPECT_LT(std::abs(s1(j) - a.s1), 1e-10 * std::abs(c.angles[0].s1)) << a.theta;
            }
}

TEST_F(CoatedSphereRoutine, CaptionsOfTheDebyeTerms)
{
    d().chkDebye.setValue(1);
    choose(d().cboRays, "q1r1");
    run(3, 5, 1.5f, 1.2f);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2: Debye q1r1");
    d().optPQ.setValue(true);
    d().cboP.setText("2");
    d().cboQ.setText("0.5");
    d().optCoatMie2.setValue(true);
    run(3, 5, 1.5f, 1.2f);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2: Debye p = 2 q = 0.5");
    EXPECT_EQ(std::abs(s1(1)), 0); // q = 0.5 names no term

    choose(d().cboRAB, "2-4-3");
    run(3, 5, 1.5f, 1.2f);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2: Debye N = 2, A = 4, B = 3");
    dlogTimePlot& timePlot = f->dialog<dlogTimePlot>();
    EXPECT_TRUE(timePlot.txtQ.visible());
    EXPECT_EQ(timePlot.txtRaysGO.text(), "2");
    EXPECT_EQ(timePlot.txtQ.text(), "4");
    EXPECT_EQ(timePlot.txtB.text(), "3");
    // The count of 2-4-3 multiplies its amplitudes.
    const CoatedSphereResult one = kernel(3, 5, 1.5f, 1.2f, CoatedSeries::Paths, {{2, 4, 3, 1}}, 19,
                                          Recursion::Downward);
    EXPECT_EQ(d().txtDegen.text(), "2");
    EXPECT_LT(std::abs(s1(5) - 2.0 * one.s1[5]), 1e-13 * std::abs(one.s1[5]));

    // Without "Debye?" the whole series, whatever the count.
    d().chkDebye.setValue(0);
    run(3, 5, 1.5f, 1.2f);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2");
}

// Min "3", Max "3": the seven paths of order 3 in list order, each chosen in the path list; the
// amplitudes are their sum weighted by their counts, the extinction that of the last path.
TEST_F(CoatedSphereRoutine, ARangeOfPathsEndsOnItsLastPath)
{
    range("3", "3");
    std::vector<QString> shown;
    tk::setDoEventsHook([&] {
        if (shown.empty() || shown.back() != d().cboRAB.text())
            shown.push_back(d().cboRAB.text());
    });
    run(3, 5, 1.5f, 1.3333f);
    const std::vector<QString> order3 = {"3-2-4", "3-4-0", "3-4-2", "3-4-4", "3-6-2", "3-6-4", "3-8-4"};
    EXPECT_EQ(shown, order3);
    EXPECT_EQ(d().cboRAB.text(), "3-8-4");
    EXPECT_EQ(d().cboRAB.listIndex(), 15);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2: Debye N = 3, A = 8, B = 4");
    EXPECT_EQ(f->dialog<dlogTimePlot>().txtQ.text(), "8");

    std::vector<Complex> sum(38);
    CoatedSphereResult last;
    for (const QString& p : order3) {
        choose(d().cboRAB, p);
        const QStringList nab = p.split('-');
        last = kernel(3, 5, 1.5f, 1.3333f, CoatedSeries::Paths,
                      {{nab[0].toDouble(), nab[1].toDouble(), nab[2].toDouble(), tk::valueOf(d().txtDegen)}});
        for (std::size_t j = 0; j < sum.size(); ++j)
            sum[j] += last.s1[j];
    }
    for (std::int32_t j : {1, 10, 37})
        EXPECT_LT(std::abs(s1(j) - sum[j]), 1e-13 * std::abs(sum[1])) << j;
    EXPECT_DOUBLE_EQ(f->Qext, last.qext);
}

TEST_F(CoatedSphereRoutine, StopEndsARangeBetweenPaths)
{
    range("0", "12");
    int starts = 0;
    tk::setDoEventsHook([&] {
        if (d().cboRAB.text() == "3-4-2" && f->RunState != kRunStop) {
            ++starts;
            f->RunState = kRunStop;
        }
    });
    f->RunState = kRunNewPlot;
    run(3, 5, 1.5f, 1.3333f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(d().cboRAB.text(), "3-4-2");
}

// The convergence graph's intensities have the final amplitudes' factor: the whole series
// has none, whatever count the path list shows.
TEST_F(CoatedSphereRoutine, ConvergenceGraph)
{
    choose(d().cboRAB, "3-4-4");
    ASSERT_EQ(d().txtDegen.text(), "3");
    f->GraphType = GraphFamily::Convergence;
    float r1 = 6, m1 = 1.5f, m2 = 1.3333f;
    double lambda = kTwoPi;
    std::int32_t nang = 19;
    CoatedSphere(*f, r1, m1, 10, m2, 1, lambda, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback,
                 f->Asymmetry, 5, 5);
    // The run's range of terms, which the graph's axis shows; the x box stays as it was.
    EXPECT_EQ(f->CalcXMax, 24);
    EXPECT_EQ(txtXmax(*f).text(), "180");
    CoatedSphereInput in;
    in.x = 6;
    in.y = 10;
    in.m1 = m1;
    in.m2 = m2;
    in.lastIndex = 37;
    in.first = in.last = 5;
    in.fixedAngle = true;
    in.angle = tk::valueOf(txtAngle(*f));
    in.convergence = true;
    const CoatedSphereResult r = SumCoatedSphere(in);
    ASSERT_EQ(r.termCount, 24);
    for (int n : {1, 12, 24}) {
        EXPECT_NEAR(f->IntensityPerp[n], r.trackPerp[n], 1e-12 * r.trackPerp[24]) << n;
        EXPECT_NEAR(f->IntensityUnpol[n], (r.trackPerp[n] + r.trackPara[n]) / 2, 1e-12 * r.trackPerp[24]) << n;
    }
}

TEST_F(CoatedSphereRoutine, EfficienciesFromTheSeries)
{
    f->Qback = 123;
    f->Asymmetry = 7;
    run(3, 5, 1.5f, 1.2f);
    const CoatedSphereResult r = kernel(3, 5, 1.5f, 1.2f);
    EXPECT_DOUBLE_EQ(f->Qback, r.qback);
    EXPECT_DOUBLE_EQ(f->Asymmetry, r.g);
    EXPECT_GT(f->Asymmetry, 0);
    EXPECT_LT(f->Asymmetry, 1);
}

TEST_F(CoatedSphereRoutine, SizesTheSeriesCannotTake)
{
    script().expectMessage("Error", "Reduce radius or increase wavelength", tk::Ok);
    run(3, 300000, 1.5f, 1.2f);
    EXPECT_EQ(f->RunState, kRunStop);

    // A typed path that the sphere has no finite term for.
    f->RunState = kRunNewPlot;
    d().chkDebye.setValue(1);
    choose(d().cboRAB, "1-2-2");
    d().cboA.setText("0");
    script().expectMessage("Error", tk::Ok);
    run(3, 5, 1.5f, 1.0f);
    EXPECT_EQ(f->RunState, kRunStop);
}

TEST_F(CoatedSphereRoutine, NewPlotRefusesAnIndexOfZero)
{
    script().expectDialog("dlogCoatedSphere", [&](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    d().txtRIshell.setText("0");
    script().expectMessage("Input error", "The refractive indices of the core and of the coating must be greater than 0",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(d().txtRIshell.backColor(), tk::kWhite);
    d().hide();
}

TEST_F(CoatedSphereRoutine, LayersFollowTheRadiusAsTheDialogSays)
{
    d().txtCoreRadius.setText("2");
    d().txtMantleRadius.setText("8");
    d().txtRIcore.setText("1.6");
    // The particle is R in every case; "Variable core, fixed coating" keeps the coating 6 um
    // thick, the core what is left inside (none in a particle thinner than the coating).
    struct Case {
        tk::OptionButton* option;
        double R;
        float core, mantle;
    };
    for (const Case c : {Case{&d().optFixedShell, 10, 4, 10}, Case{&d().optFixedShell, 4, 0, 4},
                         Case{&d().optFixedRatio, 4, 1, 4}, Case{&d().optFixedCore, 4, 2, 4}}) {
        c.option->setValue(true);
        CoatedSphereLayers(*f, c.R);
        EXPECT_EQ(f->CoreRadius, c.core);
        EXPECT_EQ(f->MantleRadius, c.mantle);
        EXPECT_EQ(f->CoreIndex, 1.6);
        EXPECT_EQ(f->ShellIndex, 1.3333);
    }
}

TEST_F(CoatedSphereRoutine, SizeDistributionsOfCoatedSpheres)
{
    script().expectDialog("dlogCoatedSphere", [&](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    optDisp(*f).userClick();
    cboN(*f).userType("5");
    cboSD(*f).userType("10");
    d().optFixedRatio.setValue(true);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_GT(f->IntensityUnpol[1], 0);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2");
}

TEST_F(CoatedSphereRoutine, AnotherMethodShowsTheSizeAndIndexBoxesAgain)
{
    script().expectDialog("dlogCoatedSphere", [&](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    EXPECT_FALSE(txtRadius(*f).visible());
    EXPECT_FALSE(txtRefractReal(*f).visible());
    cboType(*f).setText("Mie");
    EXPECT_TRUE(txtRadius(*f).visible());
    EXPECT_TRUE(Label7(*f).visible());
    EXPECT_TRUE(txtRefractReal(*f).visible());
    EXPECT_TRUE(txtRefractMedium(*f).visible());
}

// "Automatic": the upward recursion only when m1 x and m2 x both reach the orders summed.
TEST_F(CoatedSphereRoutine, AutomaticRecursion)
{
    run(1, 2, 1.5f, 1.33f);
    EXPECT_EQ(f->CoatedSphereVariant, 2);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 2");
    run(800, 1000, 1.33f, 1.5f); // 1064 and 1200 above 1044 orders
    EXPECT_EQ(f->CoatedSphereVariant, 1);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere 1");
    run(800, 1000, 1.3f, 1.5f); // 1040 below them
    EXPECT_EQ(f->CoatedSphereVariant, 2);
    d().optCoatMie.setValue(true); // "Upwards" when the user asks for it
    run(1, 2, 1.5f, 1.33f);
    EXPECT_EQ(f->CoatedSphereVariant, 1);
    d().optCoatMie2.setValue(true);
    run(800, 1000, 1.33f, 1.5f);
    EXPECT_EQ(f->CoatedSphereVariant, 2);
}

// Empty cores whose m1 x and m2 x lie below the orders summed, through the routine with the
// dialog's "Automatic", against the high-precision series (the upward recursion gave Qext 11 %
// high and intensities off by up to 64 times).
TEST_F(CoatedSphereRoutine, AutomaticRecursionMatchesTheReferenceSeries)
{
    ASSERT_TRUE(d().optAuto.value());
    int seen = 0;
    for (const CoatedReferenceCase& c : ReadCoatedWholeCases()) {
        // The radii and indices the routine takes are single precision: the cases whose values
        // are exact there.
        if (c.name != "empty_core_400_500" && c.name != "empty_core_800_1000")
            continue;
        ++seen;
        SCOPED_TRACE(c.name);
        run(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.m1), static_cast<float>(c.m2),
            1801);
        EXPECT_EQ(f->CoatedSphereVariant, 2);
        EXPECT_NEAR(f->Qext, c.qext, 1e-9 * c.qext);
        double scale = 0;
        for (const auto& a : c.angles)
            scale = std::max({scale, std::abs(a.s1), std::abs(a.s2)});
        for (const auto& a : c.angles) {
            const auto j = static_cast<std::int32_t>(std::lround(a.theta / 0.05)) + 1;
            const Complex s2(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j));
            EXPECT_LT(std::abs(s1(j) - a.s1), 1e-9 * scale) << a.theta;
            EXPECT_LT(std::abs(s2 - a.s2), 1e-9 * scale) << a.theta;
            // Each intensity on its own scale, where the upward recursion was furthest off.
            EXPECT_NEAR(std::norm(s1(j)) / std::norm(a.s1), 1, 1e-6) << a.theta;
        }
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(CoatedSphereRoutine, TheWholeListIsOneRange)
{
    range("0", "12");
    int starts = 0;
    QString last;
    tk::setDoEventsHook([&] {
        if (d().cboRAB.text() != last) {
            last = d().cboRAB.text();
            ++starts;
        }
    });
    run(3, 5, 1.5f, 1.3333f);
    EXPECT_EQ(starts, 259);
    EXPECT_EQ(d().cboRAB.text(), "12-26-13");
}

// The calculation caption reads "Debye?" and names the path of the dialog.
TEST_F(CoatedSphereRoutine, TheCalculationCaptionNamesThePath)
{
    f->CalcMethod = Method::CoatedSphere;
    f->CoatedSphereVariant = 1;
    // Written outside a run: the caption of the next run.
    DebyeLabel(*f);
    EXPECT_EQ(nextMethodCaption(*f), "Coated sphere 1");
    d().chkDebye.setValue(1);
    choose(d().cboRAB, "3-4-4");
    DebyeLabel(*f);
    EXPECT_EQ(nextMethodCaption(*f), "Coated sphere 1: Debye N = 3, A = 4, B = 4");
}

namespace {

CoatedTypedCase typedCase(const std::string& name)
{
    for (const CoatedTypedCase& c : ReadCoatedTypedCases())
        if (c.name == name)
            return c;
    ADD_FAILURE() << name;
    return {};
}

// |S1|^2 and Qext of the run on the 0.5-degree grid against the reference, to 1e-10.
void ExpectTheReference(const Form1& f, const CoatedTypedCase& c)
{
    EXPECT_NEAR(f.Qext, c.qext, 1e-10 * c.qext);
    int compared = 0;
    for (const CoatedReferenceAngle& a : c.angles) {
        if (a.theta / 0.5 != std::round(a.theta / 0.5))
            continue;  // off the grid
        const auto j = static_cast<std::int32_t>(std::lround(a.theta / 0.5)) + 1;
        const double got = std::norm(Complex{f.AmplitudeS1(0, j), f.AmplitudeS1(1, j)});
        EXPECT_NEAR(got, std::norm(a.s1), 1e-10 * std::norm(a.s1)) << a.theta;
        ++compared;
    }
    EXPECT_EQ(compared, 10);
}

// The lines of the window's batch record of its last run.
std::vector<std::string> BatchRecordLines(Form1& f)
{
    const std::string path = scratchPath("coated_record.mut");
    {
        TextFileWriter out(path);
        EXPECT_TRUE(Save_Batch(f, out));
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l.empty() || l.back() != '\r' ? l : l.substr(0, l.size() - 1));
    std::filesystem::remove(path);
    return lines;
}

} // namespace

// Our default sphere in water (medium 1.33 at 0.65 um): the wave in the medium sees the layers'
// indices relative to it and the size parameter 2 pi 1.33 10 / 0.65, as the independent values
// (mpmath) have them; the batch record, the text export and the Information panel give that size
// parameter and that medium.
TEST_F(CoatedSphereRoutine, InWaterTheRunAndItsRecordsAgreeWithTheReference)
{
    const CoatedTypedCase c = typedCase("default_in_water");
    mnuRI_Fixed2(*f).userClick();
    txtRefractMedium(*f).userType("1.33");
    script().expectDialog("dlogCoatedSphere", [&](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    cboStep(*f).setText("0.5");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty());
    ExpectTheReference(*f, c);

    EXPECT_NEAR(f->SizeParameter, c.y, 1e-14 * c.y);
    const textexport::TextExport text = textExportOf(*f);
    EXPECT_EQ(text.sizeParameter, f->SizeParameter);
    EXPECT_EQ(text.coated.medium, "1.33");
    const std::vector<std::string> record = BatchRecordLines(*f);
    auto line = [&](const std::string& head) {
        for (const std::string& l : record)
            if (l.rfind(head, 0) == 0)
                return l;
        return std::string("none");
    };
    EXPECT_EQ(line("Refractive index (medium)"), "Refractive index (medium)\t1.33");
    const std::string size = line("Radius: ");
    const std::string x = "Size parameter x: \t";
    ASSERT_NE(size.find(x), std::string::npos) << size;
    EXPECT_EQ(textValue(size.substr(size.find(x) + x.size())), RoundDecimals(c.y, 4)) << size;
    EXPECT_EQ(lblRI_Medium(*f).caption(), QString::fromUtf8("Coating: r2 = 10 \xC2\xB5m, n2 = 1.3333 in medium n = 1.33"));
}

// Radii and indices that single precision does not hold reach the series as typed: the run's
// inputs are the typed values, and at y = 1.9 and y = 121 Qext and |S1|^2 are the independent
// values (mpmath, from the typed texts) to 1e-10, where single precision was off by 2.4e-7 and
// 2e-4.
TEST_F(CoatedSphereRoutine, TypedRadiiAndIndicesReachTheSeriesAsTyped)
{
    for (const char* name : {"small_typed", "large_typed"}) {
        SCOPED_TRACE(name);
        const CoatedTypedCase c = typedCase(name);
        f.reset();
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        script().expectDialog("dlogCoatedSphere", [&](QWidget&) {
            d().txtCoreRadius.userType(QString::fromStdString(c.r1));
            d().txtRIcore.userType(QString::fromStdString(c.n1));
            d().txtMantleRadius.userType(QString::fromStdString(c.r2));
            d().txtRIshell.userType(QString::fromStdString(c.n2));
            d().OKButton.userClick();
        });
        chooseMethod("Coated sphere");
        cboStep(*f).setText("0.5");
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot);
        EXPECT_TRUE(script().shown().empty());
        EXPECT_EQ(f->CoreRadius, std::stod(c.r1));
        EXPECT_EQ(f->MantleRadius, std::stod(c.r2));
        EXPECT_EQ(f->CoreIndex, std::stod(c.n1));
        EXPECT_EQ(f->ShellIndex, std::stod(c.n2));
        EXPECT_EQ(f->RefractMedium, 1);
        EXPECT_NEAR(f->SizeParameter, c.y, 1e-14 * c.y);
        ExpectTheReference(*f, c);
    }
}
