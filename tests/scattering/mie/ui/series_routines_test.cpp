/*
 * Runs the Mie and Debye series through the main form and checks what each run leaves in the
 * form's fields: term counts, amplitudes, efficiencies, captions and run state. The fixture builds
 * a new form for each test, and its two wrappers pass the form's own arrays and efficiencies as
 * outputs, so the assertions read results from the form. Stops are simulated by a DoEvents hook
 * that changes RunState after a chosen number of pumps. Expected message boxes are scripted before
 * the call that raises them. Sentinels such as Qext = 7 show whether a run that ended early wrote
 * its results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/mie/ui/series_routines.h"
#include "support/ui_test.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtXmax.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

class SeriesRoutines : public UiTest {
protected:
    void SetUp() override
    {
        // Set before the form is built, so that anything read from the screen during construction
        // is the same on each machine.
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->SphereMaterial = "Water";
        f->MediumName = "a vacuum";
        // A run state of kRunStop makes the series return early, so each test starts from a state
        // that lets it run.
        f->RunState = kRunNewPlot;
    }
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, and those are gone by now. Clear
        // the hook first, so that no pump during the form's destruction can call it.
        tk::setDoEventsHook({});
        f.reset();
        UiTest::TearDown();
    }
    // The angles are indexed from 1 to 2 * nang - 1 over 0 to 180 degrees, and first and last
    // choose a window of them. With nang = 10 the step is 90 / 9 = 10 degrees, so index 1 is
    // forward, 10 is 90 degrees and 19 is backward. nang goes by reference because the routine may
    // raise it.
    void Mie(double x, double mRe, double mIm, std::int32_t& nang, std::int32_t first, std::int32_t last)
    {
        BHMIE(*f, x, mRe, mIm, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry,
              first, last);
    }
    void Debye(double x, double mRe, double mIm, std::int32_t& nang, std::int32_t first, std::int32_t last)
    {
        DebyeSeries(*f, x, mRe, mIm, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback,
                    f->Asymmetry, first, last);
    }
    // The ray orders 0 .. last (or `last` alone), as the ray-order selection leaves them.
    void SelectOrders(std::int32_t last, bool single)
    {
        f->RayOrderFlags.redim(50);
        for (std::int32_t p = single ? last : 0; p <= last; ++p)
            f->RayOrderFlags[p] = 1;
        // Count and maximum must agree with the flags: SelectOrders(3, false) flags 0 to 3 with a
        // count of 4, while SelectOrders(2, true) flags 2 alone with a count of 1. The maximum is
        // the last order in both cases, and must stay within the 50 dimensioned above.
        f->RayOrderCount = single ? 1 : last + 1;
        f->RayOrderMax = last;
    }
    std::unique_ptr<Form1> f;
};

} // namespace

TEST_F(SeriesRoutines, MieLeavesTheWindowLevelValues)
{
    std::int32_t nang = 10;
    Mie(10, 1.33, 0, nang, 1, 19);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Mie (plane wave)");
    EXPECT_EQ(f->NStop, 39);
    EXPECT_EQ(f->NMx, 59);
    EXPECT_EQ(f->TermCount, 39);
    EXPECT_EQ(f->TermCountLimit, 200000);
    EXPECT_EQ(f->AngleCountFull, 58);
    EXPECT_EQ(f->LoopIndexN, 0);
    EXPECT_EQ(f->PlotStep, 10);
    EXPECT_DOUBLE_EQ(f->AbsMX, 13.3);
    EXPECT_EQ(f->LogDerivative.upper1(), 59);
    EXPECT_EQ(f->AmplitudeS1.upper2(), 19);
    EXPECT_NEAR(f->AmplitudeS1(0, 1), 55.163717754615461, 1e-9);
    EXPECT_NEAR(f->AmplitudeS1(1, 1), 23.041885752172965, 1e-9);
    EXPECT_NEAR(f->AmplitudeS1(0, 19), 0.96001069907912928, 1e-9);
    // Qext follows from the forward amplitude as 4 / x^2 * S1(0, 1): 55.1637 * 4 / 100 = 2.20655.
    // Qsca equals it because the refractive index has no imaginary part, so nothing is absorbed.
    EXPECT_NEAR(f->Qext, 2.2065487101846184, 1e-10);
    EXPECT_NEAR(f->Qsca, 2.2065487101846184, 1e-10);
    EXPECT_NEAR(f->Asymmetry, 0.71245926967328143, 1e-10);
    EXPECT_NEAR(f->Qback, 0.044657240076106700, 1e-12);
    EXPECT_DOUBLE_EQ(f->Theta, 1.570796326794895);
    EXPECT_EQ(f->OrderN, 39);
}

TEST_F(SeriesRoutines, MieRaisesTheAngleCountToTwo)
{
    std::int32_t nang = 1;
    Mie(10, 1.33, 0, nang, 1, 3);
    // One angle per quadrant would leave no step to divide 90 degrees by. With two, the step is 90
    // degrees and the three indices are 0, 90 and 180 degrees.
    EXPECT_EQ(nang, 2);
    EXPECT_EQ(f->AmplitudeS1.upper2(), 3);
    EXPECT_DOUBLE_EQ(f->AngleStep, 1.570796326794895);
    EXPECT_NEAR(f->AmplitudeS1(0, 2), -1.4696035518861925, 1e-9);
}

TEST_F(SeriesRoutines, MieCaptions)
{
    cboType(*f).addItem("Mie");
    cboType(*f).addItem("Debye");
    cboType(*f).setText("Mie");
    std::int32_t nang = 3;
    Mie(1, 1.33, 0, nang, 1, 5);
    EXPECT_EQ(f->windowTitle(), "Mie scattering:  Water in a vacuum");
    // With a user-given refractive index the material names no longer apply, so the title drops
    // them.
    f->UserSphereRI = 1;
    Mie(1, 1.33, 0, nang, 1, 5);
    EXPECT_EQ(f->windowTitle(), "Mie scattering");
}

TEST_F(SeriesRoutines, MieReturnsAtOnceWhenStopped)
{
    f->RunState = kRunStop;
    lblDebyeRays(*f).setCaption("Debye series");
    f->Qext = 7;
    std::int32_t nang = 10;
    Mie(10, 1.33, 0, nang, 1, 19);
    // The caption is written before the stop is looked at, whereas the term count and efficiencies
    // stay untouched.
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Mie (plane wave)");
    EXPECT_EQ(f->NStop, 0);
    EXPECT_EQ(f->Qext, 7);
}

TEST_F(SeriesRoutines, MieTermLimit)
{
    script().expectMessage("Error in BHMIE sub-routine", "Reduce radius or increase wavelength", tk::Ok);
    f->Qext = 7;
    std::int32_t nang = 10;
    // The product is just over the limit of 200000, so the run is refused by the smallest of
    // margins. The amplitudes are dimensioned for 19 angles even so, unlike in the Debye limit
    // test below.
    Mie(150376, 1.33, 0, nang, 1, 19); // |m x| = 200000.08
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->Qext, 7);
    EXPECT_EQ(f->AmplitudeS1.upper2(), 19);
}

TEST_F(SeriesRoutines, MieStopDuringTheTerms)
{
    f->Qext = 7;
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 6)
            f->RunState = kRunStop;
    });
    std::int32_t nang = 10;
    Mie(10, 1.33, 0, nang, 1, 19);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->Qext, 7); // not formed
    EXPECT_EQ(f->OrderN, 4); // two pumps before the terms, one per term
    // The sums of the terms done so far remain in the amplitudes; a caller must look at RunState
    // before using them.
    EXPECT_NE(f->AmplitudeS1(0, 1), 0);
}

TEST_F(SeriesRoutines, MieConvergenceGraph)
{
    f->GraphType = GraphFamily::Convergence;
    f->FixedAngleIndex = 19;
    // Dimensioned too small on purpose: the run has 47 terms and must enlarge the array itself.
    f->IntensityPerp.redim(10);
    std::int32_t nang = 10;
    const QString box = txtXmax(*f).text();
    Mie(10, 1.33, 0, nang, 19, 19);
    // The run's range of terms, which the graph's axis shows; the x box stays as it was.
    EXPECT_EQ(f->CalcXMax, 47);
    EXPECT_EQ(txtXmax(*f).text(), box);
    EXPECT_EQ(f->TermCount, 47);
    EXPECT_EQ(f->NMx, 47);
    ASSERT_GE(f->IntensityPerp.upper(), 47);
    const double s1 = std::hypot(f->AmplitudeS1(0, 19), f->AmplitudeS1(1, 19));
    // Each slot holds the intensity after that many terms, so the last one must match the finished
    // amplitude at the fixed angle.
    EXPECT_DOUBLE_EQ(f->IntensityPerp[47], s1 * s1);
    EXPECT_DOUBLE_EQ(f->IntensityUnpol[47], (f->IntensityPerp[47] + f->IntensityPara[47]) / 2);
}

TEST_F(SeriesRoutines, MieSizeOption)
{
    std::int32_t nang = 10;
    Mie(10, 1.33, 0, nang, 1, 19);
    const double qext = f->Qext, qsca = f->Qsca, s = f->AmplitudeS2(1, 7);
    mnuSize(*f).setChecked(true);
    Mie(10, 1.33, 0, nang, 1, 19);
    // The size option divides Qext and the amplitudes by x = 10 but leaves Qsca as it was.
    EXPECT_DOUBLE_EQ(f->Qext, qext / 10);
    EXPECT_EQ(f->Qsca, qsca);
    EXPECT_DOUBLE_EQ(f->AmplitudeS2(1, 7), s / 10);
}

TEST_F(SeriesRoutines, DebyeReflectionAlone)
{
    SelectOrders(0, true);
    txtRefractImag(*f).setText("0");
    std::int32_t nang = 19;
    Debye(10, 1.33, 0, nang, 1, 37);
    EXPECT_EQ(f->NStop, 21);
    EXPECT_EQ(f->TermCount, 21);
    EXPECT_EQ(f->AngleCountFull, 37);
    EXPECT_EQ(f->ScaleFactor, 1);
    EXPECT_EQ(f->R22m.upper1(), 21);
    // The reflection by the outer surface, against the high-precision reference.
    EXPECT_NEAR(f->AmplitudeS1(0, 1), 62.189738838872919, 1e-7);
    // The same forward relation as in the Mie series, with x^2 = 100. Qsca is simply given the
    // value of Qext here.
    EXPECT_DOUBLE_EQ(f->Qext, f->AmplitudeS1(0, 1) * 4 / 100);
    EXPECT_EQ(f->Qsca, f->Qext);
    EXPECT_EQ(f->PartialWaveMin, 0);
    EXPECT_EQ(f->PartialWaveMax, 21);
}

TEST_F(SeriesRoutines, DebyeNoRaysSelected)
{
    // Written as a file reader writes it: no dialog, no selection of its own.
    f->LoadingFile = 1;
    cboRays(*f).setText("Multiple");
    f->LoadingFile = 0;
    f->RayOrderFlags.redim(50);
    f->RayOrderCount = 0;
    script().expectMessage("Error", "No rays selected", tk::Ok);
    std::int32_t nang = 10;
    Debye(10, 1.33, 0, nang, 1, 19);
    EXPECT_EQ(f->RunState, kRunStop);
    // The amplitudes are already dimensioned for the 19 angles when the empty selection is
    // refused.
    EXPECT_EQ(f->AmplitudeS1.upper2(), 19);
}

TEST_F(SeriesRoutines, DebyeStrongAbsorption)
{
    // The reflection alone goes to the Mie series, with its method code for the progress.
    cboRays(*f).setText("0");
    SelectOrders(0, true);
    std::int32_t nang = 4;
    kinds::Method method = kinds::Method::None;
    // The method code is switched only for the length of the inner Mie run, so it has to be
    // sampled from within a pump; after the call it reads Debye again.
    tk::setDoEventsHook([&] { method = f->CalcMethod; });
    f->CalcMethod = Method::Debye;
    // Here x times the imaginary index is 1000 * 0.7005 = 700.5.
    Debye(1000, 1.5, 0.7005, nang, 1, 7);
    EXPECT_EQ(method, kinds::Method::Mie);
    EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Mie (plane wave)");
    EXPECT_GT(f->Qext, 1.9);
    // Other orders are refused.
    cboRays(*f).setText("2");
    SelectOrders(2, true);
    script().expectMessage("Error", tk::Ok);
    Debye(1000, 1.5, 0.7005, nang, 1, 7);
    EXPECT_EQ(f->RunState, kRunStop);
}

TEST_F(SeriesRoutines, DebyeStopEndsTheOrders)
{
    SelectOrders(3, false);
    txtRefractImag(*f).setText("0");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3)
            f->RunState = kRunStop;
    });
    std::int32_t nang = 10;
    Debye(10, 1.33, 0, nang, 1, 19);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->RayOrder, 3); // the later orders are visited but not summed
    EXPECT_EQ(f->AmplitudeS1(0, 5), 0);
    // Even after a stop, Qext must agree with whatever the forward amplitude holds.
    EXPECT_DOUBLE_EQ(f->Qext, f->AmplitudeS1(0, 1) * 4 / 100);
}

TEST_F(SeriesRoutines, DebyePartialWaves)
{
    SelectOrders(1, true);
    dlogPartial& d = f->dialog<dlogPartial>();
    EXPECT_FALSE(d.txtMin.enabled());
    d.optPartial.setValue(true);
    EXPECT_TRUE(d.txtMin.enabled());
    std::int32_t nang = 4;
    Debye(100, 1.33, 0, nang, 1, 7);
    // The range comes from the dialog's boxes as they stand before the test writes to them.
    EXPECT_EQ(f->PartialWaveMin, 20);
    EXPECT_EQ(f->PartialWaveMax, 40);
    d.txtMin.setText("-1");
    d.txtMax.setText("9");
    Debye(100, 1.33, 0, nang, 1, 7);
    // A minimum of -1 gives the full range from 0 to TermCount, so the 9 in the other box is not
    // used either.
    EXPECT_EQ(f->PartialWaveMin, 0);
    EXPECT_EQ(f->PartialWaveMax, f->TermCount);
    d.optFull.setValue(true);
    EXPECT_FALSE(d.txtMax.enabled());
}

TEST_F(SeriesRoutines, DebyeOrderIndicator)
{
    SelectOrders(2, true);
    mnuDataVisible(*f).setChecked(true);
    std::int32_t nang = 4;
    Debye(10, 1.33, 0, nang, 1, 7);
    // The row is taken relative to PlotBottom, so the check moves with the plot's lower edge.
    EXPECT_EQ(f->surface().point(4990, f->PlotBottom + 1390), 255);
}

TEST_F(SeriesRoutines, DebyeConvergenceGraph)
{
    SelectOrders(2, true);
    f->GraphType = GraphFamily::Convergence;
    std::int32_t nang = 4;
    const QString box = txtXmax(*f).text();
    Debye(10, 1.33, 0, nang, 1, 7);
    EXPECT_EQ(f->TermCount, 25);
    EXPECT_EQ(f->CalcXMax, 25);
    EXPECT_EQ(txtXmax(*f).text(), box);
    EXPECT_EQ(f->An2.upper1(), 25);
    // 4 |a_n^(2)|^2 and 4 |b_n^(2)|^2 of the last order, and their mean.
    EXPECT_DOUBLE_EQ(f->IntensityPerp[5], f->An2(5, 0) * f->An2(5, 0) + f->An2(5, 1) * f->An2(5, 1));
    EXPECT_DOUBLE_EQ(f->IntensityUnpol[5], (f->IntensityPerp[5] + f->IntensityPara[5]) / 2);
}

TEST_F(SeriesRoutines, DebyeTermLimit)
{
    SelectOrders(1, true);
    script().expectMessage("Error", "Reduce radius or increase wavelength", tk::Ok);
    // A width of 5 that the run would change to 19 if it dimensioned the array before testing the
    // limit.
    f->AmplitudeS1.redim(1, 5);
    std::int32_t nang = 10;
    Debye(160000, 1.33, 0, nang, 1, 19);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->AmplitudeS1.upper2(), 5); // nothing re-dimensioned
}

TEST_F(SeriesRoutines, GaussianBeamIsHandedOver)
{
    // A beam far wider than the drop on its axis: the plane-wave amplitude, from the beam series.
    mnuGaussian(*f).setChecked(true);
    f->Wavelength = 0.65;
    // Chosen so that 2 pi * Radius / Wavelength = 10, the same x as is passed to the call; the
    // backward amplitude can then be compared with the plane wave's.
    f->Radius = 10 * 0.65 / 6.28318530717958;
    auto& beam = f->dialog<dlogGaussianBeam>();
    beam.txtBeamYF.setText("0");
    beam.txtBeamWo.setText("100000");
    std::int32_t nang = 10;
    // The window is built with the plane wave's caption; name the row empty, so that a write of it shows.
    nameInformationRow(*f, InformationRow::Method, "");
    Mie(10, 1.33, 0, nang, 1, 19);
    EXPECT_NE(lblDebyeRays(*f).caption(), "Mie (plane wave)");
    EXPECT_NEAR(f->AmplitudeS1(0, 19), 0.96001069907912928, 1e-6);
    EXPECT_EQ(f->RunState, kRunNewPlot);
}

TEST_F(SeriesRoutines, DebyeStopDuringTheFunctionsOfMx)
{
    SelectOrders(2, false);
    txtRefractImag(*f).setText("0.1");
    f->Qext = 7;
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3)
            f->RunState = kRunStop;
    });
    std::int32_t nang = 4;
    Debye(10, 1.5, 0.1, nang, 1, 7);
    // A stop at this stage leaves the routine altogether, whereas one during the orders lets the
    // loop over them run out.
    EXPECT_EQ(pumps, 3); // the call ends at the stop
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->AmplitudeS1(0, 1), 0);
    EXPECT_EQ(f->Qext, 7);
}
