// The display options driven on a real main window: each menu and dialog changes the check
// marks, colours and geometry the drawing reads, and redraws through Replot or arms it, without
// ever calculating. A calculation in progress keeps its lock and its run state.

#include <gtest/gtest.h>

#include <memory>

#include "control/commands.h"
#include "control/services.h"
#include "graph/display_options.h"
#include "graph/dlogAverage.h"
#include "graph/dlogIncident.h"
#include "graph/dlogPlotColour.h"
#include "graph/graph_window.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "support/kind_codes.h"

using kinds::GraphFamily;
using kinds::Method;

using control::services;

namespace {

class DisplayOptionsTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        control::resetServices();
        form = std::make_unique<Form1>();
        form->show();
        finishedGraph(*form);
        services().replotSingleWavelength = [this](Form1&) { ++redraws; };
        services().angleRoad = [this](Form1&) {
            ++calculations;
            return control::RoadEnd::CommonTail;
        };
        services().PlotBow = [this](Form1& w) {
            ++colourBars;
            lockedDuringBars = !w.cmdNewPlot.enabled();
        };
    }

    // The map of the sphere's index of that drop, its inputs as a redraw's checks accept them.
    static void angleMapInputs(Form1& f)
    {
        f.GraphType = GraphFamily::MapAngleIndex;
        f.GraphSubtype = 1;
        f.txtF9_min.setText("1.1");
        f.txtF9_max.setText("1.5");
        f.txtF9_step.setText("4");
        f.txtAngle.setText("10");
    }

    // A finished angle graph of a water drop: nothing changed since it was drawn, and every
    // input as a redraw's checks accept it.
    static void finishedGraph(Form1& f)
    {
        f.ScreenWidthPx = 1024;
        f.GraphType = GraphFamily::Angle;
        f.GraphSubtype = 1;
        f.CalcMethod = Method::Mie;
        f.mnuPlaneWave.setChecked(true);
        f.mnuLarge.setChecked(true);
        f.txtXmin.setText("0");
        f.txtXmax.setText("180");
        f.cboStep.setText("1");
        f.cboYmax.setText("Automatic");
        f.cboYmin.setText("Automatic");
        f.txtRadius.setText("10");
        f.txtLambda.setText("0.65");
        f.txtRefractReal.setText("1.33");
        f.txtRefractImag.setText("0");
        f.txtRefractMedium.setText("1");
        f.cboWave.setText("1");
        if (f.cboLee.listCount() == 0) {
            f.cboLee.addItem("Normalised");
            f.cboLee.addItem("Absolute");
        }
        f.CalcXMin = 0;
        f.CalcXMax = 180;
        f.XMin = 0;
        f.XMax = 180;
        f.WavelengthCount = 1;
        // A finished graph: nothing changed since.
        f.RunState = kRunNewPlot;
        f.InputsChanged = 0;
        for (tk::Control* c : std::initializer_list<tk::Control*>{&f.cboStep, &f.cboYmax, &f.cboYmin, &f.cboWave})
            c->setBackColor(tk::kWhite);
        f.cmdReplot.setEnabled(false);
        f.cmdReplot.setVisible(false);
        f.cmdNewPlot.setDefault(true);
    }

    void TearDown() override
    {
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    // Whether Replot ran at all (it marks the graph type it drew), whatever it then drew.
    void watchReplot() { form->PrevGraphType = kinds::GraphFamily::None; }
    bool replotRan() const { return form->PrevGraphType == form->GraphType; }

    bool replotArmed() const
    {
        return form->cmdReplot.enabled() && form->cmdReplot.visible() && form->cmdReplot.isDefault();
    }

    std::unique_ptr<Form1> form;
    int redraws = 0, calculations = 0, colourBars = 0;
    bool lockedDuringBars = false;
};

struct ColourItem {
    tk::MenuItem Form1::*item;
    tk::Colour first, second;
};

}  // namespace

TEST_F(DisplayOptionsTest, LineColourItemsKeepOneCheckAndGiveTheirColours)
{
    Form1& f = *form;
    const ColourItem items[] = {
        {&Form1::mnuBlackLine, tk::RGB(0, 0, 0), tk::RGB(100, 100, 100)},
        {&Form1::mnuGreyLine, tk::RGB(128, 128, 128), tk::RGB(40, 40, 40)},
        {&Form1::mnuRedLine, tk::RGB(255, 0, 0), tk::RGB(128, 0, 0)},
        {&Form1::mnuGreenLine, tk::RGB(0, 255, 0), tk::RGB(0, 128, 0)},
        {&Form1::mnuBlueLine, tk::RGB(0, 0, 255), tk::RGB(0, 0, 128)},
        {&Form1::mnuYellowLine, tk::RGB(255, 255, 0), tk::RGB(128, 128, 0)},
        {&Form1::mnuCyanLine, tk::RGB(0, 255, 255), tk::RGB(0, 128, 128)},
        {&Form1::mnuMagentaLine, tk::RGB(255, 0, 255), tk::RGB(128, 0, 128)},
    };
    f.mnuTrueColour.setChecked(true);
    for (const ColourItem& c : items) {
        (f.*c.item).userClick();
        int checked = 0;
        for (const ColourItem& other : items)
            checked += (f.*other.item).checked();
        EXPECT_EQ(checked, 1);
        EXPECT_FALSE(f.mnuTrueColour.checked());
        LineColour(f);
        EXPECT_EQ(f.surface().foreColor(), c.first);
        EXPECT_EQ(static_cast<tk::Colour>(f.CurveColour), c.second);
        EXPECT_TRUE(replotArmed());
    }
    // "False colours" changes neither colour.
    f.mnuFalseColours.setVisible(true);
    f.mnuFalseColours.userClick();
    f.surface().setForeColor(tk::RGB(1, 2, 3));
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(1, 2, 3));
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, ChangedInputsLeaveNewPlotAsTheEnterKeyButtonExceptForBlue)
{
    Form1& f = *form;
    f.InputsChanged = 1;
    f.mnuRedLine.userClick();
    EXPECT_TRUE(f.cmdNewPlot.isDefault());
    EXPECT_FALSE(f.cmdReplot.isDefault());
    f.mnuBlueLine.userClick();
    EXPECT_TRUE(f.cmdReplot.isDefault());
    f.mnuDot.setVisible(true);
    mnuDot_Click(f);
    EXPECT_TRUE(f.mnuDot.checked());
    EXPECT_TRUE(f.cmdNewPlot.isDefault());
}

TEST_F(DisplayOptionsTest, MoreColoursTakesThePickOfTheDialog)
{
    Form1& f = *form;
    // Before the dialog was ever shown: loading it picks button 17.
    f.mnuMoreColours.setChecked(true);
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(64, 0, 255));
    EXPECT_EQ(static_cast<tk::Colour>(f.CurveColour), tk::RGB(32, 0, 128));
    EXPECT_EQ(f.ColourRed, 64);
    EXPECT_EQ(f.ColourBlue, 255);

    // The user picks two colours, the last counts; OK arms Replot.
    script().expectDialog("dlogPlotColour", [](QWidget& w) {
        auto& d = static_cast<dlogPlotColour&>(w);
        d.cmdColour[2].userClick();
        d.cmdColour[27].userClick();
        d.OKButton.userClick();
    });
    f.mnuMoreColours.userClick();
    EXPECT_TRUE(f.mnuMoreColours.checked());
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(192, 192, 0));
    EXPECT_EQ(static_cast<tk::Colour>(f.CurveColour), tk::RGB(96, 96, 0));
    EXPECT_TRUE(f.cmdReplot.isDefault());

    // An index that names no button leaves the colours as they were.
    f.dialog<dlogPlotColour>().txtIndex.setText("49");
    f.surface().setForeColor(tk::RGB(9, 9, 9));
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(9, 9, 9));
}

TEST_F(DisplayOptionsTest, PlotColourDialogLaysOutFortyNineColours)
{
    dlogPlotColour& d = form->dialog<dlogPlotColour>();
    EXPECT_EQ(d.windowTitle(), "Select plot line colour");
    EXPECT_EQ(d.txtIndex.text(), "17");
    // Corners of the grid and the inner block, as the picker shows them.
    EXPECT_EQ(d.cmdColour[0].left(), 360);
    EXPECT_EQ(d.cmdColour[0].top(), 240);
    EXPECT_EQ(d.cmdColour[12].left(), 1800);
    EXPECT_EQ(d.cmdColour[12].top(), 1680);
    EXPECT_EQ(d.cmdColour[12].backColor(), tk::RGB(0, 255, 255));
    EXPECT_EQ(d.cmdColour[44].left(), 1080);
    EXPECT_EQ(d.cmdColour[44].top(), 960);
    EXPECT_EQ(d.cmdColour[44].backColor(), tk::RGB(0, 0, 96));
    EXPECT_EQ(d.cmdColour[18].backColor(), tk::RGB(128, 0, 255));
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(d.cmdColour[static_cast<std::size_t>(i)].width(), 255) << i;
}

TEST_F(DisplayOptionsTest, FalseColoursForceAbsoluteNormalisationOfMaps)
{
    Form1& f = *form;
    f.GraphType = GraphFamily::MapAngleIndex;
    f.InputsChanged = 1;  // no finished map to draw again when the box changes
    f.mnuFalseColours.setVisible(true);
    f.cboLee.setText("Normalised");
    f.cboLee.setEnabled(true);
    script().expectMessage(f.Label26.caption(), tk::Ok);  // the replaced choice is told
    f.mnuFalseColours.userClick();
    EXPECT_EQ(f.cboLee.text(), "Absolute");
    EXPECT_FALSE(f.cboLee.enabled());
    f.mnuRedLine.userClick();
    EXPECT_TRUE(f.cboLee.enabled());
    // Other graphs keep their normalisation box as it is.
    f.GraphType = GraphFamily::Angle;
    f.cboLee.setText("Normalised");
    f.mnuFalseColours.userClick();
    EXPECT_EQ(f.cboLee.text(), "Normalised");
}

TEST_F(DisplayOptionsTest, BackgroundsSetTheirColoursAndRedrawAtOnce)
{
    Form1& f = *form;
    struct Case {
        tk::MenuItem Form1::*item;
        tk::Colour plot, graph, logo, pictures;
    };
    const tk::Colour grey = tk::RGB(128, 128, 128);
    const Case cases[] = {
        {&Form1::mnuWhite, tk::kWhite, tk::kWhite, tk::RGB(200, 200, 200), tk::kWhite},
        {&Form1::mnuGrey, grey, grey, tk::RGB(100, 100, 100), tk::kWhite},  // pictures kept
        {&Form1::mnuBlack, tk::kBlack, tk::kBlack, tk::RGB(100, 100, 100), tk::kWhite},
        {&Form1::mnuDefault, tk::kBlack, tk::RGB(255, 255, 224), tk::RGB(200, 200, 200), tk::kButtonFace},
    };
    int expectedRedraws = 0;
    for (const Case& c : cases) {
        (f.*c.item).userClick();
        EXPECT_TRUE((f.*c.item).checked());
        EXPECT_EQ(f.mnuWhite.checked() + f.mnuGrey.checked() + f.mnuBlack.checked() + f.mnuDefault.checked(), 1);
        EXPECT_EQ(static_cast<tk::Colour>(f.ColourPlotBackground), c.plot);
        EXPECT_EQ(static_cast<tk::Colour>(f.GraphBackground), c.graph);
        EXPECT_EQ(static_cast<tk::Colour>(f.LogoColour), c.logo);
        EXPECT_EQ(f.Picture2.backColor(), c.pictures);
        EXPECT_EQ(redraws, ++expectedRedraws);
    }
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, WhiteBackgroundKeepsTheStripAboveTheGraph)
{
    Form1& f = *form;
    f.mnuWhite.userClick();
    EXPECT_EQ(f.surface().point(500, 3300), tk::fromQColor(tk::toQColor(tk::kWhite)));
    EXPECT_EQ(f.surface().point(5000, 1500), tk::fromQColor(tk::toQColor(tk::kButtonFace)));
    // A background redraws even when the inputs changed (Replot itself then draws nothing).
    f.InputsChanged = 1;
    watchReplot();
    f.mnuBlack.userClick();
    EXPECT_TRUE(replotRan());
}

TEST_F(DisplayOptionsTest, LineStyleAndWidthGroups)
{
    Form1& f = *form;
    const std::pair<tk::MenuItem Form1::*, tk::MenuItem Form1::*> groups[] = {
        {&Form1::mnuDash, &Form1::mnuSolid}, {&Form1::mnuDot, &Form1::mnuDash},
        {&Form1::mnuDrawWidth0, &Form1::mnuDrawWidth1}, {&Form1::mnuDrawWidth2, &Form1::mnuDrawWidth0}};
    for (const auto& [pick, before] : groups) {
        (f.*before).setChecked(true);
        (f.*pick).click();
        EXPECT_TRUE((f.*pick).checked());
        EXPECT_FALSE((f.*before).checked());
        EXPECT_TRUE(replotArmed());
    }
    EXPECT_EQ(redraws, 0);
}

TEST_F(DisplayOptionsTest, GridLinesKeepMinorWithMajorAndRedrawAlways)
{
    Form1& f = *form;
    f.mnuMajorGridX.setChecked(true);
    f.mnuMinorGridX.setChecked(true);
    f.mnuMinorGridX.setEnabled(true);
    f.mnuMajorGridX.userClick();
    EXPECT_FALSE(f.mnuMajorGridX.checked());
    EXPECT_FALSE(f.mnuMinorGridX.checked());
    EXPECT_EQ(redraws, 1);
    f.mnuMajorGridY.setChecked(false);
    f.mnuMinorGridY.setEnabled(true);
    f.InputsChanged = 1;
    watchReplot();
    f.mnuMinorGridY.userClick();
    EXPECT_TRUE(f.mnuMinorGridY.checked());
    EXPECT_TRUE(f.mnuMajorGridY.checked());
    EXPECT_TRUE(replotRan());
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, PolarPlotNeedsTheWholeHalfCircleOfOneWavelength)
{
    Form1& f = *form;
    const QString range = QString("Polar plots are available only when scattering angles") + QChar(13) +
                          "cover entire range from 0 to 180 degrees";
    f.XMax = 179.9;
    script().expectMessage("Option not available", range, tk::Ok);
    f.mnuPolarPlot.userClick();
    EXPECT_FALSE(f.mnuPolarPlot.checked());
    EXPECT_EQ(f.InputError, 1);

    f.InputError = 0;
    f.XMax = 180;
    f.WavelengthCount = 3;
    script().expectMessage("Option not available", "Polar plots are available only for single wavelength calculations",
                           tk::Ok);
    f.mnuPolarPlot.userClick();
    EXPECT_FALSE(f.mnuPolarPlot.checked());

    // One wavelength over 0 .. 180: drawn at once on the polar grid (once the refusal has been
    // taken note of).
    f.InputError = 0;
    f.WavelengthCount = 1;
    f.mnuPolarPlot.userClick();
    EXPECT_TRUE(f.mnuPolarPlot.checked());
    EXPECT_EQ(redraws, 1);
    f.mnuPolarPlot.userClick();
    EXPECT_FALSE(f.mnuPolarPlot.checked());

    // A shaped beam or the complex plane need no full range. (The redraw that follows checks
    // a beam of the Mie series over the whole circle, as computed.)
    f.XMax = 120;
    f.mnuPlaneWave.setChecked(false);
    f.txtXmin.setText("-180");
    f.CalcXMin = -180;
    f.mnuPolarPlot.userClick();
    EXPECT_TRUE(f.mnuPolarPlot.checked());
    f.mnuPolarPlot.setChecked(false);
    f.mnuPlaneWave.setChecked(true);
    f.txtXmin.setText("0");
    f.CalcXMin = 0;
    f.mnuAmpPhase.setChecked(true);
    f.mnuPolarPlot.userClick();
    EXPECT_TRUE(f.mnuPolarPlot.checked());

    // Never together with Intensity + Polarisation.
    f.mnuPolarPlot.setChecked(false);
    f.mnuIntPol.setChecked(true);
    script().expectMessage("Option not available",
                           "Polar plots are not available for graphs of Intensity and Polarisation", tk::Ok);
    f.mnuPolarPlot.userClick();
    EXPECT_FALSE(f.mnuPolarPlot.checked());
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, TwoPanelLayoutsExcludeEachOtherAndTheFourierDisplay)
{
    Form1& f = *form;
    f.WavelengthCount = 3;
    script().expectMessage("Option not available",
                           "Plots of Intensity & Phase are available only for single wavelength calculations", tk::Ok);
    f.mnuAmpPhase.userClick();
    EXPECT_FALSE(f.mnuAmpPhase.checked());

    f.WavelengthCount = 1;
    f.InputsChanged = 1;
    f.mnuAmpPhase.userClick();  // inputs changed: nothing at all
    EXPECT_FALSE(f.mnuAmpPhase.checked());

    f.InputsChanged = 0;
    f.mnuIntPol.userClick();
    EXPECT_TRUE(f.mnuIntPol.checked());
    EXPECT_FALSE(f.mnuFFT.visible());
    f.mnuAmpPhase.userClick();
    EXPECT_TRUE(f.mnuAmpPhase.checked());
    EXPECT_FALSE(f.mnuIntPol.checked());
    EXPECT_FALSE(f.mnuFFT.enabled());
    f.mnuAmpPhase.userClick();
    EXPECT_FALSE(f.mnuAmpPhase.checked());
    EXPECT_TRUE(f.mnuFFT.visible());
    EXPECT_TRUE(f.mnuFFT.enabled());
    EXPECT_EQ(redraws, 3);
}

TEST_F(DisplayOptionsTest, YScaleResetsTheLimitsAndArmsReplot)
{
    Form1& f = *form;
    f.OptLog.setValue(true);
    f.cboYmax.setText("500");
    f.cboYmin.setText("2");
    f.optLinear.setValue(true);
    EXPECT_EQ(f.cboYmin.text(), "0");
    EXPECT_EQ(f.cboYmax.text(), "Automatic");
    EXPECT_FALSE(f.mnuMinorGridY.checked());
    EXPECT_FALSE(f.mnuMinorGridY.enabled());
    EXPECT_EQ(f.cboYmax.backColor(), tk::kYellow);
    EXPECT_TRUE(replotArmed());
    EXPECT_FALSE(f.cmdOverPlot.visible());

    f.OptLog.setValue(true);
    EXPECT_EQ(f.cboYmin.text(), "Automatic");
    EXPECT_EQ(f.cboYmax.text(), "Automatic");
    EXPECT_EQ(f.YMin, 0.0001);
    EXPECT_TRUE(f.mnuMinorGridY.enabled());
    EXPECT_EQ(redraws, 0);

    f.InputsChanged = 1;
    f.optLinear.setValue(true);
    EXPECT_TRUE(f.cmdNewPlot.isDefault());
    EXPECT_FALSE(f.cmdReplot.visible());
}

TEST_F(DisplayOptionsTest, XScaleAndLogarithmicSteps)
{
    Form1& f = *form;
    f.optXLog.setVisible(true);
    f.optXLog.setValue(true);
    EXPECT_TRUE(f.mnuMinorGridX.checked());
    EXPECT_TRUE(f.mnuMinorGridX.enabled());
    f.OptXLinear.setValue(true);
    EXPECT_FALSE(f.mnuMinorGridX.checked());
    EXPECT_FALSE(f.mnuMinorGridX.enabled());

    struct Case {
        int type, subtype;
        const char* label;
    };
    const Case cases[] = {{14, 1, "Step (\u00B5m)"}, {15, 1, "Step (nm)"}, {17, 3, "Step (nm)"}, {10, 1, "Step (nm)"}};
    for (const Case& c : cases) {
        // The window laid out for the graph, which offers logarithmic steps.
        f.GraphType = testkinds::family(c.type);
        f.GraphSubtype = static_cast<std::int16_t>(c.subtype);
        layoutWindow(f);
        f.InputsChanged = 0;
        f.cboStep.setBackColor(tk::kWhite);
        ASSERT_TRUE(f.mnuXStepLog.visible() && f.mnuXStepLog.enabled()) << c.type;
        f.mnuXStepLog.userClick();
        EXPECT_EQ(f.cboStep.text(), "100");
        EXPECT_EQ(f.Label5.caption(), "No. of steps");
        EXPECT_EQ(f.cboStep.backColor(), tk::kYellow);
        EXPECT_EQ(f.InputsChanged, 1);
        EXPECT_TRUE(f.cmdNewPlot.isDefault());
        f.mnuXStepLog.userClick();
        EXPECT_EQ(f.cboStep.text(), "0.01");
        EXPECT_EQ(f.Label5.caption(), QString::fromUtf8(c.label));
    }
}

TEST_F(DisplayOptionsTest, LimitBoxesPolarisationAndComponents)
{
    Form1& f = *form;
    f.cboYmax.setText("300");
    EXPECT_EQ(f.cboYmax.backColor(), tk::kYellow);
    EXPECT_TRUE(replotArmed());
    EXPECT_FALSE(f.cmdOverPlot.enabled());
    EXPECT_EQ(redraws, 0);

    for (const char* item : {"Perpendicular", "Both"})
        f.cboPol.addItem(item);
    f.cboPol.setListIndex(1);
    EXPECT_EQ(redraws, 1);
    f.GraphType = GraphFamily::LeeDiagram; // Lee diagrams show their own polarisations
    watchReplot();
    f.cboPol.setListIndex(0);
    EXPECT_FALSE(replotRan());

    f.GraphType = GraphFamily::Angle;
    f.chkComponents.setValue(true);
    EXPECT_EQ(redraws, 2);
    f.cboWave.setBackColor(tk::kYellow);  // the wavelength count was just changed
    f.chkComponents.setValue(false);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, BrightnessRepaintsTheColourBarsUnderTheLock)
{
    Form1& f = *form;
    f.SimulationCapture = 1;
    f.cboBright.setText("3");
    EXPECT_EQ(f.SimulationCapture, 0);
    EXPECT_EQ(colourBars, 1);
    EXPECT_TRUE(lockedDuringBars);
    EXPECT_TRUE(f.cmdNewPlot.enabled());
    EXPECT_EQ(redraws, 0);
    f.cboBright.setText("-1");
    EXPECT_EQ(colourBars, 1);
    // A finished Lee diagram over radii 10 to 100 um in 4 steps.
    f.txtRmax.setText("100");
    f.txtRstep.setText("4");
    f.InputsChanged = 0;
    f.GraphType = GraphFamily::LeeDiagram;
    watchReplot();
    f.cboBright.setText("5");
    EXPECT_TRUE(replotRan());
    EXPECT_EQ(colourBars, 1);
    f.InputsChanged = 1;
    f.GraphType = GraphFamily::Angle;
    f.cboBright.setText("6");
    EXPECT_EQ(colourBars, 1);
}

TEST_F(DisplayOptionsTest, AveragingDialogRefusesWidthsThatCannotDivide)
{
    Form1& f = *form;
    const QString refusal = "    The red highlighted data entry is incorrect.    ";
    script().expectDialog("dlogAverage", [&](QWidget& w) {
        auto& d = static_cast<dlogAverage&>(w);
        for (const char* bad : {"0", "-3"}) {
            d.txtAverage.userType(bad);
            script().expectMessage("Input error", refusal, tk::Ok);
            d.OKButton.userClick();
            EXPECT_TRUE(d.isVisible()) << bad;
            EXPECT_EQ(d.txtAverage.backColor(), tk::kRed);
        }
        d.txtAverage.userType("7");
        EXPECT_TRUE(d.OKButton.isDefault());
        d.OKButton.userClick();
    });
    f.mnuAverage.userClick();
    EXPECT_TRUE(f.mnuAverage.checked());
    EXPECT_EQ(f.mnuAverage.caption(), "Average over 7 units");
    EXPECT_EQ(f.lblAverage.caption(), "Average ON:  7");
    EXPECT_EQ(f.lblAverage.foreColor(), tk::kRed);
    EXPECT_EQ(redraws, 1);

    f.mnuAverage.userClick();
    EXPECT_FALSE(f.mnuAverage.checked());
    EXPECT_EQ(f.lblAverage.caption(), "Average OFF");
    EXPECT_EQ(f.lblAverage.foreColor(), tk::kBlack);
    EXPECT_EQ(f.mnuAverage.caption(), "Average over 7 units");
    EXPECT_EQ(redraws, 2);
}

TEST_F(DisplayOptionsTest, LogoPositionsAndSwitchesForLater)
{
    Form1& f = *form;
    f.PlotRight = 13150;
    mnuLogoPositionTR_Click(f);
    EXPECT_EQ(f.lblLogo.left(), 10150);
    mnuLogoPositionTL_Click(f);
    EXPECT_EQ(f.lblLogo.left(), 1500);
    mnuLogoPositionBR_Click(f);
    EXPECT_EQ(f.lblLogo.left(), 1500);
    EXPECT_TRUE(f.mnuLogoPositionBR.checked());
    EXPECT_EQ(f.mnuLogoPositionTL.checked() + f.mnuLogoPositionTR.checked() + f.mnuLogoPositionBL.checked(), 0);

    f.mnuInterpolate.userClick();
    EXPECT_EQ(f.lblCubic.caption(), "Cubic interpolation ON");
    EXPECT_TRUE(f.Frame6.visible());
    EXPECT_EQ(redraws, 1);
    mnuSun_Click(f);
    EXPECT_TRUE(f.mnuSun.checked());
    EXPECT_TRUE(replotArmed());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, FixedSizesSetTheirGeometry)
{
    Form1& f = *form;
    struct Case {
        tk::MenuItem Form1::*item;
        float right, bottom;
        std::int16_t scale;
        double cx, cy;
        float panel;
    };
    const Case cases[] = {
        {&Form1::mnuSmall, 6000, 6800, 1700, 3500, 5100, 3000},
        {&Form1::mnuMedium, 13150, 9580, 2250, 3500, 5650, 5000},
        {&Form1::mnuLarge, 15000, 9800, 3200, 5200, 6600, 5000},
    };
    angleMapInputs(f);
    f.mnuSizeVariable.setVisible(true);
    int expectedRedraws = 0;
    for (const Case& c : cases) {
        f.MapPanelWidth = 1;
        (f.*c.item).userClick();
        EXPECT_EQ(f.PlotLeft, 1000);
        EXPECT_EQ(f.PlotRight, c.right);
        EXPECT_EQ(f.PlotTop, 3400);
        EXPECT_EQ(f.PlotBottom, c.bottom);
        EXPECT_EQ(f.GraphScaleLength, c.scale);
        EXPECT_EQ(f.PolarCentreX, c.cx);
        EXPECT_EQ(f.PolarCentreY, c.cy);
        EXPECT_EQ(f.MapPanelWidth, c.panel);
        EXPECT_EQ(f.mnuSmall.checked() + f.mnuMedium.checked() + f.mnuLarge.checked() + f.mnuVLarge.checked(), 1);
        EXPECT_FALSE(f.mnuSizeVariable.visible());
        ++expectedRedraws;
    }
    EXPECT_EQ(calculations, 0);
    // An impulse response keeps its panel width; changed inputs wait for New plot.
    f.GraphType = GraphFamily::ImpulseResponse;
    f.MapPanelWidth = 1;
    f.InputsChanged = 1;
    watchReplot();
    f.mnuMedium.userClick();
    EXPECT_EQ(f.MapPanelWidth, 1);
    EXPECT_FALSE(replotRan());
    EXPECT_TRUE(f.cmdNewPlot.isDefault());
}

TEST_F(DisplayOptionsTest, VeryLargeAndVariableFitTheWindowAndFollowItsResizes)
{
    tk::setScreenSize(1600, 1000);
    form = std::make_unique<Form1>();
    Form1& f = *form;
    f.show();
    finishedGraph(f);
    f.ScreenWidthPx = 1600;
    angleMapInputs(f);
    tk::setWindowSize(f, 21000, 12000);
    const double w = tk::windowWidth(f), h = tk::windowHeight(f);
    // The drawing area the window has, in twips, and the plot rectangle fitted into it: 0.97
    // of the window's width and 0.86 of its height, with room right of it and below it for the
    // axis's numbers and title.
    auto innerWidth = [&] { return f.surface().width() * 15.0; };
    auto innerHeight = [&] { return f.surface().height() * 15.0; };
    f.mnuVLarge.setVisible(true);
    f.mnuVLarge.setEnabled(true);
    f.mnuVLarge.userClick();
    EXPECT_EQ(f.PlotLeft, 1000);
    EXPECT_EQ(f.PlotTop, 3400);
    EXPECT_FLOAT_EQ(f.PlotRight, static_cast<float>(std::min(0.97 * w, innerWidth() - 500)));
    EXPECT_FLOAT_EQ(f.PlotBottom, static_cast<float>(std::min(0.86 * h, innerHeight() - 1000)));
    EXPECT_FLOAT_EQ(f.MapPanelWidth, static_cast<float>(w / 3.1));
    EXPECT_EQ(f.Frame6.left(), 16000);
    // The polar circle: 0.3 of the window's height, held inside the drawing area.
    const double radius = std::min(0.3 * h, (innerHeight() - 3400 - 1000) / 2);
    EXPECT_DOUBLE_EQ(f.PolarCentreX, radius + 1000);
    EXPECT_DOUBLE_EQ(f.PolarCentreY, radius + 3400);
    EXPECT_EQ(f.GraphScaleLength, static_cast<std::int16_t>(std::nearbyint(radius)));
    EXPECT_TRUE(f.mnuSizeVariable.visible());

    // Very large follows a resize by itself: a narrower window, a narrower graph, redrawn.
    f.InputsChanged = 0;
    const float veryLargeRight = f.PlotRight;
    watchReplot();
    tk::setWindowSize(f, 18000, 11000);
    EXPECT_TRUE(replotRan());
    EXPECT_LT(f.PlotRight, veryLargeRight);
    EXPECT_FLOAT_EQ(f.PlotRight, static_cast<float>(std::min(0.97 * tk::windowWidth(f), innerWidth() - 500)));
    EXPECT_FLOAT_EQ(f.PlotBottom, static_cast<float>(std::min(0.86 * tk::windowHeight(f), innerHeight() - 1000)));
    // The Information panel keeps the place the screen gave it.
    EXPECT_EQ(f.Frame6.left(), 16000);

    // Variable, likewise.
    f.mnuSizeVariable.userClick();
    EXPECT_TRUE(f.mnuSizeVariable.checked());
    f.InputsChanged = 0;
    watchReplot();
    tk::setWindowSize(f, 17000, 10500);
    EXPECT_TRUE(replotRan());
    EXPECT_FLOAT_EQ(f.PlotBottom, static_cast<float>(std::min(0.86 * tk::windowHeight(f), innerHeight() - 1000)));
    EXPECT_LE(f.PlotRight, 0.97 * tk::windowWidth(f));
    // Under Variable the Information panel follows the window's width.
    EXPECT_EQ(f.Frame6.left(), 11760);
    // With inputs changed the rectangle follows and waits for New plot; with a fixed size a
    // resize changes nothing.
    f.InputsChanged = 1;
    watchReplot();
    tk::setWindowSize(f, 19000, 11500);
    EXPECT_FALSE(replotRan());
    EXPECT_FLOAT_EQ(f.PlotRight, static_cast<float>(std::min(0.97 * tk::windowWidth(f), innerWidth() - 500)));
    // Switching Variable off on this wide screen gives Very large again.
    f.mnuSizeVariable.userClick();
    EXPECT_FALSE(f.mnuSizeVariable.checked());
    EXPECT_TRUE(f.mnuVLarge.checked());
    f.mnuLarge.userClick();
    const float right = f.PlotRight, bottom = f.PlotBottom;
    tk::setWindowSize(f, 17500, 11000);
    EXPECT_EQ(f.PlotRight, right);
    EXPECT_EQ(f.PlotBottom, bottom);
}

TEST_F(DisplayOptionsTest, SpecialSizeHidesTheLogoOnWhiteAndArmsReplot)
{
    Form1& f = *form;
    // The Special menu on (Shift+K, Shift+W) offers the graph size.
    for (int key : {Qt::Key_K, Qt::Key_W})
        tk::KeyPreview::userKey(&f, key, Qt::ShiftModifier);
    ASSERT_TRUE(f.mnuSizeSpecial.visible() && f.mnuSizeSpecial.enabled());
    f.mnuSizeSpecial.userClick();
    EXPECT_TRUE(f.mnuSizeSpecial.checked());
    EXPECT_TRUE(f.mnuHideLogo.checked());
    EXPECT_TRUE(f.mnuWhite.checked());
    EXPECT_EQ(f.PlotRight, 13150);
    EXPECT_EQ(f.PlotBottom, 9580);
    EXPECT_EQ(f.mnuSmall.checked() + f.mnuMedium.checked() + f.mnuLarge.checked() + f.mnuVLarge.checked(), 0);
    EXPECT_EQ(redraws, 1);  // by the background, with the rectangle it had
    EXPECT_TRUE(replotArmed());
    f.mnuPolarPlot.setChecked(true);
    f.mnuSizeSpecial.userClick();
    EXPECT_FALSE(f.mnuSizeSpecial.checked());
    EXPECT_TRUE(f.mnuDefault.checked());
}

TEST_F(DisplayOptionsTest, OptionsDuringACalculationNeitherUnlockNorRedraw)
{
    Form1& f = *form;
    LockON(f);
    f.CalculationRunning = true;
    f.RunState = kRunNewPlot;
    f.mnuMajorGridX.userClick();
    f.mnuBlack.userClick();
    f.mnuRedLine.userClick();
    f.mnuMedium.userClick();
    f.cboBright.setText("3");
    f.WavelengthCount = 3;
    script().expectMessage("Option not available", tk::Ok);
    f.mnuPolarPlot.userClick();
    f.WavelengthCount = 1;
    f.mnuPolarPlot.userClick();
    f.mnuXStepLog.userClick();
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(colourBars, 0);
    EXPECT_EQ(calculations, 0);
    EXPECT_FALSE(f.cmdNewPlot.enabled());
    EXPECT_FALSE(f.cmdReplot.enabled());
    EXPECT_FALSE(f.cboStep.enabled());
    EXPECT_EQ(f.RunState, kRunNewPlot);
    EXPECT_EQ(f.InputError, 0);
    EXPECT_EQ(f.cboStep.text(), "1");
    // The options themselves took their new state for the drawing to come.
    EXPECT_TRUE(f.mnuBlack.checked());
    EXPECT_TRUE(f.mnuPolarPlot.checked());
    EXPECT_EQ(f.PlotRight, 13150);
    f.CalculationRunning = false;
}

TEST_F(DisplayOptionsTest, LegendSamplesCarryTheCurveColoursAndPrintedValuesClearTheirPlace)
{
    Form1& f = *form;
    for (const char* item : {"Perpendicular", "Both"})
        f.cboPol.addItem(item);
    f.cboPol.setText("Both");
    f.mnuRedLine.click();
    PolarLabel(f);
    const auto at = [&f](double x, double y) { return static_cast<tk::Colour>(f.surface().point(x, y)); };
    EXPECT_EQ(at(1750, 3100), tk::RGB(255, 0, 0));
    EXPECT_EQ(at(6850, 3100), tk::RGB(128, 0, 0));
    EXPECT_FALSE(f.surface().fontBold());

    // The results block is painted over before it is written; a screen of 800 pixels shows none.
    f.surface().fillBox(12500, 700, 12600, 800, tk::kBlack);
    f.ScreenWidthPx = 800;
    VisibleData(f);
    EXPECT_EQ(at(12550, 750), tk::kBlack);
    f.ScreenWidthPx = 1024;
    VisibleData(f);
    EXPECT_NE(at(12550, 750), tk::kBlack);
}

TEST_F(DisplayOptionsTest, IncidentIntensityDialogRefusesWhatWouldDivideByZero)
{
    Form1& f = *form;
    const QString refusal = "    The red highlighted data entry is incorrect.    ";
    dlogIncident& d = f.dialog<dlogIncident>();
    EXPECT_EQ(d.windowTitle(), "Calculation of Watts/sq m ");
    script().expectDialog("dlogIncident", [&](QWidget&) {
        for (const char* bad : {"0", "-2"}) {
            d.txtIncidentPD.userType(bad);
            script().expectMessage("Input error", refusal, tk::Ok);
            d.OKButton.userClick();
            EXPECT_TRUE(d.isVisible()) << bad;
            EXPECT_EQ(d.txtIncidentPD.backColor(), tk::kRed);
        }
        d.txtIncidentPD.userType("1e3");
        d.txtDistance.userType("0");
        script().expectMessage("Input error", refusal, tk::Ok);
        d.OKButton.userClick();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtDistance.backColor(), tk::kRed);
        d.txtDistance.userType("2.5");
        d.OKButton.userClick();
    });
    d.showModal();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(f.lblWatts.caption(), "Incident intensity = 1e3 Watts/sq m");

    // Cancel puts both numbers back to 1 and closes like OK.
    script().expectDialog("dlogIncident", [&](QWidget&) {
        d.txtIncidentPD.userType("-5");
        d.CancelButton.userClick();
    });
    d.showModal();
    EXPECT_EQ(d.txtDistance.text(), "1");
    EXPECT_EQ(d.txtIncidentPD.text(), "1");
    EXPECT_EQ(f.lblWatts.caption(), "Incident intensity = 1 Watts/sq m");
}

// A box of the incident-intensity dialog holds one number and nothing else: a text that is not
// a number is refused with a message that says what the box needs, the box red and the dialog
// open with the other box as typed; the tidied forms of a number pass. The close box is Cancel.
TEST_F(DisplayOptionsTest, IncidentIntensityDialogRefusesATextThatIsNoNumber)
{
    Form1& f = *form;
    dlogIncident& d = f.dialog<dlogIncident>();
    const QString distance = "The distance of measurement must be a number of metres above 0, such as 1 or 2.5";
    const QString incident = "The incident intensity must be a number of Watts/sq m above 0, such as 1 or 1000";
    struct Case {
        const char *intensity, *distance;
        QString message;     // empty: accepted
        const char* shown;   // the accepted distance as the box then shows it
    };
    const Case cases[] = {
        {"1", "abc", distance, nullptr},
        {"1", "12abc", distance, nullptr},
        {"1", "2 m", distance, nullptr},
        {"1", "1 2", distance, nullptr},
        {"1", "", distance, nullptr},
        {"5x", "2", incident, nullptr},
        {"W", "2", incident, nullptr},
        {"1000", "2,5", QString(), "2.5"},
        {"+7", "+4", QString(), "4"},
        {"1000", "1E-3", QString(), "1E-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.intensity) + " / " + c.distance);
        script().expectDialog("dlogIncident", [&](QWidget& dialog) {
            d.txtIncidentPD.userType(c.intensity);
            d.txtDistance.userType(c.distance);
            if (c.message.isEmpty()) {
                d.OKButton.userClick();
                return;
            }
            script().expectMessage("Input error", c.message, tk::Ok);
            d.OKButton.userClick();
            EXPECT_TRUE(dialog.isVisible());
            tk::TextBox& refused = c.message == distance ? d.txtDistance : d.txtIncidentPD;
            tk::TextBox& other = c.message == distance ? d.txtIncidentPD : d.txtDistance;
            EXPECT_EQ(refused.backColor(), tk::kRed);
            EXPECT_EQ(other.text(), c.message == distance ? c.intensity : c.distance);
            if (c.message == distance && std::string(c.distance) == "12abc")
                dialog.grab().save(picturePath("incident_refused.png"));
            d.CancelButton.userClick();
        });
        d.showModal();
        EXPECT_FALSE(d.isVisible());
        if (c.shown) {
            EXPECT_EQ(d.txtDistance.text(), c.shown);
        }
    }

    // Closed by its close box the dialog leaves as Cancel does: no unjudged text stays behind.
    script().expectDialog("dlogIncident", [&](QWidget& dialog) {
        d.txtDistance.userType("12abc");
        dialog.close();
    });
    d.showModal();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.txtDistance.text(), "1");
    EXPECT_EQ(d.txtIncidentPD.text(), "1");
}
