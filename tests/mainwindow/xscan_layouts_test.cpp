// The layouts of the graphs against a variable and of the efficiency, asymmetry and albedo
// graphs: default ranges written or kept, the boxes each family shows, scales, size units,
// the dialogs some of them open, and the band of the efficiencies' impulse response.
#include <gtest/gtest.h>

#include "graph/dlogIncident.h"
#include "mainwindow/selection_fixture.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "timedomain/ui/dlogImpulse.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

const QString kMicro = QString(QChar(0xB5));

class XScanLayouts : public SelectionTest {
protected:
    void range(const char* minimum, const char* maximum, const char* step)
    {
        window->txtXmin.setText(minimum);
        window->txtXmax.setText(maximum);
        window->cboStep.setText(step);
    }
    void expectRange(const char* minimum, const char* maximum, const char* step, const char* what)
    {
        EXPECT_EQ(window->txtXmin.text(), minimum) << what;
        EXPECT_EQ(window->txtXmax.text(), maximum) << what;
        EXPECT_EQ(window->cboStep.text(), step) << what;
    }
    // Sources that the layouts would change: none of water or vacuum.
    void goldInAir()
    {
        window->mnuRI_IAPWS.setChecked(false);
        window->mnuRI_Segelstein.setChecked(false);
        window->mnuRI_Vacuum2.setChecked(false);
    }
};

TEST_F(XScanLayouts, AgainstWavelengthWritesItsDefaultsUnlessKept)
{
    Form1& f = *window;
    goldInAir();
    range("1", "2", "0.5");
    calls.clear();
    chooseGraph("Intensity v. wavelength");
    EXPECT_EQ(f.Frame2.caption(), "Wavelength scale");
    EXPECT_EQ(f.Label5.caption(), "Step (nm)");
    expectRange("490", "510", "0.01", "not kept");
    EXPECT_EQ(f.txtAngle.text(), "175");
    EXPECT_EQ(f.txtRadius.text(), "10");
    EXPECT_TRUE(f.mnuXStepLog.visible() && f.mnuXStepLog.enabled());
    EXPECT_FALSE(f.mnuXStepLog.checked());
    EXPECT_TRUE(called("waterByFormula"));
    EXPECT_TRUE(called("mnuRI_Vacuum2_Click"));
    // Wavelength and indices vary along the axis.
    for (tk::Control* c : {static_cast<tk::Control*>(&f.txtLambda), static_cast<tk::Control*>(&f.txtRefractReal),
                           static_cast<tk::Control*>(&f.txtRefractMedium), static_cast<tk::Control*>(&f.cboWave)})
        EXPECT_FALSE(c->visible());
    EXPECT_TRUE(f.txtAngle.visible());
    EXPECT_TRUE(f.optDisp.visible());
    EXPECT_TRUE(f.optMono.value());
    EXPECT_TRUE(f.Frame8.visible());
    EXPECT_FALSE(f.Frame5.visible());

    f.mnuKeepParameters.setChecked(true);
    range("1", "2", "0.5");
    f.mnuXStepLog.setChecked(true);
    calls.clear();
    chooseGraph("Scattering matrix: wavelength");
    expectRange("1", "2", "0.5", "kept");
    EXPECT_TRUE(f.mnuXStepLog.checked());
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_FALSE(f.optDisp.visible());
    // The matrix shows every polarisation.
    EXPECT_FALSE(f.cboPol.visible());
    EXPECT_FALSE(f.mnuPolarPlot.visible());
    EXPECT_FALSE(f.mnuPolarPlot.checked());
}

// The dialog is modal and its angle is copied after it closes: the angle the user types is the
// one in the fixed-angle box (opened without waiting, the box kept the angle from before).
TEST_F(XScanLayouts, DebyeAnalysisTakesTheAngleTypedInItsDialog)
{
    Form1& f = *window;
    auto& analysis = f.dialog<dlogDebyeSeq>();
    analysis.txtAngle.setText("177");
    calls.clear();
    script().expectDialog("dlogDebyeSeq", [&](QWidget&) {
        analysis.txtAngle.userType("137.5");
        analysis.OKButton.userClick();
    });
    // No list offers the analysis: a result file or the batch sets its codes.
    f.GraphType = GraphFamily::Wavelength;
    f.GraphSubtype = 10;
    graphChosen(f, choicesOf(f), selection::Why::User);
    EXPECT_FALSE(analysis.isVisible());
    EXPECT_EQ(f.txtAngle.text(), "137.5");
    EXPECT_FALSE(f.Frame6.visible());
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
        chooseGraph("Phase function");
        f.mnuXStepLog.setChecked(c.logarithmic);
        f.mnuMinorGridX.setChecked(false);
        calls.clear();
        chooseGraph(c.graph);
        expectRange(c.minimum, c.maximum, c.step, c.graph);
        EXPECT_EQ(f.Label5.caption(), c.stepCaption);
        EXPECT_EQ(f.mnuXStepLog.checked(), c.logarithmic);
        EXPECT_TRUE(called(c.unit));
        EXPECT_EQ(f.mnuMinorGridX.checked(), c.minorGrid);
        EXPECT_EQ(f.txtAngle.text(), "178");
        EXPECT_FALSE(f.Frame3.visible());
        EXPECT_TRUE(f.txtLambda.visible());
        EXPECT_EQ(f.txtLambda.text(), "0.65");
    }
    // Right after the hidden key sequence the drop-size frame offers both sizes.
    f.ExpertKeyState = 2;
    chooseGraph("Intensity v. diameter");
    EXPECT_TRUE(f.Frame3.visible());
    EXPECT_TRUE(f.optDisp.visible());
}

TEST_F(XScanLayouts, IndexAndConvergenceWriteTheirRangesEvenWhenKept)
{
    Form1& f = *window;
    f.mnuKeepParameters.setChecked(true);
    f.txtRadius.setText("3");
    calls.clear();
    chooseGraph("Intensity v. refractive index");
    expectRange("1.33", "1.34", "1E-05", "index");
    EXPECT_EQ(f.txtRadius.text(), "10");
    EXPECT_EQ(f.txtAngle.text(), "170");
    EXPECT_FALSE(f.mnuXStepLog.enabled());
    EXPECT_FALSE(f.mnuXStepLog.checked());
    EXPECT_FALSE(f.txtRefractReal.visible());  // the real part is the axis
    EXPECT_FALSE(called("mnuRI_Fixed1_Click"));
    EXPECT_EQ(f.lblSphere.caption(), "Sphere: Variable refractive index");

    openExpertMode();
    chooseGraph("Convergence");
    expectRange("1", "200", "1", "convergence");
    EXPECT_TRUE(f.OptLog.value());
    EXPECT_EQ(f.cboYmax.text(), "Automatic");
    EXPECT_EQ(f.txtAngle.text(), "178");
    EXPECT_FALSE(f.optDisp.visible());

    f.mnuKeepParameters.setChecked(false);
    calls.clear();
    chooseGraph("Intensity v. refractive index");
    EXPECT_TRUE(called("mnuRI_Fixed1_Click"));
    EXPECT_EQ(f.txtLambda.text(), "0.65");
}

TEST_F(XScanLayouts, EfficienciesAgainstSizeRewriteTheRangeOnlyOnAChangeOfFamily)
{
    Form1& f = *window;
    calculated();  // an angle graph on screen
    chooseGraph("Cext/Csca/Cabs v. diameter");
    expectRange("0.02", "200", "1000", "from another family");
    EXPECT_TRUE(f.OptLog.value());  // cross sections
    EXPECT_TRUE(f.optXLog.value());
    EXPECT_TRUE(f.mnuXStepLog.checked());
    EXPECT_EQ(f.Label5.caption(), "No. of steps");
    EXPECT_EQ(f.Label2.caption(), "Maximum (" + kMicro + "m)");
    EXPECT_FALSE(f.txtAngle.visible());
    EXPECT_EQ(f.cboPol.text(), "All 3");
    EXPECT_FALSE(f.cmdOverPlot.visible());

    calculated();
    range("1", "2", "10");
    f.optLinear.setValue(true);
    f.cboYmin.setText("Automatic");  // a lower limit of 0 would make any choice logarithmic
    chooseGraph("Qext/Qsca/Qabs v. size x");
    expectRange("1", "2", "10", "within the family");
    EXPECT_TRUE(f.optLinear.value());
    EXPECT_EQ(f.Frame2.caption(), "Size parameter x");
    EXPECT_FALSE(f.cmdOverPlot.visible());  // another subtype: nothing to draw over
    EXPECT_TRUE(f.mnuRadiusX.visible());
    EXPECT_FALSE(f.mnuRadius.visible());

    calculated();
    f.InputsChanged = 1;  // the graph on screen stays the last one drawn
    chooseGraph("Qradar v. radius");
    chooseGraph("Qext/Qsca/Qabs v. size x");  // the graph on screen again
    EXPECT_TRUE(f.cmdOverPlot.visible());
    EXPECT_TRUE(f.cmdOverPlot.enabled());
}

TEST_F(XScanLayouts, EfficienciesAgainstWavelength)
{
    Form1& f = *window;
    f.mnuKeepParameters.setChecked(true);
    range("1", "2", "0.5");
    f.mnuXStepLog.setChecked(false);
    const struct {
        const char* graph;
        bool logarithmic;
    } scales[] = {{"Qext/Qsca/Qabs v. wavelength", false}, {"Cext/Csca/Cabs v. wavelength", false},
                  {"Qback v. wavelength", false}, {"Qradar v. wavelength", false}};
    for (const auto& s : scales) {
        chooseGraph(s.graph);
        EXPECT_EQ(f.OptLog.value(), s.logarithmic) << s.graph;
        expectRange("1", "2", "0.5", s.graph);
        EXPECT_TRUE(f.mnuXStepLog.checked()) << s.graph;
        EXPECT_EQ(f.Label5.caption(), "No. of steps") << s.graph;
        EXPECT_FALSE(f.txtLambda.visible()) << s.graph;
        EXPECT_FALSE(f.Frame4.visible()) << s.graph;
        EXPECT_TRUE(f.Frame3.visible()) << s.graph;
    }
    f.mnuKeepParameters.setChecked(false);
    chooseGraph("Qback v. radius");
    EXPECT_TRUE(f.Frame4.visible());
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    expectRange("200", "1000", "1000", "not kept");
    EXPECT_EQ(f.txtRadius.text(), "1");

    // With a coated sphere the layers are set first.
    f.CalcMethod = Method::CoatedSphere;
    script().expectDialog("dlogCoatedSphere",
                          [&](QWidget&) { f.dialog<dlogCoatedSphere>().OKButton.userClick(); });
    chooseGraph("Qback v. wavelength");
}

TEST_F(XScanLayouts, ImpulseResponseOfTheEfficienciesTakesItsBandFromThePulse)
{
    Form1& f = *window;
    // The dialog's pulse (Gaussian 10 fs, 1024 points, -30 dB at 0.65 um): its carrier at bin 256,
    // the band 202 .. 310.
    f.txtRadius.setText("3");
    f.mnuKeepParameters.setChecked(true);
    openExpertMode();
    QString copied;
    script().expectDialog("dlogImpulse", [&](QWidget&) {
        copied = f.dialog<dlogImpulse>().txtWavelength.text();
        f.dialog<dlogImpulse>().OKButton.userClick();
    });
    chooseGraph("Qext/Qsca/Qabs impulse response");
    EXPECT_EQ(copied, "0.65");
    EXPECT_EQ(f.txtRadius.text(), "10");
    EXPECT_EQ(f.TimeIndexFirst, 202);
    EXPECT_FLOAT_EQ(f.LambdaMax, static_cast<float>(256.0 / 202 * 0.65));
    EXPECT_FLOAT_EQ(f.LambdaMin, static_cast<float>(256.0 / 310 * 0.65));
    EXPECT_TRUE(f.OptLog.value());
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_TRUE(f.Frame9.visible());
    EXPECT_EQ(f.Frame9.caption(), "Time axis");
    EXPECT_EQ(f.Label32.caption(), "Time (femtoseconds)");
    EXPECT_FALSE(f.txtF9_step.visible());
    EXPECT_FALSE(f.mnuXStepLog.checked());

    // Without a window of samples the band stays; while a file is read no dialog opens.
    f.TimeIndexFirst = 0;
    f.LoadingFile = 1;
    chooseGraph("Qext/Qsca/Qabs impulse response");
    f.LoadingFile = 0;
    EXPECT_FLOAT_EQ(f.LambdaMax, static_cast<float>(256.0 / 202 * 0.65));
    EXPECT_FLOAT_EQ(f.LambdaMin, static_cast<float>(256.0 / 310 * 0.65));
}

TEST_F(XScanLayouts, AsymmetryAndAlbedo)
{
    Form1& f = *window;
    f.mnuKeepParameters.setChecked(true);
    f.txtLambda.setText("0.5");
    range("1", "2", "0.5");
    calls.clear();
    chooseGraph("Asymmetry g v. size x");
    // The wavelength is written, kept or not; the range is kept.
    EXPECT_EQ(f.txtLambda.text(), "0.65");
    EXPECT_TRUE(called("txtLambda_change"));
    EXPECT_TRUE(called("mnuRadiusX_Click"));
    expectRange("1", "2", "0.5", "kept");
    EXPECT_TRUE(f.mnuXStepLog.checked());
    EXPECT_TRUE(f.mnuMinorGridX.checked());
    EXPECT_FALSE(f.txtAngle.visible());
    EXPECT_TRUE(f.Frame4.visible());

    f.mnuKeepParameters.setChecked(false);
    chooseGraph("Albedo v. wavelength");
    expectRange("10", "10000", "2000", "not kept");
    EXPECT_EQ(f.Frame2.caption(), "Wavelength scale");
    EXPECT_EQ(f.txtRadius.text(), "1");
    EXPECT_FALSE(f.txtLambda.visible());
    EXPECT_FALSE(f.Frame4.visible());
    EXPECT_TRUE(f.Frame3.visible());
}

} // namespace

// ---- Scattered power (18).

TEST_F(XScanLayouts, PowerGraphsByAxis)
{
    Form1& f = *window;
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
    for (const auto& c : cases) {
        goldInAir();
        range("1", "2", "0.5");
        f.txtAngle.setText("33");
        f.txtF9_min.setText("1");
        f.mnuRadiusDiameter.setEnabled(true);
        f.mnuXStepLog.setChecked(!c.wavelengthAxis);
        f.lblDistance.setCaption("Distance = 2 m");
        calls.clear();
        bool frame1WhileAsked = true;
        script().expectDialog("dlogIncident", [&](QWidget& d) {
            auto& dlg = static_cast<dlogIncident&>(d);
            EXPECT_EQ(dlg.windowTitle(), "Calculation of power") << c.graph;
            EXPECT_EQ(dlg.txtDistance.text(), "1") << c.graph;
            EXPECT_FALSE(dlg.txtDistance.visible() || dlg.txtDistance.enabled() || dlg.Label1.visible()) << c.graph;
            frame1WhileAsked = f.Frame1.visible();
            dlg.OKButton.userClick();
        });
        chooseGraph(c.graph);
        EXPECT_FALSE(frame1WhileAsked) << c.graph;
        EXPECT_EQ(f.GraphType, kinds::GraphFamily::ScatteredPower);
        EXPECT_EQ(f.Frame2.caption(), c.frame) << c.graph;
        EXPECT_EQ(f.Frame2.toolTipText(), "") << c.graph;
        EXPECT_EQ(f.Label2.caption(), c.maximum) << c.graph;
        EXPECT_EQ(f.Label3.caption(), c.minimum) << c.graph;
        EXPECT_EQ(f.Label5.caption(), c.step) << c.graph;
        expectRange(c.range[0], c.range[1], c.range[2], c.graph);
        EXPECT_TRUE(called(c.unit)) << c.graph;
        EXPECT_FALSE(f.mnuRadiusDiameter.enabled()) << c.graph;
        EXPECT_TRUE(called("waterByFormula")) << c.graph;
        EXPECT_TRUE(called("mnuRI_Vacuum2_Click")) << c.graph;
        EXPECT_TRUE(called("mnuLarge_Click")) << c.graph;  // a screen 1024 pixels wide
        EXPECT_EQ(f.txtLambda.text(), "0.65") << c.graph;
        // The scale of each axis.
        EXPECT_TRUE(f.mnuXStepLog.visible() && f.mnuXStepLog.enabled()) << c.graph;
        EXPECT_EQ(f.mnuXStepLog.checked(), !c.wavelengthAxis) << c.graph;
        EXPECT_EQ(f.optXLog.value(), !c.wavelengthAxis) << c.graph;
        EXPECT_EQ(f.OptLog.value(), !c.wavelengthAxis) << c.graph;
        // The wavelength axis takes the drop radius in the angle box; the light boxes vary along it.
        EXPECT_EQ(f.txtAngle.visible(), c.wavelengthAxis) << c.graph;
        EXPECT_EQ(f.txtLambda.visible(), !c.wavelengthAxis) << c.graph;
        EXPECT_EQ(f.txtRefractReal.visible(), !c.wavelengthAxis) << c.graph;
        if (c.wavelengthAxis) {
            EXPECT_EQ(f.txtAngle.text(), "10");
            EXPECT_EQ(f.Label19.caption(), "Radius (" + kMicro + "m):");
            EXPECT_TRUE(f.Label19.visible());
            EXPECT_EQ(f.txtAngle.backColor(), tk::kWhite);
        }
        // The scattering angles over which the power is collected.
        EXPECT_TRUE(f.Frame9.visible()) << c.graph;
        EXPECT_EQ(f.Frame9.caption(), "Scattering angle") << c.graph;
        EXPECT_EQ(f.txtF9_min.text(), "90") << c.graph;
        EXPECT_EQ(f.txtF9_max.text(), "180") << c.graph;
        EXPECT_EQ(f.txtF9_step.text(), "0.1") << c.graph;
        EXPECT_EQ(f.Label35.caption(), "Step size") << c.graph;
        EXPECT_FALSE(f.txtF9_fixed.visible() || f.Label30.visible() || f.Label32.visible()) << c.graph;
        // One wavelength, one size, every polarisation.
        EXPECT_EQ(f.cboWave.text(), "1") << c.graph;
        EXPECT_FALSE(f.cboWave.enabled()) << c.graph;
        EXPECT_FALSE(f.chkComponents.visible()) << c.graph;
        EXPECT_TRUE(f.optMono.value()) << c.graph;
        EXPECT_FALSE(f.optMono.visible() || f.optDisp.visible()) << c.graph;
        EXPECT_EQ(f.cboPol.text(), "All 3") << c.graph;
        EXPECT_TRUE(f.cboPol.visible()) << c.graph;
        EXPECT_FALSE(f.Frame5.visible() || f.cboBright.visible()) << c.graph;
        EXPECT_TRUE(f.Frame8.visible()) << c.graph;
        EXPECT_EQ(f.lblDistance.caption(), "") << c.graph;
    }

    // Any other type gives the dialog its distance back and the second-parameter frame its map form.
    chooseGraph("Phase function");
    const dlogIncident& d = f.dialog<dlogIncident>();
    EXPECT_EQ(d.windowTitle(), "Calculation of Watts/sq m ");
    EXPECT_TRUE(d.txtDistance.visible() && d.txtDistance.enabled() && d.Label1.visible());
    EXPECT_FALSE(f.Frame9.visible());
    EXPECT_EQ(f.Frame9.caption(), "Refractive index sphere");
    EXPECT_TRUE(f.txtF9_fixed.visible());
}

// Kept parameters and a file being read leave the range (and the radius in the angle box) alone;
// the dialog opens all the same. The graph size follows the screen unless a file is drawn over
// the graph.
TEST_F(XScanLayouts, PowerGraphsKeepTheRangeWhenKeptOrReadFromAFile)
{
    Form1& f = *window;
    const auto answer = [&] {
        script().expectDialog("dlogIncident", [&](QWidget&) { f.dialog<dlogIncident>().OKButton.userClick(); });
    };
    f.mnuKeepParameters.setChecked(true);
    goldInAir();
    range("1", "2", "0.5");
    calls.clear();
    answer();
    chooseGraph("Scattered power v. radius");
    expectRange("1", "2", "0.5", "kept");
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_EQ(f.txtF9_min.text(), "90");  // the angle window is written all the same

    f.mnuKeepParameters.setChecked(false);
    f.LoadingFile = 1;
    f.txtAngle.setText("33");
    answer();
    chooseGraph("Scattered power v. wavelength");
    expectRange("1", "2", "0.5", "file");
    EXPECT_EQ(f.txtAngle.text(), "33");
    f.LoadingFile = 0;

    const struct {
        int width;
        int overplotFromFile;
        const char* size;  // nullptr: neither
    } sizes[] = {{1024, 0, "mnuLarge_Click"}, {1025, 0, "mnuVLarge_Click"}, {1600, 1, nullptr}};
    for (const auto& s : sizes) {
        f.ScreenWidthPx = s.width;
        f.OverplotFromFile = s.overplotFromFile;
        calls.clear();
        if (s.overplotFromFile == 0)  // drawing a file over the graph leaves the layout alone
            answer();
        chooseGraph("Scattered power v. diameter");
        EXPECT_EQ(called("mnuLarge_Click"), s.size && std::string(s.size) == "mnuLarge_Click") << s.width;
        EXPECT_EQ(called("mnuVLarge_Click"), s.size && std::string(s.size) == "mnuVLarge_Click") << s.width;
    }
    f.OverplotFromFile = 0;
}
