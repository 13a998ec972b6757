// The colour routines on the started window: the sun's disc on the start-up graph, the colour
// sums of one angle, the finishing of a colour and the colour menus.
#include <gtest/gtest.h>

#include <cmath>

#include <QMenu>

#include "colour/ui/colour_window.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/gamma_menu.h"
#include "mainwindow/controls/optSun.h"

using kinds::GraphFamily;

namespace {

class ColourWindow : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }
    int countRedraws()
    {
        control::services().replotSingleWavelength = [this](Form1&) { ++redraws; };
        return redraws;
    }
    int redraws = 0;
};

// The start-up graph (0 to 180 degrees at 0.1) redrawn with "Sun" is the graph of the stored
// intensities smoothed by hand over the disc: w(1) = sqrt(0.84), w(2) = 0.6, mirrored at both
// ends; "Point" draws the stored intensities again.
TEST_F(ColourWindow, SunSmoothsTheStartUpGraphAndPointUndoesIt)
{
    ASSERT_EQ(cboStep(*f).text(), "0.1");
    // Fixed limits, so that the smoothed curves are drawn on the same axes.
    cboYmin(*f).setText("0.1");
    cboYmax(*f).setText("100000000");
    f->InputsChanged = 0;
    cmdReplot_Click(*f);
    const QImage point = f->surface().image().copy();
    const Array1<double> perp = f->IntensityPerp, para = f->IntensityPara, unpol = f->IntensityUnpol;

    optSun(*f).userClick();
    ASSERT_TRUE(optSun(*f).value());
    EXPECT_EQ(f->SunDiscSteps, 2);
    EXPECT_NEAR(f->SunDiscWeights[1], 0.9165, 5e-5);
    EXPECT_NEAR(f->SunDiscWeights[2], 0.6, 1e-12);
    EXPECT_NEAR(f->SunDiscWeightSum, 4.033, 5e-4);
    const QImage sun = f->surface().image().copy();
    f->surface().save(picturePath("sun_disc_start_up.png"));
    EXPECT_NE(sun, point);

    optPoint(*f).userClick();
    f->surface().save(picturePath("sun_disc_point_again.png"));
    point.save(picturePath("sun_disc_point.png"));
    EXPECT_TRUE(f->surface().image() == point);

    // The same curves smoothed by hand, drawn with the point source.
    const int last = 1801;  // 180 degrees
    auto smooth = [&](const Array1<double>& v, int j) {
        auto at = [&](int i) {
            if (i < 1)
                i = 2 - i;
            if (i > last)
                i = 2 * last - i;
            return v[i];
        };
        const double w1 = std::sqrt(0.84), w2 = 0.6;
        return (v[j] + w1 * (at(j - 1) + at(j + 1)) + w2 * (at(j - 2) + at(j + 2))) / (1 + 2 * (w1 + w2));
    };
    for (int j = 1; j <= last; ++j) {
        f->IntensityPerp[j] = smooth(perp, j);
        f->IntensityPara[j] = smooth(para, j);
        f->IntensityUnpol[j] = smooth(unpol, j);
    }
    // Curves written by hand are no run's: the graph holds no result for Replot to draw them
    // from, so it draws the arrays as they stand.
    for (auto& source : f->ShownSources)
        source.result.reset();
    cmdReplot_Click(*f);
    f->surface().save(picturePath("sun_disc_by_hand.png"));
    EXPECT_TRUE(f->surface().image() == sun);
}

TEST_F(ColourWindow, SunIsRefusedWhereTheGraphIgnoresItAndWaitsForChangedInputs)
{
    countRedraws();
    // A changed input: the choice waits for New plot.
    f->InputsChanged = 1;
    optSun(*f).userClick();
    EXPECT_EQ(redraws, 0);
    optPoint(*f).userClick();
    EXPECT_EQ(redraws, 0);
    // A step too coarse for the disc: refused, "Point" again.
    f->InputsChanged = 0;
    cboStep(*f).setText("0.5");
    f->InputsChanged = 0;
    script().expectMessage("Input error", "Sun requires angular resolution < 0.25 degrees", tk::Ok);
    optSun(*f).userClick();
    EXPECT_TRUE(optPoint(*f).value());
    EXPECT_FALSE(optSun(*f).value());
}

TEST_F(ColourWindow, RectangularSunWeighsTheBandEvenly)
{
    mnuSun(*f).setChecked(true);
    SunCorrection(*f);
    EXPECT_EQ(f->SunDiscSteps, 2);
    EXPECT_EQ(f->SunDiscWeights[1], 1);
    EXPECT_EQ(f->SunDiscWeights[2], 1);
    EXPECT_EQ(f->SunDiscWeightSum, 5);
    EXPECT_EQ(f->SunDiscWeights.upper(), 3);
    mnuSun(*f).setChecked(false);
    cboStep(*f).setText("0.3");
    f->takeRunValues();  // the next run's step
    SunCorrection(*f);
    EXPECT_EQ(f->PlotStep, 0.3);
    EXPECT_EQ(f->SunDiscSteps, 0);
    EXPECT_EQ(f->SunDiscWeightSum, 1);
}

TEST_F(ColourWindow, PlotNRaisesTheMaximaOfTheRun)
{
    f->WavelengthCount = 1;
    f->AngleCount = 901;
    optPoint(*f).setValue(true);
    f->WaveIntensityPerp.redim(7, 1801);
    f->WaveIntensityPara.redim(7, 1801);
    f->WaveIntensityPerp(1, 10) = 4;
    f->WaveIntensityPara(1, 10) = 2;
    f->WaveIntensityPerp(1, 11) = 1;
    f->ColourMax = f->ColourMaxPerp = f->ColourMaxPar = f->ColourMaxUnpol = 0;
    for (f->AngleIndex = 9; f->AngleIndex <= 11; ++f->AngleIndex)
        PlotN(*f);
    EXPECT_EQ(f->AnglePoints, 1801);
    EXPECT_EQ(f->ColourMaxPerp, 4);
    EXPECT_EQ(f->ColourMaxPar, 2);
    EXPECT_EQ(f->ColourMax, 4);
    EXPECT_EQ(f->ColourMaxUnpol, 3);

    // Several wavelengths stored one per row: the colour weights apply.
    f->WavelengthCount = 2;
    f->WaveRowsPerWavelength = 1;
    f->RedWeights[1] = 1, f->GreenWeights[1] = 0, f->BlueWeights[1] = 0;
    f->RedWeights[2] = 0, f->GreenWeights[2] = 0, f->BlueWeights[2] = 1;
    f->WaveIntensityPerp(1, 20) = 6;
    f->WaveIntensityPerp(2, 20) = 6;
    f->AngleIndex = 20;
    PlotN(*f);
    EXPECT_EQ(f->ColourMaxPerp, 6);
    EXPECT_EQ(f->ColourMaxUnpol, 3);
}

TEST_F(ColourWindow, FinishingFollowsTheMenus)
{
    float r = 300, g = 600, b = 150;
    mnuFreeze(*f).click();
    Saturation(*f, r, g, b);
    EXPECT_FLOAT_EQ(r, 127.5f);
    EXPECT_FLOAT_EQ(g, 255);
    EXPECT_FLOAT_EQ(b, 63.75f);
    mnuPhoto(*f).click();
    r = 300, g = 100, b = -5;
    Saturation(*f, r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, -5);

    r = 4.5f, g = 0, b = 255;
    GammaCorrectRGB(*f, r, g, b);  // "Individual RGB" at start-up
    EXPECT_FLOAT_EQ(r, 20.25f);
    EXPECT_EQ(b, 255);
    mnuGammaB(*f).click();
    r = 100, g = 50, b = 25;
    GammaCorrectRGB(*f, r, g, b);
    EXPECT_NEAR(g / r, 0.5, 1e-6);
}

TEST_F(ColourWindow, FalseColoursOfAScaleValue)
{
    f->InputsChanged = 1;  // nothing to redraw when the brightness changes
    f->GraphType = GraphFamily::LeeDiagram;
    cboBright(*f).setText("1");
    const colour::FalseColour lee = ColourScale(*f, -1.4);
    EXPECT_EQ(lee.rgb.red, 0);
    EXPECT_EQ(lee.rgb.green, 255);
    EXPECT_EQ(lee.rgb.blue, 255);
    ASSERT_TRUE(lee.band);
    EXPECT_EQ(*lee.band, -3.5);
    EXPECT_EQ(f->surface().foreColor(), tk::RGB(0, 255, 255));

    f->GraphType = GraphFamily::MapImaginarySize;
    EXPECT_EQ(ColourScale(*f, 2.5).rgb.green, 127.5);
    EXPECT_EQ(f->surface().foreColor(), tk::RGB(255, 128, 0));

    cboBright(*f).setText("0");
    ColourScale(*f, 0.5);
    EXPECT_EQ(f->surface().foreColor(), tk::RGB(128, 128, 128));
}

TEST_F(ColourWindow, OverflowAndGammaMenusKeepOneTickAndArmReplot)
{
    struct Group {
        std::vector<tk::MenuItem*> items;
    };
    for (auto* item : {&mnuFreeze(*f), &mnuPeakWhite(*f), &mnuPhoto(*f)}) {
        cmdReplot(*f).setVisible(false);
        item->click();
        EXPECT_EQ(mnuPhoto(*f).checked() + mnuFreeze(*f).checked() + mnuPeakWhite(*f).checked(), 1);
        EXPECT_TRUE(item->checked());
        EXPECT_TRUE(cmdReplot(*f).visible());
        EXPECT_TRUE(cmdReplot(*f).isDefault());
    }
    // After a changed input only the tick changes.
    f->InputsChanged = 1;
    cmdReplot(*f).setVisible(false);
    mnuFreeze(*f).click();
    EXPECT_TRUE(mnuFreeze(*f).checked());
    EXPECT_FALSE(cmdReplot(*f).visible());

    // Gamma concerns several wavelengths: with one, only the tick changes.
    f->InputsChanged = 0;
    for (auto* item : {&mnuGammaNone(*f), &mnuGammaB(*f), &mnuGammaA(*f)}) {
        item->click();
        EXPECT_EQ(mnuGammaNone(*f).checked() + mnuGammaA(*f).checked() + mnuGammaB(*f).checked(), 1);
        EXPECT_TRUE(item->checked());
    }
    EXPECT_FALSE(cmdReplot(*f).visible());
    cboWave(*f).setText("30");
    f->InputsChanged = 0;
    mnuGammaNone(*f).click();
    EXPECT_TRUE(cmdReplot(*f).visible());
}

// Opening the Gamma submenu, before any of its items is chosen, offers Replot for white light;
// for one wavelength, or after a changed input, it does not.
TEST_F(ColourWindow, OpeningTheGammaMenuOffersReplot)
{
    auto openGamma = [this] {
        QMenu* menu = mnuGamma(*f).submenu();
        menu->popup(QPoint(0, 0));
        menu->hide();
    };
    cmdReplot(*f).setVisible(false);
    f->InputsChanged = 0;
    openGamma();
    EXPECT_FALSE(cmdReplot(*f).visible());  // one wavelength

    cboWave(*f).setText("30");
    cmdReplot(*f).setVisible(false);
    f->InputsChanged = 1;
    openGamma();
    EXPECT_FALSE(cmdReplot(*f).visible());

    f->InputsChanged = 0;
    openGamma();
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdReplot(*f).isDefault());
}

TEST_F(ColourWindow, SwitchesOfTheAdvancedMenu)
{
    countRedraws();
    mnuNormalised(*f).click();
    EXPECT_TRUE(mnuNormalised(*f).checked());
    EXPECT_EQ(redraws, 1);  // redrawn at once
    mnuNormalised(*f).click();
    EXPECT_FALSE(mnuNormalised(*f).checked());
    EXPECT_EQ(redraws, 2);

    cboBright(*f).setText("2");
    f->InputsChanged = 1;
    cmdReplot(*f).setVisible(false);
    mnuSaturated(*f).click();
    EXPECT_TRUE(mnuSaturated(*f).checked());
    EXPECT_EQ(cboBright(*f).text(), "1");
    EXPECT_TRUE(cmdReplot(*f).visible());  // whatever the inputs
    cboBright(*f).setText("2");
    mnuSaturated(*f).click();
    EXPECT_EQ(cboBright(*f).text(), "2");

    f->ColourMaxPerp = 7, f->ColourMaxPar = 8, f->ColourMaxUnpol = 9;
    mnuSetNormal(*f).click();
    EXPECT_EQ(f->FrozenColourMaxPerp, 7);
    EXPECT_EQ(f->FrozenColourMaxPar, 8);
    EXPECT_EQ(f->FrozenColourMaxUnpol, 9);
    f->ColourMaxPerp = 1;
    cmdReplot(*f).setVisible(false);
    cmdNewPlot(*f).setDefault(true);
    mnuSetNormal(*f).click();
    EXPECT_FALSE(mnuSetNormal(*f).checked());
    EXPECT_EQ(f->FrozenColourMaxPerp, 7);
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdReplot(*f).enabled());
    EXPECT_FALSE(cmdReplot(*f).isDefault());
}

} // namespace
