// The layouts of the graphs against a variable and of the efficiency, asymmetry and albedo
// graphs: default ranges written or kept, the boxes each family shows, scales, size units,
// the dialogs some of them open, and the band of the efficiencies' impulse response.
#include <gtest/gtest.h>

#include "graph/dlogIncident.h"
#include "mainwindow/selection_fixture.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "support/signs.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

// Helpers for the tests below, which mostly follow one pattern: put values in the boxes that no
// layout default equals, clear `calls`, choose a graph, then see which values were overwritten and
// which handlers were called.
class XScanLayouts : public SelectionTest {
protected:
    void range(const char* minimum, const char* maximum, const char* step)
    {
        txtXmin(*window).setText(minimum);
        txtXmax(*window).setText(maximum);
        cboStep(*window).setText(step);
    }
    // Compares texts, not numbers, so the spelling counts as well: "1E-05" would not match
    // "0.00001". `what` labels a failure with the stage or graph.
    void expectRange(const char* minimum, const char* maximum, const char* step, const char* what)
    {
        EXPECT_EQ(txtXmin(*window).text(), minimum) << what;
        EXPECT_EQ(txtXmax(*window).text(), maximum) << what;
        EXPECT_EQ(cboStep(*window).text(), step) << what;
    }
    // Sources that the layouts would change: none of water or vacuum.
    void goldInAir()
    {
        // Clears the ticks directly. Tests that afterwards expect "waterByFormula" or
        // "mnuRI_Vacuum2_Click" thus start with neither source ticked.
        mnuRI_IAPWS(*window).setChecked(false);
        mnuRI_Segelstein(*window).setChecked(false);
        mnuRI_Vacuum2(*window).setChecked(false);
    }
};

TEST_F(XScanLayouts, AgainstWavelengthWritesItsDefaultsUnlessKept)
{
    Form1& f = *window;
    goldInAir();
    // Values unlike the defaults 490, 510 and 0.01, so the check below can tell a written range
    // from a kept one.
    range("1", "2", "0.5");
    calls.clear();
    chooseGraph("Intensity v. wavelength");
    EXPECT_EQ(Frame2(f).caption(), "Wavelength scale");
    EXPECT_EQ(Label5(f).caption(), "Step (nm)");
    expectRange("490", "510", "0.01", "not kept");
    EXPECT_EQ(txtAngle(f).text(), "175");
    EXPECT_EQ(txtRadius(f).text(), "10");
    EXPECT_TRUE(mnuXStepLog(f).visible() && mnuXStepLog(f).enabled());
    EXPECT_FALSE(mnuXStepLog(f).checked());
    EXPECT_TRUE(called("waterByFormula"));
    EXPECT_TRUE(called("mnuRI_Vacuum2_Click"));
    // Wavelength and indices vary along the axis.
    for (tk::Control* c : {static_cast<tk::Control*>(&txtLambda(f)), static_cast<tk::Control*>(&txtRefractReal(f)),
                           static_cast<tk::Control*>(&txtRefractMedium(f)), static_cast<tk::Control*>(&cboWave(f))})
        EXPECT_FALSE(c->visible());
    EXPECT_TRUE(txtAngle(f).visible());
    EXPECT_TRUE(optDisp(f).visible());
    EXPECT_TRUE(optMono(f).value());
    EXPECT_TRUE(Frame8(f).visible());
    EXPECT_FALSE(Frame5(f).visible());

    // The same seed range with the parameters kept. The step tick, which the first choice left
    // off, is put on by hand and has to survive, and the water source must not be chosen again.
    mnuKeepParameters(f).setChecked(true);
    range("1", "2", "0.5");
    mnuXStepLog(f).setChecked(true);
    calls.clear();
    chooseGraph("Scattering matrix: wavelength");
    expectRange("1", "2", "0.5", "kept");
    EXPECT_TRUE(mnuXStepLog(f).checked());
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_FALSE(optDisp(f).visible());
    // The matrix shows every polarisation.
    EXPECT_FALSE(cboPol(f).visible());
    EXPECT_FALSE(mnuPolarPlot(f).visible());
    EXPECT_FALSE(mnuPolarPlot(f).checked());
}

// The dialog is modal and its angle is copied after it closes: the angle the user types is the
// one in the fixed-angle box (opened without waiting, the box kept the angle from before).
TEST_F(XScanLayouts, DebyeAnalysisTakesTheAngleTypedInItsDialog)
{
    Form1& f = *window;
    auto& analysis = f.dialog<dlogDebyeSeq>();
    // A starting angle unlike the one typed later. If the box were filled before the dialog
    // closed, it would show 177 instead of 137.5.
    analysis.txtAngle.setText("177");
    calls.clear();
    // Queued before graphChosen, because the dialog opens inside that call and this handler is
    // what closes it.
    script().expectDialog("dlogDebyeSeq", [&](QWidget&) {
        analysis.txtAngle.userType("137.5");
        analysis.OKButton.userClick();
    });
    // No list offers the analysis: a result file or the batch sets its codes.
    f.GraphType = GraphFamily::Wavelength;
    f.GraphSubtype = 10;
    // Called directly, since the codes are set by hand and no list entry leads to them.
    graphChosen(f, choicesOf(f), selection::Why::User);
    EXPECT_FALSE(analysis.isVisible());
    EXPECT_EQ(txtAngle(f).text(), "137.5");
    EXPECT_FALSE(Frame6(f).visible());
    EXPECT_TRUE(called("mnuRadiusX_Click"));
    analysis.hide();
}

TEST_F(XScanLayouts, AgainstSizeByAxisAndStepKind)
{
    Form1& f = *window;
    struct Case {
        const char* graph;
        bool logarithmic;
        const char *minimum, *maximum, *step;
        QString stepCaption;
        const char* unit;
        bool minorGrid;
    };
    // The diameter row is the radius row doubled: 8.8, 9.2 and 0.001 become 17.6, 18.4 and 0.002.
    // The limits of x are ten times those of the radius. With the logarithmic tick the third box
    // holds a count, 100, instead of a step width, and its caption changes with it.
    const Case cases[] = {
        {"Intensity v. radius", false, "8.8", "9.2", "0.001", "Step (" + kMicro + "m)", "mnuRadius_Click", false},
        {"Intensity v. radius", true, "8.8", "9.2", "100", "No. of steps", "mnuRadius_Click", false},
        {"Intensity v. size parameter x", true, "88", "92", "100", "No. of steps", "mnuRadiusX_Click", true},
        {"Intensity v. size parameter x", false, "88", "92", "0.01", "Step", "mnuRadiusX_Click", false},
        {"Intensity v. diameter", false, "17.6", "18.4", "0.002", "Step (" + kMicro + "m)", "mnuDiameter_Click",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        // Each case starts from a graph of another kind. Without this the second row would choose
        // the graph that is already selected.
        chooseGraph("Phase function");
        // Set after the change to the phase function, so the tick the next layout finds is the one
        // of this case.
        mnuXStepLog(f).setChecked(c.logarithmic);
        mnuMinorGridX(f).setChecked(false);
        calls.clear();
        chooseGraph(c.graph);
        expectRange(c.minimum, c.maximum, c.step, c.graph);
        EXPECT_EQ(Label5(f).caption(), c.stepCaption);
        EXPECT_EQ(mnuXStepLog(f).checked(), c.logarithmic);
        EXPECT_TRUE(called(c.unit));
        // Cleared above for each case, so a tick here comes from the choice. Only the logarithmic
        // size parameter axis is expected to set it; the logarithmic radius axis is not.
        EXPECT_EQ(mnuMinorGridX(f).checked(), c.minorGrid);
        EXPECT_EQ(txtAngle(f).text(), "178");
        EXPECT_FALSE(Frame3(f).visible());
        EXPECT_TRUE(txtLambda(f).visible());
        EXPECT_EQ(txtLambda(f).text(), "0.65");
    }
    // Right after the hidden key sequence the drop-size frame offers both sizes.
    f.ExpertKeyState = 2;
    // The last case of the loop chose this same graph and found Frame3 hidden. Only ExpertKeyState
    // differs now, so the choice has to lay out the window again although the graph stays the
    // same.
    chooseGraph("Intensity v. diameter");
    EXPECT_TRUE(Frame3(f).visible());
    EXPECT_TRUE(optDisp(f).visible());
}

TEST_F(XScanLayouts, IndexAndConvergenceWriteTheirRangesEvenWhenKept)
{
    Form1& f = *window;
    mnuKeepParameters(f).setChecked(true);
    // Unlike the 10 expected below, which shows that the radius is overwritten even while
    // parameters are kept.
    txtRadius(f).setText("3");
    calls.clear();
    chooseGraph("Intensity v. refractive index");
    expectRange("1.33", "1.34", "1E-05", "index");
    EXPECT_EQ(txtRadius(f).text(), "10");
    EXPECT_EQ(txtAngle(f).text(), "170");
    EXPECT_FALSE(mnuXStepLog(f).enabled());
    EXPECT_FALSE(mnuXStepLog(f).checked());
    EXPECT_FALSE(txtRefractReal(f).visible());  // the real part is the axis
    // Keeping the parameters holds back only the choice of the index source. The same graph chosen
    // with the tick off, at the end of this test, does call this handler.
    EXPECT_FALSE(called("mnuRI_Fixed1_Click"));
    EXPECT_EQ(lblSphere(f).caption(), "Sphere: Variable refractive index");

    openExpertMode();
    chooseGraph("Convergence");
    expectRange("1", "200", "1", "convergence");
    EXPECT_TRUE(OptLog(f).value());
    EXPECT_EQ(cboYmax(f).text(), "Automatic");
    EXPECT_EQ(txtAngle(f).text(), "178");
    EXPECT_FALSE(optDisp(f).visible());

    mnuKeepParameters(f).setChecked(false);
    calls.clear();
    // Convergence was chosen in between, so this is a change of graph again and not a repeated
    // choice.
    chooseGraph("Intensity v. refractive index");
    EXPECT_TRUE(called("mnuRI_Fixed1_Click"));
    EXPECT_EQ(txtLambda(f).text(), "0.65");
}

TEST_F(XScanLayouts, EfficienciesAgainstSizeRewriteTheRangeOnlyOnAChangeOfFamily)
{
    Form1& f = *window;
    calculated();  // an angle graph on screen
    chooseGraph("Cext/Csca/Cabs v. diameter");
    // The diameter runs from 0.02 to 200 on a logarithmic scale, so 1000 is a number of steps and
    // not a width.
    expectRange("0.02", "200", "1000", "from another family");
    EXPECT_TRUE(OptLog(f).value());  // cross sections
    EXPECT_TRUE(optXLog(f).value());
    EXPECT_TRUE(mnuXStepLog(f).checked());
    EXPECT_EQ(Label5(f).caption(), "No. of steps");
    EXPECT_EQ(Label2(f).caption(), "Maximum (" + kMicro + "m)");
    EXPECT_FALSE(txtAngle(f).visible());
    EXPECT_EQ(cboPol(f).text(), "All 3");
    EXPECT_FALSE(cmdOverPlot(f).visible());

    calculated();
    // This test never ticks mnuKeepParameters, so these values can survive only because the next
    // graph belongs to the same family.
    range("1", "2", "10");
    optLinear(f).setValue(true);
    cboYmin(f).setText("Automatic");  // a lower limit of 0 would make any choice logarithmic
    chooseGraph("Qext/Qsca/Qabs v. size x");
    expectRange("1", "2", "10", "within the family");
    EXPECT_TRUE(optLinear(f).value());
    EXPECT_EQ(Frame2(f).caption(), "Size parameter x");
    EXPECT_FALSE(cmdOverPlot(f).visible());  // another subtype: nothing to draw over
    EXPECT_TRUE(mnuRadiusX(f).visible());
    EXPECT_FALSE(mnuRadius(f).visible());

    calculated();
    f.InputsChanged = 1;  // the graph on screen stays the last one drawn
    // Leaves the graph on screen and comes back to it. Overplot is offered only on the return,
    // when the chosen subtype is again the one that was drawn.
    chooseGraph("Qradar v. radius");
    chooseGraph("Qext/Qsca/Qabs v. size x");  // the graph on screen again
    EXPECT_TRUE(cmdOverPlot(f).visible());
    EXPECT_TRUE(cmdOverPlot(f).enabled());
}

TEST_F(XScanLayouts, EfficienciesAgainstWavelength)
{
    Form1& f = *window;
    mnuKeepParameters(f).setChecked(true);
    range("1", "2", "0.5");
    // Unticked on purpose: the layouts must tick it again although the parameters are kept, while
    // the three range texts stay as they are.
    mnuXStepLog(f).setChecked(false);
    const struct {
        const char* graph;
        bool logarithmic;
    } scales[] = {{"Qext/Qsca/Qabs v. wavelength", false}, {"Cext/Csca/Cabs v. wavelength", false},
                  {"Qback v. wavelength", false}, {"Qradar v. wavelength", false}};
    for (const auto& s : scales) {
        chooseGraph(s.graph);
        EXPECT_EQ(OptLog(f).value(), s.logarithmic) << s.graph;
        expectRange("1", "2", "0.5", s.graph);
        EXPECT_TRUE(mnuXStepLog(f).checked()) << s.graph;
        EXPECT_EQ(Label5(f).caption(), "No. of steps") << s.graph;
        EXPECT_FALSE(txtLambda(f).visible()) << s.graph;
        EXPECT_FALSE(Frame4(f).visible()) << s.graph;
        EXPECT_TRUE(Frame3(f).visible()) << s.graph;
    }
    mnuKeepParameters(f).setChecked(false);
    // A radius axis in between brings Frame4 back and makes the next choice a real change to the
    // wavelength axis, so its defaults are written: 200 to 1000 in 1000 steps.
    chooseGraph("Qback v. radius");
    EXPECT_TRUE(Frame4(f).visible());
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    expectRange("200", "1000", "1000", "not kept");
    EXPECT_EQ(txtRadius(f).text(), "1");

    // With a coated sphere the layers are set first.
    f.CalcMethod = Method::CoatedSphere;
    // The method is set in the field itself, without its list. The answer is queued first because
    // the dialog opens during chooseGraph.
    script().expectDialog("dlogCoatedSphere",
                          [&](QWidget&) { f.dialog<dlogCoatedSphere>().OKButton.userClick(); });
    chooseGraph("Qback v. wavelength");
}

TEST_F(XScanLayouts, ImpulseResponseOfTheEfficienciesTakesItsBandFromThePulse)
{
    Form1& f = *window;
    // The dialog's pulse (Gaussian 10 fs, 1024 points, -30 dB at 0.65 um): its carrier at bin 256,
    // the band 202 .. 310.
    txtRadius(f).setText("3");
    // The radius of 3 still becomes 10 below, so this graph writes its radius whether or not
    // parameters are kept.
    mnuKeepParameters(f).setChecked(true);
    openExpertMode();
    QString copied;
    script().expectDialog("dlogImpulse", [&](QWidget&) {
        // Read before OK is clicked, so this is the wavelength the dialog held when it opened.
        copied = f.dialog<dlogImpulse>().txtWavelength.text();
        f.dialog<dlogImpulse>().OKButton.userClick();
    });
    chooseGraph("Qext/Qsca/Qabs impulse response");
    EXPECT_EQ(copied, "0.65");
    EXPECT_EQ(txtRadius(f).text(), "10");
    EXPECT_EQ(f.TimeIndexFirst, 202);
    // Wavelength falls as the bin rises, in proportion to carrier bin over bin. The lowest bin
    // therefore gives the longest wavelength: 256 / 202 * 0.65 is about 0.824 um, and 256 / 310 *
    // 0.65 is about 0.537 um. Writing 256.0 avoids an integer division, which would give 1 and 0.
    EXPECT_FLOAT_EQ(f.LambdaMax, static_cast<float>(256.0 / 202 * 0.65));
    EXPECT_FLOAT_EQ(f.LambdaMin, static_cast<float>(256.0 / 310 * 0.65));
    EXPECT_TRUE(OptLog(f).value());
    EXPECT_FALSE(Frame2(f).visible());
    EXPECT_TRUE(Frame9(f).visible());
    EXPECT_EQ(Frame9(f).caption(), "Time axis");
    EXPECT_EQ(Label32(f).caption(), "Time (femtoseconds)");
    EXPECT_FALSE(txtF9_step(f).visible());
    EXPECT_FALSE(mnuXStepLog(f).checked());

    // Without a window of samples the band stays; while a file is read no dialog opens.
    f.TimeIndexFirst = 0;
    f.LoadingFile = 1;
    // No dialog is queued for this choice. TimeIndexFirst is zero, so the band has nothing to be
    // computed from, and the limits checked below are those left by the first choice.
    chooseGraph("Qext/Qsca/Qabs impulse response");
    f.LoadingFile = 0;
    EXPECT_FLOAT_EQ(f.LambdaMax, static_cast<float>(256.0 / 202 * 0.65));
    EXPECT_FLOAT_EQ(f.LambdaMin, static_cast<float>(256.0 / 310 * 0.65));
}

TEST_F(XScanLayouts, AsymmetryAndAlbedo)
{
    Form1& f = *window;
    mnuKeepParameters(f).setChecked(true);
    // A wavelength unlike the default, so that the 0.65 below must have been written by the
    // layout.
    txtLambda(f).setText("0.5");
    range("1", "2", "0.5");
    calls.clear();
    chooseGraph("Asymmetry g v. size x");
    // The wavelength is written, kept or not; the range is kept.
    EXPECT_EQ(txtLambda(f).text(), "0.65");
    EXPECT_TRUE(called("txtLambda_change"));
    EXPECT_TRUE(called("mnuRadiusX_Click"));
    expectRange("1", "2", "0.5", "kept");
    EXPECT_TRUE(mnuXStepLog(f).checked());
    // This test does not set the grid tick itself; it is expected along with the logarithmic steps
    // of the size axis.
    EXPECT_TRUE(mnuMinorGridX(f).checked());
    EXPECT_FALSE(txtAngle(f).visible());
    EXPECT_TRUE(Frame4(f).visible());

    mnuKeepParameters(f).setChecked(false);
    // Moves from a size axis to a wavelength axis with the tick off. The range is now replaced,
    // the wavelength box goes, and Frame3 takes the place of Frame4.
    chooseGraph("Albedo v. wavelength");
    expectRange("10", "10000", "2000", "not kept");
    EXPECT_EQ(Frame2(f).caption(), "Wavelength scale");
    EXPECT_EQ(txtRadius(f).text(), "1");
    EXPECT_FALSE(txtLambda(f).visible());
    EXPECT_FALSE(Frame4(f).visible());
    EXPECT_TRUE(Frame3(f).visible());
}

// ---- Scattered power (18).

TEST_F(XScanLayouts, PowerGraphsByAxis)
{
    Form1& f = *window;
    // Shared by the two size axes; the wavelength axis names nanometres instead.
    const QString maximumMicro = "Maximum (" + kMicro + "m)", minimumMicro = "Minimum (" + kMicro + "m)";
    const struct {
        const char* graph;
        const char* frame;
        QString maximum, minimum;
        const char* step;
        const char* range[3];
        const char* unit;
        bool wavelengthAxis;
    } cases[] = {
        {"Scattered power v. radius", "Radius", maximumMicro, minimumMicro, "No. of steps", {"0.01", "100", "4"},
         "mnuRadius_Click", false},
        {"Scattered power v. diameter", "Diameter", maximumMicro, minimumMicro, "No. of steps", {"0.02", "200", "4"},
         "mnuDiameter_Click", false},
        {"Scattered power v. wavelength", "Wavelength", "Maximum (nm)", "Minimum (nm)", "Step (nm)",
         {"400", "700", "100"}, "mnuDiameter_Click", true},
    };
    // Each pass first spoils what the layout has to write: the range, the angle, the lower angle
    // limit, the enabled menu and the distance caption. Otherwise the results of the previous pass
    // could satisfy the checks.
    for (const auto& c : cases) {
        goldInAir();
        range("1", "2", "0.5");
        txtAngle(f).setText("33");
        txtF9_min(f).setText("1");
        mnuRadiusDiameter(f).setEnabled(true);
        // The tick decides how the third box reads. On the size axes it is on and 4 is a number of
        // steps; on the wavelength axis it is off and 100 is a width, giving 400, 500, 600 and 700
        // nm.
        mnuXStepLog(f).setChecked(!c.wavelengthAxis);
        lblDistance(f).setCaption("Distance = 2 m");
        calls.clear();
        // Starts as true, so the check after the choice also fails when the dialog never opens and
        // the handler never runs.
        bool frame1WhileAsked = true;
        script().expectDialog("dlogIncident", [&](QWidget& d) {
            // The cast is unchecked and relies on the name given to expectDialog matching this
            // type.
            auto& dlg = static_cast<dlogIncident&>(d);
            EXPECT_EQ(dlg.windowTitle(), "Calculation of power") << c.graph;
            EXPECT_EQ(dlg.txtDistance.text(), "1") << c.graph;
            // The conditions are joined with "or", so the check passes only when the box is
            // hidden, disabled and without its label.
            EXPECT_FALSE(dlg.txtDistance.visible() || dlg.txtDistance.enabled() || dlg.Label1.visible()) << c.graph;
            frame1WhileAsked = Frame1(f).visible();
            dlg.OKButton.userClick();
        });
        chooseGraph(c.graph);
        EXPECT_FALSE(frame1WhileAsked) << c.graph;
        EXPECT_EQ(f.GraphType, kinds::GraphFamily::ScatteredPower);
        EXPECT_EQ(Frame2(f).caption(), c.frame) << c.graph;
        EXPECT_EQ(Frame2(f).toolTipText(), "") << c.graph;
        EXPECT_EQ(Label2(f).caption(), c.maximum) << c.graph;
        EXPECT_EQ(Label3(f).caption(), c.minimum) << c.graph;
        EXPECT_EQ(Label5(f).caption(), c.step) << c.graph;
        expectRange(c.range[0], c.range[1], c.range[2], c.graph);
        // The wavelength axis expects the diameter handler too, although its own axis is not a
        // size.
        EXPECT_TRUE(called(c.unit)) << c.graph;
        EXPECT_FALSE(mnuRadiusDiameter(f).enabled()) << c.graph;
        EXPECT_TRUE(called("waterByFormula")) << c.graph;
        EXPECT_TRUE(called("mnuRI_Vacuum2_Click")) << c.graph;
        // 1024 is the widest screen that still gets the large graph; the next test checks 1025.
        EXPECT_TRUE(called("mnuLarge_Click")) << c.graph;  // a screen 1024 pixels wide
        EXPECT_EQ(txtLambda(f).text(), "0.65") << c.graph;
        // The scale of each axis.
        EXPECT_TRUE(mnuXStepLog(f).visible() && mnuXStepLog(f).enabled()) << c.graph;
        EXPECT_EQ(mnuXStepLog(f).checked(), !c.wavelengthAxis) << c.graph;
        EXPECT_EQ(optXLog(f).value(), !c.wavelengthAxis) << c.graph;
        EXPECT_EQ(OptLog(f).value(), !c.wavelengthAxis) << c.graph;
        // The wavelength axis takes the drop radius in the angle box; the light boxes vary along it.
        EXPECT_EQ(txtAngle(f).visible(), c.wavelengthAxis) << c.graph;
        EXPECT_EQ(txtLambda(f).visible(), !c.wavelengthAxis) << c.graph;
        EXPECT_EQ(txtRefractReal(f).visible(), !c.wavelengthAxis) << c.graph;
        if (c.wavelengthAxis) {
            // Here the angle box holds a radius in micrometres, so 10 replaces the 33 set above
            // and the label beside it changes to match.
            EXPECT_EQ(txtAngle(f).text(), "10");
            EXPECT_EQ(Label19(f).caption(), "Radius (" + kMicro + "m):");
            EXPECT_TRUE(Label19(f).visible());
            EXPECT_EQ(txtAngle(f).backColor(), tk::kWhite);
        }
        // The scattering angles over which the power is collected.
        EXPECT_TRUE(Frame9(f).visible()) << c.graph;
        EXPECT_EQ(Frame9(f).caption(), "Scattering angle") << c.graph;
        // The power is collected from 90 to 180 degrees, the backward half, in steps of 0.1.
        EXPECT_EQ(txtF9_min(f).text(), "90") << c.graph;
        EXPECT_EQ(txtF9_max(f).text(), "180") << c.graph;
        EXPECT_EQ(txtF9_step(f).text(), "0.1") << c.graph;
        EXPECT_EQ(Label35(f).caption(), "Step size") << c.graph;
        EXPECT_FALSE(txtF9_fixed(f).visible() || Label30(f).visible() || Label32(f).visible()) << c.graph;
        // One wavelength, one size, every polarisation.
        EXPECT_EQ(cboWave(f).text(), "1") << c.graph;
        EXPECT_FALSE(cboWave(f).enabled()) << c.graph;
        EXPECT_FALSE(chkComponents(f).visible()) << c.graph;
        EXPECT_TRUE(optMono(f).value()) << c.graph;
        EXPECT_FALSE(optMono(f).visible() || optDisp(f).visible()) << c.graph;
        EXPECT_EQ(cboPol(f).text(), "All 3") << c.graph;
        EXPECT_TRUE(cboPol(f).visible()) << c.graph;
        EXPECT_FALSE(Frame5(f).visible() || cboBright(f).visible()) << c.graph;
        EXPECT_TRUE(Frame8(f).visible()) << c.graph;
        EXPECT_EQ(lblDistance(f).caption(), "") << c.graph;
    }

    // Any other type gives the dialog its distance back and the second-parameter frame its map form.
    chooseGraph("Phase function");
    // Fetched after the change of graph, so it shows the dialog as the phase function leaves it.
    // The title is compared with its trailing space.
    const dlogIncident& d = f.dialog<dlogIncident>();
    EXPECT_EQ(d.windowTitle(), "Calculation of Watts/sq m ");
    EXPECT_TRUE(d.txtDistance.visible() && d.txtDistance.enabled() && d.Label1.visible());
    EXPECT_FALSE(Frame9(f).visible());
    EXPECT_EQ(Frame9(f).caption(), "Refractive index sphere");
    EXPECT_TRUE(txtF9_fixed(f).visible());
}

// Kept parameters and a file being read leave the range (and the radius in the angle box) alone;
// the dialog opens all the same. The graph size follows the screen unless a file is drawn over
// the graph.
TEST_F(XScanLayouts, PowerGraphsKeepTheRangeWhenKeptOrReadFromAFile)
{
    Form1& f = *window;
    // Queues the answer for one dialog, so it is called again before each choice that opens one.
    const auto answer = [&] {
        script().expectDialog("dlogIncident", [&](QWidget&) { f.dialog<dlogIncident>().OKButton.userClick(); });
    };
    mnuKeepParameters(f).setChecked(true);
    goldInAir();
    range("1", "2", "0.5");
    calls.clear();
    answer();
    chooseGraph("Scattered power v. radius");
    expectRange("1", "2", "0.5", "kept");
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_EQ(txtF9_min(f).text(), "90");  // the angle window is written all the same

    mnuKeepParameters(f).setChecked(false);
    // Reading a file has to protect the values by itself, so the keep tick is taken off first. The
    // axis changes from radius to wavelength, and still neither the range nor the 33 in the angle
    // box is replaced.
    f.LoadingFile = 1;
    txtAngle(f).setText("33");
    answer();
    chooseGraph("Scattered power v. wavelength");
    expectRange("1", "2", "0.5", "file");
    EXPECT_EQ(txtAngle(f).text(), "33");
    f.LoadingFile = 0;

    const struct {
        int width;
        int overplotFromFile;
        const char* size;  // nullptr: neither
    } sizes[] = {{1024, 0, "mnuLarge_Click"}, {1025, 0, "mnuVLarge_Click"}, {1600, 1, nullptr}};
    // The limit lies between the first two widths: 1024 gives the large graph and 1025 the very
    // large one. At 1600 neither handler may run, because a file is being drawn over the graph.
    // The three passes choose the same graph, so a repeated choice must also lay out the window.
    for (const auto& s : sizes) {
        f.ScreenWidthPx = s.width;
        f.OverplotFromFile = s.overplotFromFile;
        calls.clear();
        if (s.overplotFromFile == 0)  // drawing a file over the graph leaves the layout alone
            answer();
        chooseGraph("Scattered power v. diameter");
        // The null test comes first because a std::string must not be built from a null pointer.
        // For the last row both expected values are therefore false.
        EXPECT_EQ(called("mnuLarge_Click"), s.size && std::string(s.size) == "mnuLarge_Click") << s.width;
        EXPECT_EQ(called("mnuVLarge_Click"), s.size && std::string(s.size) == "mnuVLarge_Click") << s.width;
    }
    // Put back so that the window does not stay in the state of drawing a file over the graph.
    f.OverplotFromFile = 0;
}

} // namespace
