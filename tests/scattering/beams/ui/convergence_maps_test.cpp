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
#include "support/gaussian_beam.h"
#include "support/angle_graph_window.h"
#include "support/map_cells.h"
#include "support/scratch.h"
#include "support/ui_test.h"

using namespace simulation;

namespace {

constexpr tk::Colour kGrey = tk::RGB(192, 192, 192);

class ConvergenceMaps : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = angleGraphWindow();
        f->mnuLarge.setChecked(true);
        for (const char* p : {"Perpendicular", "Parallel", "Unpolarised", "Both", "All 3"})
            f->cboPol.addItem(p);
        f->cboPol.setText("Perpendicular");
        for (const char* s : {"10", "5", "1"})
            f->cboStep.addItem(s);
        f->cboBright.setText("2");
        f->txtRadius.setText("3");
        smallOffsetGaussianBeam(*f);
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        f.reset();
        control::resetServices();
        UiTest::TearDown();
    }
    std::int64_t cell(const ConvergenceMapCall& call, int k, std::int32_t s, std::int32_t n) const
    {
        return mapCellColour(*f, call, k, s, n);
    }
    std::unique_ptr<Form1> f;
};

} // namespace

// What each switch shows, hides and selects; one map switches the other off; off releases
// the records and the map arrays.
TEST_F(ConvergenceMaps, Switches)
{
    f->cboStep.setText("1");
    f->optDisp.setEnabled(true);
    f->mnuMieGConv.click();
    EXPECT_TRUE(f->mnuMieGConv.checked());
    EXPECT_TRUE(f->txtAngle.visible());
    EXPECT_TRUE(f->Label19.visible());
    EXPECT_EQ(f->cboStep.text(), "10");
    EXPECT_FALSE(f->Frame1.visible());
    EXPECT_FALSE(f->Frame2.visible());
    EXPECT_FALSE(f->Frame5.visible());
    EXPECT_FALSE(f->optDisp.enabled());
    EXPECT_TRUE(f->optMono.value());

    // "Angle v M" on: "L v M" goes off, the angle frame stays; the window is laid out as the
    // map's drawing leaves it, with the brightness the map is drawn at and the angle box.
    f->MieGConvTerm1.redim(5, 5);
    f->mnuMieGConv2.click();
    EXPECT_TRUE(f->mnuMieGConv2.checked());
    EXPECT_FALSE(f->mnuMieGConv.checked());
    EXPECT_TRUE(f->txtAngle.visible());
    EXPECT_TRUE(f->cboBright.visible());
    EXPECT_TRUE(f->Frame2.visible());
    EXPECT_FALSE(f->Frame1.visible());
    EXPECT_FALSE(f->Frame5.visible());
    EXPECT_FALSE(f->optDisp.enabled());
    EXPECT_TRUE(f->optMono.value());
    EXPECT_EQ(f->MieGConvTerm1.upper1(), 1);

    // "Angle v M" off: the frames come back, and Disperse with them: the window is the one
    // without a map, whichever map was on before.
    f->BeamMapThird.redim(7, 3);
    f->mnuMieGConv2.click();
    EXPECT_FALSE(f->mnuMieGConv2.checked());
    EXPECT_TRUE(f->Frame1.visible());
    EXPECT_TRUE(f->Frame5.visible());
    EXPECT_TRUE(f->optDisp.enabled());
    EXPECT_FALSE(f->cboBright.visible());
    EXPECT_EQ(f->BeamMapThird.upper1(), 1);
    EXPECT_EQ(f->BeamMapThird.upper2(), 1);

    // "L v M" on and off: Disperse is enabled again, the frames come back.
    f->mnuMieGConv.click();
    f->mnuMieGConv.click();
    EXPECT_FALSE(f->mnuMieGConv.checked());
    EXPECT_TRUE(f->optDisp.enabled());
    EXPECT_TRUE(f->Frame1.visible());
    EXPECT_TRUE(f->Frame2.visible());
    EXPECT_TRUE(f->Frame5.visible());
    EXPECT_FALSE(f->txtAngle.visible());
    EXPECT_FALSE(f->Label18.visible());
}

// "L v M" records the terms of S1 (Perpendicular, Both) or S2 (Parallel): any other polarisation
// is refused before the run, which computes nothing; Parallel draws a map with a scale above 0.
TEST_F(ConvergenceMaps, TermsMapRefusesAPolarisationItDoesNotRecord)
{
    f->mnuMieGConv.click();
    f->txtAngle.setText("30");
    ASSERT_EQ(f->CalcMethod, kinds::Method::Mie);
    for (const char* pol : {"All 3", "Unpolarised"}) {
        f->cboPol.setText(pol);
        f->MapValueMax = 0;
        script().expectMessage("Input error",
                               "The convergence map \"L v M\" shows the terms of one amplitude: choose Perpendicular, "
                               "Parallel or Both as the polarisation.",
                               tk::Ok);
        cmdNewPlot_Click(*f);
        EXPECT_EQ(f->MapValueMax, 0) << pol;
        EXPECT_TRUE(f->AmplitudeS1.empty() || f->AmplitudeS1(0, 4) == 0) << pol;
    }
    f->cboPol.setText("Parallel");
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
    f->mnuMieGConv.click();
    f->txtAngle.setText("30");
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
    f->cmdReplot.setVisible(true);
    f->cmdReplot.setEnabled(true);
    cmdReplot_Click(*f);
    EXPECT_EQ(pumps, 0);  // no calculation: the map draws without letting events run
    EXPECT_TRUE(f->surface().image() == drawn);
}

// "Angle v M" with the Mie sums: "Term 1" is 1 at every angle (the amplitude then holds only
// the terms of m = 0), so its column has one colour; the caption pictures stand left of the
// panels.
TEST_F(ConvergenceMaps, AngleMapOfTheMieSums)
{
    f->mnuMieGConv2.click();
    f->txtXmin.setText("20");
    f->txtXmax.setText("60");
    f->cboStep.setText("5");
    cmdNewPlot_Click(*f);
    ASSERT_EQ(f->RunState, kRunNewPlot);
    const ConvergenceMapCall call = anglesMapCall(f->Mmax, 20, 60, 5);
    const auto scale = colour::falseColourScale(2, kinds::GraphFamily::Angle, 1);
    const tk::Colour one = colour::displayColour(
        colour::falseColour(scale, std::log10(1 / f->MapValueMax) / 2, false).rgb);
    for (std::int32_t r = 0; r <= 8; ++r)
        EXPECT_EQ(cell(call, 0, r, 0), one) << r;
    tk::PictureBox* pictures[] = {&f->Picture1, &f->Picture2, &f->Picture3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(pictures[k]->visible());
        EXPECT_EQ(pictures[k]->left(), k * 5000 + 1000 - 700);
    }
    f->surface().save(picturePath("convergence_map_angles.png"));
}

// A stop during the run draws no map.
TEST_F(ConvergenceMaps, StopDrawsNoMap)
{
    f->mnuMieGConv.click();
    f->txtAngle.setText("30");
    f->MapValueMax = -7;
    bool stopped = false;
    tk::setDoEventsHook([&] {
        if (stopped)
            return;
        stopped = true;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        f->cmdStop.userClick();
    });
    cmdNewPlot_Click(*f);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(f->MapValueMax, -7);
}

// With "L v M" on, a new angle needs a new calculation: Replot is not offered.
TEST_F(ConvergenceMaps, EditingTheAngleAsksForNewPlot)
{
    f->mnuMieGConv.click();
    f->InputsChanged = 0;
    f->cmdReplot.setVisible(false);
    f->txtAngle.setText("40");
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_FALSE(f->cmdReplot.visible());
}
