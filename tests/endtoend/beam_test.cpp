// A Gaussian beam as a user chooses it: the Illumination menu and the beam dialog, then New plot
// over a whole turn of angles. The picture of the window is written beside the test program
// (endtoend_beam.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

#include "control/commands.h"
#include "mainwindow/main_window_fixture.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "support/scratch.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class BeamRoad : public StartedWindow {
protected:
    // A Gaussian beam whose focus lies on the axis through the sphere.
    void chooseBeamOnTheAxis()
    {
        script().expectDialog("dlogGaussianBeam", [](QWidget& w) {
            auto& d = static_cast<dlogGaussianBeam&>(w);
            d.txtBeamYF.setText("0");
            d.OKButton.userClick();
        });
        mnuGaussian(*f).onClick();
    }
};

} // namespace

// The points of a beam count from the graph's minimum: over -180 .. 180 degrees the forward
// peak is drawn at 0 degrees (index 181), and the curve of a beam on the axis is symmetric
// about it.
TEST_F(BeamRoad, AFullTurnOfAnglesDrawsTheForwardPeakAtZero)
{
    script().expectDialog("dlogGaussianBeam", [](QWidget& w) {
        auto& d = static_cast<dlogGaussianBeam&>(w);
        d.txtBeamYF.setText("0");
        d.OKButton.userClick();
    });
    mnuGaussian(*f).onClick();
    ASSERT_TRUE(mnuGaussian(*f).checked());
    txtXmin(*f).setText("-180");
    txtXmax(*f).setText("180");
    cboStep(*f).setText("1");
    cmdNewPlot_Click(*f);
    ASSERT_EQ(f->LastPointIndex, 361);
    ASSERT_GE(f->AmplitudeS1.upper2(), 361);
    const auto& perp = f->IntensityPerp;
    std::int32_t peak = 1;
    for (std::int32_t j = 1; j <= 361; ++j)
        if (perp[j] > perp[peak])
            peak = j;
    EXPECT_EQ(peak, 181);
    EXPECT_GT(perp[181], 1e4 * perp[1]);
    for (std::int32_t k = 1; k <= 180; ++k)
        EXPECT_NEAR(perp[181 + k], perp[181 - k], 1e-9 * perp[181 - k]) << k;
    EXPECT_TRUE(lblDebyeRays(*f).caption().startsWith("Mie (Gaussian beam)"));
    EXPECT_TRUE(f->grab().save(picturePath("endtoend_beam.png")));
}

// Replot draws the results again over every angle New plot computed, up to the last.
TEST_F(BeamRoad, ReplotKeepsTheLastAngle)
{
    chooseBeamOnTheAxis();
    txtRadius(*f).userType("5");
    cboStep(*f).userType("1");
    cmdNewPlot_Click(*f);
    ASSERT_EQ(f->LastCalcIndex, 181);
    const QImage drawn = f->surface().image().copy(0, 0, f->surface().image().width(), f->PlotBottom / 15 + 1);
    cmdReplot_Click(*f);
    EXPECT_EQ(f->FirstCalcIndex, 1);
    EXPECT_EQ(f->LastCalcIndex, 181);
    EXPECT_EQ(f->surface().image().copy(0, 0, drawn.width(), drawn.height()), drawn);
}

// Near 0 degrees the Mie graph of a beam shows the drop's light with the incident beam's own far
// field; the Information panel says so, with the angle, 10 / (k w0) radians: 2.96 degrees for
// w0 = 20 um at 0.65 um.
TEST_F(BeamRoad, TheInformationPanelNamesTheForwardValues)
{
    // A window wide enough for the Information panel beside the controls.
    tk::setScreenSize(1600, 1000);
    f->resize(1592, 966);
    QApplication::processEvents();
    chooseBeamOnTheAxis();
    if (!Frame6(*f).visible())
        cmdInfo(*f).userClick();
    txtRadius(*f).userType("5");
    txtXmax(*f).userType("20");
    cboStep(*f).userType("0.1");
    const QString note = QString("Incident beam within 2.96") + QChar(0xB0) + " of 0" + QChar(0xB0);
    EXPECT_NE(lblDistance(*f).caption(), note);
    cmdNewPlot_Click(*f);
    EXPECT_TRUE(Frame6(*f).visible());
    EXPECT_EQ(lblDistance(*f).caption(), note);
    EXPECT_TRUE(f->grab().save(picturePath("endtoend_beam_forward.png")));
    // A plane wave again: the graph of the next run holds no beam.
    mnuPlaneWave(*f).onClick();
    EXPECT_EQ(lblDistance(*f).caption(), "");
    cmdNewPlot_Click(*f);
    EXPECT_EQ(lblDistance(*f).caption(), "");
}
