// The approximation routines as the window runs them: captions, the window of angles they
// write, efficiencies, the ray arrays, the orders they take and Stop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/aperture.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/glory.h"
#include "scattering/rays/huygens.h"
#include "scattering/rays/rayleigh.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/ray_routine_fixture.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"

namespace {

// Sets up a bare window, runs a routine on it and compares what it leaves there with the rays::
// kernels called directly on the same numbers. Inputs go in through text boxes, menu ticks and
// window fields, so they must be set before the routine runs. Results come back in AmplitudeS1 and
// AmplitudeS2, with real parts in row 0 and imaginary parts in row 1, which s1() and s2() join
// into complex values. A grid of nang angles up to 90 degrees has 2 nang - 1 points up to 180, and
// index j stands for (j - 1) * 90 / (nang - 1) degrees.
class ApproximationRoutines : public RayRoutineTest {
protected:
    void SetUp() override
    {
        RayRoutineTest::SetUp();
        f->XMin = 120;
        f->XMax = 150;
        // Columns 0 to 37 hold the 37 angles of nang = 19 with index 0 to spare; tests with a
        // finer grid rely on the routine to enlarge the arrays.
        f->AmplitudeS1.redim(1, 37);
        f->AmplitudeS2.redim(1, 37);
    }
    using Routine = void (*)(Form1&, double, double, double, double, double, std::int32_t&, Array2<double>&,
                             Array2<double>&, double&, double&, double&, double&, std::int32_t, std::int32_t);
    // Wavelength 0.65 and a zero imaginary index are fixed here. x and radius are passed
    // separately and need not agree, which lets a test show which of the two a routine uses.
    void run(Routine routine, double x, double radius, double m, std::int32_t nang, std::int32_t first,
             std::int32_t last)
    {
        routine(*f, x, radius, 0.65, m, 0, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback,
                f->Asymmetry, first, last);
    }
};

} // namespace

TEST_F(ApproximationRoutines, DiffractionWritesItsWindowAndTheForwardEfficiency)
{
    f->AmplitudeS1(0, 3) = 42;  // a value of an earlier calculation, outside the window
    // 19 angles give steps of 5 degrees, so the one-point window at index 30 is 145 degrees.
    std::int32_t nang = 19;
    Diffraction(*f, 50, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry, 30, 30);
    EXPECT_EQ(f->windowTitle(), "Diffraction:  Water in a vacuum");
    EXPECT_EQ(f->AmplitudeS1(0, 3), 42);
    // With CalcVariant untouched the amplitudes are those of the disc; setting it to 1 further
    // down selects the partial waves.
    EXPECT_EQ(s1(30), rays::diffractionAmplitudes(50, rays::DiffractionVariant::Disc, 19, 30, 30).S1(30));
    // The window does not hold the forward direction: the efficiencies still come from x^2/2.
    EXPECT_EQ(f->Qext, 2);
    EXPECT_EQ(f->Qsca, 2);
    // The count covers the whole grid, 2 * 19 - 1 = 37, although one angle was calculated.
    EXPECT_EQ(f->AngleCountFull, 37);

    // An absorbing sphere (x Im m = 0.5: far more than 1 % of the light crossing it absorbed) keeps
    // the efficiencies it had; a typed index leaves out the names.
    txtRefractImag(*f).setText("0.01");
    f->RelIndexIm = 0.01;
    // 7 is a marker that the calculation would not produce, so finding it afterwards shows that
    // Qext was not written.
    f->Qext = 7;
    f->UserSphereRI = 1;
    f->CalcVariant = 1;
    Diffraction(*f, 50, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry, 30, 30);
    EXPECT_EQ(f->Qext, 7);
    EXPECT_EQ(f->windowTitle(), "Diffraction");
    EXPECT_EQ(s1(30), rays::diffractionAmplitudes(50, rays::DiffractionVariant::PartialWaves, 19, 30, 30).S1(30));
}

TEST_F(ApproximationRoutines, RayleighEfficiencyInTheExpertMode)
{
    std::int32_t nang = 19;
    f->XMin = 0;
    f->XMax = 180;  // the whole range: the cross section is summed too
    f->AngleCount = nang;
    cboStep(*f).setText("5");
    mnuRadius(*f).setChecked(true);
    txtRadius(*f).setText("0.01");
    f->takeRunValues();  // as New plot takes them before the routine runs
    f->Wavelength = 0.65;
    f->Qext = 7;
    Rayleigh(*f, 0.1, 1.33, 0, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry, 1,
             37);
    EXPECT_EQ(f->Qext, 7);  // not set outside the expert mode
    EXPECT_EQ(f->windowTitle(), "Rayleigh scattering:  Water in a vacuum");
    // The cosines of the forward angles stay for those who read them after the cross section.
    EXPECT_NEAR(f->AngleCos[2], std::cos(5 * kPi / 180), 1e-15);
    EXPECT_DOUBLE_EQ(f->CrossSectionRadius, 0.01);

    // Enabling this menu is what switches the expert mode on for the routine; the second call is
    // otherwise the same as the first.
    mnuHidden(*f).setEnabled(true);
    Rayleigh(*f, 0.1, 1.33, 0, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry, 1,
             37);
    // Agrees with the small-sphere formula 8/3 x^4 ((m^2 - 1) / (m^2 + 2))^2: for x = 0.1 and m =
    // 1.33 this is 8/3 * 0.0001 * 0.04162, about 1.110e-5.
    EXPECT_NEAR(f->Qext, 1.109e-5, 0.001e-5);
    EXPECT_EQ(f->Qsca, f->Qext);
    EXPECT_EQ(s1(37), rays::rayleighAmplitudes(0.1, 1.33, nang, 1, 37).S1(37));
}

TEST_F(ApproximationRoutines, CrossSectionTakesTheRadiusOfTheSizeUnit)
{
    // Three angles up to 90 degrees in steps of 45 make five points: 0, 45, 90, 135 and 180
    // degrees.
    f->AngleCount = 3;
    f->AmplitudeS1.redim(1, 5);
    f->AmplitudeS2.redim(1, 5);
    for (std::int32_t j = 1; j <= 5; ++j)
        f->AmplitudeS1(0, j) = 1;
    cboStep(*f).setText("45");
    // A wavelength of 2 pi in a medium of index 1 makes the wave number 1, so size parameter and
    // radius are the same number.
    f->Wavelength = kTwoPi;
    txtLambda(*f).setText("6.28318530717958");
    f->RefractMedium = 1;
    // The first three cases all describe a sphere of radius 1: as a radius, as a diameter of 2 and
    // as x = 1. The fourth doubles the radius, which leaves the cross section alone and divides
    // the efficiency by 4. It must stay last, because the check after the loop expects its radius
    // of 2 to remain.
    const struct {
        tk::MenuItem* unit;
        const char* box;
        double efficiency;
    } cases[] = {{&mnuRadius(*f), "1", 217.3}, {&mnuDiameter(*f), "2", 217.3}, {&mnuRadiusX(*f), "1", 217.3},
                 {&mnuRadius(*f), "2", 217.3 / 4}};
    for (const auto& c : cases) {
        for (tk::MenuItem* m : {&mnuRadius(*f), &mnuDiameter(*f), &mnuRadiusX(*f)})
            m->setChecked(m == c.unit);
        txtRadius(*f).setText(c.box);
        // The new box text and tick reach the calculation through this call, so it has to follow
        // both.
        f->takeRunValues();
        const rays::CrossSectionSum sum = CrossSection(*f);
        EXPECT_NEAR(sum.crossSection, 682.6, 0.05) << c.box;
        // The efficiency is the cross section over pi r^2: 682.6 / pi = 217.3 for r = 1.
        EXPECT_NEAR(sum.efficiency, c.efficiency, 0.05) << c.box;
        // sqrt(0.5) is the sine of 135 degrees, the last angle before 180, where the sine
        // vanishes.
        EXPECT_NEAR(sum.lastTerm, std::sqrt(0.5), 1e-15);
    }
    // No size unit ticked: the radius of the last cross section stays.
    for (tk::MenuItem* m : {&mnuRadius(*f), &mnuDiameter(*f), &mnuRadiusX(*f)})
        m->setChecked(false);
    CrossSection(*f);
    EXPECT_DOUBLE_EQ(f->CrossSectionRadius, 2);
}

TEST_F(ApproximationRoutines, AiryTakesItsRadiusFromTheSizeParameter)
{
    selectOrders({2, 3});
    // This is 2 pi * 10 / 0.65, so the first run passes a radius that fits x and the second, with
    // 55, one that does not.
    const double x = 96.664;
    std::int32_t nang = 901;
    // With nang = 901 the step is 0.1 degree: 1201 is 120 degrees and 1501 is 150, the XMin and
    // XMax of SetUp.
    f->FirstPointIndex = 1201;
    f->LastPointIndex = 1501;
    run(Airy, x, 10, 1.333, nang, 1201, 1501);
    const Array2<double> first = f->AmplitudeS1;
    // The same size parameter with another radius (a sample of a size distribution): the same.
    run(Airy, x, 55, 1.333, nang, 1201, 1501);
    rays::WindowAmplitudes expected(nang, 1201, 1501);
    const double radius = radiusForSizeParameter(x, 0.65, 1);
    for (std::int32_t p : {2, 3})
        rays::addAiryOrder(*rays::airyRainbow(1.333, p, radius, 0.65), x, expected);
    for (std::int32_t j = 1201; j <= 1501; ++j) {
        ASSERT_EQ(f->AmplitudeS1(0, j), first(0, j)) << j;
        // Exact equality needs the expected orders added in the same sequence, 2 and then 3, since
        // rounding depends on it.
        ASSERT_EQ(s1(j), expected.S1(j)) << j;
        ASSERT_EQ(s2(j), expected.S2(j)) << j;
    }
    EXPECT_EQ(f->AmplitudeS1.upper2(), 2 * nang - 1);
    EXPECT_EQ(f->AmplitudeS1(0, 1200), 0);
    // Two orders over the 301 angles from 1201 to 1501.
    EXPECT_EQ(f->ProgressDone, 2 * 301);

    // An order without a rainbow at the index adds nothing.
    selectOrder(2);
    // The rainbow of order p = 2 exists only for an index between 1 and 2, so 2.5 has none.
    run(Airy, x, 10, 2.5, nang, 1201, 1501);
    EXPECT_EQ(f->AmplitudeS1(0, 1400), 0);
}

TEST_F(ApproximationRoutines, NoRaysSelected)
{
    // The helper consumes a "No rays selected" message of its own and sets RunState back to a
    // running plot; the message scripted in the loop is a second one, from the routine.
    selectOrders({});
    std::int32_t nang = 10;
    for (auto routine : {Airy, Huygens}) {
        // The routine before left the state at stop, so it is set again for each one.
        f->RunState = kRunNewPlot;
        txtAngle(*f).setText("100");
        f->AmplitudeS1(0, 5) = 3;
        script().expectMessage("Error", "No rays selected", tk::Ok);
        run(routine, 50, 10, 1.333, nang, 1, 19);
        EXPECT_EQ(f->RunState, kRunStop);
        // The arrays shrink from 37 to the 2 * 10 - 1 points of this grid and are cleared, even
        // though nothing is calculated.
        EXPECT_EQ(f->AmplitudeS1.upper2(), 19);
        EXPECT_EQ(f->AmplitudeS1(0, 5), 0);
    }
}

TEST_F(ApproximationRoutines, HuygensCaptionAndRays)
{
    selectOrders({1, 2});
    txtAngle(*f).setText("40");
    std::int32_t nang = 19;
    run(Huygens, 60, 10, 1.333, nang, 1, 37);
    EXPECT_EQ(f->windowTitle(), "Ray tracing: Huygens (p = 1, 2)  Water in a vacuum");
    // The rays of the last order, in micrometres of the radius.
    const rays::HuygensRays r = rays::traceHuygensRays(60, 1.333, 2, 40);
    ASSERT_EQ(f->WavefrontX.upper(), 40);
    for (std::int32_t j = 0; j <= 40; ++j) {
        EXPECT_EQ(f->RayAmpPerp[j], r.ampPerp[static_cast<std::size_t>(j)]);
        // Lengths are scaled by the radius argument, 10, although x = 60 at this wavelength would
        // mean about 6.2; amplitudes and deviations carry no length and are compared unscaled.
        EXPECT_DOUBLE_EQ(f->WavefrontX[j], 10 * r.wavefrontX[static_cast<std::size_t>(j)]);
        EXPECT_DOUBLE_EQ(f->RayExitY[j], 10 * r.exitY[static_cast<std::size_t>(j)]);
        EXPECT_EQ(f->RayDeviation[j], r.deviation[static_cast<std::size_t>(j)]);
    }

    selectOrder(2);
    // A typed index drops the material names, leaving just the blank that follows the bracket.
    f->UserSphereRI = 1;
    run(Huygens, 60, 10, 1.333, nang, 1, 37);
    EXPECT_EQ(f->windowTitle(), "Ray tracing: Huygens (p = 2) ");
}

TEST_F(ApproximationRoutines, HuygensDependsOnTheSizeParameterAloneAndNotOnHistory)
{
    selectOrder(2);
    txtAngle(*f).setText("200");
    std::int32_t nang = 91;
    // Theta is given different values before the two runs, so a routine that read the old
    // direction before setting its own would give different sums.
    f->Theta = 0.3;
    run(Huygens, 300, 10, 1.333, nang, 100, 181);
    const Array2<double> first = f->AmplitudeS1;
    const Array2<double> firstPara = f->AmplitudeS2;
    // Another radius for the same x, after a calculation that left another direction behind.
    f->Theta = 2.9;
    run(Huygens, 300, 100, 1.333, nang, 100, 181);
    for (std::int32_t j = 100; j <= 181; ++j) {
        ASSERT_EQ(f->AmplitudeS1(0, j), first(0, j)) << j;
        ASSERT_EQ(f->AmplitudeS2(1, j), firstPara(1, j)) << j;
    }
    // Guards the comparison above against passing on arrays of zeros; index 140 is 139 degrees,
    // inside the window.
    EXPECT_NE(f->AmplitudeS1(0, 140), 0);
    EXPECT_EQ(f->AmplitudeS1(0, 99), 0);
}

TEST_F(ApproximationRoutines, StopEndsHuygensAtTheNextAngle)
{
    selectOrders({1, 2});
    txtAngle(*f).setText("100");
    std::int32_t nang = 19;
    int pumps = 0;
    // The hook refers to the local counter and to the window; TearDown removes it before the
    // window is destroyed.
    tk::setDoEventsHook([&] {
        // Pumps before the order and before its angles, then one after each angle: Stop comes
        // after the second angle.
        if (++pumps == 4)
            f->RunState = kRunStop;
    });
    run(Huygens, 60, 10, 1.333, nang, 1, 37);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_NE(f->AmplitudeS1(0, 1), 0);
    EXPECT_NE(f->AmplitudeS1(0, 2), 0);
    // Zero here also shows that order 2 never began, as it would have added to this angle.
    EXPECT_EQ(f->AmplitudeS1(0, 3), 0);
    EXPECT_EQ(f->AmplitudeS1(0, 37), 0);
}

TEST_F(ApproximationRoutines, HuygensOnAllCoresGivesTheSumsOfOneThread)
{
    // Many rays make one job per angle, so the angles spread over every worker.
    selectOrders({1, 2});
    txtAngle(*f).setText("10000");
    std::int32_t nang = 19;
    f->FirstPointIndex = 1;
    f->LastPointIndex = 37;
    run(Huygens, 80, 10, 1.333, nang, 1, 37);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(f->ProgressDone, 2 * 37);
    rays::WindowAmplitudes expected(nang, 1, 37);
    // The reference adds the orders on the calling thread. The checks below ask for identical
    // bits, so sharing the angles among workers must not change the order in which terms are
    // added.
    for (std::int32_t p : {1, 2})
        rays::addHuygensOrder(rays::huygensWavefront(rays::traceHuygensRays(80, 1.333, p, 10000)), 80, expected);
    for (std::int32_t j = 1; j <= 37; ++j) {
        ASSERT_EQ(s1(j), expected.S1(j)) << j;
        ASSERT_EQ(s2(j), expected.S2(j)) << j;
    }
}

TEST_F(ApproximationRoutines, ApertureStripsAndArrays)
{
    // For this routine the box gives the number of strips.
    txtAngle(*f).setText("4");
    std::int32_t nang = 10;
    run(Aperture, 20, 10, 1.333, nang, 3, 15);
    // The arrays end at the last index of the window, 15, and not at the 19 points of the grid.
    EXPECT_EQ(f->AmplitudeS1.upper2(), 15);
    EXPECT_EQ(f->AnglePoints, 15);
    ASSERT_EQ(f->RayAmpPerp.upper(), 4);
    // 1.5 / 4, the middle of strip 1 when a unit length is cut into four strips counted from 0.
    EXPECT_DOUBLE_EQ(f->RayAmpPerp[1], 0.375);
    EXPECT_EQ(f->RayPhasePerp[3], 1);
    // The strips take entries 0 to 3, and entry 4 stays zero.
    EXPECT_EQ(f->RayPhasePerp[4], 0);
    const rays::WindowAmplitudes expected = rays::apertureAmplitudes(20, 4, nang, 3, 15);
    for (std::int32_t j = 0; j <= 15; ++j)
        EXPECT_EQ(s1(j), expected.contains(j) ? expected.S1(j) : std::complex<double>()) << j;
    EXPECT_EQ(f->AmplitudeS1(0, 12), 0);  // beyond 90 degrees
}

TEST_F(ApproximationRoutines, GloryFromTheCoefficientBoxes)
{
    cboQmin(*f).setText("-0.3");
    cboQmax(*f).setText("1");
    std::int32_t nang = 10;
    for (std::int32_t j = 0; j <= 37; ++j)
        f->AmplitudeS1(0, j) = 5;
    run(vdh, 40, 10, 1.333, nang, 15, 19);
    // The coefficients are floats, as the boxes deliver them; with doubles, -0.3 would differ
    // slightly and the exact comparison would fail.
    const rays::WindowAmplitudes expected = rays::gloryAmplitudes(40, -0.3f, 1.0f, nang, 15, 19);
    for (std::int32_t j = 1; j <= 19; ++j)
        EXPECT_EQ(s1(j), expected.contains(j) ? expected.S1(j) : std::complex<double>()) << j;
    // At 180 degrees the two coefficients add up: -0.3 + 1 = 0.7. The tolerance allows for their
    // float rounding.
    EXPECT_NEAR(f->AmplitudeS2(0, 19), rays::gloryFactor() * 0.7, 1e-7);
    EXPECT_EQ(f->AmplitudeS1(0, 0), 5);   // outside the grid
    // Only indices 1 to 19 are cleared before the window is written, and the arrays keep their
    // size, so column 20 still exists.
    EXPECT_EQ(f->AmplitudeS1(0, 20), 5);
}

TEST_F(ApproximationRoutines, NumbersOfTheBoxes)
{
    // Counts from 1 to 1000000 are accepted. 2.5 gives 2 rays, while 0.4, which holds no whole
    // ray, is refused like zero, negative numbers and text.
    const struct {
        const char* text;
        std::optional<std::int32_t> rays;
    } cases[] = {{"1000", 1000}, {"1", 1}, {"2.5", 2}, {"0.4", std::nullopt}, {"0", std::nullopt},
                 {"-3", std::nullopt}, {"abc", std::nullopt}, {"1000000", 1000000}, {"1000001", std::nullopt}};
    for (const auto& c : cases) {
        txtAngle(*f).setText(c.text);
        EXPECT_EQ(RaysOfBox(*f), c.rays) << c.text;
    }
    cboQmin(*f).setText("1");
    cboQmax(*f).setText("10");
    EXPECT_EQ(GloryCoefficientsOfBoxes(*f), (std::pair{1.0f, 10.0f}));
    cboQmax(*f).setText("10a");
    // One unreadable box voids the pair, although the other still holds a valid 1.
    EXPECT_FALSE(GloryCoefficientsOfBoxes(*f));
}

