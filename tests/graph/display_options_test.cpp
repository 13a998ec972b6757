// The display options driven on a real main window: each menu and dialog changes the check
// marks, colours and geometry the drawing reads, and redraws through Replot or arms it, without
// ever calculating. A calculation in progress keeps its lock and its run state.

#include <gtest/gtest.h>

#include <memory>

#include "control/commands.h"
#include "mainwindow/method_caption.h"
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
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/background_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/logo_position_menu.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/interpolation_menu.h"
#include "mainwindow/form1_controls.h"

using kinds::GraphFamily;
using kinds::Method;

using control::services;

namespace {

// Drives the display options of a shown Form1 that stands as a finished angle graph. The redraw
// and the angle calculation are replaced by counters, and the painter of the colour bars by one
// that also notes whether New plot was locked. A test clicks a menu item or sets a box, then reads
// check marks, colours, geometry and counters. Where the redraw counter cannot tell, because
// Replot stops early or the graph is of another type, watchReplot before the step and replotRan
// after it show whether Replot was entered.
class DisplayOptionsTest : public UiTest {
protected:
    // The order counts. The screen size is set before the form is made, the services are reset
    // before the hooks go in, or the reset would take them out again, and finishedGraph runs
    // before the hooks, so that nothing its box settings set off is counted.
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        control::resetServices();
        form = std::make_unique<Form1>();
        form->show();
        finishedGraph(*form);
        // The hooks capture the fixture and not the form, so they go on counting when a test puts
        // another form in place of this one.
        services().replotSingleWavelength = [this](Form1&) { ++redraws; };
        // Returns the end of a road without calculating anything. The tests expect this counter to
        // stay at 0: a display option may redraw, but must not start a calculation.
        services().angleRoad = [this](Form1&) {
            ++calculations;
            return control::RoadEnd::CommonTail;
        };
        // The lock has to be read here, while the bars are being painted; by the time the test has
        // control again New plot is enabled.
        services().PlotBow = [this](Form1& w) {
            ++colourBars;
            lockedDuringBars = !cmdNewPlot(w).enabled();
        };
    }

    // The map of the sphere's index of that drop, its inputs as a redraw's checks accept them.
    static void angleMapInputs(Form1& f)
    {
        // Sets only the graph type and the boxes that belong to the map. The remaining inputs come
        // from finishedGraph, which has to run first, because it sets the type back to Angle.
        f.GraphType = GraphFamily::MapAngleIndex;
        f.GraphSubtype = 1;
        txtF9_min(f).setText("1.1");
        txtF9_max(f).setText("1.5");
        txtF9_step(f).setText("4");
        txtAngle(f).setText("10");
    }

    // A finished angle graph of a water drop: nothing changed since it was drawn, and every
    // input as a redraw's checks accept it.
    static void finishedGraph(Form1& f)
    {
        // VisibleData reads this width: at 800 pixels it leaves out the results block, so the
        // fixture takes the 1024 of the screen set in SetUp.
        f.ScreenWidthPx = 1024;
        f.GraphType = GraphFamily::Angle;
        f.GraphSubtype = 1;
        f.CalcMethod = Method::Mie;
        mnuPlaneWave(f).setChecked(true);
        mnuLarge(f).setChecked(true);
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("1");
        cboYmax(f).setText("Automatic");
        cboYmin(f).setText("Automatic");
        txtRadius(f).setText("10");
        txtLambda(f).setText("0.65");
        txtRefractReal(f).setText("1.33");
        txtRefractImag(f).setText("0");
        txtRefractMedium(f).setText("1");
        cboWave(f).setText("1");
        // Filled only when empty, since a second call on the same form would add the two entries
        // again.
        if (cboLee(f).listCount() == 0) {
            cboLee(f).addItem("Normalised");
            cboLee(f).addItem("Absolute");
        }
        // The boxes, the calculated range and the displayed range all say 0 to 180. A test that
        // moves the start of the range moves txtXmin and CalcXMin together, and the polar plot is
        // refused as soon as XMax falls to 179.9.
        f.CalcXMin = 0;
        f.CalcXMax = 180;
        f.XMin = 0;
        f.XMax = 180;
        f.WavelengthCount = 1;
        // A finished graph: nothing changed since.
        f.RunState = kRunNewPlot;
        // Cleared after the boxes are filled, because a changed box can mark itself yellow and arm
        // a button. The same reason puts the white backgrounds and the button states at the end.
        f.InputsChanged = 0;
        for (tk::Control* c : std::initializer_list<tk::Control*>{&cboStep(f), &cboYmax(f), &cboYmin(f), &cboWave(f)})
            c->setBackColor(tk::kWhite);
        // Replot starts disabled and hidden and New plot has the Enter key, so replotArmed is
        // false until an option makes it true.
        cmdReplot(f).setEnabled(false);
        cmdReplot(f).setVisible(false);
        cmdNewPlot(f).setDefault(true);
    }

    void TearDown() override
    {
        // The hooks point into the fixture and take the form as argument, so they are removed
        // before the form is destroyed. The base class is torn down last, when no window of the
        // test is left.
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    // Whether Replot ran at all (it marks the graph type it drew), whatever it then drew.
    void watchReplot() { form->PrevGraphType = kinds::GraphFamily::None; }
    // Needs watchReplot first: that sets the previous type to None, so an equal type means Replot
    // has stored it since. Without it, the type left by an earlier redraw would already match. The
    // graph type must not be changed between the two calls.
    bool replotRan() const { return form->PrevGraphType == form->GraphType; }

    // Armed means all three together. With changed inputs New plot keeps the Enter key, and then
    // an enabled Replot button is not enough.
    bool replotArmed() const
    {
        return cmdReplot(*form).enabled() && cmdReplot(*form).visible() && cmdReplot(*form).isDefault();
    }

    // Held by pointer so that TearDown can destroy it at a chosen moment and a test can replace it
    // after changing the screen size.
    std::unique_ptr<Form1> form;
    int redraws = 0, calculations = 0, colourBars = 0;
    bool lockedDuringBars = false;
};

// The item is a pointer to a member of Form1Controls, so a table of these names menu items without
// a form; f.controls().*item picks the real one. After LineColour, first is expected as the
// surface's foreground and second as CurveColour.
struct ColourItem {
    tk::MenuItem Form1Controls::*item;
    tk::Colour first, second;
};

}  // namespace

TEST_F(DisplayOptionsTest, LineColourItemsKeepOneCheckAndGiveTheirColours)
{
    Form1& f = *form;
    const ColourItem items[] = {
        {&Form1Controls::mnuBlackLine, tk::RGB(0, 0, 0), tk::RGB(100, 100, 100)},
        {&Form1Controls::mnuGreyLine, tk::RGB(128, 128, 128), tk::RGB(40, 40, 40)},
        {&Form1Controls::mnuRedLine, tk::RGB(255, 0, 0), tk::RGB(128, 0, 0)},
        {&Form1Controls::mnuGreenLine, tk::RGB(0, 255, 0), tk::RGB(0, 128, 0)},
        {&Form1Controls::mnuBlueLine, tk::RGB(0, 0, 255), tk::RGB(0, 0, 128)},
        {&Form1Controls::mnuYellowLine, tk::RGB(255, 255, 0), tk::RGB(128, 128, 0)},
        {&Form1Controls::mnuCyanLine, tk::RGB(0, 255, 255), tk::RGB(0, 128, 128)},
        {&Form1Controls::mnuMagentaLine, tk::RGB(255, 0, 255), tk::RGB(128, 0, 128)},
    };
    // Switched on so that the first click has something to clear; the later rows confirm that it
    // stays off.
    mnuTrueColour(f).setChecked(true);
    for (const ColourItem& c : items) {
        (f.controls().*c.item).userClick();
        // Counts over the whole group, so both a second check mark left behind and a missing one
        // fail. Each checked item adds 1.
        int checked = 0;
        for (const ColourItem& other : items)
            checked += (f.controls().*other.item).checked();
        EXPECT_EQ(checked, 1);
        EXPECT_FALSE(mnuTrueColour(f).checked());
        // Called directly, because the click only moves the check mark and arms Replot; no drawing
        // has run that would set the colours. The red row, for example, gives 255, 0, 0 as
        // foreground and 128, 0, 0 as CurveColour.
        LineColour(f);
        EXPECT_EQ(f.surface().foreColor(), c.first);
        EXPECT_EQ(static_cast<tk::Colour>(f.CurveColour), c.second);
        EXPECT_TRUE(replotArmed());
    }
    // "False colours" changes neither colour.
    mnuFalseColours(f).setVisible(true);
    mnuFalseColours(f).userClick();
    // A colour that no menu item gives. Finding it unchanged after LineColour shows that the
    // foreground was not written, which comparing with the last item's colour could not show.
    f.surface().setForeColor(tk::RGB(1, 2, 3));
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(1, 2, 3));
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, ChangedInputsLeaveNewPlotAsTheEnterKeyButtonExceptForBlue)
{
    Form1& f = *form;
    // From here on the graph no longer fits its inputs, so choosing a line colour leaves the Enter
    // key with New plot.
    f.InputsChanged = 1;
    mnuRedLine(f).userClick();
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
    EXPECT_FALSE(cmdReplot(f).isDefault());
    // Blue is the exception: it makes Replot the Enter key button even with changed inputs. The
    // dot style after it follows the general rule and hands the key back to New plot.
    mnuBlueLine(f).userClick();
    EXPECT_TRUE(cmdReplot(f).isDefault());
    mnuDot(f).setVisible(true);
    mnuDot_Click(f);
    EXPECT_TRUE(mnuDot(f).checked());
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
}

TEST_F(DisplayOptionsTest, MoreColoursTakesThePickOfTheDialog)
{
    Form1& f = *form;
    // Before the dialog was ever shown: loading it picks button 17.
    mnuMoreColours(f).setChecked(true);
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(64, 0, 255));
    // The second curve takes half of each component, rounded to the nearest: 64 becomes 32, and
    // 255 becomes 127.5 and then 128.
    EXPECT_EQ(static_cast<tk::Colour>(f.CurveColour), tk::RGB(32, 0, 128));
    EXPECT_EQ(f.ColourRed, 64);
    EXPECT_EQ(f.ColourBlue, 255);

    // The user picks two colours, the last counts; OK arms Replot.
    script().expectDialog("dlogPlotColour", [](QWidget& w) {
        // Runs while the dialog is open, inside the userClick further down. That click returns
        // only once the dialog closes, so the script has to be set up before it and has to end
        // with OK.
        auto& d = static_cast<dlogPlotColour&>(w);
        // Two picks in a row: button 27 must replace button 2. Its 192, 192, 0 is read back below,
        // with 96, 96, 0 for the second curve.
        d.cmdColour[2].userClick();
        d.cmdColour[27].userClick();
        d.OKButton.userClick();
    });
    mnuMoreColours(f).userClick();
    EXPECT_TRUE(mnuMoreColours(f).checked());
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(192, 192, 0));
    EXPECT_EQ(static_cast<tk::Colour>(f.CurveColour), tk::RGB(96, 96, 0));
    EXPECT_TRUE(cmdReplot(f).isDefault());

    // An index that names no button leaves the colours as they were.
    f.dialog<dlogPlotColour>().txtIndex.setText("49");
    // The buttons are numbered 0 to 48, so 49 is the first index beyond them. The foreground is
    // set to a colour of its own, so that any write by LineColour would show.
    f.surface().setForeColor(tk::RGB(9, 9, 9));
    LineColour(f);
    EXPECT_EQ(f.surface().foreColor(), tk::RGB(9, 9, 9));
}

TEST_F(DisplayOptionsTest, PlotColourDialogLaysOutFortyNineColours)
{
    // Fetching the dialog is enough to load it: positions, colours and the preselected index 17
    // are read without showing it.
    dlogPlotColour& d = form->dialog<dlogPlotColour>();
    EXPECT_EQ(d.windowTitle(), "Select plot line colour");
    EXPECT_EQ(d.txtIndex.text(), "17");
    // Corners of the grid and the inner block, as the picker shows them.
    EXPECT_EQ(d.cmdColour[0].left(), 360);
    EXPECT_EQ(d.cmdColour[0].top(), 240);
    // Button 12 lies 1440 to the right of button 0 and 1440 below it, at 1800 and 1680. Button 44
    // lies 720 both ways, at 1080 and 960, halfway between the two.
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
    mnuFalseColours(f).setVisible(true);
    cboLee(f).setText("Normalised");
    cboLee(f).setEnabled(true);
    // Announced before the click, because the message box opens inside it. The title is read from
    // Label26 at this moment, so it follows whatever caption the label carries.
    script().expectMessage(Label26(f).caption(), tk::Ok);  // the replaced choice is told
    mnuFalseColours(f).userClick();
    EXPECT_EQ(cboLee(f).text(), "Absolute");
    EXPECT_FALSE(cboLee(f).enabled());
    // A plain line colour lifts the restriction, so the box can be used again.
    mnuRedLine(f).userClick();
    EXPECT_TRUE(cboLee(f).enabled());
    // Other graphs keep their normalisation box as it is.
    f.GraphType = GraphFamily::Angle;
    // The map left "Absolute" in the box, so the other choice is put back to show that an angle
    // graph does not replace it. The red line chosen just before makes the next click a real
    // change to false colours.
    cboLee(f).setText("Normalised");
    mnuFalseColours(f).userClick();
    EXPECT_EQ(cboLee(f).text(), "Normalised");
}

TEST_F(DisplayOptionsTest, BackgroundsSetTheirColoursAndRedrawAtOnce)
{
    Form1& f = *form;
    struct Case {
        tk::MenuItem Form1Controls::*item;
        tk::Colour plot, graph, logo, pictures;
    };
    const tk::Colour grey = tk::RGB(128, 128, 128);
    // The rows depend on their order. Grey leaves the picture background alone, so the white it
    // expects is the one set by the row above; only the last row brings the button face colour.
    const Case cases[] = {
        {&Form1Controls::mnuWhite, tk::kWhite, tk::kWhite, tk::RGB(200, 200, 200), tk::kWhite},
        {&Form1Controls::mnuGrey, grey, grey, tk::RGB(100, 100, 100), tk::kWhite},  // pictures kept
        {&Form1Controls::mnuBlack, tk::kBlack, tk::kBlack, tk::RGB(100, 100, 100), tk::kWhite},
        {&Form1Controls::mnuDefault, tk::kBlack, tk::RGB(255, 255, 224), tk::RGB(200, 200, 200), tk::kButtonFace},
    };
    int expectedRedraws = 0;
    for (const Case& c : cases) {
        (f.controls().*c.item).userClick();
        EXPECT_TRUE((f.controls().*c.item).checked());
        EXPECT_EQ(mnuWhite(f).checked() + mnuGrey(f).checked() + mnuBlack(f).checked() + mnuDefault(f).checked(), 1);
        EXPECT_EQ(static_cast<tk::Colour>(f.ColourPlotBackground), c.plot);
        EXPECT_EQ(static_cast<tk::Colour>(f.GraphBackground), c.graph);
        EXPECT_EQ(static_cast<tk::Colour>(f.LogoColour), c.logo);
        EXPECT_EQ(Picture2(f).backColor(), c.pictures);
        // One redraw for each click: the expected number rises by one a row, so a redraw that is
        // missing or doubled fails at the row that caused it.
        EXPECT_EQ(redraws, ++expectedRedraws);
    }
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, WhiteBackgroundKeepsTheStripAboveTheGraph)
{
    Form1& f = *form;
    mnuWhite(f).userClick();
    // The first point lies left of the plot rectangle and just above its top at 3400, so the white
    // reaches beyond the axes; the second, at 1500, lies in the strip that keeps the button face.
    // Both expected colours pass through QColor and back to be comparable with a pixel.
    EXPECT_EQ(f.surface().point(500, 3300), tk::fromQColor(tk::toQColor(tk::kWhite)));
    EXPECT_EQ(f.surface().point(5000, 1500), tk::fromQColor(tk::toQColor(tk::kButtonFace)));
    // A background redraws even when the inputs changed (Replot itself then draws nothing).
    f.InputsChanged = 1;
    // The redraw counter cannot serve here, since Replot stops before drawing when inputs have
    // changed. Only the stored graph type shows that it was called.
    watchReplot();
    mnuBlack(f).userClick();
    EXPECT_TRUE(replotRan());
}

TEST_F(DisplayOptionsTest, LineStyleAndWidthGroups)
{
    Form1& f = *form;
    // Each pair is the item to pick and the one that was checked before it. Setting the earlier
    // check by hand makes the pick prove that it clears its neighbour in the group, for style as
    // well as for width.
    const std::pair<tk::MenuItem Form1Controls::*, tk::MenuItem Form1Controls::*> groups[] = {
        {&Form1Controls::mnuDash, &Form1Controls::mnuSolid}, {&Form1Controls::mnuDot, &Form1Controls::mnuDash},
        {&Form1Controls::mnuDrawWidth0, &Form1Controls::mnuDrawWidth1}, {&Form1Controls::mnuDrawWidth2, &Form1Controls::mnuDrawWidth0}};
    for (const auto& [pick, before] : groups) {
        (f.controls().*before).setChecked(true);
        (f.controls().*pick).click();
        EXPECT_TRUE((f.controls().*pick).checked());
        EXPECT_FALSE((f.controls().*before).checked());
        EXPECT_TRUE(replotArmed());
    }
    EXPECT_EQ(redraws, 0);
}

TEST_F(DisplayOptionsTest, GridLinesKeepMinorWithMajorAndRedrawAlways)
{
    Form1& f = *form;
    mnuMajorGridX(f).setChecked(true);
    mnuMinorGridX(f).setChecked(true);
    mnuMinorGridX(f).setEnabled(true);
    // Switching the major lines off takes the minor ones with them, so minor lines do not stay on
    // a grid that has no major lines.
    mnuMajorGridX(f).userClick();
    EXPECT_FALSE(mnuMajorGridX(f).checked());
    EXPECT_FALSE(mnuMinorGridX(f).checked());
    EXPECT_EQ(redraws, 1);
    mnuMajorGridY(f).setChecked(false);
    mnuMinorGridY(f).setEnabled(true);
    f.InputsChanged = 1;
    watchReplot();
    // The same rule from the other side: asking for minor lines while the major ones are off
    // switches the major ones on. The inputs count as changed here, and Replot is called all the
    // same.
    mnuMinorGridY(f).userClick();
    EXPECT_TRUE(mnuMinorGridY(f).checked());
    EXPECT_TRUE(mnuMajorGridY(f).checked());
    EXPECT_TRUE(replotRan());
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, PolarPlotNeedsTheWholeHalfCircleOfOneWavelength)
{
    Form1& f = *form;
    // The two lines of the message are joined by a carriage return, character 13, and the expected
    // text has to contain it too.
    const QString range = QString("Polar plots are available only when scattering angles") + QChar(13) +
                          "cover entire range from 0 to 180 degrees";
    f.XMax = 179.9;
    script().expectMessage("Option not available", range, tk::Ok);
    mnuPolarPlot(f).userClick();
    EXPECT_FALSE(mnuPolarPlot(f).checked());
    // A refusal leaves InputError at 1. It is put back to 0 by hand before the next attempt.
    EXPECT_EQ(f.InputError, 1);

    f.InputError = 0;
    // The full range is restored before three wavelengths are set, so that only the wavelength
    // rule can refuse this time.
    f.XMax = 180;
    f.WavelengthCount = 3;
    script().expectMessage("Option not available", "Polar plots are available only for single wavelength calculations",
                           tk::Ok);
    mnuPolarPlot(f).userClick();
    EXPECT_FALSE(mnuPolarPlot(f).checked());

    // One wavelength over 0 .. 180: drawn at once on the polar grid (once the refusal has been
    // taken note of).
    f.InputError = 0;
    f.WavelengthCount = 1;
    mnuPolarPlot(f).userClick();
    EXPECT_TRUE(mnuPolarPlot(f).checked());
    EXPECT_EQ(redraws, 1);
    mnuPolarPlot(f).userClick();
    EXPECT_FALSE(mnuPolarPlot(f).checked());

    // A shaped beam or the complex plane need no full range. (The redraw that follows checks
    // a beam of the Mie series over the whole circle, as computed.)
    f.XMax = 120;
    mnuPlaneWave(f).setChecked(false);
    mnuGaussian(f).setChecked(true);
    // The box and the calculated start move together, because the redraw compares what is typed
    // with what was computed. Both go back to 0 after the beam has been tried.
    txtXmin(f).setText("-180");
    f.CalcXMin = -180;
    mnuPolarPlot(f).userClick();
    EXPECT_TRUE(mnuPolarPlot(f).checked());
    // Unchecked directly, since a click would count as a user's choice and redraw. The next
    // userClick then has to switch the plot on, not off.
    mnuPolarPlot(f).setChecked(false);
    mnuGaussian(f).setChecked(false);
    mnuPlaneWave(f).setChecked(true);
    txtXmin(f).setText("0");
    f.CalcXMin = 0;
    // XMax is still 120 and the plane wave is back, a combination that is refused on its own, so
    // the amplitude and phase display must be what lets the plot through.
    mnuAmpPhase(f).setChecked(true);
    mnuPolarPlot(f).userClick();
    EXPECT_TRUE(mnuPolarPlot(f).checked());

    // Never together with Intensity + Polarisation.
    mnuPolarPlot(f).setChecked(false);
    // The amplitude and phase item is still checked from the step before, and the refusal comes
    // nevertheless: Intensity + Polarisation outweighs it.
    mnuIntPol(f).setChecked(true);
    script().expectMessage("Option not available",
                           "Polar plots are not available for graphs of Intensity and Polarisation", tk::Ok);
    mnuPolarPlot(f).userClick();
    EXPECT_FALSE(mnuPolarPlot(f).checked());
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, TwoPanelLayoutsExcludeEachOtherAndTheFourierDisplay)
{
    Form1& f = *form;
    f.WavelengthCount = 3;
    script().expectMessage("Option not available",
                           "Plots of Intensity & Phase are available only for single wavelength calculations", tk::Ok);
    mnuAmpPhase(f).userClick();
    EXPECT_FALSE(mnuAmpPhase(f).checked());

    f.WavelengthCount = 1;
    f.InputsChanged = 1;
    mnuAmpPhase(f).userClick();  // inputs changed: nothing at all
    EXPECT_FALSE(mnuAmpPhase(f).checked());

    f.InputsChanged = 0;
    // The first layout that is accepted. The Fourier item is hidden while this one is on and
    // disabled while the amplitude and phase layout is on; it returns visible and enabled only
    // when neither is checked.
    mnuIntPol(f).userClick();
    EXPECT_TRUE(mnuIntPol(f).checked());
    EXPECT_FALSE(mnuFFT(f).visible());
    mnuAmpPhase(f).userClick();
    EXPECT_TRUE(mnuAmpPhase(f).checked());
    EXPECT_FALSE(mnuIntPol(f).checked());
    EXPECT_FALSE(mnuFFT(f).enabled());
    mnuAmpPhase(f).userClick();
    EXPECT_FALSE(mnuAmpPhase(f).checked());
    EXPECT_TRUE(mnuFFT(f).visible());
    EXPECT_TRUE(mnuFFT(f).enabled());
    // Three draws: Intensity + Polarisation on, the amplitude and phase layout on, and the same
    // layout off. The refused click and the one with changed inputs add nothing.
    EXPECT_EQ(redraws, 3);
}

TEST_F(DisplayOptionsTest, YScaleResetsTheLimitsAndArmsReplot)
{
    Form1& f = *form;
    // Starts from the logarithmic scale, so that choosing the linear one below is a change, and
    // types limits that the change has to throw away.
    OptLog(f).setValue(true);
    cboYmax(f).setText("500");
    cboYmin(f).setText("2");
    optLinear(f).setValue(true);
    // A linear axis starts at 0 by itself. A logarithmic one cannot, since 0 has no logarithm, so
    // further down the lower limit becomes "Automatic" and YMin 0.0001.
    EXPECT_EQ(cboYmin(f).text(), "0");
    EXPECT_EQ(cboYmax(f).text(), "Automatic");
    EXPECT_FALSE(mnuMinorGridY(f).checked());
    EXPECT_FALSE(mnuMinorGridY(f).enabled());
    EXPECT_EQ(cboYmax(f).backColor(), tk::kYellow);
    EXPECT_TRUE(replotArmed());
    EXPECT_FALSE(cmdOverPlot(f).visible());

    OptLog(f).setValue(true);
    EXPECT_EQ(cboYmin(f).text(), "Automatic");
    EXPECT_EQ(cboYmax(f).text(), "Automatic");
    EXPECT_EQ(f.YMin, 0.0001);
    EXPECT_TRUE(mnuMinorGridY(f).enabled());
    EXPECT_EQ(redraws, 0);

    // With changed inputs the scale change does not offer Replot: New plot takes the Enter key and
    // Replot stays hidden.
    f.InputsChanged = 1;
    optLinear(f).setValue(true);
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
    EXPECT_FALSE(cmdReplot(f).visible());
}

TEST_F(DisplayOptionsTest, XScaleAndLogarithmicSteps)
{
    Form1& f = *form;
    optXLog(f).setVisible(true);
    // The logarithmic axis brings the minor grid lines with it; going back to the linear one
    // removes them and makes their item unavailable.
    optXLog(f).setValue(true);
    EXPECT_TRUE(mnuMinorGridX(f).checked());
    EXPECT_TRUE(mnuMinorGridX(f).enabled());
    OptXLinear(f).setValue(true);
    EXPECT_FALSE(mnuMinorGridX(f).checked());
    EXPECT_FALSE(mnuMinorGridX(f).enabled());

    struct Case {
        int type, subtype;
        const char* label;
    };
    // The label is the one expected after logarithmic steps are switched off again: the unit of
    // the step depends on the graph, micrometres for type 14 and nanometres for the other three.
    const Case cases[] = {{14, 1, "Step (\u00B5m)"}, {15, 1, "Step (nm)"}, {17, 3, "Step (nm)"}, {10, 1, "Step (nm)"}};
    for (const Case& c : cases) {
        // The window laid out for the graph, which offers logarithmic steps.
        f.GraphType = testkinds::family(c.type);
        f.GraphSubtype = static_cast<std::int16_t>(c.subtype);
        layoutWindow(f);
        // Cleared after layoutWindow, which sets controls of its own, so that the yellow box and
        // the changed flag checked below can come only from the click.
        f.InputsChanged = 0;
        cboStep(f).setBackColor(tk::kWhite);
        ASSERT_TRUE(mnuXStepLog(f).visible() && mnuXStepLog(f).enabled()) << c.type;
        // Switched on, the step box holds a number of steps, 100, and its label says so. The
        // second click returns it to a step width of 0.01 with the unit in the label. Both change
        // what is calculated, so New plot is needed, not Replot.
        mnuXStepLog(f).userClick();
        EXPECT_EQ(cboStep(f).text(), "100");
        EXPECT_EQ(Label5(f).caption(), "No. of steps");
        EXPECT_EQ(cboStep(f).backColor(), tk::kYellow);
        EXPECT_EQ(f.InputsChanged, 1);
        EXPECT_TRUE(cmdNewPlot(f).isDefault());
        mnuXStepLog(f).userClick();
        EXPECT_EQ(cboStep(f).text(), "0.01");
        EXPECT_EQ(Label5(f).caption(), QString::fromUtf8(c.label));
    }
}

TEST_F(DisplayOptionsTest, LimitBoxesPolarisationAndComponents)
{
    Form1& f = *form;
    cboYmax(f).setText("300");
    EXPECT_EQ(cboYmax(f).backColor(), tk::kYellow);
    // A limit typed into the box waits for Replot; the redraw counter stays at 0. Overplotting is
    // disabled meanwhile.
    EXPECT_TRUE(replotArmed());
    EXPECT_FALSE(cmdOverPlot(f).enabled());
    EXPECT_EQ(redraws, 0);

    for (const char* item : {"Perpendicular", "Both"})
        cboPol(f).addItem(item);
    // Unlike a limit, a polarisation is drawn as soon as it is chosen.
    cboPol(f).setListIndex(1);
    EXPECT_EQ(redraws, 1);
    f.GraphType = GraphFamily::LeeDiagram; // Lee diagrams show their own polarisations
    watchReplot();
    cboPol(f).setListIndex(0);
    EXPECT_FALSE(replotRan());

    f.GraphType = GraphFamily::Angle;
    chkComponents(f).setValue(true);
    EXPECT_EQ(redraws, 2);
    // Yellow marks a wavelength count that has not been drawn yet. The components box then changes
    // its state without a redraw, so the counter stays at 2.
    cboWave(f).setBackColor(tk::kYellow);  // the wavelength count was just changed
    chkComponents(f).setValue(false);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, BrightnessRepaintsTheColourBarsUnderTheLock)
{
    Form1& f = *form;
    // Set to 1 beforehand, so that the 0 read afterwards shows that the brightness change cleared
    // it.
    f.SimulationCapture = 1;
    cboBright(f).setText("3");
    EXPECT_EQ(f.SimulationCapture, 0);
    EXPECT_EQ(colourBars, 1);
    // Noted by the hook during the painting. The next line shows that the lock was released
    // afterwards.
    EXPECT_TRUE(lockedDuringBars);
    EXPECT_TRUE(cmdNewPlot(f).enabled());
    EXPECT_EQ(redraws, 0);
    // A negative brightness paints nothing, so the count stays at 1.
    cboBright(f).setText("-1");
    EXPECT_EQ(colourBars, 1);
    // A finished Lee diagram over radii 10 to 100 um in 4 steps.
    txtRmax(f).setText("100");
    txtRstep(f).setText("4");
    f.InputsChanged = 0;
    f.GraphType = GraphFamily::LeeDiagram;
    watchReplot();
    cboBright(f).setText("5");
    EXPECT_TRUE(replotRan());
    EXPECT_EQ(colourBars, 1);
    // With changed inputs a new brightness paints no bars even for an angle graph.
    f.InputsChanged = 1;
    f.GraphType = GraphFamily::Angle;
    cboBright(f).setText("6");
    EXPECT_EQ(colourBars, 1);
}

TEST_F(DisplayOptionsTest, AveragingDialogRefusesWidthsThatCannotDivide)
{
    Form1& f = *form;
    const QString refusal = "    The red highlighted data entry is incorrect.    ";
    script().expectDialog("dlogAverage", [&](QWidget& w) {
        auto& d = static_cast<dlogAverage&>(w);
        // Zero is the case that would divide by zero, and a negative width is refused in the same
        // way. After each one the dialog stays open with the box red, so the next value can be
        // typed straight over it.
        for (const char* bad : {"0", "-3"}) {
            d.txtAverage.userType(bad);
            // The message opens inside the OK click, so it has to be announced first.
            script().expectMessage("Input error", refusal, tk::Ok);
            d.OKButton.userClick();
            EXPECT_TRUE(d.isVisible()) << bad;
            EXPECT_EQ(d.txtAverage.backColor(), tk::kRed);
        }
        d.txtAverage.userType("7");
        EXPECT_TRUE(d.OKButton.isDefault());
        d.OKButton.userClick();
    });
    mnuAverage(f).userClick();
    EXPECT_TRUE(mnuAverage(f).checked());
    EXPECT_EQ(mnuAverage(f).caption(), "Average over 7 units");
    EXPECT_EQ(lblAverage(f).caption(), "Average ON:  7");
    EXPECT_EQ(lblAverage(f).foreColor(), tk::kRed);
    EXPECT_EQ(redraws, 1);

    // The second click switches averaging off without opening a dialog. The menu caption keeps the
    // 7, while the label beside the graph says OFF.
    mnuAverage(f).userClick();
    EXPECT_FALSE(mnuAverage(f).checked());
    EXPECT_EQ(lblAverage(f).caption(), "Average OFF");
    EXPECT_EQ(lblAverage(f).foreColor(), tk::kBlack);
    EXPECT_EQ(mnuAverage(f).caption(), "Average over 7 units");
    EXPECT_EQ(redraws, 2);
}

TEST_F(DisplayOptionsTest, LogoPositionsAndSwitchesForLater)
{
    Form1& f = *form;
    // The right-hand logo position is measured from this edge: 13150 - 3000 = 10150. The left-hand
    // one is fixed at 1500.
    f.PlotRight = 13150;
    mnuLogoPositionTR_Click(f);
    EXPECT_EQ(lblLogo(f).left(), 10150);
    mnuLogoPositionTL_Click(f);
    EXPECT_EQ(lblLogo(f).left(), 1500);
    // Bottom right moves only the check mark here; the label keeps the left edge that the top left
    // position gave it.
    mnuLogoPositionBR_Click(f);
    EXPECT_EQ(lblLogo(f).left(), 1500);
    EXPECT_TRUE(mnuLogoPositionBR(f).checked());
    EXPECT_EQ(mnuLogoPositionTL(f).checked() + mnuLogoPositionTR(f).checked() + mnuLogoPositionBL(f).checked(), 0);

    // Interpolation redraws at once, which makes the one redraw counted. The sun item after it
    // only arms Replot, so the counter stays at 1.
    mnuInterpolate(f).userClick();
    EXPECT_EQ(lblCubic(f).caption(), "Cubic interpolation ON");
    EXPECT_TRUE(Frame6(f).visible());
    EXPECT_EQ(redraws, 1);
    mnuSun_Click(f);
    EXPECT_TRUE(mnuSun(f).checked());
    EXPECT_TRUE(replotArmed());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(calculations, 0);
}

TEST_F(DisplayOptionsTest, FixedSizesSetTheirGeometry)
{
    Form1& f = *form;
    struct Case {
        tk::MenuItem Form1Controls::*item;
        float right, bottom;
        std::int16_t scale;
        double cx, cy;
        float panel;
    };
    const Case cases[] = {
        {&Form1Controls::mnuSmall, 6000, 6800, 1700, 3500, 5100, 3000},
        {&Form1Controls::mnuMedium, 13150, 9580, 2250, 3500, 5650, 5000},
        {&Form1Controls::mnuLarge, 15000, 9800, 3200, 5200, 6600, 5000},
    };
    // An angle map is used because its panel width belongs to the geometry; the impulse response
    // at the end shows a graph whose width is kept.
    angleMapInputs(f);
    mnuSizeVariable(f).setVisible(true);
    int expectedRedraws = 0;
    for (const Case& c : cases) {
        // Reset for each row. Medium and large share the panel width 5000, so the large row would
        // otherwise pass on the value left by medium.
        f.MapPanelWidth = 1;
        (f.controls().*c.item).userClick();
        EXPECT_EQ(f.PlotLeft, 1000);
        EXPECT_EQ(f.PlotRight, c.right);
        EXPECT_EQ(f.PlotTop, 3400);
        EXPECT_EQ(f.PlotBottom, c.bottom);
        EXPECT_EQ(f.GraphScaleLength, c.scale);
        EXPECT_EQ(f.PolarCentreX, c.cx);
        EXPECT_EQ(f.PolarCentreY, c.cy);
        EXPECT_EQ(f.MapPanelWidth, c.panel);
        EXPECT_EQ(mnuSmall(f).checked() + mnuMedium(f).checked() + mnuLarge(f).checked() + mnuVLarge(f).checked(), 1);
        EXPECT_FALSE(mnuSizeVariable(f).visible());
        ++expectedRedraws;
    }
    EXPECT_EQ(calculations, 0);
    // An impulse response keeps its panel width; changed inputs wait for New plot.
    f.GraphType = GraphFamily::ImpulseResponse;
    f.MapPanelWidth = 1;
    // With changed inputs the size is taken over but not drawn: Replot is not called, and New plot
    // becomes the Enter key button.
    f.InputsChanged = 1;
    watchReplot();
    mnuMedium(f).userClick();
    EXPECT_EQ(f.MapPanelWidth, 1);
    EXPECT_FALSE(replotRan());
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
}

TEST_F(DisplayOptionsTest, VeryLargeAndVariableFitTheWindowAndFollowItsResizes)
{
    // The form made in SetUp belongs to the 1024 by 768 screen, so a new one is made after the
    // size is changed, and it needs finishedGraph again.
    tk::setScreenSize(1600, 1000);
    form = std::make_unique<Form1>();
    Form1& f = *form;
    f.show();
    finishedGraph(f);
    f.ScreenWidthPx = 1600;
    angleMapInputs(f);
    tk::setWindowSize(f, 21000, 12000);
    // Read back and not taken from the request. They hold for this first size only; after each
    // later resize the width and height are asked for anew.
    const double w = tk::windowWidth(f), h = tk::windowHeight(f);
    // The drawing area the window has, in twips, and the plot rectangle fitted into it: 0.97
    // of the window's width and 0.86 of its height, with room right of it and below it for the
    // axis's numbers and title.
    auto innerWidth = [&] { return f.surface().width() * 15.0; };
    // The surface is measured in pixels and the plot in twips, 15 to a pixel. These are functions
    // because the surface changes with each resize.
    auto innerHeight = [&] { return f.surface().height() * 15.0; };
    mnuVLarge(f).setVisible(true);
    mnuVLarge(f).setEnabled(true);
    mnuVLarge(f).userClick();
    EXPECT_EQ(f.PlotLeft, 1000);
    EXPECT_EQ(f.PlotTop, 3400);
    // The smaller of two limits wins. With a window 21000 wide and a drawing area of 20700, for
    // example, 0.97 * 21000 = 20370 is compared with 20700 - 500 = 20200, and the plot ends at
    // 20200.
    EXPECT_FLOAT_EQ(f.PlotRight, static_cast<float>(std::min(0.97 * w, innerWidth() - 500)));
    EXPECT_FLOAT_EQ(f.PlotBottom, static_cast<float>(std::min(0.86 * h, innerHeight() - 1000)));
    EXPECT_FLOAT_EQ(f.MapPanelWidth, static_cast<float>(w / 3.1));
    EXPECT_EQ(Frame6(f).left(), 16000);
    // The polar circle: 0.3 of the window's height, held inside the drawing area.
    const double radius = std::min(0.3 * h, (innerHeight() - 3400 - 1000) / 2);
    // The centre lies one radius right of the left edge and one below the top, so the circle
    // touches both. For a window 12000 high with a drawing area of 11400, the radius is the
    // smaller of 3600 and (11400 - 4400) / 2 = 3500, which puts the centre at 4500 and 6900.
    EXPECT_DOUBLE_EQ(f.PolarCentreX, radius + 1000);
    EXPECT_DOUBLE_EQ(f.PolarCentreY, radius + 3400);
    EXPECT_EQ(f.GraphScaleLength, static_cast<std::int16_t>(std::nearbyint(radius)));
    EXPECT_TRUE(mnuSizeVariable(f).visible());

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
    EXPECT_EQ(Frame6(f).left(), 16000);

    // Variable, likewise.
    mnuSizeVariable(f).userClick();
    EXPECT_TRUE(mnuSizeVariable(f).checked());
    f.InputsChanged = 0;
    watchReplot();
    tk::setWindowSize(f, 17000, 10500);
    EXPECT_TRUE(replotRan());
    EXPECT_FLOAT_EQ(f.PlotBottom, static_cast<float>(std::min(0.86 * tk::windowHeight(f), innerHeight() - 1000)));
    EXPECT_LE(f.PlotRight, 0.97 * tk::windowWidth(f));
    // Under Variable the Information panel follows the window's width.
    EXPECT_EQ(Frame6(f).left(), 11760);
    // With inputs changed the rectangle follows and waits for New plot; with a fixed size a
    // resize changes nothing.
    f.InputsChanged = 1;
    watchReplot();
    tk::setWindowSize(f, 19000, 11500);
    EXPECT_FALSE(replotRan());
    EXPECT_FLOAT_EQ(f.PlotRight, static_cast<float>(std::min(0.97 * tk::windowWidth(f), innerWidth() - 500)));
    // Switching Variable off on this wide screen gives Very large again.
    mnuSizeVariable(f).userClick();
    EXPECT_FALSE(mnuSizeVariable(f).checked());
    EXPECT_TRUE(mnuVLarge(f).checked());
    // A fixed size ends the following. The edges are compared for exact equality after the resize,
    // since nothing may compute them again.
    mnuLarge(f).userClick();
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
    ASSERT_TRUE(mnuSizeSpecial(f).visible() && mnuSizeSpecial(f).enabled());
    mnuSizeSpecial(f).userClick();
    EXPECT_TRUE(mnuSizeSpecial(f).checked());
    // One click brings two other options with it: the logo is hidden and the background turns
    // white. Switching the size off again brings back the default background.
    EXPECT_TRUE(mnuHideLogo(f).checked());
    EXPECT_TRUE(mnuWhite(f).checked());
    EXPECT_EQ(f.PlotRight, 13150);
    EXPECT_EQ(f.PlotBottom, 9580);
    // The rectangle has the edges of the medium size, 13150 and 9580, but none of the four size
    // items is checked.
    EXPECT_EQ(mnuSmall(f).checked() + mnuMedium(f).checked() + mnuLarge(f).checked() + mnuVLarge(f).checked(), 0);
    EXPECT_EQ(redraws, 1);  // by the background, with the rectangle it had
    EXPECT_TRUE(replotArmed());
    mnuPolarPlot(f).setChecked(true);
    mnuSizeSpecial(f).userClick();
    EXPECT_FALSE(mnuSizeSpecial(f).checked());
    EXPECT_TRUE(mnuDefault(f).checked());
}

TEST_F(DisplayOptionsTest, OptionsDuringACalculationNeitherUnlockNorRedraw)
{
    Form1& f = *form;
    // Together with the two lines after it this makes the state of a running calculation: controls
    // locked, flag set, run state New plot. Nothing is calculated, so the test can click through
    // the options and look at the state afterwards.
    LockON(f);
    f.CalculationRunning = true;
    f.RunState = kRunNewPlot;
    mnuMajorGridX(f).userClick();
    mnuBlack(f).userClick();
    mnuRedLine(f).userClick();
    mnuMedium(f).userClick();
    cboBright(f).setText("3");
    f.WavelengthCount = 3;
    // The refusal is still shown during a calculation, but InputError stays 0, as checked below,
    // so the running calculation does not see an input error.
    script().expectMessage("Option not available", tk::Ok);
    mnuPolarPlot(f).userClick();
    f.WavelengthCount = 1;
    mnuPolarPlot(f).userClick();
    mnuXStepLog(f).userClick();
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(colourBars, 0);
    EXPECT_EQ(calculations, 0);
    EXPECT_FALSE(cmdNewPlot(f).enabled());
    EXPECT_FALSE(cmdReplot(f).enabled());
    EXPECT_FALSE(cboStep(f).enabled());
    EXPECT_EQ(f.RunState, kRunNewPlot);
    EXPECT_EQ(f.InputError, 0);
    // Logarithmic steps would change what is being calculated, so unlike the drawing options that
    // click has no effect on the step box.
    EXPECT_EQ(cboStep(f).text(), "1");
    // The options themselves took their new state for the drawing to come.
    EXPECT_TRUE(mnuBlack(f).checked());
    EXPECT_TRUE(mnuPolarPlot(f).checked());
    // The medium size has been taken over although nothing was redrawn.
    EXPECT_EQ(f.PlotRight, 13150);
    // Reset so that TearDown does not destroy a form that counts as calculating.
    f.CalculationRunning = false;
}

TEST_F(DisplayOptionsTest, LegendSamplesCarryTheCurveColoursAndPrintedValuesClearTheirPlace)
{
    Form1& f = *form;
    for (const char* item : {"Perpendicular", "Both"})
        cboPol(f).addItem(item);
    // Two polarisations are needed for two samples: at height 3100 the first is read at 1750 in
    // full red, the second at 6850 in the darker red. LineColour is not called by the test.
    cboPol(f).setText("Both");
    mnuRedLine(f).click();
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
        // A valid intensity is typed before the distance is tried, so the next refusal can come
        // only from the distance of 0.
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
    // The row describes the graph the next run draws: it waits for that run.
    EXPECT_EQ(lblWatts(f).caption(), "");
    // The caption shows the number as it was typed, 1e3 and not 1000. Until this call the label
    // stays empty, because the graph on the screen was drawn without that intensity.
    showWaitingCaptions(f);  // as the next run puts them up
    EXPECT_EQ(lblWatts(f).caption(), "Incident intensity = 1e3 Watts/sq m");

    // Cancel puts both numbers back to 1 and closes like OK.
    script().expectDialog("dlogIncident", [&](QWidget&) {
        // Cancel does not judge the boxes: -5 would be refused by OK, but here no message appears
        // and both boxes return to 1.
        d.txtIncidentPD.userType("-5");
        d.CancelButton.userClick();
    });
    d.showModal();
    EXPECT_EQ(d.txtDistance.text(), "1");
    EXPECT_EQ(d.txtIncidentPD.text(), "1");
    showWaitingCaptions(f);
    EXPECT_EQ(lblWatts(f).caption(), "Incident intensity = 1 Watts/sq m");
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
    // Several refused texts begin with a valid number, so reading only the leading digits is not
    // enough. In the accepted rows a comma becomes a point, a leading plus is dropped and an
    // exponent stays as typed.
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
            // The refused box follows from the message. In each refused row the other entry is a
            // valid number, so that box must keep its text exactly.
            tk::TextBox& refused = c.message == distance ? d.txtDistance : d.txtIncidentPD;
            tk::TextBox& other = c.message == distance ? d.txtIncidentPD : d.txtDistance;
            EXPECT_EQ(refused.backColor(), tk::kRed);
            EXPECT_EQ(other.text(), c.message == distance ? c.intensity : c.distance);
            if (c.message == distance && std::string(c.distance) == "12abc")
                dialog.grab().save(picturePath("incident_refused.png"));
            // Leaves the refused dialog, so that showModal returns, and puts both boxes back to 1
            // before the next row.
            d.CancelButton.userClick();
        });
        d.showModal();
        EXPECT_FALSE(d.isVisible());
        // Only accepted rows have a text to compare; in the refused ones it is null.
        if (c.shown) {
            EXPECT_EQ(d.txtDistance.text(), c.shown);
        }
    }

    // Closed by its close box the dialog leaves as Cancel does: no unjudged text stays behind.
    script().expectDialog("dlogIncident", [&](QWidget& dialog) {
        // OK would refuse this text with a message. Closing the window raises none and leaves 1 in
        // both boxes, as Cancel does.
        d.txtDistance.userType("12abc");
        dialog.close();
    });
    d.showModal();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.txtDistance.text(), "1");
    EXPECT_EQ(d.txtIncidentPD.text(), "1");
}
