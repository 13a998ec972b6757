// Choosing a graph type in the main window: the codes, the angle-graph layout, the redraw
// or New plot decision and the steps common to every type.
#include <cmath>

#include <gtest/gtest.h>

#include "control/dlogTwoAngle.h"
#include "graph/dlogIncident.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/graph_type_expectations.h"
#include "mainwindow/hidden_keys.h"
#include "numeric/fixture_table.h"
#include "selection_fixture.h"

using kinds::Method;

namespace {

const QString kDegree = QString(QChar(0xB0));

class GraphSelection : public SelectionTest {
protected:
    // Answers the dialogs that a graph type opens (watts and the two-angle contour).
    void expectDialogsOf(const QString& text)
    {
        if (text == "Watts/sq. m. v. scattering angle" || text == "Contour 2-angle" ||
            text.startsWith("Scattered power"))
            script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
        if (text == "Contour 2-angle")
            script().expectDialog("dlogTwoAngle", [](QWidget& d) { static_cast<dlogTwoAngle&>(d).OKButton.userClick(); });
        if (text == "Qext/Qsca/Qabs impulse response" || text == "Impulse response")
            script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
    }
    void choose(const QString& text)
    {
        expectDialogsOf(text);
        chooseGraph(text);
    }
};

TEST_F(GraphSelection, EveryListedTextGivesItsCodes)
{
    Form1& f = *window;
    openExpertMode();
    int listed = 0;
    for (const auto& e : graph_type_expectations::kExpected) {
        const QString text = e.text;
        if (!f.cboGraph.items().contains(text))
            continue;  // reached only through result files
        ++listed;
        f.GraphSubtype = 42;
        choose(text);
        EXPECT_EQ(kinds::codeOf(f.GraphType), e.type) << e.text;
        EXPECT_EQ(f.GraphSubtype, e.subtype < 0 ? 42 : e.subtype) << e.text;
    }
    EXPECT_EQ(listed, f.cboGraph.listCount());
}

TEST_F(GraphSelection, VariantlessTypeKeepsThePreviousVariant)
{
    Form1& f = *window;
    choose("Phase function");
    choose("Intensity v. refractive index");
    EXPECT_EQ(f.GraphType, kinds::GraphFamily::RefractiveIndex);
    EXPECT_EQ(f.GraphSubtype, 2);
}

// ---- The angle layout.

void expectAngleLayout(Form1& f)
{
    EXPECT_EQ(f.Frame2.caption(), "Angle scale");
    EXPECT_EQ(f.Frame2.toolTipText(), "Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    EXPECT_EQ(f.Label5.caption(), "Angular resolution");
    EXPECT_EQ(f.Label2.caption(), "Maximum angle");
    EXPECT_EQ(f.Label3.caption(), "Minimum angle");
    EXPECT_TRUE(f.OptLog.value());
    EXPECT_EQ(f.cboYmin.text(), "Automatic");
    // Logarithmic steps are offered again at the end, but stay off.
    EXPECT_TRUE(f.mnuXStepLog.visible());
    EXPECT_FALSE(f.mnuXStepLog.enabled());
    EXPECT_FALSE(f.mnuXStepLog.checked());
    EXPECT_FALSE(f.Label19.visible());
    EXPECT_FALSE(f.txtAngle.visible());
    EXPECT_EQ(f.cboWave.text(), "1");
    EXPECT_TRUE(f.cboWave.visible());
    EXPECT_TRUE(f.cboWave.enabled());
    for (tk::Control* c : {static_cast<tk::Control*>(&f.txtLambda), static_cast<tk::Control*>(&f.txtRefractReal),
                           static_cast<tk::Control*>(&f.txtRefractImag), static_cast<tk::Control*>(&f.txtRefractMedium),
                           static_cast<tk::Control*>(&f.Label14), static_cast<tk::Control*>(&f.Label6),
                           static_cast<tk::Control*>(&f.Frame3), static_cast<tk::Control*>(&f.optMono),
                           static_cast<tk::Control*>(&f.optDisp), static_cast<tk::Control*>(&f.Label27),
                           static_cast<tk::Control*>(&f.Frame5), static_cast<tk::Control*>(&f.Frame1)})
        EXPECT_TRUE(c->visible());
    EXPECT_FALSE(f.Frame8.visible());
}

TEST_F(GraphSelection, EnteringTheAngleFamilyWritesTheDefaultsUnlessKept)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    calculated();
    f.mnuKeepParameters.setChecked(false);
    f.mnuRI_IAPWS.setChecked(false);
    f.mnuRI_Segelstein.setChecked(false);
    f.mnuRI_Vacuum2.setChecked(false);
    f.mnuRadius.setChecked(false);
    f.txtXmin.setText("400");
    f.txtRadius.setText("3");
    f.cboPol.setText("Parallel");
    f.InputsChanged = 0;
    calls.clear();

    choose("Intensity v. scattering angle");

    expectAngleLayout(f);
    EXPECT_FALSE(f.cboBright.visible());
    EXPECT_FALSE(f.Label18.visible());
    EXPECT_EQ(f.txtXmin.text(), "0");
    EXPECT_EQ(f.txtXmax.text(), "180");
    EXPECT_EQ(f.cboStep.text(), "0.1");
    EXPECT_EQ(f.txtLambda.text(), "0.65");
    EXPECT_EQ(f.txtRadius.text(), "10");
    EXPECT_EQ(f.cboPol.text(), "Both");
    // Water and vacuum, the wavelength and the radius unit, in this order; then the graph size.
    const std::vector<std::string> first(calls.begin(), calls.begin() + std::min<std::size_t>(calls.size(), 5));
    EXPECT_EQ(first, (std::vector<std::string>{"waterByFormula", "mnuRI_Vacuum2_Click", "txtLambda_change",
                                               "mnuRadius_Click", "mnuLarge_Click"}));
    EXPECT_EQ(f.InputsChanged, 1);
    EXPECT_TRUE(f.cmdNewPlot.isDefault());
    EXPECT_FALSE(f.cmdReplot.visible());
}

TEST_F(GraphSelection, KeptParametersStayWhenEnteringTheAngleFamily)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    f.txtXmin.setText("400");
    f.txtXmax.setText("700");
    f.txtLambda.setText("0.5");
    f.mnuKeepParameters.setChecked(true);
    f.mnuRI_IAPWS.setChecked(true);
    f.mnuRI_Vacuum2.setChecked(true);
    f.mnuRadius.setChecked(true);
    calculated();
    calls.clear();

    choose("Intensity v. scattering angle");

    expectAngleLayout(f);
    EXPECT_EQ(f.txtXmin.text(), "400");
    EXPECT_EQ(f.txtXmax.text(), "700");
    EXPECT_EQ(f.txtLambda.text(), "0.5");
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_FALSE(called("txtLambda_change"));
    EXPECT_EQ(f.InputsChanged, 1);
}

TEST_F(GraphSelection, WithinTheAngleFamilyTheStoredResultsAreRedrawnAtOnce)
{
    Form1& f = *window;
    f.txtXmin.setText("20");
    calculated();
    calls.clear();

    choose("Phase function");

    EXPECT_TRUE(called("cmdReplot_Click"));
    EXPECT_EQ(f.InputsChanged, 0);
    EXPECT_EQ(f.txtXmin.text(), "20");
    EXPECT_EQ(f.PrevGraphType, kinds::GraphFamily::Angle);
    EXPECT_EQ(f.PrevGraphSubtype, 2);
    EXPECT_FALSE(f.cmdReplot.visible());  // the common steps offer New plot afterwards
}

TEST_F(GraphSelection, WithSeveralWavelengthsNewPlotIsNeeded)
{
    Form1& f = *window;
    f.cboWave.setText("3");
    f.chkComponents.setValue(0);  // the user took the components away
    calculated();
    f.cboWave.setBackColor(tk::kWhite);  // the run with three wavelengths took the change
    calls.clear();

    // Showing the components redraws the graph, and the redraw's input checks refuse the
    // phase function for several wavelengths.
    script().expectMessage("Error", "This graph type is available only for single wavelength calculations", tk::Ok);
    choose("Phase function");

    EXPECT_FALSE(called("cmdReplot_Click"));
    EXPECT_EQ(f.InputsChanged, 0);
    EXPECT_TRUE(f.cmdNewPlot.isDefault());
}

TEST_F(GraphSelection, ScatteringMatrixHidesThePolarisationBeforeTheRedraw)
{
    Form1& f = *window;
    f.mnuPolarPlot.setChecked(true);
    calculated();
    bool polarisationSeen = true, polarMenu = true;
    selection::services().cmdReplot_Click = [&](Form1& w) {
        polarisationSeen = w.cboPol.visible() || w.Label12.visible();
        polarMenu = w.mnuPolarPlot.visible() || w.mnuPolarPlot.checked();
    };

    choose("Scattering matrix");

    EXPECT_FALSE(polarisationSeen);
    EXPECT_FALSE(polarMenu);
    EXPECT_EQ(f.GraphSubtype, 6);
}

TEST_F(GraphSelection, AfterAChangedInputTheRangeIsResetEvenWhenKept)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    f.mnuKeepParameters.setChecked(true);
    f.txtXmin.setText("400");
    f.txtLambda.setText("0.5");
    f.txtRadius.setText("7");
    f.cboPol.setText("Parallel");
    f.txtAngle.setText("30");
    f.InputsChanged = 1;
    calls.clear();

    choose("Intensity v. scattering angle");

    expectAngleLayout(f);
    EXPECT_EQ(f.txtXmin.text(), "0");
    EXPECT_EQ(f.txtXmax.text(), "180");
    EXPECT_EQ(f.cboStep.text(), "0.1");
    EXPECT_EQ(f.txtAngle.text(), "0");
    EXPECT_TRUE(f.optSun.enabled());
    EXPECT_EQ(f.txtLambda.text(), "0.5");
    EXPECT_EQ(f.txtRadius.text(), "7");
    EXPECT_EQ(f.cboPol.text(), "Parallel");
    EXPECT_FALSE(called("txtLambda_change"));
}

TEST_F(GraphSelection, AfterAChangedInputTheWavelengthIsResetUnlessKept)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    f.mnuKeepParameters.setChecked(false);
    f.mnuRI_Segelstein.setChecked(true);
    f.mnuRI_IAPWS.setChecked(false);
    f.mnuRI_Vacuum2.setChecked(false);
    f.txtLambda.setText("0.5");
    f.InputsChanged = 1;
    calls.clear();

    choose("Intensity v. scattering angle");

    EXPECT_EQ(f.txtLambda.text(), "0.65");
    EXPECT_DOUBLE_EQ(f.Wavelength, 0.65);
    // Water by table is already water: only the medium becomes vacuum.
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_TRUE(called("mnuRI_Vacuum2_Click"));
    EXPECT_TRUE(called("txtLambda_change"));
}

TEST_F(GraphSelection, WhileAFileIsReadCaptionsAreLaidOutButNothingWrittenOrRedrawn)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    f.txtXmin.setText("400");
    f.mnuKeepParameters.setChecked(false);
    calculated();
    f.LoadingFile = 1;
    calls.clear();

    choose("Intensity v. scattering angle");
    f.LoadingFile = 0;

    EXPECT_EQ(f.Frame2.caption(), "Angle scale");
    EXPECT_EQ(f.txtXmin.text(), "400");
    EXPECT_FALSE(called("cmdReplot_Click"));
    EXPECT_FALSE(called("txtLambda_change"));
}

// ---- Steps common to every type.

TEST_F(GraphSelection, WattsAsksForTheDistanceAndScalesPhysically)
{
    Form1& f = *window;
    f.txtLambda.setText("0.65");
    f.txtRadius.setText("10");
    f.txtRefractMedium.setText("1.33");
    script().expectDialog("dlogIncident", [](QWidget& d) {
        auto& dlg = static_cast<dlogIncident&>(d);
        dlg.txtDistance.setText("2.5");
        dlg.OKButton.userClick();
    });
    chooseGraph("Watts/sq. m. v. scattering angle");

    EXPECT_EQ(f.lblDistance.caption(), "Distance = 2.5 m");
    EXPECT_TRUE(f.mnuInvWavelength.checked());
    // Reference: radius 10, wavelength 0.65, medium 1.33.
    const auto row = ReadFixtureTable("mainwindow/physical_scaling.txt")[1];
    EXPECT_NEAR(f.SizeParameter, row[3], 1e-13 * row[3]);
    EXPECT_NEAR(f.MediumWaveNumber, row[4], 1e-13 * row[4]);
    EXPECT_NEAR(f.MediumWaveNumberSq, row[5], 1e-13 * row[5]);

    chooseGraph("Phase function");
    EXPECT_EQ(f.lblDistance.caption(), "");
    EXPECT_EQ(f.lblWatts.caption(), "");
    EXPECT_EQ(f.MediumWaveNumber, 1.0);
}

TEST_F(GraphSelection, WithoutAWavelengthThePhysicalScalingKeepsThePreviousValues)
{
    Form1& f = *window;
    f.mnuKeepParameters.setChecked(true);  // the angle layout leaves the wavelength box alone
    f.SizeParameter = 96.5;
    for (const char* text : {"", "0", "abc"}) {
        f.txtLambda.setText(text);
        f.Wavelength = 0.65;  // a value from before (the box's change handler took its 0)
        openExpertMode();
        choose("Differential cross-section v. angle");
        EXPECT_EQ(f.SizeParameter, 96.5) << text;
        EXPECT_EQ(f.Wavelength, 0.65) << text;
        EXPECT_EQ(f.MediumWaveNumber, 1.0) << text;
        EXPECT_EQ(f.MediumWaveNumberSq, 1.0) << text;
        choose("CPDF");
        EXPECT_EQ(f.SizeParameter, 96.5) << text;
        choose("Intensity v. scattering angle");
    }
}

TEST_F(GraphSelection, CumulativeGraphIsLinearAndALaterGraphLogarithmicAgain)
{
    Form1& f = *window;
    f.txtLambda.setText("0.65");
    f.txtRadius.setText("10");
    f.RefractMedium = 1.0;
    calculated();
    choose("CPDF");
    EXPECT_TRUE(f.optLinear.value());
    EXPECT_EQ(f.cboYmax.text(), "1");
    const auto row = ReadFixtureTable("mainwindow/physical_scaling.txt")[0];
    EXPECT_NEAR(f.SizeParameter, row[3], 1e-13 * row[3]);

    f.cboYmin.setText("0");
    choose("Phase function");
    EXPECT_TRUE(f.OptLog.value());
}

TEST_F(GraphSelection, OverplotFromFileKeepsCodesAndLayout)
{
    Form1& f = *window;
    f.mnuPolarPlot.setChecked(true);
    f.OverplotFromFile = 1;
    f.cboGraph.setBackColor(tk::kWhite);
    choose("Lee diagram: radius");
    f.OverplotFromFile = 0;
    EXPECT_EQ(f.GraphType, kinds::GraphFamily::Angle);
    EXPECT_EQ(f.cboGraph.backColor(), tk::kWhite);
    // Only the final menu and label states are applied, for the codes of the graph on screen.
    EXPECT_TRUE(f.mnuPolarPlot.visible());
    EXPECT_EQ(f.lblCubic.top(), 960);
}

TEST_F(GraphSelection, ComponentsBoxFollowsTheNumberOfWavelengths)
{
    Form1& f = *window;
    const struct {
        const char* waves;
        bool offered;
    } cases[] = {{"RGB", true}, {"7", true}, {"10", false}, {"1", false}};
    // Within the angle graphs the number of wavelengths stays as it is.
    bool phase = true;
    for (const auto& c : cases) {
        f.cboWave.setText(c.waves);
        calculated();
        choose(phase ? "Phase function" : "Intensity v. scattering angle");
        phase = !phase;
        EXPECT_EQ(f.chkComponents.visible(), c.offered) << c.waves;
        EXPECT_EQ(f.chkComponents.enabled(), c.offered) << c.waves;
        EXPECT_EQ(f.chkComponents.value(), c.offered ? 1 : 0) << c.waves;
    }
    f.cboWave.setText("RGB");
    choose("Lee diagram: radius");
    EXPECT_FALSE(f.chkComponents.visible());
}

TEST_F(GraphSelection, ParticleMapsResetTheMethodToMie)
{
    Form1& f = *window;
    for (const char* map : {"Map: Q v. RI & size x", "Map: Q v. Imag RI & size x", "Map: Q v. Real RI & Imag RI"}) {
        // The list of methods is disabled on "Mie" while such a map is chosen.
        choose("Intensity v. scattering angle");
        chooseMethod("Debye");
        calls.clear();
        choose(map);
        EXPECT_EQ(f.cboType.text(), "Mie") << map;
        EXPECT_FALSE(f.cboType.enabled()) << map;
        EXPECT_TRUE(called("TypeCalc")) << map;
    }
    // The map at a fixed size starts on "Mie" too, and offers the other methods.
    choose("Intensity v. scattering angle");
    chooseMethod("Debye");
    choose("Map: real RI v. imag RI");
    EXPECT_EQ(f.cboType.text(), "Mie");
    EXPECT_TRUE(f.cboType.enabled());
}

TEST_F(GraphSelection, GridAndBatchItemsAreHiddenForColourImagesOnly)
{
    Form1& f = *window;
    const struct {
        const char* text;
        bool shown;
    } cases[] = {{"Lee diagram: radius", false}, {"Map: angle v. radius", false}, {"Impulse response", true},
                 {"Albedo v. radius", true}, {"Intensity v. scattering angle", true}};
    for (const auto& c : cases) {
        choose(c.text);
        for (tk::MenuItem* m : {&f.mnuMajorGridX, &f.mnuMinorGridX, &f.mnuMajorGridY, &f.mnuMinorGridY, &f.mnuBatchFile})
            EXPECT_EQ(m->visible(), c.shown) << c.text;
    }
}

TEST_F(GraphSelection, CoatedSphereKeepsItsRadiusAndIndexBoxesHidden)
{
    Form1& f = *window;
    f.CalcMethod = Method::CoatedSphere;
    choose("Intensity v. radius");
    for (tk::Control* c : {static_cast<tk::Control*>(&f.txtRefractReal), static_cast<tk::Control*>(&f.txtRefractImag),
                           static_cast<tk::Control*>(&f.txtRefractMedium), static_cast<tk::Control*>(&f.Label14),
                           static_cast<tk::Control*>(&f.Label4), static_cast<tk::Control*>(&f.Label6),
                           static_cast<tk::Control*>(&f.Label8), static_cast<tk::Control*>(&f.txtRadius),
                           static_cast<tk::Control*>(&f.Label7)})
        EXPECT_FALSE(c->visible());
    EXPECT_TRUE(f.txtLambda.visible());
}

TEST_F(GraphSelection, ListColourAndInformationLabelsByType)
{
    Form1& f = *window;
    choose("Impulse response");
    EXPECT_EQ(f.cboGraph.backColor(), tk::kWhite);
    EXPECT_EQ(f.lblCubic.top(), 720);
    EXPECT_EQ(f.lblDebyeRays.height(), 200);
    EXPECT_EQ(f.Frame6.height(), 1800);
    EXPECT_EQ(f.Label18.caption(), "Colour scale");
    choose("Albedo v. size x");
    EXPECT_EQ(f.cboGraph.backColor(), tk::kYellow);
    EXPECT_EQ(f.lblAverage.top(), 720);
    EXPECT_EQ(f.lblDebyeRays.top(), 1680);
    EXPECT_EQ(f.Frame6.height(), 2775);
    EXPECT_EQ(f.Label18.caption(), "Brightness");
}

TEST_F(GraphSelection, RadiusCaptionFollowsTheSizeUnit)
{
    Form1& f = *window;
    const QString micro = QString(QChar(0xB5));
    f.mnuRadius.setChecked(false);
    f.mnuDiameter.setChecked(true);
    choose("Intensity v. radius");
    EXPECT_EQ(f.Label7.caption(), "Diameter (" + micro + "m)");
    EXPECT_EQ(f.txtRadius.width(), 855);
    // A distribution with its own sizes hides the box only while it is the one in use: with
    // Monodisperse selected the single size needs it.
    f.cboDistrib.setText("Haze");
    choose("Intensity v. diameter");
    EXPECT_TRUE(f.optMono.value());
    EXPECT_TRUE(f.txtRadius.visible());
    EXPECT_TRUE(f.Label7.visible());
}

TEST_F(GraphSelection, ExpertSequenceJustTypedHidesTheRadiusOfSizeGraphs)
{
    Form1& f = *window;
    f.ExpertKeyState = 2;
    choose("Intensity v. radius");
    EXPECT_FALSE(f.txtRadius.visible());
    f.ExpertKeyState = 0;
    choose("Intensity v. diameter");
    EXPECT_TRUE(f.txtRadius.visible());
}

TEST_F(GraphSelection, EveryChoiceClearsTheBoxBesideTheListsInButtonFace)
{
    Form1& f = *window;
    f.surface().fillBox(9000, 450, 12000, 2000, tk::kRed);
    choose("Albedo v. radius");
    const tk::Colour face = tk::fromQColor(tk::toQColor(tk::kButtonFace));
    EXPECT_EQ(f.surface().point(10500, 1200), face);
    EXPECT_EQ(f.surface().point(9100, 500), face);
    EXPECT_EQ(f.surface().point(11900, 1950), face);
}

} // namespace
