// Surface waves in the window: the routine with its settings read from the boxes and menus,
// its window of angles, end values and the central beam; the options' menu handlers; and New
// plot drawing the default drop with each formulation and path.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <random>
#include <vector>

#include "mainwindow/main_window_fixture.h"
#include "mainwindow/selection_services.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/keys.h"
#include "scattering/rays/surface_waves.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/ray_routine_fixture.h"
#include "scattering/rays/ui/ray_sum_routines.h"
#include "scattering/rays/ui/surface_wave_options.h"
#include "support/scratch.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/surface_wave_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/form1_controls.h"

using kinds::Method;

namespace {

// Calls the routine directly, without a plot. Each test compares what it leaves in the window with
// the kernel, rays::addSurfaceWaves, run on its own with settings(x), so the numbers in SetUp, run
// and settings have to change together: wavelength 0.65, index 1.333, order 1.
class SurfaceWaveRoutine : public RayRoutineTest {
protected:
    // The base SetUp has to come first, as the lines after it already write to the window through
    // f.
    void SetUp() override
    {
        RayRoutineTest::SetUp();
        f->CalcMethod = Method::SurfaceWave;
        f->Wavelength = 0.65;
        f->RelIndexRe = 1.333;
        cboQmin(*f).setText("1");
        cboQmax(*f).setText("10");
        txtSWAmp(*f).setText("1");
        selectOrder(1);
    }
    // nang counts the angles from 0 to 90 degrees, both included, and first and last are indices
    // counted from 1. With nang = 46 the step is 90 / 45 = 2 degrees, so index j stands for 2(j -
    // 1) degrees and index 91 for 180.
    void run(double x, std::int32_t nang, std::int32_t first, std::int32_t last)
    {
        SurfaceWave(*f, x, 99, 0.65, 1.333, 0, nang, f->AmplitudeS1, f->AmplitudeS2, f->Qext, f->Qsca, f->Qback,
                    f->Asymmetry, first, last);
    }
    // Leaves the q range, factor, formulation, paths and phase correction at the struct's own
    // defaults. A test that uses the result unchanged relies on those defaults agreeing with the
    // boxes filled in SetUp and with the ticked menus.
    rays::SurfaceWaveSettings settings(double x) const
    {
        rays::SurfaceWaveSettings s;
        s.x = x;
        s.m = 1.333;
        s.radius = radiusForSizeParameter(x, 0.65, 1);
        s.wavelength = 0.65;
        s.p = 1;
        return s;
    }
};

} // namespace

TEST_F(SurfaceWaveRoutine, ReadsTheBoxesAndMenusAndWritesItsWindow)
{
    // Pairs the menu items to tick with the kernel's values for them. The items are pointers to
    // members, as the window exists only once the fixture is set up; they are resolved through
    // f->controls() in the loop.
    struct Case {
        tk::MenuItem Form1Controls::*form;
        tk::MenuItem Form1Controls::*path;
        bool phase;
        rays::SurfaceWaveForm kernelForm;
        rays::SurfacePaths kernelPaths;
    } cases[] = {
        {&Form1Controls::mnuKhare, &Form1Controls::mnuSurfaceBoth, false, rays::SurfaceWaveForm::Khare, rays::SurfacePaths::Both},
        {&Form1Controls::mnuKhare, &Form1Controls::mnuSurfaceLong, true, rays::SurfaceWaveForm::Khare, rays::SurfacePaths::Long},
        {&Form1Controls::mnuLock, &Form1Controls::mnuSurfaceShort, false, rays::SurfaceWaveForm::Lock, rays::SurfacePaths::Short},
        {&Form1Controls::mnuNussenzveig, &Form1Controls::mnuSurfaceBoth, false, rays::SurfaceWaveForm::Nussenzveig,
         rays::SurfacePaths::Both},
        {&Form1Controls::mnuSW_Exp, &Form1Controls::mnuSurfaceLong, false, rays::SurfaceWaveForm::Exponential,
         rays::SurfacePaths::Long},
    };
    // The three texts differ from those of SetUp, so a routine that ignored the boxes would fail.
    // 4.6 tells rounding from truncation, which would give 4.
    cboQmin(*f).setText("2");
    cboQmax(*f).setText("4.6");  // rounded to 5
    txtSWAmp(*f).setText("2.5");
    for (const Case& c : cases) {
        // Clears both groups before the case's two items are ticked, so that no tick of the case
        // before can decide the formulation or the path.
        for (tk::MenuItem* m : {&mnuKhare(*f), &mnuLock(*f), &mnuNussenzveig(*f), &mnuSW_Exp(*f), &mnuSurfaceShort(*f),
                                &mnuSurfaceLong(*f), &mnuSurfaceBoth(*f)})
            m->setChecked(false);
        (f->controls().*(c.form)).setChecked(true);
        (f->controls().*(c.path)).setChecked(true);
        mnuSWPhase(*f).setChecked(c.phase);
        // Values of an earlier calculation: the arrays are made anew.
        f->AmplitudeS1.redim(1, 10);
        // Index 3 lies outside the window 40 to 80 calculated next, so the 0 expected there
        // afterwards can come only from a fresh array, not from a new amplitude written over the
        // 42.
        f->AmplitudeS1(0, 3) = 42;
        // With steps of 2 degrees, the window runs from (40 - 1) * 2 = 78 to (80 - 1) * 2 = 158
        // degrees.
        run(60, 46, 40, 80);
        EXPECT_EQ(f->QMin, 2);
        EXPECT_EQ(f->QMax, 5);
        // The 90-degree angle is shared by both halves, hence 2 * 46 - 1 = 91 and not 92.
        EXPECT_EQ(f->AngleCountFull, 91);
        EXPECT_EQ(f->AmplitudeS1.upper2(), 91);
        EXPECT_EQ(f->AmplitudeS1(0, 3), 0);
        rays::SurfaceWaveSettings s = settings(60);
        s.qMin = 2;
        s.qMax = 5;
        s.factor = 2.5;
        s.form = c.kernelForm;
        s.paths = c.kernelPaths;
        s.phaseCorrection = c.phase;
        rays::WindowAmplitudes w(46, 40, 80);
        rays::addSurfaceWaves(s, w);
        for (std::int32_t j = 40; j <= 80; ++j) {
            // Exact equality is meant: the routine should hand the kernel the same inputs, so even
            // a last-digit difference points to a setting that was read or converted differently.
            EXPECT_EQ(s1(j), w.S1(j)) << j;
            EXPECT_EQ(s2(j), w.S2(j)) << j;
        }
        // The indices just outside the window on both sides stay 0, which catches a loop that runs
        // one step too far.
        EXPECT_EQ(s1(39), 0.0);
        EXPECT_EQ(s1(81), 0.0);
    }
}

TEST_F(SurfaceWaveRoutine, EndValuesFromTheirNeighbours)
{
    mnuSurfaceBoth(*f).setChecked(true);
    mnuLock(*f).setChecked(true);
    mnuKhare(*f).setChecked(false);
    run(60, 46, 1, 91);
    // Without this check the equalities below would also hold for arrays left at 0.
    EXPECT_NE(s1(2), 0.0);
    EXPECT_EQ(s1(1), s1(2));
    EXPECT_EQ(s2(1), s2(2));
    EXPECT_EQ(s1(91), s1(90));
    EXPECT_EQ(s2(91), s2(90));
    // A window of the 180-degree index alone takes its neighbour outside the window: 0.
    run(60, 46, 91, 91);
    EXPECT_EQ(s1(91), 0.0);
    EXPECT_EQ(s2(91), 0.0);
}

// The expected sum is built from two separate calculations: GO under Young mod for the rays, the
// kernel for the waves. The window 2 to 90 leaves out 0 and 180 degrees, whose values are taken
// from their neighbours.
TEST_F(SurfaceWaveRoutine, CentralBeamRaysComeFirstAndTheWavesAreAddedOnce)
{
    f->XMin = 0;
    f->XMax = 180;
    mnuCentralBeam(*f).setChecked(true);
    run(60, 46, 2, 90);
    // Checked before the test itself changes the method below: the run with the central beam has
    // to end with the window's method as it was.
    EXPECT_EQ(f->CalcMethod, kinds::Method::SurfaceWave);
    // GO gets arrays of its own, since the window's still hold the result of run that the loop
    // below compares.
    Array2<double> rays1, rays2;
    rays1.redim(1, 91);
    rays2.redim(1, 91);
    std::int32_t nang = 46;
    double q = 0, qs = 0, qb = 0, g = 0;
    f->CalcMethod = Method::YoungMod;
    GO(*f, 60, nang, rays1, rays2, q, qs, qb, g, 2, 90);
    rays::WindowAmplitudes waves(46, 2, 90);
    rays::addSurfaceWaves(settings(60), waves);
    for (std::int32_t j = 2; j <= 90; ++j) {
        const std::complex<double> expected1(rays1(0, j) + waves.S1(j).real(), rays1(1, j) + waves.S1(j).imag());
        // The tolerance is relative, as adding rays and waves in another order may change the last
        // digits. Waves added twice, or left out, would be off by the wave's own amplitude.
        EXPECT_NEAR(std::abs(s1(j) - expected1), 0, 1e-12 * std::abs(expected1)) << j;
    }
    // Below the chord angle the short path adds nothing: the rays alone.
    EXPECT_NE(rays1(0, 20), 0);
}

// The array already has the size that a run with 46 angles needs, and index 50 lies inside the
// window asked for. The 7 therefore survives only if the refusal comes before the arrays are made
// anew or written. The message is announced before run because it appears during the call.
TEST_F(SurfaceWaveRoutine, NoOrderSelectedKeepsTheArrays)
{
    f->AmplitudeS1.redim(1, 91);
    f->AmplitudeS1(0, 50) = 7;
    selectOrders({});
    script().expectMessage("Error", "No rays selected", tk::Ok);
    run(60, 46, 1, 91);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(f->AmplitudeS1(0, 50), 7);
}

namespace {

// Replaces two of the selection services with recorders, so the tests see which of them a menu
// click calls and in what order, without their real work being done.
class SurfaceWaveOptions : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        auto& sel = selection::services();
        sel.RaysCheck = [this](Form1&) { calls.push_back("RaysCheck"); };
        sel.DebyeLabel = [this](Form1&) { calls.push_back("DebyeLabel"); };
    }
    void TearDown() override
    {
        // The recorders hold a pointer to this fixture and must not outlive it, so the services
        // are reset before the window is taken down.
        selection::resetServices();
        StartedWindow::TearDown();
    }
    std::vector<tk::MenuItem*> paths() { return {&mnuSurfaceShort(*f), &mnuSurfaceLong(*f), &mnuSurfaceBoth(*f)}; }
    std::vector<tk::MenuItem*> forms() { return {&mnuKhare(*f), &mnuLock(*f), &mnuNussenzveig(*f), &mnuSW_Exp(*f)}; }
    // Adds the ticks as 0 or 1; a group in which one choice excludes the others gives 1.
    static int ticked(const std::vector<tk::MenuItem*>& group)
    {
        int n = 0;
        for (auto* m : group)
            n += m->checked();
        return n;
    }
    // The keys go in one at a time, in this order and without a modifier. The exponential
    // formulation and the phase correction start hidden, as StartStates shows, so the tests that
    // click them call this first.
    void openExpertMode()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(SurfaceWaveOptions, StartStates)
{
    const struct {
        tk::MenuItem Form1Controls::*item;
        const char* caption;
        bool checked, visible;
    } rows[] = {
        {&Form1Controls::mnuSurfaceShort, "Short path only", false, true},
        {&Form1Controls::mnuSurfaceLong, "Long path only", false, true},
        {&Form1Controls::mnuSurfaceBoth, "Short + long paths", true, true},
        {&Form1Controls::mnuSWPhase, "Phase correction", false, false},
        {&Form1Controls::mnuKhare, "Khare", true, true},
        {&Form1Controls::mnuLock, "Lock", false, true},
        {&Form1Controls::mnuNussenzveig, "Nussenzveig", false, true},
        {&Form1Controls::mnuSW_Exp, "Exponential", false, false},
        {&Form1Controls::mnuSWsub, "Surface wave subtraction", false, true},
    };
    for (const auto& r : rows) {
        const tk::MenuItem& m = f->controls().*(r.item);
        EXPECT_EQ(m.caption(), r.caption);
        EXPECT_EQ(m.checked(), r.checked) << r.caption;
        EXPECT_EQ(m.visible(), r.visible) << r.caption;
    }
    EXPECT_FALSE(mnuSurfaceWave(*f).visible());
    EXPECT_FALSE(mnuSpecial(*f).visible());
}

TEST_F(SurfaceWaveOptions, OnePathAndOneFormulationAfterAnyClicks)
{
    openExpertMode();
    chooseMethod("Surface wave");
    calls.clear();
    std::vector<tk::MenuItem*> items = paths();
    for (auto* m : forms())
        items.push_back(m);
    // The fixed seed gives the same 200 clicks in each run, so the step number k printed by a
    // failure leads back to the same click.
    std::mt19937 random(29);
    for (int k = 0; k < 200; ++k) {
        tk::MenuItem* m = items[random() % items.size()];
        // Has to be read before the click, which leaves the item ticked in either case. With the
        // short path ticked, a click on the long one expects both calls, a second click on it
        // none; a click on a formulation expects none at all.
        const bool wasTicked = m->checked();
        const bool isPath = m == &mnuSurfaceShort(*f) || m == &mnuSurfaceLong(*f) || m == &mnuSurfaceBoth(*f);
        calls.clear();
        m->userClick();
        ASSERT_TRUE(m->checked()) << k;
        ASSERT_EQ(ticked(paths()), 1) << k;
        ASSERT_EQ(ticked(forms()), 1) << k;
        // A path click that moves the mark refreshes the orders and the caption; a click on the
        // ticked path does nothing.
        const std::vector<std::string> expected =
            isPath && !wasTicked ? std::vector<std::string>{"RaysCheck", "DebyeLabel"} : std::vector<std::string>{};
        ASSERT_EQ(calls, expected) << k << " " << m->caption().toStdString();
    }
}

TEST_F(SurfaceWaveOptions, TogglesAndTheMethodChoice)
{
    openExpertMode();
    for (int k : {Qt::Key_K, Qt::Key_W})
        tk::KeyPreview::userKey(f.get(), k, Qt::ShiftModifier);
    chooseMethod("Surface wave");
    // Two clicks bring each item back to its first state, so the phase correction is still
    // unticked when the single click further down ticks it.
    for (tk::MenuItem* m : {&mnuSWPhase(*f), &mnuSWsub(*f)}) {
        const bool before = m->checked();
        m->userClick();
        EXPECT_NE(m->checked(), before) << m->caption().toStdString();
        m->userClick();
        EXPECT_EQ(m->checked(), before) << m->caption().toStdString();
    }
    // Another method and back: both paths again, the formulation kept.
    mnuNussenzveig(*f).userClick();
    mnuSurfaceLong(*f).userClick();
    mnuSWPhase(*f).userClick();
    chooseMethod("Mie");
    // The long path is still ticked under Mie: it is the return to surface waves that puts both
    // paths back, not the leaving.
    EXPECT_TRUE(mnuSurfaceLong(*f).checked());
    chooseMethod("Surface wave");
    EXPECT_TRUE(mnuSurfaceBoth(*f).checked());
    EXPECT_FALSE(mnuSurfaceLong(*f).checked());
    EXPECT_TRUE(mnuNussenzveig(*f).checked());
    EXPECT_TRUE(mnuSWPhase(*f).checked());
}

namespace {

// Leaves the selection services as StartedWindow sets them up, with no recorders in between, so
// that choices and New plot act on the window itself.
class SurfaceWavePlots : public StartedWindow {};

} // namespace

TEST_F(SurfaceWavePlots, NewPlotDrawsEachFormulationAndPath)
{
    for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
    chooseMethod("Surface wave");
    // Ray order 1 has to match s.p = 1 in the kernel's settings below.
    cboRays(*f).setText("1");
    struct Case {
        tk::MenuItem Form1Controls::*form;
        tk::MenuItem Form1Controls::*path;
        rays::SurfaceWaveForm kernelForm;
        rays::SurfacePaths kernelPaths;
        const char* name;
    } cases[] = {
        {&Form1Controls::mnuKhare, &Form1Controls::mnuSurfaceBoth, rays::SurfaceWaveForm::Khare, rays::SurfacePaths::Both, "khare"},
        {&Form1Controls::mnuKhare, &Form1Controls::mnuSurfaceShort, rays::SurfaceWaveForm::Khare, rays::SurfacePaths::Short,
         "khare_short"},
        {&Form1Controls::mnuLock, &Form1Controls::mnuSurfaceLong, rays::SurfaceWaveForm::Lock, rays::SurfacePaths::Long, "lock_long"},
        {&Form1Controls::mnuNussenzveig, &Form1Controls::mnuSurfaceBoth, rays::SurfaceWaveForm::Nussenzveig,
         rays::SurfacePaths::Both, "nussenzveig"},
        {&Form1Controls::mnuSW_Exp, &Form1Controls::mnuSurfaceBoth, rays::SurfaceWaveForm::Exponential, rays::SurfacePaths::Both,
         "exponential"},
    };
    // The items are clicked, not set, so the menu handlers have to clear the choice of the case
    // before. From khare_short to lock_long both groups change.
    for (const Case& c : cases) {
        (f->controls().*(c.form)).userClick();
        (f->controls().*(c.path)).userClick();
        cmdNewPlot(*f).userClick();
        ASSERT_FALSE(f->CalculationRunning) << c.name;
        ASSERT_EQ(f->RunState, kRunNewPlot) << c.name;
        rays::SurfaceWaveSettings s;
        s.x = f->SizeParameter;
        s.m = f->RelIndexRe;
        s.radius = radiusForSizeParameter(f->SizeParameter, f->Wavelength, f->RefractMedium);
        s.wavelength = f->Wavelength;
        s.p = 1;
        s.form = c.kernelForm;
        s.paths = c.kernelPaths;
        rays::WindowAmplitudes w(f->AngleCount, f->FirstCalcIndex, f->LastCalcIndex);
        rays::addSurfaceWaves(s, w);
        // Seven indices past the middle: a window from 1 to 91 would give 46 + 7 = 53. The index
        // stays short of the last one, whose value may be a neighbour's copy, as long as the
        // window spans more than 14 steps.
        const std::int32_t j = (f->FirstCalcIndex + f->LastCalcIndex) / 2 + 7;
        EXPECT_EQ(std::complex<double>(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j)), w.S1(j)) << c.name;
        EXPECT_EQ(std::complex<double>(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j)), w.S2(j)) << c.name;
        // Something is drawn.
        double top = 0;
        for (std::int32_t k = f->FirstPointIndex; k <= f->LastPointIndex; ++k)
            top = std::max(top, f->IntensityPerp[k]);
        EXPECT_GT(top, 0) << c.name;
        // Checks only that the picture could be written, not what it shows. The case's name keeps
        // the files apart.
        EXPECT_TRUE(f->grab().save(picturePath(QString("surface_wave_") + c.name + ".png"))) << c.name;
    }
}

TEST_F(SurfaceWavePlots, IndexAtMostOneIsRefused)
{
    chooseMethod("Surface wave");
    cboRays(*f).setText("1");
    mnuRI_Fixed1(*f).userClick();
    txtRefractReal(*f).userType("0.9");
    // Announced before New plot is clicked, as the message comes up during the click. 0.9 tests a
    // value below the limit, not the limit of 1 itself.
    script().expectMessage("Input error", "Refractive index must be greater than 1 for this calculation method",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_FALSE(f->CalculationRunning);
}

TEST_F(SurfaceWavePlots, GraphAgainstRadiusAtAFixedAngle)
{
    chooseMethod("Surface wave");
    cboRays(*f).setText("1");
    choose("Intensity v. radius");
    txtAngle(*f).setText("100");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->CalculationRunning);
    ASSERT_EQ(f->RunState, kRunNewPlot);
    // The last point's drop stays in the window: its amplitudes are the kernel's at the angle.
    const std::int32_t j = f->FixedAngleIndex;
    // Turns the index back into degrees, with AngleCount angles from 0 to 90: for 46 of them,
    // index 51 gives 50 * 90 / 45 = 100.
    EXPECT_NEAR((j - 1) * 90.0 / (f->AngleCount - 1), 100, 1e-9);
    rays::SurfaceWaveSettings s;
    s.x = f->SizeParameter;
    s.m = f->RelIndexRe;
    s.radius = radiusForSizeParameter(f->SizeParameter, f->Wavelength, f->RefractMedium);
    s.wavelength = f->Wavelength;
    s.p = 1;
    // A window of the single index j is enough here, since 100 degrees is neither end and needs no
    // neighbour.
    rays::WindowAmplitudes w(f->AngleCount, j, j);
    rays::addSurfaceWaves(s, w);
    // Guards the two comparisons below, which would also pass if both sides were 0.
    EXPECT_NE(w.S1(j), 0.0);
    EXPECT_EQ(std::complex<double>(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j)), w.S1(j));
    EXPECT_EQ(std::complex<double>(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j)), w.S2(j));
    EXPECT_GT(f->IntensityPerp[f->LastPointIndex], 0);
    EXPECT_TRUE(f->grab().save(picturePath("surface_wave_against_size.png")));
}
