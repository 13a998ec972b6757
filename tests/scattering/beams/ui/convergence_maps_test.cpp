// The convergence maps of the Gaussian-beam series in the window: the two switches of the
// hidden menu, New plot drawing the map instead of the graph, Replot drawing it again without a
// calculation, a stop drawing none, and an edit of the map's angle asking for a new calculation.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>

#include "colour/false_colours.h"
#include "colour/rgb.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/beams/ui/convergence_maps.h"
#include "simulation/convergence_map.h"
#include "engine/front_window.h"
#include "support/map_cells.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using namespace simulation;

namespace {

constexpr tk::Colour kGrey = tk::RGB(192, 192, 192);

// The started window, its light the Gaussian beam of a waist of 4 um focused at (1, -3, 0) um
// chosen and typed as the user does, the sphere's radius 3 um.
class ConvergenceMaps : public FrontWindow {
protected:
    void SetUp() override
    {
        FrontWindow::SetUp();
        mnuLarge(*f).setChecked(true);
        cboBright(*f).setText("2");
        txtRadius(*f).userType("3");
        chooseTheBeam("1", "-3", "0", "4");
        pick(cboPol(*f), "Perpendicular");
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        FrontWindow::TearDown();
    }
    std::int64_t cell(const ConvergenceMapCall& call, int k, std::int32_t s, std::int32_t n) const
    {
        return mapCellColour(*f, call, k, s, n);
    }
};

} // namespace

// What each switch shows, hides and selects; one map switches the other off; off releases
// the records and the map arrays.
TEST_F(ConvergenceMaps, Switches)
{
    cboStep(*f).setText("1");
    optDisp(*f).setEnabled(true);
    mnuMieGConv(*f).click();
    EXPECT_TRUE(mnuMieGConv(*f).checked());
    EXPECT_TRUE(txtAngle(*f).visible());
    EXPECT_TRUE(Label19(*f).visible());
    EXPECT_EQ(cboStep(*f).text(), "10");
    EXPECT_FALSE(Frame1(*f).visible());
    EXPECT_FALSE(Frame2(*f).visible());
    EXPECT_FALSE(Frame5(*f).visible());
    EXPECT_FALSE(optDisp(*f).enabled());
    EXPECT_TRUE(optMono(*f).value());

    // "Angle v M" on: "L v M" goes off, the angle frame stays; the window is laid out as the
    // map's drawing leaves it, with the brightness the map is drawn at and the angle box.
    f->MieGConvTerm1.redim(5, 5);
    mnuMieGConv2(*f).click();
    EXPECT_TRUE(mnuMieGConv2(*f).checked());
    EXPECT_FALSE(mnuMieGConv(*f).checked());
    EXPECT_TRUE(txtAngle(*f).visible());
    EXPECT_TRUE(cboBright(*f).visible());
    EXPECT_TRUE(Frame2(*f).visible());
    EXPECT_FALSE(Frame1(*f).visible());
    EXPECT_FALSE(Frame5(*f).visible());
    EXPECT_FALSE(optDisp(*f).enabled());
    EXPECT_TRUE(optMono(*f).value());
    EXPECT_EQ(f->MieGConvTerm1.upper1(), 1);

    // "Angle v M" off: the frames come back, and Disperse with them: the window is the one
    // without a map, whichever map was on before.
    f->BeamMapThird.redim(7, 3);
    mnuMieGConv2(*f).click();
    EXPECT_FALSE(mnuMieGConv2(*f).checked());
    EXPECT_TRUE(Frame1(*f).visible());
    EXPECT_TRUE(Frame5(*f).visible());
    EXPECT_TRUE(optDisp(*f).enabled());
    EXPECT_FALSE(cboBright(*f).visible());
    EXPECT_EQ(f->BeamMapThird.upper1(), 1);
    EXPECT_EQ(f->BeamMapThird.upper2(), 1);

    // "L v M" on and off: Disperse is enabled again, the frames come back.
    mnuMieGConv(*f).click();
    mnuMieGConv(*f).click();
    EXPECT_FALSE(mnuMieGConv(*f).checked());
    EXPECT_TRUE(optDisp(*f).enabled());
    EXPECT_TRUE(Frame1(*f).visible());
    EXPECT_TRUE(Frame2(*f).visible());
    EXPECT_TRUE(Frame5(*f).visible());
    EXPECT_FALSE(txtAngle(*f).visible());
    EXPECT_FALSE(Label18(*f).visible());
}

// "L v M" records the terms of S1 (Perpendicular, Both) or S2 (Parallel): any other polarisation
// is refused before the run, which computes nothing; Parallel draws a map with a scale above 0.
TEST_F(ConvergenceMaps, TermsMapRefusesAPolarisationItDoesNotRecord)
{
    mnuMieGConv(*f).click();
    txtAngle(*f).setText("30");
    ASSERT_EQ(f->CalcMethod, kinds::Method::Mie);
    for (const char* pol : {"All 3", "Unpolarised"}) {
        cboPol(*f).setText(pol);
        f->MapValueMax = 0;
        f->AmplitudeS1.redim(1, 8);  // a mark no run leaves there
        f->AmplitudeS1(0, 4) = -7;
        script().expectMessage("Input error",
                               "The convergence map \"L v M\" shows the terms of one amplitude: choose Perpendicular, "
                               "Parallel or Both as the polarisation.",
                               tk::Ok);
        cmdNewPlot_Click(*f);
        EXPECT_EQ(f->MapValueMax, 0) << pol;
        EXPECT_TRUE(f->AmplitudeS1.upper2() == 8 && f->AmplitudeS1(0, 4) == -7) << pol;
    }
    cboPol(*f).setText("Parallel");
    cmdNewPlot_Click(*f);
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_GT(f->MapValueMax, 0);
    f->surface().save(picturePath("convergence_l_v_m_parallel.png"));
}

// "L v M": New plot computes only the angle of txtAngle (index 30 / 10 + 1 = 4) and draws the
// terms: row 0 grey, "Term 1" only in column 0, "Term 2" and "Term 3" grey in column 0 and where
// n < m. Replot draws the same pixels again from the records.
TEST_F(ConvergenceMaps, TermsMapOfOneAngle)
{
    mnuMieGConv(*f).click();
    txtAngle(*f).setText("30");
    cmdNewPlot_Click(*f);
    ASSERT_EQ(f->RunState, kRunNewPlot);
    for (std::int32_t j = 1; j <= f->AmplitudeS1.upper2(); ++j)
        EXPECT_EQ(f->AmplitudeS1(0, j) != 0, j == 4) << j;
    const std::int32_t lmax = f->Lmax, mmax = f->Mmax;
    ASSERT_GE(mmax, 2);
    EXPECT_GT(f->MapValueMax, 0);
    const ConvergenceMapCall call = termsMapCall(mmax, lmax);
    for (int k = 0; k < 3; ++k)
        for (std::int32_t m = 0; m <= mmax; ++m)
            EXPECT_EQ(cell(call, k, 0, m), kGrey) << k << " " << m;
    for (std::int32_t n = 1; n <= lmax; n += 7) {
        EXPECT_NE(cell(call, 0, n, 0), kGrey) << n;
        EXPECT_EQ(cell(call, 0, n, 1), kGrey) << n;
        for (int k = 1; k < 3; ++k) {
            EXPECT_EQ(cell(call, k, n, 0), kGrey) << n;
            for (std::int32_t m = 1; m <= mmax; ++m)
                EXPECT_EQ(cell(call, k, n, m) == kGrey, n < m) << k << " " << n << " " << m;
        }
    }
    f->surface().save(picturePath("convergence_map_terms.png"));

    const QImage drawn = f->surface().image().copy();
    f->surface().cls();
    int pumps = 0;
    tk::setDoEventsHook([&] { ++pumps; });
    cmdReplot(*f).setVisible(true);
    cmdReplot(*f).setEnabled(true);
    cmdReplot_Click(*f);
    EXPECT_EQ(pumps, 0);  // no calculation: the map draws without letting events run
    EXPECT_TRUE(f->surface().image() == drawn);
}

// "Angle v M" with the Mie sums: "Term 1" is 1 at every angle (the amplitude then holds only
// the terms of m = 0), so its column has one colour; the caption pictures stand left of the
// panels.
TEST_F(ConvergenceMaps, AngleMapOfTheMieSums)
{
    mnuMieGConv2(*f).click();
    txtXmin(*f).setText("20");
    txtXmax(*f).setText("60");
    cboStep(*f).setText("5");
    cmdNewPlot_Click(*f);
    ASSERT_EQ(f->RunState, kRunNewPlot);
    const ConvergenceMapCall call = anglesMapCall(f->Mmax, 20, 60, 5);
    const auto scale = colour::falseColourScale(2, kinds::GraphFamily::Angle, 1);
    const tk::Colour one = colour::displayColour(
        colour::falseColour(scale, std::log10(1 / f->MapValueMax) / 2, false).rgb);
    for (std::int32_t r = 0; r <= 8; ++r)
        EXPECT_EQ(cell(call, 0, r, 0), one) << r;
    tk::PictureBox* pictures[] = {&Picture1(*f), &Picture2(*f), &Picture3(*f)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(pictures[k]->visible());
        EXPECT_EQ(pictures[k]->left(), k * 5000 + 1000 - 700);
    }
    f->surface().save(picturePath("convergence_map_angles.png"));
}

// A stop during the run draws no map, by the Mie series or the Debye series' ray orders.
class ConvergenceMapsStopped : public ConvergenceMaps, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConvergenceMapsStopped, StopDrawsNoMap)
{
    if (QString(GetParam()) == "Debye") {
        // The series' choice asks for the beam once more: its values stand.
        script().expectDialog("dlogGaussianBeam",
                              [this](QWidget&) { f->dialog<dlogGaussianBeam>().OKButton.userClick(); });
        chooseMethod(GetParam());
        cboRays(*f).userType("-2");
        ASSERT_EQ(f->dialog<dlogGaussianBeam>().txtBeamWo.text(), "4");
    }
    mnuMieGConv(*f).click();
    txtAngle(*f).setText("30");
    // Stop at the first events of the run, or as the engine's run begins (its request handed).
    for (const bool atTheEngine : {false, true}) {
        f->MapValueMax = -7;
        bool handed = !atTheEngine, stopped = false;
        control::setEngineRequestHook([&handed](const engine::RunRequest&) { handed = true; });
        tk::setDoEventsHook([&] {
            if (stopped || !handed)
                return;
            stopped = true;
            script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
            cmdStop(*f).userClick();
        });
        cmdNewPlot_Click(*f);
        tk::setDoEventsHook({});
        control::setEngineRequestHook({});
        EXPECT_TRUE(stopped) << atTheEngine;
        EXPECT_EQ(f->MapValueMax, -7) << atTheEngine;
    }
}

INSTANTIATE_TEST_SUITE_P(Series, ConvergenceMapsStopped, ::testing::Values("Mie", "Debye"));

// With "L v M" on, a new angle needs a new calculation: Replot is not offered.
TEST_F(ConvergenceMaps, EditingTheAngleAsksForNewPlot)
{
    mnuMieGConv(*f).click();
    f->InputsChanged = 0;
    cmdReplot(*f).setVisible(false);
    txtAngle(*f).setText("40");
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_FALSE(cmdReplot(*f).visible());
}
