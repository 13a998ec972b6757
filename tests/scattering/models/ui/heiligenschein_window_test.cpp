// The Heiligenschein from the window: reached through the expert mode's methods, its dialog with
// the design values, New plot with the diffuse defaults and with specular reflection zone by
// zone (the window's amplitudes against the kernel's), the refusals of the diffuse settings and
// the distance box's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "scattering/models/heiligenschein.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "support/layout_check.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/txtXmax.h"

namespace {

// Runs the method through the window and repeats the calculation with the kernel function, using
// settings read back from the window. A test chooses the method, changes the dialog's controls,
// starts a plot and only then compares.
class HeiligenscheinWindow : public StartedWindow {
protected:
    // Settings stay in this dialog after it closes, so tests can change its controls directly
    // between runs.
    dlogHeiligenschein& dialog() { return f->dialog<dlogHeiligenschein>(); }

    void chooseHeiligenschein()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k);
        // The answer must be registered before the method is chosen, because choosing it opens the
        // dialog.
        script().expectDialog("dlogHeiligenschein", [this](QWidget&) { dialog().OKButton.userClick(); });
        chooseMethod("Heiligenschein");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(f->CalcMethod, kinds::Method::Heiligenschein);
    }
    void newPlot()
    {
        cmdNewPlot(*f).userClick();
        // The click returns after the run has ended, so results can be read straight away.
        EXPECT_FALSE(f->CalculationRunning);
    }
    // Call this after a run, since the index range, size parameter and refractive index are taken
    // from the window's state. The reflection type and the zones keep the defaults of the input
    // struct; tests of specular reflection set them afterwards.
    models::HeiligenscheinInput inputOfWindow()
    {
        models::HeiligenscheinInput in;
        in.x = f->SizeParameter;
        in.m = f->RelIndexRe;
        in.gap = tk::valueOf(dialog().txtDistance);
        in.slope = tk::valueOf(dialog().txtSlope);
        in.step = tk::valueOf(cboStep(*f));
        in.n = tk::valueOf(dialog().txtN);
        in.beamWidth = tk::valueOf(dialog().txtBeamWidth);
        in.first = f->FirstCalcIndex;
        in.last = f->LastCalcIndex;
        in.firstPointIndex = f->FirstPointIndex;
        in.xMin = f->XMin;
        return in;
    }
    // The window's real parts over the calculation window against the kernel's; returns how
    // many angles received light.
    int expectKernelAmplitudes(const models::HeiligenscheinInput& in, const char* what)
    {
        // One entry more than the last index, so that kernel and window are addressed with the
        // same j.
        const auto n = static_cast<std::size_t>(in.last) + 1;
        std::vector<double> s1(n), s2(n);
        models::heiligenschein(in, s1, s2);
        int lit = 0, wrong = 0;
        // Gives up after five mismatches to keep the failure output short; the returned count then
        // covers only the angles visited.
        for (std::int32_t j = in.first; j <= in.last && wrong < 5; ++j) {
            const auto u = static_cast<std::size_t>(j);
            // The comparison is exact: both sides must come from the same calculation with
            // identical inputs, so a small difference already means that a setting was passed on
            // differently.
            const bool ok = f->AmplitudeS1(0, j) == s1[u] && f->AmplitudeS2(0, j) == s2[u];
            wrong += !ok;
            EXPECT_TRUE(ok) << what << " at " << j << ": " << f->AmplitudeS1(0, j) << " " << s1[u] << " "
                            << f->AmplitudeS2(0, j) << " " << s2[u] << " window " << in.first << ".." << in.last
                            << " from " << in.firstPointIndex << " at " << in.xMin << " step " << in.step;
            // Only S1 is counted, because S2 is zero throughout the semi-isotropic case.
            lit += s1[u] != 0;
        }
        return lit;
    }
};

} // namespace

TEST_F(HeiligenscheinWindow, DialogHoldsTheDesignValues)
{
    chooseHeiligenschein();
    dlogHeiligenschein& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Heiligenschein");
    EXPECT_EQ(d.txtDistance.text(), "2");
    EXPECT_EQ(d.txtSlope.text(), "60");
    EXPECT_EQ(d.Frame3.caption(), "Type of reflection");
    EXPECT_EQ(d.optSpecular.caption(), "Specular reflection");
    EXPECT_EQ(d.optIsotropic.caption(), "Semi-isotropic");
    EXPECT_EQ(d.optGaussian.caption(), "Gaussian beam");
    EXPECT_EQ(d.optBackscatter.caption(), "Backscattering");
    EXPECT_TRUE(d.optIsotropic.value());
    EXPECT_FALSE(d.optSpecular.value() || d.optGaussian.value() || d.optBackscatter.value());
    EXPECT_EQ(d.txtN.text(), "2000");
    EXPECT_EQ(d.txtBeamWidth.text(), "20");
    const std::pair<tk::CheckBox*, const char*> zones[] = {{&d.chkZoneA, "Zone A"},   {&d.chkZoneB1, "Zone B1"},
                                                           {&d.chkZoneC1, "Zone C1"}, {&d.chkZoneB2, "Zone B2"},
                                                           {&d.chkZoneC2, "Zone C2"}, {&d.chkZoneC3, "Zone C3"}};
    for (const auto& [box, caption] : zones) {
        EXPECT_EQ(box->caption(), caption);
        // 1 is the checked state, so the six zones start switched on.
        EXPECT_EQ(box->value(), 1) << caption;
    }
    // OK keeps what was typed.
    script().expectDialog("dlogHeiligenschein", [&](QWidget&) {
        d.txtSlope.userType("45");
        d.OKButton.userClick();
    });
    tk::showModal(d);
    EXPECT_EQ(d.txtSlope.text(), "45");
    // Every control fits, Enter and Escape leave the dialog from every control.
    script().expectDialog("dlogHeiligenschein", [&](QWidget&) {
        EXPECT_TRUE(d.grab().save(picturePath("dlogHeiligenschein.png")));
        EXPECT_EQ(layoutProblems(&d), QStringList());
        EXPECT_EQ(dialogKeyProblems(&d), QStringList());
        // Hiding the dialog from inside the handler ends the modal call without pressing OK or
        // Cancel.
        d.hide();
    });
    tk::showModal(d);
}

// Cancel, Escape and the close box give back what the dialog showed when it opened: the
// Information panel and the next run see the settings from before, not what was typed.
TEST_F(HeiligenscheinWindow, CancelGivesBackWhatTheDialogShowedWhenItOpened)
{
    chooseHeiligenschein();
    dlogHeiligenschein& d = dialog();
    newPlot();
    // The description after a run with the design values is the reference that every way of
    // leaving must bring back.
    const QString described = lblDebyeRays(*f).caption();
    ASSERT_TRUE(described.contains("L = 2")) << described.toStdString();
    enum class Way { CancelButton, Escape, CloseBox };
    for (const Way way : {Way::CancelButton, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Switches to another method first, so that choosing Heiligenschein again opens the
        // dialog.
        chooseMethod("Mie");
        script().expectDialog("dlogHeiligenschein", [&](QWidget&) {
            // Changes text boxes, an option button and a check box, so the restoring is tested for
            // each kind of control. The next pass of the loop starts from the restored values.
            d.txtDistance.userType("5");
            d.txtSlope.userType("45");
            d.optSpecular.userClick();
            d.chkZoneB1.userClick();
            d.txtN.userType("100");
            if (way == Way::CancelButton)
                d.CancelButton.userClick();
            else if (way == Way::Escape)
                tk::KeyPreview::userKey(&d, Qt::Key_Escape);
            else
                d.close();
            EXPECT_FALSE(d.isVisible());
        });
        chooseMethod("Heiligenschein");
        EXPECT_EQ(d.txtDistance.text(), "2");
        EXPECT_EQ(d.txtSlope.text(), "60");
        EXPECT_EQ(d.txtN.text(), "2000");
        EXPECT_TRUE(d.optIsotropic.value());
        EXPECT_FALSE(d.optSpecular.value());
        EXPECT_EQ(d.chkZoneB1.value(), 1);
        // The panel is checked before the new run as well, so a cancelled distance must not show
        // up even for a moment.
        EXPECT_FALSE(lblDebyeRays(*f).caption().contains("L = 5")) << lblDebyeRays(*f).caption().toStdString();
        newPlot();
        EXPECT_EQ(f->SurfaceSlope, 60);
        // The surface point lies at 1 plus the distance: the restored 2 gives 3, where the
        // cancelled 5 would give 6.
        EXPECT_EQ(f->SurfacePointX, 3);
        EXPECT_EQ(lblDebyeRays(*f).caption(), described);
    }
    // What OK keeps, Cancel then gives back to.
    chooseMethod("Mie");
    script().expectDialog("dlogHeiligenschein", [&](QWidget&) {
        d.txtSlope.userType("30");
        d.OKButton.userClick();
    });
    chooseMethod("Heiligenschein");
    chooseMethod("Mie");
    script().expectDialog("dlogHeiligenschein", [&](QWidget&) {
        d.txtSlope.userType("45");
        d.CancelButton.userClick();
    });
    chooseMethod("Heiligenschein");
    // The value is the one confirmed with OK, neither the design value 60 nor the cancelled 45.
    EXPECT_EQ(d.txtSlope.text(), "30");
}

TEST_F(HeiligenscheinWindow, SemiIsotropicDefaultsDrawACurve)
{
    chooseHeiligenschein();
    newPlot();
    EXPECT_EQ(f->RunState, kRunNewPlot);
    // Read after the run, with the default reflection type, which is the semi-isotropic one the
    // dialog starts with.
    const models::HeiligenscheinInput in = inputOfWindow();
    EXPECT_GT(expectKernelAmplitudes(in, "semi-isotropic"), 10);
    // This kind of reflection puts light into S1 alone.
    for (std::int32_t j = in.first; j <= in.last; ++j)
        ASSERT_EQ(f->AmplitudeS2(0, j), 0) << j;
    EXPECT_EQ(f->HeiligenscheinN, 2000);
    EXPECT_EQ(f->SpotX.upper(), 2000);
    // The tables are sized by N = 2000, and the angle table's second dimension follows the last
    // calculated index.
    EXPECT_EQ(f->HeiligenscheinRayTable.upper1(), 2000);
    EXPECT_EQ(f->HeiligenscheinRayTable.upper2(), 360);
    EXPECT_EQ(f->HeiligenscheinAngleTable.upper2(), in.last);
    EXPECT_EQ(f->SurfacePointX, 3);
    EXPECT_TRUE(f->grab().save(picturePath("heiligenschein_isotropic.png")));
}

TEST_F(HeiligenscheinWindow, SpecularZoneByZoneThenAllSix)
{
    chooseHeiligenschein();
    dlogHeiligenschein& d = dialog();
    d.optSpecular.setValue(true);
    // A surface at which every zone has rays.
    d.txtSlope.setText("10");
    d.txtDistance.setText("0.5");
    txtXmax(*f).setText("360");
    // This is the order of the kernel's zone flags, with B2 last, and not the order of the boxes
    // in the design-value test. in.zones[z] below depends on it: index 3 is C2 here.
    tk::CheckBox* zones[] = {&d.chkZoneA, &d.chkZoneB1, &d.chkZoneC1, &d.chkZoneC2, &d.chkZoneC3, &d.chkZoneB2};
    for (std::size_t z = 0; z < std::size(zones); ++z) {
        // Leaves exactly one zone on, so a box wired to the wrong flag shows up as a mismatch or
        // as no light.
        for (std::size_t k = 0; k < std::size(zones); ++k)
            zones[k]->setValue(k == z ? 1 : 0);
        newPlot();
        models::HeiligenscheinInput in = inputOfWindow();
        in.reflection = models::Reflection::Specular;
        // Clears the default flags before the single zone is set.
        in.zones = {};
        in.zones[z] = true;
        EXPECT_GT(expectKernelAmplitudes(in, "one zone"), 0) << z;
    }
    for (tk::CheckBox* box : zones)
        box->setValue(1);
    newPlot();
    // The zones keep their defaults here, which must match a window with all six boxes checked.
    models::HeiligenscheinInput in = inputOfWindow();
    in.reflection = models::Reflection::Specular;
    EXPECT_GT(expectKernelAmplitudes(in, "all zones"), 100);
    EXPECT_EQ(f->SampleDirection.upper(), 101);
    EXPECT_EQ(f->HeiligenscheinAux1.upper(), 101);
    EXPECT_TRUE(f->grab().save(picturePath("heiligenschein_specular.png")));
}

TEST_F(HeiligenscheinWindow, DiffuseSettingsAreRefusedBeforeTheRun)
{
    chooseHeiligenschein();
    dlogHeiligenschein& d = dialog();
    // Neither box has a caption, and the dialog is closed: the message says which box it is.
    const QString where = " in the Heiligenschein dialog, which opens when the method Heiligenschein is chosen.";
    // 3 is the largest whole number below the minimum of 4.
    d.txtN.setText("3");
    script().expectMessage("Input error",
                           "N must be at least 4" + QString(QChar(13)) + "N is the box beside \"Semi-isotropic\", now 3," + where,
                           tk::Ok);
    newPlot();
    EXPECT_EQ(d.txtN.backColor(), tk::kRed);
    // Too many steps for the angle range.
    d.txtN.setText("200000");
    script().expectMessage("Input error",
                           "N is too large for this angle range" + QString(QChar(13)) +
                               "N is the box beside \"Semi-isotropic\", now 200000," + where,
                           tk::Ok);
    newPlot();
    EXPECT_EQ(d.txtN.backColor(), tk::kRed);
    // N has to be valid again, or its message would come up instead of the one about the beam
    // width.
    d.txtN.setText("2000");
    d.optGaussian.setValue(true);
    d.txtBeamWidth.setText("0");
    script().expectMessage("Input error",
                           "The beam width must be above 0" + QString(QChar(13)) +
                               "The beam width is the box beside \"Gaussian beam\", now 0," + where,
                           tk::Ok);
    newPlot();
    EXPECT_EQ(d.txtBeamWidth.backColor(), tk::kRed);
    // The box for N loses its red mark although this run is refused too, since its own value is
    // now accepted.
    EXPECT_EQ(d.txtN.backColor(), tk::kWhite);
    d.txtBeamWidth.setText("20");
    newPlot();
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(d.txtBeamWidth.backColor(), tk::kWhite);
    EXPECT_EQ(f->BeamWidth, 20);
}

TEST_F(HeiligenscheinWindow, ANegativeGapMarksTheDistanceUntilValid)
{
    chooseHeiligenschein();
    dlogHeiligenschein& d = dialog();
    d.optSpecular.setValue(true);
    d.txtDistance.setText("-0.5");
    // No message is scripted: the box is only coloured, and the surface point is still set, to 1 -
    // 0.5 = 0.5.
    newPlot();
    EXPECT_EQ(d.txtDistance.backColor(), tk::kRed);
    EXPECT_EQ(f->SurfacePointX, 0.5);
    d.txtDistance.setText("2");
    newPlot();
    EXPECT_EQ(d.txtDistance.backColor(), tk::kWhite);
}

TEST_F(HeiligenscheinWindow, StopAnswers)
{
    chooseHeiligenschein();
    // A fan of many spots, so that the run (on the engine, the window pumping its events as it
    // waits) is still going when Stop is pressed.
    dialog().txtN.setText("20000");
    // Pressing Stop asks for confirmation, and the script answers Yes.
    script().expectMessage("Calculation in progress!", tk::Yes);
    int pumps = 0;
    tk::setDoEventsHook([&] {
        // Compares with == so that Stop is pressed once, even though events go on being pumped
        // afterwards.
        if (++pumps == 5)
            cmdStop(*f).userClick();
    });
    newPlot();
    // The hook refers to the local counter, so it must be removed before the test returns.
    tk::setDoEventsHook({});
    // Shows that the fifth pump, and with it the click on Stop, really happened during the run.
    EXPECT_GE(pumps, 5);
    EXPECT_TRUE(f->RunStopped);
}
