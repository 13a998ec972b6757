// The layout of the two Lee diagrams: their default ranges and when they are written, the
// controls shown and hidden, the radius or index block with its source changes, "Keep
// parameters", a file being read, the image size by the screen width and the logarithmic
// steps in and outside the expert mode.
#include <gtest/gtest.h>

#include "mainwindow/selection_fixture.h"

namespace {

struct Ranges {
    const char *xMin, *xMax, *step, *waves, *rMax, *rSteps;
};

class LeeLayout : public SelectionTest {
protected:
    void expectRanges(const Ranges& r, const char* what)
    {
        Form1& f = *window;
        EXPECT_EQ(f.txtXmin.text(), r.xMin) << what;
        EXPECT_EQ(f.txtXmax.text(), r.xMax) << what;
        EXPECT_EQ(f.cboStep.text(), r.step) << what;
        EXPECT_EQ(f.cboWave.text(), r.waves) << what;
        EXPECT_EQ(f.txtRmax.text(), r.rMax) << what;
        EXPECT_EQ(f.txtRstep.text(), r.rSteps) << what;
    }
    void setRanges(const Ranges& r)
    {
        Form1& f = *window;
        f.txtXmin.setText(r.xMin);
        f.txtXmax.setText(r.xMax);
        f.cboStep.setText(r.step);
        f.cboWave.setText(r.waves);
        f.txtRmax.setText(r.rMax);
        f.txtRstep.setText(r.rSteps);
    }
    // What both diagrams leave whatever the block: the angle frame, the colour controls, the
    // unit menus.
    void expectCommonLayout(const char* what)
    {
        Form1& f = *window;
        EXPECT_FALSE(f.Frame1.visible()) << what;
        EXPECT_EQ(f.Frame2.caption(), "Angle scale") << what;
        EXPECT_EQ(f.Label5.caption(), "Angular resolution") << what;
        EXPECT_EQ(f.Label2.caption(), "Maximum angle") << what;
        EXPECT_EQ(f.Label3.caption(), "Minimum angle") << what;
        for (tk::Control* c : std::initializer_list<tk::Control*>{
                 &f.chkComponents, &f.txtLambda, &f.txtRefractReal, &f.Label9, &f.Label4, &f.Label6, &f.optMono,
                 &f.optDisp, &f.Label12, &f.cboPol, &f.Label13, &f.cboN, &f.Frame8, &f.lblLogo})
            EXPECT_FALSE(c->visible()) << what << " " << c->widget()->objectName().toStdString();
        for (tk::Control* c : std::initializer_list<tk::Control*>{&f.cboWave, &f.Frame3, &f.txtRmax, &f.Label25,
                                                                  &f.txtRstep, &f.Label26, &f.cboLee, &f.cboBright,
                                                                  &f.Label18, &f.Label27, &f.Frame5})
            EXPECT_TRUE(c->visible()) << what << " " << c->widget()->objectName().toStdString();
        EXPECT_TRUE(f.cboWave.enabled()) << what;
        EXPECT_TRUE(f.optMono.value()) << what;
        EXPECT_EQ(f.cboDistrib.text(), "Log-normal") << what;
        EXPECT_EQ(f.cboLee.text(), "Normalised") << what;
        EXPECT_FALSE(f.cboLee.enabled()) << what;
        EXPECT_TRUE(f.mnuInvWavelength.checked()) << what;
        EXPECT_FALSE(f.mnuRadiusDiameter.visible()) << what;
        EXPECT_FALSE(f.mnuDiameter.checked()) << what;
        EXPECT_TRUE(f.mnuRadius.checked()) << what;
    }
    // The lower box of the range in its place beside its label, in a column with the other
    // two boxes of the range.
    void expectLowerBox(const char* text, const char* caption, const char* what)
    {
        Form1& f = *window;
        EXPECT_EQ(f.txtRadius.text(), text) << what;
        EXPECT_TRUE(f.txtRadius.visible()) << what;
        EXPECT_EQ(f.txtRadius.top(), 170) << what;
        EXPECT_EQ(f.txtRadius.left(), f.txtRmax.left()) << what;
        EXPECT_EQ(f.txtRadius.width(), f.txtRmax.width()) << what;
        EXPECT_EQ(f.Label7.caption(), caption) << what;
        EXPECT_TRUE(f.Label7.visible()) << what;
        EXPECT_EQ(f.Label7.top(), 230) << what;
        EXPECT_EQ(f.Label7.left(), f.Label24.left()) << what;
    }
    std::vector<std::string> sourceCalls() const
    {
        std::vector<std::string> sources;
        for (const auto& c : calls)
            if (c.rfind("mnuRI_", 0) == 0 || c == "mnuRadius_Click" || c == "waterByFormula")
                sources.push_back(c);
        return sources;
    }
};

const Ranges kRadiusDefaults{"178", "180", "0.05", "3", "20", "4"};
const Ranges kIndexDefaults{"170", "180", "0.1", "3", "2", "10"};
const Ranges kTyped{"100", "150", "0.5", "10", "7", "3"};

TEST_F(LeeLayout, RadiusDiagramWritesItsDefaultsAndTurnsTheSphereToWaterInAVacuum)
{
    Form1& f = *window;
    f.mnuRadius.setChecked(false);
    f.mnuDiameter.setChecked(true);
    f.mnuRI_IAPWS.setChecked(false);
    f.mnuRI_Segelstein.setChecked(false);
    f.mnuRI_Vacuum2.setChecked(false);
    setRanges(kTyped);
    calls.clear();
    chooseGraph("Lee diagram: radius");
    expectRanges(kRadiusDefaults, "radius");
    expectCommonLayout("radius");
    expectLowerBox("5", "Minimum radius", "radius");
    EXPECT_TRUE(f.Label24.visible());
    EXPECT_EQ(f.Label24.caption(), "Maximum radius");
    EXPECT_EQ(f.Frame3.caption(), "Drop size");
    EXPECT_FALSE(f.txtAngle.visible());
    EXPECT_EQ(f.txtAngle.text(), "0");
    EXPECT_FALSE(f.Label19.visible());
    EXPECT_FALSE(f.txtRefractImag.visible());
    EXPECT_FALSE(f.txtRefractMedium.visible());
    EXPECT_EQ(sourceCalls(), (std::vector<std::string>{"mnuRadius_Click", "waterByFormula", "mnuRI_Vacuum2_Click"}));
}

TEST_F(LeeLayout, WaterAndAVacuumAlreadyChosenAreKept)
{
    Form1& f = *window;
    for (tk::MenuItem* water : {&f.mnuRI_IAPWS, &f.mnuRI_Segelstein}) {
        f.mnuRI_IAPWS.setChecked(water == &f.mnuRI_IAPWS);
        f.mnuRI_Segelstein.setChecked(water == &f.mnuRI_Segelstein);
        f.mnuRI_Vacuum2.setChecked(true);
        f.mnuRadius.setChecked(true);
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
    EXPECT_EQ(f.Label24.caption(), "Maximum RI");
    EXPECT_TRUE(f.Label24.visible());
    EXPECT_EQ(f.lblSphere.caption(), "Sphere: Variable refractive index");
    EXPECT_EQ(f.lblRI_Medium.caption(), "Medium: Fixed refractive index");
    EXPECT_EQ(f.Label19.caption(), "Radius (" + QString(QChar(0xB5)) + "m)");
    for (tk::Control* c : std::initializer_list<tk::Control*>{&f.Label19, &f.Label8, &f.Label10, &f.txtRefractImag,
                                                              &f.Label14, &f.txtRefractMedium, &f.txtAngle})
        EXPECT_TRUE(c->visible()) << c->widget()->objectName().toStdString();
    // The real part is the varied parameter.
    EXPECT_FALSE(f.Label9.visible());
    EXPECT_FALSE(f.txtRefractReal.visible());
    EXPECT_EQ(f.txtAngle.text(), "10");
    EXPECT_EQ(f.Frame3.caption(), "Refractive index sphere");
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
        chooseGraph("Intensity v. scattering angle");
        f.mnuKeepParameters.setChecked(true);
        setRanges(kTyped);
        f.txtRadius.setText("12");
        f.txtAngle.setText("7");
        calls.clear();
        chooseGraph(d.graph);
        expectRanges(kTyped, d.graph);
        expectCommonLayout(d.graph);
        expectLowerBox("12", d.lower, d.graph);
        EXPECT_EQ(f.Label24.caption(), d.upper) << d.graph;
        EXPECT_EQ(f.Frame3.caption(), d.frame) << d.graph;
        EXPECT_TRUE(sourceCalls().empty()) << d.graph;
        EXPECT_TRUE(called("mnuLarge_Click")) << d.graph;
        f.mnuKeepParameters.setChecked(false);
    }
    // The diagram against the index keeps the drop's radius in the angle box.
    EXPECT_EQ(f.txtAngle.text(), "7");
    EXPECT_TRUE(f.txtAngle.visible());
}

// While a file is read the ranges are the file's, but the block still runs.
TEST_F(LeeLayout, AFileBeingReadKeepsItsRangesButRunsTheBlock)
{
    Form1& f = *window;
    f.mnuRI_IAPWS.setChecked(false);
    f.mnuRI_Segelstein.setChecked(false);
    setRanges(kTyped);
    f.LoadingFile = 1;
    calls.clear();
    chooseGraph("Lee diagram: radius");
    f.LoadingFile = 0;
    expectRanges(kTyped, "file");
    expectLowerBox("5", "Minimum radius", "file");
    EXPECT_TRUE(called("waterByFormula"));
}

TEST_F(LeeLayout, ImageSizeByTheScreenWidthUnlessAFileIsDrawnOver)
{
    Form1& f = *window;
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
    EXPECT_TRUE(f.mnuXStepLog.visible());
    EXPECT_FALSE(f.mnuXStepLog.enabled());
    openExpertMode();
    chooseGraph("Lee diagram: refractive index");
    EXPECT_TRUE(f.mnuXStepLog.visible());
    EXPECT_TRUE(f.mnuXStepLog.enabled());
}

} // namespace
