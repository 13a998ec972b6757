#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <vector>

#include "control/services.h"
#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "scattering/mie/ui/series_routines.h"
#include "scattering/rays/geometrical_optics.h"
#include "support/ui_test.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/txtAngle.h"

using kinds::GraphFamily;

using Complex = std::complex<double>;

namespace {

constexpr double kLambda = 0.65;

// The amplitudes of a run, (part, index) copied out.
struct Amplitudes {
    std::vector<Complex> s1, s2;
    Complex at1(std::int32_t j) const { return s1[j]; }
};

class BeamRoutines : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->SphereMaterial = "Water";
        f->MediumName = "a vacuum";
        f->RunState = kRunNewPlot;
        f->GraphType = GraphFamily::Angle;
        f->GraphSubtype = 1;
        mnuPlaneWave(*f).setChecked(false);
        mnuGaussian(*f).setChecked(true);
        f->Wavelength = kLambda;
        f->CalcXMin = 0;
        f->InputsChanged = 1; // nothing to redraw when the polarisation is chosen
        if (cboPol(*f).listCount() == 0)
            for (const char* p : {"Perpendicular", "Parallel", "Unpolarised", "Both", "All 3"})
                cboPol(*f).addItem(p);
        cboPol(*f).setText("Perpendicular");
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        control::resetServices();
        qunsetenv("ARCOLUX_THREADS");
        f.reset();
        UiTest::TearDown();
    }
    dlogGaussianBeam& beam() { return f->dialog<dlogGaussianBeam>(); }
    void setBeam(const char* x0, const char* y0, const char* z0, const char* w0, const char* phi = "90",
                 bool lock = false)
    {
        beam().chkLock.setValue(lock ? 1 : 0);
        beam().txtBeamXF.setText(x0);
        beam().txtBeamYF.setText(y0);
        beam().txtBeamZF.setText(z0);
        beam().txtBeamWo.setText(w0);
        beam().txtPhi.setText(phi);
    }
    // A run over indices first .. last of the grid of nang angles on 0 .. 90 degrees.
    Amplitudes run(bool debye, double x, Complex m, std::int32_t nang, std::int32_t first, std::int32_t last)
    {
        f->Radius = x * kLambda / kTwoPi;
        f->CalcMethod = debye ? kinds::Method::Debye : kinds::Method::Mie;
        (debye ? DebyeGaussian : MIE_Gaussian)(*f, x, m.real(), m.imag(), nang, f->AmplitudeS1, f->AmplitudeS2,
                                               f->Qext, f->Qsca, f->Qback, f->Asymmetry, first, last);
        return copy();
    }
    Amplitudes copy()
    {
        Amplitudes a;
        for (std::int32_t j = 0; j <= f->AmplitudeS1.upper2(); ++j) {
            a.s1.emplace_back(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j));
            a.s2.emplace_back(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j));
        }
        return a;
    }
    void orders(const char* text) { cboRays(*f).setText(text); }
    std::unique_ptr<Form1> f;
};

void expectEntryLayout(dlogGaussianBeam& d)
{
    EXPECT_EQ(d.OKButton.top(), 3360);
    EXPECT_FALSE(d.cmdCancel.visible());
    EXPECT_FALSE(d.Frame1.visible());
    EXPECT_EQ(d.txtBeamWo.backColor(), tk::kWhite);
    EXPECT_EQ(d.txtBeamZF.backColor(), tk::kWhite);
}

double gap(Complex a, Complex b) { return std::abs(a - b); }

} // namespace

// A beam narrow against the wavelength (w0 = 1 at 0.65 um: s is about 0.1035): the warning
// recommends half-widths; Cancel ends the run with nothing computed and the entry layout back.
TEST_F(BeamRoutines, HalfWidthWarningCancelled)
{
    setBeam("0", "-40", "0", "1.0");
    script().expectDialog("dlogGaussianBeam", [](QWidget& w) {
        auto& d = static_cast<dlogGaussianBeam&>(w);
        EXPECT_EQ(d.lblWarning.caption(), "Recommended values of beam\rhalf-width w0 > 1.03 - 1.55 \u00B5m");
        EXPECT_EQ(d.OKButton.top(), 4800);
        EXPECT_TRUE(d.cmdCancel.visible());
        EXPECT_EQ(d.txtBeamWo.backColor(), tk::kRed);
        d.cmdCancel.userClick();
    });
    const Amplitudes a = run(false, 5, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->RunState, kRunStop);
    for (std::int32_t j = 1; j <= 19; ++j)
        EXPECT_EQ(a.s1[j], Complex(0, 0));
    expectEntryLayout(beam());
}

// OK goes on with the values shown; values edited in the dialog are read and checked again,
// and the run is the run of the edited beam.
TEST_F(BeamRoutines, WarningOkTakesTheValuesShown)
{
    setBeam("0", "-4", "0", "1.0");
    script().expectDialog("dlogGaussianBeam", [](QWidget& w) { static_cast<dlogGaussianBeam&>(w).OKButton.userClick(); });
    const Amplitudes narrow = run(false, 5, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(f->BeamW0, 1.0);
    EXPECT_NE(narrow.s1[10], Complex(0, 0));

    script().expectDialog("dlogGaussianBeam", [](QWidget& w) {
        auto& d = static_cast<dlogGaussianBeam&>(w);
        d.txtBeamWo.setText("2");
        d.OKButton.userClick();
    });
    const Amplitudes edited = run(false, 5, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->BeamW0, 2.0);
    expectEntryLayout(beam());
    const Amplitudes direct = run(false, 5, {1.33, 0}, 10, 1, 19); // no warning for w0 = 2
    for (std::int32_t j = 1; j <= 19; ++j)
        EXPECT_EQ(edited.s1[j], direct.s1[j]) << j;
}

// The sphere outside the Rayleigh range around a shifted focus: z0 is marked too.
TEST_F(BeamRoutines, SpreadingWarning)
{
    setBeam("0", "0", "3000", "20");
    script().expectDialog("dlogGaussianBeam", [](QWidget& w) {
        auto& d = static_cast<dlogGaussianBeam&>(w);
        EXPECT_EQ(d.lblWarning.caption(), "Set w0 > 1.44 \u00B5m and/or set z0 = 0 to increase the spreading "
                                          "length of the Gaussian beam");
        EXPECT_EQ(d.txtBeamZF.backColor(), tk::kRed);
        d.cmdCancel.userClick();
    });
    run(true, kTwoPi * 10 / kLambda, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->RunState, kRunStop);
    expectEntryLayout(beam());
}

// On the axis the Mie sums take 4 azimuthal orders, the Debye sums 7.
TEST_F(BeamRoutines, OrdersOnTheAxis)
{
    setBeam("0", "0", "0", "20");
    orders("1");
    run(false, 10, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->Mmax, 4);
    EXPECT_EQ(f->Lmax, 21);
    run(true, 10, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->Mmax, 7);
    EXPECT_EQ(f->Lmax, 21);
    EXPECT_EQ(f->BeamOrdersFromDialog, 0);
}

// The series-limits dialog opens from 100 azimuthal orders on: beams far off the axis of a small
// drop whose xi of the last partial wave gives 99 and 100 orders.
TEST_F(BeamRoutines, SeriesLimitsDialogFrom100Orders)
{
    const double x = 2, w0 = 2;
    const std::int32_t lmax = 9;
    const double s = kLambda / (kTwoPi * w0);
    for (const auto& [xi, mmax] : {std::pair{928.0, 99}, {947.0, 100}}) {
        const double y0 = -xi * w0 / (2 * s * (lmax + 0.5));
        setBeam("0", QString::number(y0, 'g', 17).toUtf8().constData(), "0", "2");
        if (mmax == 100)
            script().expectDialog("dlogMmax", [](QWidget& w) { static_cast<dlogMmax&>(w).OKButton.userClick(); });
        run(false, x, {1.33, 0}, 10, 1, 19);
        EXPECT_EQ(f->Mmax, mmax);
        EXPECT_EQ(f->Lmax, lmax);
        EXPECT_EQ(f->RunState, kRunNewPlot);
    }
}

// Limits typed out of range are refused and the dialog comes again; changed ones are taken.
TEST_F(BeamRoutines, TypedSeriesLimits)
{
    setBeam("0", "-4", "0", "20");
    mnuDataVisible(*f).setChecked(true);
    script().expectDialog("dlogMmax", [](QWidget& w) {
        auto& d = static_cast<dlogMmax&>(w);
        EXPECT_EQ(d.txtLmax.text(), "21");
        EXPECT_EQ(d.txtMmax.text(), "4");
        EXPECT_EQ(d.txtMmax1.text(), "70");
        d.txtLmax.setText("0");
        d.OKButton.userClick();
    });
    script().expectMessage("Input error", "Lmax must be a whole number from 1 to 250000", tk::Ok);
    script().expectDialog("dlogMmax", [](QWidget& w) {
        auto& d = static_cast<dlogMmax&>(w);
        d.txtLmax.setText("30");
        d.txtMmax.setText("6");
        d.OKButton.userClick();
    });
    run(false, 10, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->Lmax, 30);
    EXPECT_EQ(f->Mmax, 6);
    EXPECT_EQ(f->BeamOrdersFromDialog, 1);
    EXPECT_EQ(f->NStop, 21);
    EXPECT_EQ(f->RunState, kRunNewPlot);
}

// Under Lock's definition the tilt typed "180" leaves S1 out (nothing but the forward
// correction, which vanishes there); "180.0" does not.
TEST_F(BeamRoutines, TiltTextLeavesS1Out)
{
    setBeam("1", "-2", "0", "20", "180", true);
    const Amplitudes skipped = run(false, 10, {1.33, 0}, 10, 1, 19);
    setBeam("1", "-2", "0", "20", "180.0", true);
    const Amplitudes summed = run(false, 10, {1.33, 0}, 10, 1, 19);
    EXPECT_LT(std::abs(skipped.s1[10]), 1e-10 * std::abs(summed.s1[10]));
    EXPECT_EQ(skipped.s2[10], summed.s2[10]);
}

// The reflection alone of a strongly absorbing sphere: up to x Im m = 700 the Debye series for
// the beam (7 orders m on the axis), beyond it the whole Mie series for the beam (4).
TEST_F(BeamRoutines, ReflectionOfAStronglyAbsorbingSphere)
{
    setBeam("0", "0", "0", "20");
    orders("0");
    run(true, 100, {1.33, 7}, 10, 1, 19);
    EXPECT_EQ(f->Mmax, 7);
    EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
    run(true, 100, {1.33, 7.00001}, 10, 1, 19);
    EXPECT_EQ(f->Mmax, 4);
    EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
    EXPECT_EQ(f->RunState, kRunNewPlot);
}

// |m x| = 200000 passes the Mie series; the Debye series also tests floor(|m x|) + 15.
TEST_F(BeamRoutines, TermLimit)
{
    setBeam("0", "0", "0", "20");
    orders("1");
    run(false, 1, {200000, 0}, 4, 1, 7);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    script().expectMessage("Error", "Reduce radius or increase wavelength", tk::Ok);
    run(true, 1, {200000, 0}, 4, 1, 7);
    EXPECT_EQ(f->RunState, kRunStop);
    f->RunState = kRunNewPlot;
    script().expectMessage("Error in MIE_Gaussian sub-routine", "Reduce radius or increase wavelength", tk::Ok);
    run(false, 1, {200000.5, 0}, 4, 1, 7);
    EXPECT_EQ(f->RunState, kRunStop);
}

// Multiple beams: the beam and its mirror image through the axis, summed; the same as the two
// run apart. The centre stays mirrored.
TEST_F(BeamRoutines, MultipleBeamsAreTheTwoBeamsRunApart)
{
    orders("2");
    setBeam("1.5", "-40", "2", "20");
    const Amplitudes first = run(true, 20, {1.33, 0}, 10, 1, 19);
    setBeam("-1.5", "40", "2", "20");
    const Amplitudes second = run(true, 20, {1.33, 0}, 10, 1, 19);
    setBeam("1.5", "-40", "2", "20");
    mnuMultBeams(*f).setChecked(true);
    const Amplitudes both = run(true, 20, {1.33, 0}, 10, 1, 19);
    EXPECT_EQ(f->BeamY0, 40);
    EXPECT_EQ(f->SecondBeamPass, 0);
    for (std::int32_t j = 1; j <= 19; ++j) {
        EXPECT_LT(gap(both.s1[j], first.s1[j] + second.s1[j]), 1e-12 * std::abs(both.s1[j])) << j;
        EXPECT_LT(gap(both.s2[j], first.s2[j] + second.s2[j]), 1e-12 * std::abs(both.s2[j])) << j;
    }
}

// The central beam: the rays of a uniform beam, summed as Descartes sums them (intensities,
// no phases), are added to the beam's sums at every angle of the run, and the method code is
// back to Debye afterwards. Cases: one beam, and both beams of "Multiple beams".
TEST_F(BeamRoutines, CentralBeamAddsItsRaysToTheBeamSums)
{
    f->RelIndexRe = 1.33;
    f->RelIndexIm = 0;
    f->RefractMedium = 1;
    f->XMin = 0;
    f->XMax = 180;
    f->XStep = 10;
    orders("1");
    for (const bool multiple : {false, true}) {
        SCOPED_TRACE(multiple ? "multiple beams" : "one beam");
        setBeam("0", "-3", "0", "20");
        mnuMultBeams(*f).setChecked(multiple);
        mnuCentralBeam(*f).setChecked(false);
        const Amplitudes beams = run(true, 20, {1.33, 0}, 10, 1, 19);
        mnuCentralBeam(*f).setChecked(true);
        const Amplitudes both = run(true, 20, {1.33, 0}, 10, 1, 19);
        EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);

        // The rays alone, from nothing, on the grid of the run (index j at (j - 1) 10 degrees).
        rays::RaySumSettings s;
        s.x = 20;
        s.m = {1.33, 0};
        s.method = rays::RaySum::Descartes;
        s.nang = 10;
        s.beam = true;
        s.conjugate = true;
        const rays::RaySumOrder order = rays::prepareRaySumOrder(s, 1);
        int withRays = 0;
        for (const std::int32_t j : {2, 4, 7, 9, 12, 16}) {
            Complex r1, r2;
            rays::addRaySumAngle(s, order, j, r1, r2);
            withRays += r1 != Complex(0, 0);
            const double i1 = std::norm(beams.s1[j]) + std::norm(r1);
            const double i2 = std::norm(beams.s2[j]) + std::norm(r2);
            EXPECT_NEAR(std::norm(both.s1[j]), i1, 1e-10 * i1) << j;
            EXPECT_NEAR(std::norm(both.s2[j]), i2, 1e-10 * i2) << j;
            EXPECT_GT(std::norm(beams.s1[j]), 0) << j;
        }
        EXPECT_GE(withRays, 3);  // p = 1 leaves the sphere below about 97 degrees only
    }
    EXPECT_FALSE(beamRunRefusal(*f));
}

// Stop during the angles (one thread, the jobs in order): the angles finished keep their sums,
// the others stay 0, no map is drawn, and the dialog is back in its entry layout.
TEST_F(BeamRoutines, StopLeavesTheAnglesNotFinishedAtZero)
{
    qputenv("ARCOLUX_THREADS", "1");
    setBeam("0", "-4", "0", "20");
    f->AngleIndex = -1;
    tk::setDoEventsHook([this] {
        if (f->AngleIndex >= 1)
            f->RunState = kRunStop;
    });
    const Amplitudes a = run(false, 30, {1.33, 0}, 91, 1, 181);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_NE(a.s1[1], Complex(0, 0));
    for (std::int32_t j = 2; j <= 181; ++j)
        ASSERT_EQ(a.s1[j], Complex(0, 0)) << j;
    EXPECT_EQ(f->AngleIndex, 181); // 2 NANG - 1
    expectEntryLayout(beam());
}

// The angles are independent jobs: one thread and all of them give the same bits.
TEST_F(BeamRoutines, SameBitsOnOneThreadAndOnAll)
{
    setBeam("2", "-6", "1", "8");
    orders("-3");
    for (const bool debye : {false, true}) {
        qputenv("ARCOLUX_THREADS", "1");
        const Amplitudes one = run(debye, 40, {1.33, 0.001}, 91, 1, 181);
        qunsetenv("ARCOLUX_THREADS");
        const Amplitudes all = run(debye, 40, {1.33, 0.001}, 91, 1, 181);
        ASSERT_EQ(one.s1.size(), all.s1.size());
        EXPECT_EQ(std::memcmp(one.s1.data(), all.s1.data(), one.s1.size() * sizeof(Complex)), 0) << debye;
        EXPECT_EQ(std::memcmp(one.s2.data(), all.s2.data(), one.s2.size() * sizeof(Complex)), 0) << debye;
    }
}

// One ray order of a wide beam on its axis is that order of the plane-wave Debye series,
// beyond the forward cone.
TEST_F(BeamRoutines, OneOrderOfAWideBeamIsThePlaneWaveOrder)
{
    setBeam("0", "0", "0", "100000");
    orders("2");
    const Amplitudes wide = run(true, 30, {1.33, 0.001}, 19, 1, 37);
    mnuGaussian(*f).setChecked(false);
    mnuPlaneWave(*f).setChecked(true);
    std::int32_t nang = 19;
    DebyeSeries(*f, 30, 1.33, 0.001, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback,
                f->Asymmetry, 1, 37);
    const Amplitudes plane = copy();
    for (std::int32_t j = 2; j <= 37; ++j) {
        EXPECT_LT(gap(wide.s1[j], plane.s1[j]), 1e-6 * std::abs(plane.s1[j])) << j;
        EXPECT_LT(gap(wide.s2[j], plane.s2[j]), 1e-6 * std::abs(plane.s2[j])) << j;
    }
}

// Enough ray orders of an absorbing sphere give the Mie sums for the beam with the same limits,
// away from the forward cone where the Mie sums take the incident beam off.
TEST_F(BeamRoutines, EnoughOrdersGiveTheMieSums)
{
    setBeam("1", "-3", "0.5", "4");
    orders("-40");
    const Amplitudes debye = run(true, 20, {1.33, 0.05}, 19, 1, 37);
    const std::int32_t lmax = f->Lmax, mmax = f->Mmax;
    script().expectDialog("dlogMmax", [&](QWidget& w) {
        auto& d = static_cast<dlogMmax&>(w);
        d.txtLmax.setText(QString::number(lmax));
        d.txtMmax.setText(QString::number(mmax));
        d.OKButton.userClick();
    });
    mnuDataVisible(*f).setChecked(true);
    const Amplitudes mie = run(false, 20, {1.33, 0.05}, 19, 1, 37);
    const double cone = 10 * f->BeamS * 180 / kPi;
    for (std::int32_t j = 1; j <= 37; ++j) {
        if ((j - 1) * 5.0 <= cone)
            continue;
        const double scale = std::abs(mie.s1[j]) + std::abs(mie.s2[j]);
        EXPECT_LT(gap(debye.s1[j], mie.s1[j]), 1e-6 * scale) << j;
        EXPECT_LT(gap(debye.s2[j], mie.s2[j]), 1e-6 * scale) << j;
    }
}

// "L v M": only the angle of txtAngle is computed; the records hold the terms of S1, row 0 and
// the cells with n < m empty, "Term 1" only in column 0; then the map step runs. Unpolarised
// light records nothing in the Mie sums.
TEST_F(BeamRoutines, TermRecordsOfTheLvMMap)
{
    setBeam("1", "-3", "0", "4");
    mnuMieGConv(*f).setChecked(true);
    txtAngle(*f).setText("30");
    cboStep(*f).setText("10");
    f->takeRunValues();  // as New plot takes them before the routine runs
    std::vector<bool> maps;
    control::services().replotConvergenceMaps = [&](Form1&, bool angleVersusM) { maps.push_back(angleVersusM); };
    const Amplitudes a = run(false, 15, {1.33, 0}, 10, 1, 19);
    ASSERT_EQ(maps, std::vector<bool>{false});
    EXPECT_NE(a.s1[4], Complex(0, 0));
    EXPECT_EQ(a.s1[5], Complex(0, 0));
    const std::int32_t lmax = f->Lmax, mmax = f->Mmax;
    ASSERT_GE(mmax, 2);
    ASSERT_EQ(f->MieGConvTerm1.upper1(), lmax);
    ASSERT_EQ(f->MieGConvTerm1.upper2(), mmax);
    for (std::int32_t m = 0; m <= mmax; ++m) {
        EXPECT_EQ(f->MieGConvTerm1(0, m), 0);
        EXPECT_EQ(f->MieGConvTerm2(0, m), 0);
    }
    for (std::int32_t n = 1; n <= lmax; ++n) {
        EXPECT_GT(f->MieGConvTerm1(n, 0), 0) << n;
        EXPECT_EQ(f->MieGConvTerm1(n, 1), 0) << n;
        EXPECT_EQ(f->MieGConvTerm2(n, 0), 0) << n;
        EXPECT_EQ(f->MieGConvTerm3(n, 0), 0) << n;
        for (std::int32_t m = 1; m <= mmax; ++m) {
            EXPECT_EQ(f->MieGConvTerm2(n, m) > 0, n >= m) << n << " " << m;
            EXPECT_EQ(f->MieGConvTerm3(n, m) > 0, n >= m) << n << " " << m;
        }
    }
    EXPECT_EQ(f->LeeComp1Perp.upper1(), lmax);

    cboPol(*f).setText("Unpolarised");
    run(false, 15, {1.33, 0}, 10, 1, 19);
    for (std::int32_t n = 0; n <= lmax; ++n)
        for (std::int32_t m = 0; m <= mmax; ++m)
            ASSERT_EQ(f->MieGConvTerm2(n, m), 0);
}

// "Angle v M": row r is the angle CalcXMin + r step; in the Mie sums "Term 1" is 1 wherever
// the amplitude of m = 0 is not 0, as it is all the amplitude then holds.
TEST_F(BeamRoutines, RatioRecordsOfTheAngleVMMap)
{
    setBeam("1", "-3", "0", "4");
    mnuMieGConv2(*f).setChecked(true);
    f->CalcXMin = 20;
    std::vector<bool> maps;
    control::services().replotConvergenceMaps = [&](Form1&, bool angleVersusM) { maps.push_back(angleVersusM); };
    run(false, 15, {1.33, 0}, 10, 1, 13);
    ASSERT_EQ(maps, std::vector<bool>{true});
    EXPECT_EQ(f->AngleCountFull, 14);
    ASSERT_EQ(f->MieGConvTerm1.upper1(), 14);
    for (std::int32_t r = 0; r <= 12; ++r) {
        EXPECT_DOUBLE_EQ(f->MieGConvTerm1(r, 0), 1) << r;
        EXPECT_GT(f->MieGConvTerm2(r, 1), 0) << r;
    }
    EXPECT_EQ(f->MieGConvTerm1(13, 0), 0);
}

// The convergence graph follows its fixed angle's intensities partial wave by partial wave: its
// range the terms summed, its last term the intensity of the whole sums there (not one value at
// whatever term the loop counter last held).
TEST_F(BeamRoutines, ConvergenceGraphPoint)
{
    setBeam("0", "-4", "0", "20");
    f->GraphType = GraphFamily::Convergence;
    f->FixedAngleIndex = 7;
    f->LoopIndexN = 3;
    f->IntensityPerp.redim(10);
    f->IntensityPara.redim(10);
    f->IntensityUnpol.redim(10);
    const Amplitudes a = run(false, 10, {1.33, 0}, 10, 7, 7);
    const std::int32_t terms = f->Lmax;
    ASSERT_GT(terms, 10);
    EXPECT_EQ(f->CalcXMax, terms);
    ASSERT_GE(f->IntensityPerp.upper(), terms);
    EXPECT_NEAR(f->IntensityPerp[terms], std::norm(a.s1[7]), 1e-12 * std::norm(a.s1[7]));
    EXPECT_NEAR(f->IntensityPara[terms], std::norm(a.s2[7]), 1e-12 * std::norm(a.s2[7]));
    EXPECT_EQ(f->IntensityUnpol[terms], (f->IntensityPerp[terms] + f->IntensityPara[terms]) / 2);
    // The first partial waves are far from the whole sums of a sphere of x = 10.
    EXPECT_GT(f->IntensityPerp[1], 0);
    EXPECT_LT(f->IntensityPerp[1], 0.1 * f->IntensityPerp[terms]);
}

// The expert mode's timing lines and the listed values are drawn beside the run and change
// nothing of it.
TEST_F(BeamRoutines, ListingsLeaveTheAmplitudes)
{
    setBeam("1", "-3", "0", "4");
    orders("-2");
    for (const bool debye : {false, true}) {
        mnuHidden(*f).setEnabled(false);
        mnuDataVisible(*f).setChecked(false);
        const Amplitudes plain = run(debye, 15, {1.33, 0}, 10, 1, 19);
        mnuHidden(*f).setEnabled(true);
        mnuDataVisible(*f).setChecked(true);
        script().expectDialog("dlogMmax", [](QWidget& w) { static_cast<dlogMmax&>(w).OKButton.userClick(); });
        const Amplitudes listed = run(debye, 15, {1.33, 0}, 10, 1, 19);
        EXPECT_EQ(f->RunState, kRunNewPlot);
        for (std::int32_t j = 1; j <= 19; ++j)
            EXPECT_EQ(listed.s1[j], plain.s1[j]) << debye << " " << j;
    }
}
