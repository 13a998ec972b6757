// The ray sums as the window runs them: the window they write, the orders and the diffraction
// they take, the efficiencies, the end values, the central beam, Stop, and the same sums on
// every thread count.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mainwindow/form1.h"
#include "numeric/sphere_size.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/rays/debye_rays.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/geometrical_optics.h"
#include "scattering/rays/ui/ray_sum_routines.h"
#include "scattering/rays/ui/ray_routine_fixture.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::Method;

namespace {

class RaySumRoutines : public RayRoutineTest {
protected:
    void SetUp() override
    {
        RayRoutineTest::SetUp();
        f->Wavelength = 0.65;
        f->RelIndexRe = 1.333;
        f->RelIndexIm = 0;
        f->CalcMethod = Method::YoungMod;
        txtXmin(*f).setText("10");
        txtXmax(*f).setText("170");
        f->AmplitudeS1.redim(1, 181);
        f->AmplitudeS2.redim(1, 181);
    }
    void go(double x, std::int32_t nang, std::int32_t first, std::int32_t last)
    {
        GO(*f, x, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry, first, last);
    }
    void go2(double x, std::int32_t nang, std::int32_t first, std::int32_t last)
    {
        GO2(*f, x, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback, f->Asymmetry, first, last);
    }
    // The kernel's sum of the orders over the window, on this thread.
    rays::WindowAmplitudes kernel(double x, rays::RaySum method, std::int32_t nang, std::int32_t first,
                                  std::int32_t last, std::initializer_list<std::int32_t> orders)
    {
        rays::RaySumSettings s;
        s.x = x;
        s.m = {f->RelIndexRe, f->RelIndexIm};
        s.method = method;
        s.nang = nang;
        s.radius = radiusForSizeParameter(x, 0.65, 1);
        s.wavelength = 0.65;
        rays::WindowAmplitudes w(nang, first, last);
        for (std::int32_t p : orders)
            rays::addRaySumAngles(s, rays::prepareRaySumOrder(s, p), w, first, last);
        return w;
    }
};

} // namespace

TEST_F(RaySumRoutines, EachMethodOverItsWindow)
{
    selectOrders({0, 1, 2, 3});
    const struct {
        std::int16_t code;
        rays::RaySum method;
    } methods[] = {{6, rays::RaySum::Descartes},
                   {7, rays::RaySum::Young},
                   {8, rays::RaySum::YoungMod},
                   {14, rays::RaySum::YoungAiry}};
    for (const auto& m : methods) {
        f->CalcMethod = testkinds::method(m.code);
        for (std::int32_t j = 0; j <= 181; ++j)
            f->AmplitudeS1(0, j) = 9;  // an earlier calculation's values
        go(150, 91, 20, 160);
        const rays::WindowAmplitudes expected = kernel(150, m.method, 91, 20, 160, {0, 1, 2, 3});
        for (std::int32_t j = 0; j <= 181; ++j) {
            ASSERT_EQ(s1(j), expected.contains(j) ? expected.S1(j) : std::complex<double>()) << m.code << " " << j;
            ASSERT_EQ(s2(j), expected.contains(j) ? expected.S2(j) : std::complex<double>()) << m.code << " " << j;
        }
        EXPECT_EQ(f->AnglePoints, 160);
        EXPECT_DOUBLE_EQ(f->AngleStep, kHalfPi / 90);
        EXPECT_EQ(f->ProgressDone, 4 * 141);
        EXPECT_EQ(f->RunState, kRunNewPlot);
    }
}

TEST_F(RaySumRoutines, EfficienciesFromTheForwardAmplitudeOfTheSameCall)
{
    // A clear sphere: Qext = Qsca = 4/x^2 Re S1 at 0 degrees, also when the window (a graph at
    // one angle) leaves 0 degrees out.
    selectOrders({0, 1, 2});
    go(80, 91, 1, 181);
    const double whole = f->Qext;
    EXPECT_EQ(whole, 4 / (80.0 * 80.0) * f->AmplitudeS1(0, 1));
    EXPECT_EQ(f->Qsca, whole);
    EXPECT_EQ(f->Qabs, 0);
    f->Qext = f->Qsca = 0;
    go(80, 91, 45, 45);
    EXPECT_EQ(f->Qext, whole);
    EXPECT_EQ(f->Qsca, whole);
    // With the diffraction in front, its forward amplitude x^2/2 too.
    f->dialog<dlogP>().chkDiffraction.setValue(1);
    go(80, 91, 45, 45);
    EXPECT_NEAR(f->Qext, whole + 2, 1e-12);
    // An absorbing sphere keeps what it had (x Im m = 0.8: far more than 1 % of the light crossing
    // it absorbed), and a drop whose imaginary part absorbs less than that is clear.
    txtRefractImag(*f).setText("0.01");
    f->RelIndexIm = 0.01;
    f->Qext = 5;
    go(80, 91, 45, 45);
    EXPECT_EQ(f->Qext, 5);
    f->RelIndexIm = 1e-6;
    go(80, 91, 45, 45);
    EXPECT_NE(f->Qext, 5);
    EXPECT_EQ(f->Qsca, f->Qext);
}

TEST_F(RaySumRoutines, EndValuesAtZeroAndOneEightyDegrees)
{
    selectOrder(0);
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("180");
    go(60, 91, 1, 181);
    EXPECT_EQ(s1(0), s1(1));
    EXPECT_EQ(s2(181), s2(180));
    EXPECT_NE(s1(180), 0.0);
    // A graph at one angle (180 degrees) with an x axis that happens to end at 180 keeps its
    // value: the index before it was not computed.
    go(60, 91, 181, 181);
    EXPECT_EQ(s1(181), kernel(60, rays::RaySum::YoungMod, 91, 181, 181, {0}).S1(181));
}

TEST_F(RaySumRoutines, DiffractionFirstAndNoRays)
{
    auto& d = f->dialog<dlogP>();
    selectOrders({2});
    d.chkDiffraction.setValue(1);
    go(100, 91, 1, 181);
    const rays::WindowAmplitudes diffraction =
        rays::diffractionAmplitudes(100, rays::DiffractionVariant::Disc, 91, 1, 181);
    const rays::WindowAmplitudes bow = kernel(100, rays::RaySum::YoungMod, 91, 1, 181, {2});
    for (std::int32_t j = 2; j <= 180; ++j)
        ASSERT_NEAR(std::abs(s1(j) - diffraction.S1(j) - bow.S1(j)), 0, 1e-9 * (std::abs(s1(j)) + 1)) << j;

    // Nothing ticked but the diffraction: the diffraction alone, without a message.
    selectOrders({});
    d.chkDiffraction.setValue(1);
    go(100, 91, 1, 181);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    for (std::int32_t j = 2; j <= 180; ++j)
        ASSERT_EQ(s1(j), diffraction.S1(j)) << j;

    // Neither: "No rays selected", the run stops, the arrays are cleared.
    d.chkDiffraction.setValue(0);
    script().expectMessage("Error", "No rays selected", tk::Ok);
    go(100, 91, 1, 181);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(s1(50), 0.0);
}

// In a plane wave the central beam's rays are the conjugates of each ray, from nothing: what the
// arrays held before (the wavelength before of white light, say) is not added to.
TEST_F(RaySumRoutines, CentralBeamInAPlaneWaveSumsTheConjugatesFromNothing)
{
    selectOrder(1);
    mnuCentralBeam(*f).setChecked(true);
    for (std::int32_t j = 0; j <= 181; ++j)
        f->AmplitudeS1(0, j) = 3;
    go(50, 91, 1, 91);
    const rays::WindowAmplitudes rays = kernel(50, rays::RaySum::YoungMod, 91, 1, 91, {1});
    for (std::int32_t j = 2; j <= 91; ++j)
        ASSERT_NEAR(std::abs(s1(j) - std::conj(rays.S1(j))), 0, 1e-12 * std::abs(s1(j))) << j;
    EXPECT_EQ(f->AmplitudeS1(0, 120), 0);  // outside the window
    // A second call over the same arrays gives the same sums, not twice them.
    const double once = f->AmplitudeS1(0, 40);
    go(50, 91, 1, 91);
    EXPECT_EQ(f->AmplitudeS1(0, 40), once);
    EXPECT_NE(once, 0);
}

TEST_F(RaySumRoutines, StopEndsTheSumsAtTheNextAngle)
{
    // On one thread the events run after every angle: Stop pressed at the tenth pump ends the
    // sums a few angles in, and no later order begins.
    struct OneThread {
        OneThread() { setenv("ARCOLUX_THREADS", "1", 1); }
        ~OneThread() { unsetenv("ARCOLUX_THREADS"); }
    } oneThread;
    selectOrders({0, 1});
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 10)
            f->RunState = kRunStop;
    });
    go(100, 91, 1, 181);
    EXPECT_EQ(f->RunState, kRunStop);
    int computed = 0;
    for (std::int32_t j = 1; j <= 181; ++j)
        computed += s1(j) != 0.0;
    EXPECT_GE(computed, 5);
    EXPECT_LE(computed, 9);
    EXPECT_EQ(f->RayOrder, 1);  // the loop left after order 0
}

TEST_F(RaySumRoutines, StopOnAllCores)
{
    // With the angles on every core, Stop ends the order's jobs and no later order begins.
    selectOrders({2, 3});
    tk::setDoEventsHook([&] {
        if (f->ProgressDone >= 500)
            f->RunState = kRunStop;
    });
    f->AmplitudeS1.redim(1, 18001);
    f->AmplitudeS2.redim(1, 18001);
    go(1000, 9001, 1, 18001);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->RayOrder, 3);  // the loop left after order 2
    EXPECT_EQ(f->AmplitudeS1(0, 3001), 0);  // 30 degrees: only order 3 has a ray there
}

TEST_F(RaySumRoutines, AllCoresGiveTheSumsOfOneThread)
{
    selectOrders({0, 1, 2, 3, 4, 5});
    f->AmplitudeS1.redim(1, 3601);
    f->AmplitudeS2.redim(1, 3601);
    go(500, 1801, 1, 3601);
    const rays::WindowAmplitudes expected =
        kernel(500, rays::RaySum::YoungMod, 1801, 1, 3601, {0, 1, 2, 3, 4, 5});
    for (std::int32_t j = 1; j <= 3601; ++j) {
        ASSERT_EQ(s1(j), expected.S1(j)) << j;
        ASSERT_EQ(s2(j), expected.S2(j)) << j;
    }
}

TEST_F(RaySumRoutines, DebyeRaysAddToTheArrays)
{
    selectOrders({1, 2});
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("180");
    for (std::int32_t j = 0; j <= 181; ++j)
        f->AmplitudeS1(0, j) = 1;
    go2(100, 91, 1, 181);
    EXPECT_EQ(f->AngleCountFull, 181);
    rays::DebyeRaySettings s;
    s.x = 100;
    s.m = 1.333;
    s.nang = 91;
    rays::WindowAmplitudes expected(91, 1, 181);
    for (std::int32_t p : {1, 2})
        rays::addDebyeRayAngles(s, p, rays::debyeRayTable(1.333, p), expected, 1, 181);
    for (std::int32_t j = 1; j <= 180; ++j)
        ASSERT_NEAR(std::abs(s1(j) - (1.0 + expected.S1(j))), 0, 1e-12 * std::abs(s1(j))) << j;
    EXPECT_EQ(s1(0), s1(1));
    EXPECT_EQ(s1(181), s1(180));
    EXPECT_EQ(f->ProgressDone, 2 * 181);

    selectOrders({});
    script().expectMessage("Error", "No rays selected", tk::Ok);
    f->AmplitudeS1(0, 50) = 7;
    go2(100, 91, 1, 181);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->AmplitudeS1(0, 50), 7);  // left as it was
}

TEST_F(RaySumRoutines, ShapedBeamsFollowTheXAxis)
{
    // A Gaussian beam 4 um above the axis (y0 typed -4), 5 um wide, on a drop of x = 100, over an
    // x axis of 0 .. 360 degrees in steps of 1: the window becomes the whole axis.
    selectOrders({0, 1, 2});
    mnuPlaneWave(*f).setChecked(false);
    mnuGaussian(*f).setChecked(true);
    auto& d = f->dialog<dlogGaussianBeam>();
    d.txtBeamYF.setText("-4");
    d.txtBeamWo.setText("5");
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("360");
    f->XMin = 0;
    f->XMax = 360;
    f->XStep = 1;
    const double a = radiusForSizeParameter(100, 0.65, 1);
    rays::RaySumSettings s;
    s.x = 100;
    s.m = 1.333;
    s.method = rays::RaySum::YoungMod;
    s.nang = 91;
    s.beam = true;
    s.profile = rays::BeamProfile::Gaussian;
    s.beamCentre = 4 / a;
    s.beamHalfWidth = 5 / a;
    auto expect = [&](const char* what) {
        rays::WindowAmplitudes w = rays::WindowAmplitudes::unclipped(1, 361);
        for (std::int32_t p : {0, 1, 2})
            rays::addRaySumAngles(s, rays::prepareRaySumOrder(s, p), w, 1, 361);
        ASSERT_EQ(f->AmplitudeS1.upper2(), 361) << what;
        for (std::int32_t j = 1; j <= 361; ++j) {
            ASSERT_EQ(s1(j), w.S1(j)) << what << " " << j;
            ASSERT_EQ(s2(j), w.S2(j)) << what << " " << j;
        }
    };
    go(100, 91, 20, 30);
    expect("Gaussian");
    EXPECT_EQ(f->LastPointIndex, 361);
    EXPECT_EQ(f->IntensityPerp.upper(), 361);
    EXPECT_EQ(f->BeamY0, 4);
    EXPECT_EQ(f->BeamW0, 5);
    EXPECT_EQ(f->AngleCountFull, 182);

    // A top hat of the same place and width.
    mnuGaussian(*f).setChecked(false);
    mnuTopHat(*f).setChecked(true);
    s.profile = rays::BeamProfile::TopHat;
    go(100, 91, 20, 30);
    expect("top hat");

    // Multiple beams: the rays see a Gaussian on the axis 2 um wide, whatever the dialog says.
    mnuTopHat(*f).setChecked(false);
    mnuGaussian(*f).setChecked(true);
    mnuMultBeams(*f).setChecked(true);
    s.profile = rays::BeamProfile::Gaussian;
    s.beamCentre = 0;
    s.beamHalfWidth = 2 / a;
    go(100, 91, 20, 30);
    expect("multiple beams");
    EXPECT_EQ(f->BeamW0, 2);
}
