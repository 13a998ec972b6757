// The layout of the two Lee diagrams: their default ranges and when they are written, the
// controls shown and hidden, the radius or index block with its source changes, "Keep
// parameters", a file being read, the image size by the screen width and the logarithmic
// steps in and outside the expert mode.
#include <gtest/gtest.h>

#include "mainwindow/selection_fixture.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// Picks the two Lee diagram entries from the graph list and compares the window afterwards with
// fixed expectations, both in the state of its controls and in the handler names recorded in
// calls. A test first puts the window into a state unlike the one the diagram wants, then clears
// calls, then runs chooseGraph, and last uses the expect helpers. The order matters: values typed
// after the choice would hide what the layout wrote, and calls left from an earlier choice would
// be counted with the new ones. A Ranges value carries the six texts that both setRanges and
// expectRanges work through.
struct Ranges {
    const char *xMin, *xMax, *step, *waves, *rMax, *rSteps;
};

class LeeLayout : public SelectionTest {
protected:
    // Compares texts, not numbers, so "0.1" and "0.10" would differ. The lower limit of the varied
    // radius or index sits in txtRadius and is not among the six; expectLowerBox checks it. The
    // what text tells which diagram failed, as the same helper serves several.
    void expectRanges(const Ranges& r, const char* what)
    {
        Form1& f = *window;
        EXPECT_EQ(txtXmin(f).text(), r.xMin) << what;
        EXPECT_EQ(txtXmax(f).text(), r.xMax) << what;
        EXPECT_EQ(cboStep(f).text(), r.step) << what;
        EXPECT_EQ(cboWave(f).text(), r.waves) << what;
        EXPECT_EQ(txtRmax(f).text(), r.rMax) << what;
        EXPECT_EQ(txtRstep(f).text(), r.rSteps) << what;
    }
    // Run before chooseGraph, so that the check afterwards can tell a default that was written
    // from a value that was left alone.
    void setRanges(const Ranges& r)
    {
        Form1& f = *window;
        txtXmin(f).setText(r.xMin);
        txtXmax(f).setText(r.xMax);
        cboStep(f).setText(r.step);
        cboWave(f).setText(r.waves);
        txtRmax(f).setText(r.rMax);
        txtRstep(f).setText(r.rSteps);
    }
    // What both diagrams leave whatever the block: the angle frame, the colour controls, the
    // unit menus.
    void expectCommonLayout(const char* what)
    {
        Form1& f = *window;
        EXPECT_FALSE(Frame1(f).visible()) << what;
        EXPECT_EQ(Frame2(f).caption(), "Angle scale") << what;
        EXPECT_EQ(Label5(f).caption(), "Angular resolution") << what;
        EXPECT_EQ(Label2(f).caption(), "Maximum angle") << what;
        EXPECT_EQ(Label3(f).caption(), "Minimum angle") << what;
        // These loops stream the object name, because the line number of a failure inside a loop
        // would not tell which control it was.
        for (tk::Control* c : std::initializer_list<tk::Control*>{
                 &chkComponents(f), &txtLambda(f), &txtRefractReal(f), &Label9(f), &Label4(f), &Label6(f), &optMono(f),
                 &optDisp(f), &Label12(f), &cboPol(f), &Label13(f), &cboN(f), &Frame8(f), &lblLogo(f)})
            EXPECT_FALSE(c->visible()) << what << " " << c->widget()->objectName().toStdString();
        for (tk::Control* c : std::initializer_list<tk::Control*>{&cboWave(f), &Frame3(f), &txtRmax(f), &Label25(f),
                                                                  &txtRstep(f), &Label26(f), &cboLee(f), &cboBright(f),
                                                                  &Label18(f), &Label27(f), &Frame5(f)})
            EXPECT_TRUE(c->visible()) << what << " " << c->widget()->objectName().toStdString();
        EXPECT_TRUE(cboWave(f).enabled()) << what;
        // optMono is among the hidden controls above, but its value still has to be set: a hidden
        // option keeps its state.
        EXPECT_TRUE(optMono(f).value()) << what;
        EXPECT_EQ(cboDistrib(f).text(), "Log-normal") << what;
        EXPECT_EQ(cboLee(f).text(), "Normalised") << what;
        // The brightness choice is shown but locked, so the user sees "Normalised" and cannot
        // change it here.
        EXPECT_FALSE(cboLee(f).enabled()) << what;
        EXPECT_TRUE(mnuInvWavelength(f).checked()) << what;
        // Radius is the chosen unit and the menu that would switch to the diameter is hidden, so
        // the two checked marks below must already agree with it.
        EXPECT_FALSE(mnuRadiusDiameter(f).visible()) << what;
        EXPECT_FALSE(mnuDiameter(f).checked()) << what;
        EXPECT_TRUE(mnuRadius(f).checked()) << what;
    }
    // The lower box of the range in its place beside its label, in a column with the other
    // two boxes of the range.
    void expectLowerBox(const char* text, const char* caption, const char* what)
    {
        Form1& f = *window;
        EXPECT_EQ(txtRadius(f).text(), text) << what;
        EXPECT_TRUE(txtRadius(f).visible()) << what;
        // Only the heights are fixed numbers. The left edge and width are compared with the upper
        // box, so the column may move as a whole without breaking the check.
        EXPECT_EQ(txtRadius(f).top(), 170) << what;
        EXPECT_EQ(txtRadius(f).left(), txtRmax(f).left()) << what;
        EXPECT_EQ(txtRadius(f).width(), txtRmax(f).width()) << what;
        EXPECT_EQ(Label7(f).caption(), caption) << what;
        EXPECT_TRUE(Label7(f).visible()) << what;
        EXPECT_EQ(Label7(f).top(), 230) << what;
        EXPECT_EQ(Label7(f).left(), Label24(f).left()) << what;
    }
    // Reduces the record to the calls that choose a refractive index source or the radius unit,
    // keeping their order and any repeats, so a test can compare the whole sequence. For example
    // "mnuRI_Vacuum2_Click" stays and "mnuLarge_Click" is dropped.
    std::vector<std::string> sourceCalls() const
    {
        std::vector<std::string> sources;
        // rfind with position 0 can match at the start of the text alone, which makes it a test
        // for the prefix.
        for (const auto& c : calls)
            if (c.rfind("mnuRI_", 0) == 0 || c == "mnuRadius_Click" || c == "waterByFormula")
                sources.push_back(c);
        return sources;
    }
};

// In field order: angles from 178 to 180 at a resolution of 0.05, 3 wavelengths, and an upper
// radius of 20 reached in 4 steps. The lower radius, 5, is checked apart.
const Ranges kRadiusDefaults{"178", "180", "0.05", "3", "20", "4"};
// Here the last two fields are an upper refractive index of 2 and 10 steps; the lower index, 1, is
// checked apart.
const Ranges kIndexDefaults{"170", "180", "0.1", "3", "2", "10"};
// Differs from both sets of defaults in all six fields, so no field can pass by coincidence,
// whether it should be overwritten or kept.
const Ranges kTyped{"100", "150", "0.5", "10", "7", "3"};

TEST_F(LeeLayout, RadiusDiagramWritesItsDefaultsAndTurnsTheSphereToWaterInAVacuum)
{
    Form1& f = *window;
    // The unit, the water and the vacuum are all set wrong beforehand, since the block leaves
    // alone a source that is already right and would then record no call for it.
    mnuRadius(f).setChecked(false);
    mnuDiameter(f).setChecked(true);
    mnuRI_IAPWS(f).setChecked(false);
    mnuRI_Segelstein(f).setChecked(false);
    mnuRI_Vacuum2(f).setChecked(false);
    setRanges(kTyped);
    calls.clear();
    chooseGraph("Lee diagram: radius");
    expectRanges(kRadiusDefaults, "radius");
    expectCommonLayout("radius");
    expectLowerBox("5", "Minimum radius", "radius");
    EXPECT_TRUE(Label24(f).visible());
    EXPECT_EQ(Label24(f).caption(), "Maximum radius");
    EXPECT_EQ(Frame3(f).caption(), "Drop size");
    EXPECT_FALSE(txtAngle(f).visible());
    // The box is hidden in this diagram but is still given a value; the index diagram uses the
    // same box for the drop radius.
    EXPECT_EQ(txtAngle(f).text(), "0");
    EXPECT_FALSE(Label19(f).visible());
    EXPECT_FALSE(txtRefractImag(f).visible());
    EXPECT_FALSE(txtRefractMedium(f).visible());
    // Comparing the whole vector pins the order as well: first the unit, then the sphere, then the
    // medium.
    EXPECT_EQ(sourceCalls(), (std::vector<std::string>{"mnuRadius_Click", "waterByFormula", "mnuRI_Vacuum2_Click"}));
}

TEST_F(LeeLayout, WaterAndAVacuumAlreadyChosenAreKept)
{
    Form1& f = *window;
    for (tk::MenuItem* water : {&mnuRI_IAPWS(f), &mnuRI_Segelstein(f)}) {
        // Comparing addresses ticks exactly one of the two water items in each pass, which shows
        // that either one counts as water and is not replaced by the formula.
        mnuRI_IAPWS(f).setChecked(water == &mnuRI_IAPWS(f));
        mnuRI_Segelstein(f).setChecked(water == &mnuRI_Segelstein(f));
        mnuRI_Vacuum2(f).setChecked(true);
        mnuRadius(f).setChecked(true);
        calls.clear();
        chooseGraph("Lee diagram: radius");
        EXPECT_TRUE(sourceCalls().empty()) << water->caption().toStdString();
    }
}

TEST_F(LeeLayout, IndexDiagramVariesTheSphereOnTheFixedSourceInAFixedMedium)
{
    Form1& f = *window;
    setRanges(kTyped);
    calls.clear();
    chooseGraph("Lee diagram: refractive index");
    expectRanges(kIndexDefaults, "index");
    expectCommonLayout("index");
    expectLowerBox("1", "Minimum RI", "index");
    EXPECT_EQ(Label24(f).caption(), "Maximum RI");
    EXPECT_TRUE(Label24(f).visible());
    EXPECT_EQ(lblSphere(f).caption(), "Sphere: Variable refractive index");
    EXPECT_EQ(lblRI_Medium(f).caption(), "Medium: Fixed refractive index");
    // The micro sign is built from its code, 0xB5, so the comparison does not depend on how the
    // source file is encoded.
    EXPECT_EQ(Label19(f).caption(), "Radius (" + QString(QChar(0xB5)) + "m)");
    for (tk::Control* c : std::initializer_list<tk::Control*>{&Label19(f), &Label8(f), &Label10(f), &txtRefractImag(f),
                                                              &Label14(f), &txtRefractMedium(f), &txtAngle(f)})
        EXPECT_TRUE(c->visible()) << c->widget()->objectName().toStdString();
    // The real part is the varied parameter.
    EXPECT_FALSE(Label9(f).visible());
    EXPECT_FALSE(txtRefractReal(f).visible());
    // The angle box holds the fixed drop radius here, 10 um, as its label says.
    EXPECT_EQ(txtAngle(f).text(), "10");
    EXPECT_EQ(Frame3(f).caption(), "Refractive index sphere");
    // The first fixed source is clicked twice, before and after the vacuum, and the comparison
    // holds the block to that exact sequence.
    EXPECT_EQ(sourceCalls(), (std::vector<std::string>{"mnuRI_Fixed1_Click", "mnuRI_Vacuum2_Click",
                                                       "mnuRI_Fixed1_Click", "mnuRI_Fixed2_Click"}));
}

// "Keep parameters" keeps the values and the sources; the captions and places of the range
// are the diagram's, as without it (an index range captioned as a radius would mislead).
TEST_F(LeeLayout, KeepParametersKeepsTheValuesAndSourcesNotTheCaptions)
{
    Form1& f = *window;
    const struct {
        const char* graph;
        const char* lower;
        const char* upper;
        const char* frame;
    } diagrams[] = {{"Lee diagram: radius", "Minimum radius", "Maximum radius", "Drop size"},
                    {"Lee diagram: refractive index", "Minimum RI", "Maximum RI", "Refractive index sphere"}};
    for (const auto& d : diagrams) {
        // Each pass starts from a graph that is not a Lee diagram, and "Keep parameters" is ticked
        // only after that choice, so it acts on the step to the diagram alone.
        chooseGraph("Intensity v. scattering angle");
        mnuKeepParameters(f).setChecked(true);
        setRanges(kTyped);
        // 12 and 7 match neither diagram's defaults, which are 5 and 0 for the radius and 1 and 10
        // for the index.
        txtRadius(f).setText("12");
        txtAngle(f).setText("7");
        calls.clear();
        chooseGraph(d.graph);
        expectRanges(kTyped, d.graph);
        expectCommonLayout(d.graph);
        expectLowerBox("12", d.lower, d.graph);
        EXPECT_EQ(Label24(f).caption(), d.upper) << d.graph;
        EXPECT_EQ(Frame3(f).caption(), d.frame) << d.graph;
        EXPECT_TRUE(sourceCalls().empty()) << d.graph;
        // The image size is not one of the kept parameters and is still set.
        EXPECT_TRUE(called("mnuLarge_Click")) << d.graph;
        // Unticked again so that the intensity graph at the start of the next pass is chosen
        // without it.
        mnuKeepParameters(f).setChecked(false);
    }
    // The diagram against the index keeps the drop's radius in the angle box.
    EXPECT_EQ(txtAngle(f).text(), "7");
    EXPECT_TRUE(txtAngle(f).visible());
}

// While a file is read the ranges are the file's, but the block still runs.
TEST_F(LeeLayout, AFileBeingReadKeepsItsRangesButRunsTheBlock)
{
    Form1& f = *window;
    mnuRI_IAPWS(f).setChecked(false);
    mnuRI_Segelstein(f).setChecked(false);
    setRanges(kTyped);
    // The flag is raised only around the choice, as it changes what the choice writes.
    f.LoadingFile = 1;
    calls.clear();
    chooseGraph("Lee diagram: radius");
    f.LoadingFile = 0;
    expectRanges(kTyped, "file");
    expectLowerBox("5", "Minimum radius", "file");
    // The sphere is turned to water even while a file is read, because neither water item was
    // ticked; under "Keep parameters" no source call is made at all.
    EXPECT_TRUE(called("waterByFormula"));
}

TEST_F(LeeLayout, ImageSizeByTheScreenWidthUnlessAFileIsDrawnOver)
{
    Form1& f = *window;
    // The limit lies between 1024 and 1025 pixels: up to 1024 the large image is chosen, above it
    // the very large one. With overplotFromFile set neither is chosen, on a narrow or a wide
    // screen, so the size stays as it was.
    const struct {
        int width;
        int overplotFromFile;
        bool large, veryLarge;
    } cases[] = {{1024, 0, true, false}, {1025, 0, false, true}, {800, 1, false, false}, {1600, 1, false, false}};
    for (const auto& c : cases) {
        f.ScreenWidthPx = c.width;
        f.OverplotFromFile = c.overplotFromFile;
        for (const char* graph : {"Lee diagram: radius", "Lee diagram: refractive index"}) {
            calls.clear();
            chooseGraph(graph);
            // Comparing with a bool checks both ways: the expected size was called and the other
            // one was not.
            EXPECT_EQ(called("mnuLarge_Click"), c.large) << graph << " " << c.width;
            EXPECT_EQ(called("mnuVLarge_Click"), c.veryLarge) << graph << " " << c.width;
        }
    }
    f.OverplotFromFile = 0;
}

TEST_F(LeeLayout, LogarithmicStepsAreOfferedInTheExpertModeAlone)
{
    Form1& f = *window;
    chooseGraph("Lee diagram: radius");
    EXPECT_TRUE(mnuXStepLog(f).visible());
    // Outside the expert mode the item is shown but greyed. The enabled state is read after a new
    // choice, once the expert mode is open.
    EXPECT_FALSE(mnuXStepLog(f).enabled());
    openExpertMode();
    chooseGraph("Lee diagram: refractive index");
    EXPECT_TRUE(mnuXStepLog(f).visible());
    EXPECT_TRUE(mnuXStepLog(f).enabled());
}

} // namespace
