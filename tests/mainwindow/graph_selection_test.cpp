// Choosing a graph type in the main window: the codes, the angle-graph layout, the redraw
// or New plot decision and the steps common to every type.
#include <cmath>

#include <gtest/gtest.h>

#include "mainwindow/dlogTwoAngle.h"
#include "mainwindow/method_caption.h"
#include "graph/dlogIncident.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/graph_type_expectations.h"
#include "mainwindow/hidden_keys.h"
#include "numeric/fixture_table.h"
#include "selection_fixture.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::Method;

namespace {

// Built from its code point, so the expected texts do not depend on the encoding of this source.
const QString kDegree = QString(QChar(0xB0));

// Answers must be queued before the graph is chosen, since the dialogs open inside that choice.
// The tests therefore go through choose(), which does both in that order, unless they script a
// dialog of their own.
class GraphSelection : public SelectionTest {
protected:
    // Answers the dialogs that a graph type opens (watts and the two-angle contour).
    void expectDialogsOf(const QString& text)
    {
        // The branches are not exclusive: "Contour 2-angle" queues dlogIncident here and
        // dlogTwoAngle below, in that order, while a "Scattered power" text of any ending queues
        // dlogIncident alone.
        if (text == "Watts/sq. m. v. scattering angle" || text == "Contour 2-angle" ||
            text.startsWith("Scattered power"))
            script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
        if (text == "Contour 2-angle")
            script().expectDialog("dlogTwoAngle", [](QWidget& d) { static_cast<dlogTwoAngle&>(d).OKButton.userClick(); });
        if (text == "Qext/Qsca/Qabs impulse response" || text == "Impulse response")
            script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
    }
    // A test that fills in a dialog itself must call chooseGraph directly: through here a second
    // answer would be queued for the same dialog.
    void choose(const QString& text)
    {
        expectDialogsOf(text);
        chooseGraph(text);
    }
};

// Walks the table of expected codes and chooses each text the list offers, then compares the count
// with the list's length, so a listed text with no row in the table is noticed too.
TEST_F(GraphSelection, EveryListedTextGivesItsCodes)
{
    Form1& f = *window;
    openExpertMode();
    int listed = 0;
    for (const auto& e : graph_type_expectations::kExpected) {
        const QString text = e.text;
        if (!cboGraph(f).items().contains(text))
            continue;  // reached only through result files
        ++listed;
        // 42 is a marker. A row with a negative subtype expects the choice to leave it at 42; a
        // row with subtype 2 expects the 42 to be overwritten by 2.
        f.GraphSubtype = 42;
        choose(text);
        EXPECT_EQ(kinds::codeOf(f.GraphType), e.type) << e.text;
        EXPECT_EQ(f.GraphSubtype, e.subtype < 0 ? 42 : e.subtype) << e.text;
    }
    EXPECT_EQ(listed, cboGraph(f).listCount());
}

// "Phase function" leaves subtype 2, and the refractive index graph writes only its family. The
// subtype therefore means something only together with GraphType: here the 2 is left over from the
// graph before.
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
    // Holds just what is common to the tests that enter the family, whether parameters are kept or
    // not; each caller checks the range, step and wavelength itself, because those differ.
    EXPECT_EQ(Frame2(f).caption(), "Angle scale");
    EXPECT_EQ(Frame2(f).toolTipText(), "Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    EXPECT_EQ(Label5(f).caption(), "Angular resolution");
    EXPECT_EQ(Label2(f).caption(), "Maximum angle");
    EXPECT_EQ(Label3(f).caption(), "Minimum angle");
    // The callers come from "Intensity v. wavelength", which is linear from 0. The scale differs
    // from the one the angle graph needs, so it is written even over kept parameters.
    EXPECT_TRUE(OptLog(f).value());
    EXPECT_EQ(cboYmin(f).text(), "Automatic");
    // Logarithmic steps are offered again at the end, but stay off.
    EXPECT_TRUE(mnuXStepLog(f).visible());
    EXPECT_FALSE(mnuXStepLog(f).enabled());
    EXPECT_FALSE(mnuXStepLog(f).checked());
    // Hidden does not mean untouched: after a changed input the text of this box is still reset to
    // 0.
    EXPECT_FALSE(Label19(f).visible());
    EXPECT_FALSE(txtAngle(f).visible());
    // Entering the family goes back to a single wavelength. A choice between two angle graphs
    // leaves the number as it is.
    EXPECT_EQ(cboWave(f).text(), "1");
    EXPECT_TRUE(cboWave(f).visible());
    EXPECT_TRUE(cboWave(f).enabled());
    // The controls are of different classes, and a braced list in a range-for needs one element
    // type, hence the cast of each pointer to the common base.
    for (tk::Control* c : {static_cast<tk::Control*>(&txtLambda(f)), static_cast<tk::Control*>(&txtRefractReal(f)),
                           static_cast<tk::Control*>(&txtRefractImag(f)), static_cast<tk::Control*>(&txtRefractMedium(f)),
                           static_cast<tk::Control*>(&Label14(f)), static_cast<tk::Control*>(&Label6(f)),
                           static_cast<tk::Control*>(&Frame3(f)), static_cast<tk::Control*>(&optMono(f)),
                           static_cast<tk::Control*>(&optDisp(f)), static_cast<tk::Control*>(&Label27(f)),
                           static_cast<tk::Control*>(&Frame5(f)), static_cast<tk::Control*>(&Frame1(f))})
        EXPECT_TRUE(c->visible());
    EXPECT_FALSE(Frame8(f).visible());
}

TEST_F(GraphSelection, EnteringTheAngleFamilyWritesTheDefaultsUnlessKept)
{
    Form1& f = *window;
    // The window starts on an angle graph, so another family has to be chosen first for the next
    // choice to count as entering.
    choose("Intensity v. wavelength");
    calculated();
    mnuKeepParameters(f).setChecked(false);
    // With the marks off, the choice has to set water, vacuum and the radius unit itself, and each
    // of these shows up in the recorded calls. A mark already set can make its call drop out, as
    // with the Segelstein table in a later test.
    mnuRI_IAPWS(f).setChecked(false);
    mnuRI_Segelstein(f).setChecked(false);
    mnuRI_Vacuum2(f).setChecked(false);
    mnuRadius(f).setChecked(false);
    // None of these is a default, so what the choice overwrites (400 becomes 0) can be told from
    // what it leaves (radius 3, parallel).
    txtXmin(f).setText("400");
    txtRadius(f).setText("3");
    cboPol(f).setText("Parallel");
    // Reset after the edits above, so that the 1 expected at the end comes from the choice of
    // graph and not from a box written here. The recorded calls are cleared last for the same
    // reason.
    f.InputsChanged = 0;
    calls.clear();

    choose("Intensity v. scattering angle");

    expectAngleLayout(f);
    EXPECT_FALSE(cboBright(f).visible());
    EXPECT_FALSE(Label18(f).visible());
    EXPECT_EQ(txtXmin(f).text(), "0");
    EXPECT_EQ(txtXmax(f).text(), "180");
    EXPECT_EQ(cboStep(f).text(), "0.1");
    EXPECT_EQ(txtLambda(f).text(), "0.65");
    // The drop and the polarisation the user set are the user's: the angle graphs' are the
    // window's start values, which they write at start-up only.
    EXPECT_EQ(txtRadius(f).text(), "3");
    EXPECT_EQ(cboPol(f).text(), "Parallel");
    // Water and vacuum, the wavelength and the radius unit, in this order; then the graph size.
    const std::vector<std::string> first(calls.begin(), calls.begin() + std::min<std::size_t>(calls.size(), 5));
    // The slice is cut at the number of calls recorded: with only three calls, begin() + 5 would
    // run past the end, whereas now the comparison simply fails and prints both lists.
    EXPECT_EQ(first, (std::vector<std::string>{"waterByFormula", "mnuRI_Vacuum2_Click", "txtLambda_change",
                                               "mnuRadius_Click", "mnuLarge_Click"}));
    // The stored results belong to the graph against wavelength and cannot be redrawn against
    // angle, so New plot becomes the default button and Replot goes away.
    EXPECT_EQ(f.InputsChanged, 1);
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
    EXPECT_FALSE(cmdReplot(f).visible());
}

// The counterpart of the test above: the layout changes in the same way, but the range and the
// wavelength stay as typed.
TEST_F(GraphSelection, KeptParametersStayWhenEnteringTheAngleFamily)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    txtXmin(f).setText("400");
    txtXmax(f).setText("700");
    txtLambda(f).setText("0.5");
    mnuKeepParameters(f).setChecked(true);
    mnuRI_IAPWS(f).setChecked(true);
    mnuRI_Vacuum2(f).setChecked(true);
    mnuRadius(f).setChecked(true);
    calculated();
    calls.clear();

    choose("Intensity v. scattering angle");

    expectAngleLayout(f);
    EXPECT_EQ(txtXmin(f).text(), "400");
    EXPECT_EQ(txtXmax(f).text(), "700");
    EXPECT_EQ(txtLambda(f).text(), "0.5");
    EXPECT_FALSE(called("waterByFormula"));
    EXPECT_FALSE(called("txtLambda_change"));
    // Keeping the parameters does not keep the results: the new family still needs a run.
    EXPECT_EQ(f.InputsChanged, 1);
}

// Graphs of the angle family draw from the same stored results, so with nothing changed since the
// run a choice redraws without asking for New plot.
TEST_F(GraphSelection, WithinTheAngleFamilyTheStoredResultsAreRedrawnAtOnce)
{
    Form1& f = *window;
    // Not the default 0, so a rewritten range would show. It is typed before calculated(), so that
    // it belongs to the finished run and does not count as a changed input.
    txtXmin(f).setText("20");
    calculated();
    calls.clear();

    choose("Phase function");

    EXPECT_TRUE(called("cmdReplot_Click"));
    EXPECT_EQ(f.InputsChanged, 0);
    EXPECT_EQ(txtXmin(f).text(), "20");
    // By now the previous codes have already moved on to the graph just chosen: 2 is the subtype
    // of the phase function, not of the graph it replaced.
    EXPECT_EQ(f.PrevGraphType, kinds::GraphFamily::Angle);
    EXPECT_EQ(f.PrevGraphSubtype, 2);
    EXPECT_FALSE(cmdReplot(f).visible());  // the common steps offer New plot afterwards
}

// The counterpart of the redraw above: the family is the same and no input has changed, yet the
// stored run with three wavelengths cannot serve the phase function.
TEST_F(GraphSelection, WithSeveralWavelengthsNewPlotIsNeeded)
{
    Form1& f = *window;
    cboWave(f).setText("3");
    chkComponents(f).setValue(0);  // the user took the components away
    calculated();
    cboWave(f).setBackColor(tk::kWhite);  // the run with three wavelengths took the change
    calls.clear();

    // Showing the components redraws the graph, and the redraw's input checks refuse the
    // phase function for several wavelengths.
    script().expectMessage("Error", "This graph type is available only for single wavelength calculations", tk::Ok);
    choose("Phase function");

    EXPECT_FALSE(called("cmdReplot_Click"));
    // New plot is offered although the inputs are not marked as changed; the two states are
    // separate, and neither can be derived from the other.
    EXPECT_EQ(f.InputsChanged, 0);
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
}

// The order matters here: hiding the controls after the redraw would give the same final window,
// so their state is sampled while the redraw is being called.
TEST_F(GraphSelection, ScatteringMatrixHidesThePolarisationBeforeTheRedraw)
{
    Form1& f = *window;
    mnuPolarPlot(f).setChecked(true);
    calculated();
    // Both start as true, so the test also fails if the redraw is never called.
    bool polarisationSeen = true, polarMenu = true;
    // Takes the place of the redraw service for this test. It holds references to the two locals
    // above, so it must not be called once this body has ended.
    selection::services().cmdReplot_Click = [&](Form1& w) {
        polarisationSeen = cboPol(w).visible() || Label12(w).visible();
        // Joined by "or", so a false result proves that the polar item is both hidden and
        // unchecked.
        polarMenu = mnuPolarPlot(w).visible() || mnuPolarPlot(w).checked();
    };

    choose("Scattering matrix");

    EXPECT_FALSE(polarisationSeen);
    EXPECT_FALSE(polarMenu);
    EXPECT_EQ(f.GraphSubtype, 6);
}

// A pending change splits the kept parameters in two: the range, step and fixed angle go back to
// their defaults, while the wavelength, drop and polarisation stay.
TEST_F(GraphSelection, AfterAChangedInputTheRangeIsResetEvenWhenKept)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    mnuKeepParameters(f).setChecked(true);
    txtXmin(f).setText("400");
    txtLambda(f).setText("0.5");
    txtRadius(f).setText("7");
    cboPol(f).setText("Parallel");
    txtAngle(f).setText("30");
    // Set by hand after the edits, so the state at the moment of the choice does not depend on
    // what the boxes' own handlers did.
    f.InputsChanged = 1;
    calls.clear();

    choose("Intensity v. scattering angle");

    expectAngleLayout(f);
    EXPECT_EQ(txtXmin(f).text(), "0");
    EXPECT_EQ(txtXmax(f).text(), "180");
    EXPECT_EQ(cboStep(f).text(), "0.1");
    EXPECT_EQ(txtAngle(f).text(), "0");
    EXPECT_TRUE(optSun(f).enabled());
    EXPECT_EQ(txtLambda(f).text(), "0.5");
    EXPECT_EQ(txtRadius(f).text(), "7");
    EXPECT_EQ(cboPol(f).text(), "Parallel");
    // The wavelength was not rewritten, so its change handler has no reason to run.
    EXPECT_FALSE(called("txtLambda_change"));
}

// The same pending change with keeping switched off: now the wavelength goes back to 0.65 as well.
TEST_F(GraphSelection, AfterAChangedInputTheWavelengthIsResetUnlessKept)
{
    Form1& f = *window;
    choose("Intensity v. wavelength");
    mnuKeepParameters(f).setChecked(false);
    mnuRI_Segelstein(f).setChecked(true);
    mnuRI_IAPWS(f).setChecked(false);
    mnuRI_Vacuum2(f).setChecked(false);
    txtLambda(f).setText("0.5");
    f.InputsChanged = 1;
    calls.clear();

    choose("Intensity v. scattering angle");

    EXPECT_EQ(txtLambda(f).text(), "0.65");
    // The number used in the calculation has to follow the text of the box; checking the text
    // alone would miss a stale 0.5.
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
    txtXmin(f).setText("400");
    mnuKeepParameters(f).setChecked(false);
    calculated();
    // Raised after the first choice and calculated(), so that only the choice under test sees it,
    // and lowered before the checks.
    f.LoadingFile = 1;
    calls.clear();

    choose("Intensity v. scattering angle");
    f.LoadingFile = 0;

    EXPECT_EQ(Frame2(f).caption(), "Angle scale");
    // Keeping is off, so outside a file read this would have become 0. The values being read must
    // not be overwritten by the graph's defaults.
    EXPECT_EQ(txtXmin(f).text(), "400");
    EXPECT_FALSE(called("cmdReplot_Click"));
    EXPECT_FALSE(called("txtLambda_change"));
}

// ---- Steps common to every type.

TEST_F(GraphSelection, WattsAsksForTheDistanceAndScalesPhysically)
{
    // The three inputs are those of the reference row used below; they must be set before the
    // choice, which computes the scaling.
    Form1& f = *window;
    txtLambda(f).setText("0.65");
    txtRadius(f).setText("10");
    txtRefractMedium(f).setText("1.33");
    script().expectDialog("dlogIncident", [](QWidget& d) {
        auto& dlg = static_cast<dlogIncident&>(d);
        dlg.txtDistance.setText("2.5");
        dlg.OKButton.userClick();
    });
    // Called directly and not through choose(), because the answer with the distance 2.5 is
    // already queued.
    chooseGraph("Watts/sq. m. v. scattering angle");

    // The row describes the graph the next run draws: it waits for that run.
    EXPECT_EQ(lblDistance(f).caption(), "");
    showWaitingCaptions(f);  // as the next run puts them up
    EXPECT_EQ(lblDistance(f).caption(), "Distance = 2.5 m");
    EXPECT_TRUE(mnuInvWavelength(f).checked());
    // Reference: radius 10, wavelength 0.65, medium 1.33.
    const auto row = ReadFixtureTable("mainwindow/physical_scaling.txt")[1];
    // The tolerance is relative: for an expected value of 100 it is 1e-11, which leaves room for
    // rounding only.
    EXPECT_NEAR(f.SizeParameter, row[3], 1e-13 * row[3]);
    EXPECT_NEAR(f.MediumWaveNumber, row[4], 1e-13 * row[4]);
    EXPECT_NEAR(f.MediumWaveNumberSq, row[5], 1e-13 * row[5]);

    chooseGraph("Phase function");
    showWaitingCaptions(f);
    EXPECT_EQ(lblDistance(f).caption(), "");
    EXPECT_EQ(lblWatts(f).caption(), "");
    // A graph that is not in physical units puts the wave number back to exactly 1; the value of
    // the watts graph must not linger.
    EXPECT_EQ(f.MediumWaveNumber, 1.0);
}

// An empty box, a zero and a word all give no wavelength to divide by, so the size parameter must
// stay as it was and not become infinite or zero.
TEST_F(GraphSelection, WithoutAWavelengthThePhysicalScalingKeepsThePreviousValues)
{
    Form1& f = *window;
    mnuKeepParameters(f).setChecked(true);  // the angle layout leaves the wavelength box alone
    // A marker set by hand: finding exactly 96.5 later shows that nothing was computed over it.
    f.SizeParameter = 96.5;
    for (const char* text : {"", "0", "abc"}) {
        txtLambda(f).setText(text);
        f.Wavelength = 0.65;  // a value from before (the box's change handler took its 0)
        openExpertMode();
        choose("Differential cross-section v. angle");
        EXPECT_EQ(f.SizeParameter, 96.5) << text;
        EXPECT_EQ(f.Wavelength, 0.65) << text;
        EXPECT_EQ(f.MediumWaveNumber, 1.0) << text;
        EXPECT_EQ(f.MediumWaveNumberSq, 1.0) << text;
        // CPDF computes the size parameter too, as the next test shows, so it must hold back in
        // the same way.
        choose("CPDF");
        EXPECT_EQ(f.SizeParameter, 96.5) << text;
        // Takes the next text back to a plain logarithmic angle graph, away from CPDF with its
        // linear scale from 0 to 1.
        choose("Intensity v. scattering angle");
    }
}

TEST_F(GraphSelection, CumulativeGraphIsLinearAndALaterGraphLogarithmicAgain)
{
    Form1& f = *window;
    txtLambda(f).setText("0.65");
    txtRadius(f).setText("10");
    // The field is set directly, without the box, to match the first reference row, which is for a
    // medium of index 1.
    f.RefractMedium = 1.0;
    calculated();
    choose("CPDF");
    EXPECT_TRUE(optLinear(f).value());
    EXPECT_EQ(cboYmax(f).text(), "1");
    const auto row = ReadFixtureTable("mainwindow/physical_scaling.txt")[0];
    EXPECT_NEAR(f.SizeParameter, row[3], 1e-13 * row[3]);

    // A lower limit of 0 cannot stand on a logarithmic axis, so the next graph has to change the
    // scale although both belong to the angle family and no input has changed.
    cboYmin(f).setText("0");
    choose("Phase function");
    EXPECT_TRUE(OptLog(f).value());
}

TEST_F(GraphSelection, OverplotFromFileKeepsCodesAndLayout)
{
    Form1& f = *window;
    mnuPolarPlot(f).setChecked(true);
    f.OverplotFromFile = 1;
    cboGraph(f).setBackColor(tk::kWhite);
    choose("Lee diagram: radius");
    f.OverplotFromFile = 0;
    // The list now reads "Lee diagram: radius" while the codes stay with the graph on screen, so
    // during an overplot the text of the list does not tell which graph is drawn.
    EXPECT_EQ(f.GraphType, kinds::GraphFamily::Angle);
    EXPECT_EQ(cboGraph(f).backColor(), tk::kWhite);
    // Only the final menu and label states are applied, for the codes of the graph on screen.
    EXPECT_TRUE(mnuPolarPlot(f).visible());
    EXPECT_EQ(lblCubic(f).top(), 960);
}

// The components are offered for "RGB" and for 7 wavelengths, but not for 10 or for a single one.
// Where they are offered the box is also ticked, and where not it is cleared.
TEST_F(GraphSelection, ComponentsBoxFollowsTheNumberOfWavelengths)
{
    Form1& f = *window;
    const struct {
        const char* waves;
        bool offered;
    } cases[] = {{"RGB", true}, {"7", true}, {"10", false}, {"1", false}};
    // Within the angle graphs the number of wavelengths stays as it is.
    bool phase = true;
    // The flag swaps between two angle graphs, so each round is a real change of graph and stays
    // within the family, where the number of wavelengths is left alone.
    for (const auto& c : cases) {
        cboWave(f).setText(c.waves);
        calculated();
        choose(phase ? "Phase function" : "Intensity v. scattering angle");
        phase = !phase;
        EXPECT_EQ(chkComponents(f).visible(), c.offered) << c.waves;
        EXPECT_EQ(chkComponents(f).enabled(), c.offered) << c.waves;
        EXPECT_EQ(chkComponents(f).value(), c.offered ? 1 : 0) << c.waves;
    }
    // "RGB" offered the box on an angle graph; the Lee diagram hides it for the same number, so
    // the type of graph decides as well.
    cboWave(f).setText("RGB");
    choose("Lee diagram: radius");
    EXPECT_FALSE(chkComponents(f).visible());
}

TEST_F(GraphSelection, ParticleMapsResetTheMethodToMie)
{
    Form1& f = *window;
    for (const char* map : {"Map: Q v. RI & size x", "Map: Q v. Imag RI & size x", "Map: Q v. Real RI & Imag RI"}) {
        // The list of methods is disabled on "Mie" while such a map is chosen.
        choose("Intensity v. scattering angle");
        chooseMethod("Debye");
        // Cleared after the method is chosen, so the TypeCalc found below comes from the map's
        // switch back to "Mie" and not from choosing "Debye".
        calls.clear();
        choose(map);
        EXPECT_EQ(cboType(f).text(), "Mie") << map;
        EXPECT_FALSE(cboType(f).enabled()) << map;
        EXPECT_TRUE(called("TypeCalc")) << map;
    }
    // The map at a fixed size starts on "Mie" too, and offers the other methods.
    choose("Intensity v. scattering angle");
    chooseMethod("Debye");
    choose("Map: real RI v. imag RI");
    EXPECT_EQ(cboType(f).text(), "Mie");
    EXPECT_TRUE(cboType(f).enabled());
}

TEST_F(GraphSelection, GridAndBatchItemsAreHiddenForColourImagesOnly)
{
    Form1& f = *window;
    const struct {
        const char* text;
        bool shown;
    } cases[] = {{"Lee diagram: radius", false}, {"Map: angle v. radius", false}, {"Impulse response", true},
                 {"Albedo v. radius", true}, {"Intensity v. scattering angle", true}};
    // The colour images come first and the line graphs after them, so the test also shows that the
    // hidden items come back.
    for (const auto& c : cases) {
        choose(c.text);
        for (tk::MenuItem* m : {&mnuMajorGridX(f), &mnuMinorGridX(f), &mnuMajorGridY(f), &mnuMinorGridY(f), &mnuBatchFile(f)})
            EXPECT_EQ(m->visible(), c.shown) << c.text;
    }
}

TEST_F(GraphSelection, CoatedSphereKeepsItsRadiusAndIndexBoxesHidden)
{
    Form1& f = *window;
    // Set directly, without going through the list of methods: the boxes must be hidden by the
    // graph's own layout, which for a plain sphere would show the radius.
    f.CalcMethod = Method::CoatedSphere;
    choose("Intensity v. radius");
    for (tk::Control* c : {static_cast<tk::Control*>(&txtRefractReal(f)), static_cast<tk::Control*>(&txtRefractImag(f)),
                           static_cast<tk::Control*>(&txtRefractMedium(f)), static_cast<tk::Control*>(&Label14(f)),
                           static_cast<tk::Control*>(&Label4(f)), static_cast<tk::Control*>(&Label6(f)),
                           static_cast<tk::Control*>(&Label8(f)), static_cast<tk::Control*>(&txtRadius(f)),
                           static_cast<tk::Control*>(&Label7(f))})
        EXPECT_FALSE(c->visible());
    EXPECT_TRUE(txtLambda(f).visible());
}

// Two types with different layouts are chosen one after the other, so the second must write its
// own colour, caption and positions over those the first left behind.
TEST_F(GraphSelection, ListColourAndInformationLabelsByType)
{
    Form1& f = *window;
    choose("Impulse response");
    EXPECT_EQ(cboGraph(f).backColor(), tk::kWhite);
    EXPECT_EQ(lblCubic(f).top(), 720);
    EXPECT_EQ(lblDebyeRays(f).height(), 200);
    EXPECT_EQ(Frame6(f).height(), 1800);
    EXPECT_EQ(Label18(f).caption(), "Colour scale");
    choose("Albedo v. size x");
    EXPECT_EQ(cboGraph(f).backColor(), tk::kYellow);
    EXPECT_EQ(lblAverage(f).top(), 720);
    EXPECT_EQ(lblDebyeRays(f).top(), 1680);
    EXPECT_EQ(Frame6(f).height(), 2775);
    EXPECT_EQ(Label18(f).caption(), "Brightness");
}

TEST_F(GraphSelection, RadiusCaptionFollowsTheSizeUnit)
{
    Form1& f = *window;
    const QString micro = QString(QChar(0xB5));
    // The marks are set without a click, so the caption can change only through the choice that
    // follows. It follows the unit and not the graph: "Intensity v. radius" still reads
    // "Diameter".
    mnuRadius(f).setChecked(false);
    mnuDiameter(f).setChecked(true);
    choose("Intensity v. radius");
    EXPECT_EQ(Label7(f).caption(), "Diameter (" + micro + "m)");
    EXPECT_EQ(txtRadius(f).width(), 855);
    // A distribution with its own sizes hides the box only while it is the one in use: with
    // Monodisperse selected the single size needs it.
    cboDistrib(f).setText("Haze");
    choose("Intensity v. diameter");
    EXPECT_TRUE(optMono(f).value());
    EXPECT_TRUE(txtRadius(f).visible());
    EXPECT_TRUE(Label7(f).visible());
}

TEST_F(GraphSelection, ExpertSequenceJustTypedHidesTheRadiusOfSizeGraphs)
{
    Form1& f = *window;
    // The state is read when the graph is chosen: at 2 the radius box is hidden, and once it is
    // back at 0 the next size graph shows the box again.
    f.ExpertKeyState = 2;
    choose("Intensity v. radius");
    EXPECT_FALSE(txtRadius(f).visible());
    f.ExpertKeyState = 0;
    choose("Intensity v. diameter");
    EXPECT_TRUE(txtRadius(f).visible());
}

TEST_F(GraphSelection, EveryChoiceClearsTheBoxBesideTheListsInButtonFace)
{
    Form1& f = *window;
    // Paints the area beforehand in a colour the choice does not use, so a spot that is not
    // cleared stays red.
    f.surface().fillBox(9000, 450, 12000, 2000, tk::kRed);
    choose("Albedo v. radius");
    // Passed through QColor and back, so that it is in the form a point read from the surface has
    // and the two can be compared.
    const tk::Colour face = tk::fromQColor(tk::toQColor(tk::kButtonFace));
    // One point near the middle, then two lying 100 across and 50 down inside opposite corners, so
    // clearing only part of the box is noticed.
    EXPECT_EQ(f.surface().point(10500, 1200), face);
    EXPECT_EQ(f.surface().point(9100, 500), face);
    EXPECT_EQ(f.surface().point(11900, 1950), face);
}

} // namespace
