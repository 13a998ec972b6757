// Walks users reported on which the window kept a leftover of an earlier choice, or lost one of
// a later choice: each ends on the window of its choices, as a fresh window brought straight to
// them shows it. The grabs go into the folder named by ARCOLUX_GRABS when it is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/walks.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using walks::Kind;
using walks::UserWalk;
using walks::Step;

namespace {

using walks::kAngle;

class LayoutWalks : public UiTest {
protected:
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    std::unique_ptr<UserWalk> walk(const std::vector<Step>& steps)
    {
        auto walked = std::make_unique<UserWalk>(scratchPath("layoutwalks"));
        EXPECT_TRUE(walked->started());
        for (const Step& s : steps)
            EXPECT_TRUE(walked->take(s)) << walks::describe(s);
        return walked;
    }

    // The walk's window against the table's layout of its choices, and its values against a fresh
    // window of the same choices.
    void expectFreshWindow(UserWalk& walked, const std::string& name)
    {
        walks::Fresh fresh = walks::freshWindow(walked.choices());
        grab(fresh.f(), name + "-fresh");
        grab(walked.f(), name);
        std::vector<std::string> lines = walks::differencesFromTable(walked.f(), walked.carries());
        for (const std::string& l : walks::differencesFromFresh(walked, fresh))
            lines.push_back("value " + l);
        EXPECT_EQ(lines, std::vector<std::string>()) << name << ": " << walks::describe(walked.taken);
    }

    static void grab(Form1& f, const std::string& name)
    {
        const QString folder = qEnvironmentVariable("ARCOLUX_GRABS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QApplication::processEvents();
        f.grab().save(folder + "/" + QString::fromStdString(name) + ".png");
    }
};

// White light on the angle graph, a graph of another angle variant and back: the brightness
// stays offered and the light source stays in the light frame, clear of the colour strips.
TEST_F(LayoutWalks, WhiteLightKeepsItsControlsThroughAnotherAngleGraph)
{
    for (const char* other : {"CPDF", "Phase function", "Scattering matrix", "Watts/sq. m. v. scattering angle"}) {
        const auto walked = walk({{Kind::Waves, "30"}, {Kind::NewPlot, {}}, {Kind::Graph, other}, {Kind::Graph, kAngle}});
        Form1& f = walked->f();
        EXPECT_TRUE(cboBright(f).seen() && Label18(f).seen()) << other;
        EXPECT_EQ(Frame5(f).widget()->parentWidget(), Frame4(f).container()) << other;
        expectFreshWindow(*walked, std::string("white-light-then-") + other);
    }
}

// Huygens and the aperture keep their number of points in the angle box, shown, through another
// angle graph, and write their own defaults again when the angle graph's layout wrote its own.
TEST_F(LayoutWalks, TheNumberOfPointsStaysOfferedThroughAnotherAngleGraph)
{
    for (const char* method : {"Huygens", "Aperture"}) {
        const auto walked = walk({{Kind::Expert, {}}, {Kind::Method, method}, {Kind::Graph, "Phase function"},
                                {Kind::Graph, "CPDF"}, {Kind::Graph, kAngle}});
        Form1& f = walked->f();
        EXPECT_TRUE(txtAngle(f).seen()) << method;
        EXPECT_EQ(txtAngle(f).text(), "1000") << method;
        expectFreshWindow(*walked, std::string("points-of-") + method);
    }
}

// The inhomogeneous sphere takes its indices from its dialog, whatever graph type follows it.
TEST_F(LayoutWalks, TheInhomogeneousSphereKeepsItsIndexBoxesAway)
{
    for (const char* graph : {"Phase function", "Intensity v. radius", "Qext/Qsca/Qabs v. radius", "Intensity v. scattering angle"}) {
        const auto walked = walk({{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}, {Kind::Graph, graph}});
        Form1& f = walked->f();
        EXPECT_FALSE(txtRefractReal(f).seen() || txtRefractImag(f).seen() || Label8(f).seen()) << graph;
        expectFreshWindow(*walked, std::string("inhomogeneous-then-") + graph);
    }
}

// The inhomogeneous sphere takes its indices from its dialog and ticks the fixed sources; the
// method chosen after it computes with the sources it took over (here gold in a vacuum, chosen
// by the user), at the wavelength, not with the values left in the hidden index boxes.
TEST_F(LayoutWalks, LeavingTheInhomogeneousSphereGivesBackTheSourcesItTookOver)
{
    for (const char* method : {"Mie", "Rayleigh"}) {
        const auto walked = walk({{Kind::Expert, {}}});
        Form1& f = walked->f();
        mnuRI_Au(f).userClick();
        ASSERT_TRUE(walked->take({Kind::Method, "Inhomogeneous sphere"}));
        ASSERT_TRUE(mnuRI_Fixed1(f).checked() && mnuRI_Fixed2(f).checked());
        ASSERT_TRUE(walked->take({Kind::Method, method}));
        EXPECT_TRUE(mnuRI_Au(f).checked() && mnuRI_Vacuum2(f).checked()) << method;
        EXPECT_FALSE(mnuRI_Fixed1(f).checked() || mnuRI_Fixed2(f).checked()) << method;
        EXPECT_EQ(lblSphere(f).caption(), "Sphere: Gold") << method;
        EXPECT_EQ(lblRI_Medium(f).caption(), "Medium: Vacuum") << method;
        // Gold at 650 nm (1.907 eV), between the rows of 1.88 eV (n = 0.14, k = 3.697) and
        // 2.01 eV (n = 0.21, k = 3.272) of Johnson and Christy (1972): n = 0.155, k = 3.61.
        EXPECT_NEAR(f.RefractReal, 0.155, 0.03) << method;
        EXPECT_NEAR(f.RefractImag, 3.61, 0.05) << method;
        EXPECT_EQ(f.RefractMedium, 1.0) << method;
    }
}

// The Gaussian beam's convergence map "L v M" computes one angle: while it is ticked, a choice
// of graph type leaves the angle range, the light source and distributions away.
TEST_F(LayoutWalks, TheConvergenceMapKeepsItsLayoutThroughAGraphTypeChoice)
{
    const auto walked = walk({{Kind::Expert, {}}, {Kind::Beam, "Gaussian beam"}});
    Form1& f = walked->f();
    mnuMieGConv(f).userClick();
    ASSERT_TRUE(mnuMieGConv(f).checked());
    for (const char* graph : {"Phase function", "Intensity v. scattering angle"}) {
        ASSERT_TRUE(walked->take({Kind::Graph, graph}));
        EXPECT_TRUE(mnuMieGConv(f).checked()) << graph;
        EXPECT_FALSE(Frame2(f).seen()) << graph;
        EXPECT_FALSE(Frame5(f).seen()) << graph;
        EXPECT_FALSE(optDisp(f).enabled()) << graph;
        EXPECT_TRUE(txtAngle(f).seen()) << graph;
    }
    mnuMieGConv(f).userClick();
    EXPECT_TRUE(Frame2(f).seen() && Frame5(f).seen() && optDisp(f).enabled());
}

// A run refused for the coated sphere on a graph it does not compute, then the angle graph: the
// angle graph's own boxes, as without the refused run.
TEST_F(LayoutWalks, ARefusedRunLeavesNothingForTheNextGraphType)
{
    const auto plain = walk({{Kind::Method, "Coated sphere"}, {Kind::Graph, "Albedo v. radius"},
                             {Kind::Graph, kAngle}});
    const auto refused = walk({{Kind::Method, "Coated sphere"}, {Kind::Graph, "Albedo v. radius"},
                               {Kind::NewPlot, {}}, {Kind::Graph, kAngle}});
    Form1& f = refused->f();
    EXPECT_EQ(txtXmin(f).text(), "0");
    EXPECT_EQ(txtXmax(f).text(), "180");
    EXPECT_EQ(cboStep(f).text(), "0.1");
    EXPECT_EQ(refused->picture(), plain->picture());
    expectFreshWindow(*refused, "coated-refused-then-angle");
}

// The power graphs use the incident-intensity dialog without a distance; the watts graph after
// them asks for the distance again.
TEST_F(LayoutWalks, TheWattsGraphAsksForTheDistanceAfterAPowerGraph)
{
    const auto walked = walk({{Kind::Graph, "Scattered power v. radius"}});
    bool asked = false;
    tk::uiScript().expectDialog("dlogIncident", [&](QWidget&) {
        dlogIncident& d = walked->f().dialog<dlogIncident>();
        asked = d.txtDistance.seen() && d.txtDistance.enabled() && d.Label1.seen();
        d.OKButton.userClick();
    });
    ASSERT_TRUE(walked->take({Kind::Graph, "Watts/sq. m. v. scattering angle"}));
    EXPECT_TRUE(asked);
    expectFreshWindow(*walked, "power-then-watts");
}

// The defaults Huygens and the aperture write are a range each computes: New plot takes them
// without a word.
TEST_F(LayoutWalks, TheDefaultsOfHuygensAndTheApertureAreComputed)
{
    for (const char* method : {"Huygens", "Aperture"}) {
        const auto walked = walk({{Kind::Expert, {}}, {Kind::Method, method}});
        Form1& f = walked->f();
        tk::uiScript().clear();
        // A drop of 10 um keeps the run short; the range is the method's own.
        txtRadius(f).setText("10");
        txtAngle(f).setText("100");
        cmdNewPlot(f).userClick();
        EXPECT_TRUE(tk::uiScript().shown().empty()) << method << ": " << tk::uiScript().shown().front().prompt.toStdString();
        EXPECT_TRUE(walked->asked().isEmpty()) << method << ": " << walked->asked().join(" | ").toStdString();
        EXPECT_TRUE(f.ResultsComplete) << method;
    }
}

// "Logarithmic steps" as the user ticked it stays through a map that does not use it; a Lee
// diagram takes it; a map that cannot use it says that it unticks it.
TEST_F(LayoutWalks, TheLogarithmicStepsTickIsKeptOrTheUserIsTold)
{
    {
        const auto walked = walk({{Kind::Graph, "Intensity v. radius"}});
        Form1& f = walked->f();
        mnuXStepLog(f).userClick();
        ASSERT_TRUE(mnuXStepLog(f).checked());
        ASSERT_TRUE(walked->take({Kind::Graph, "Map: Q v. RI & size x"}));
        ASSERT_TRUE(walked->take({Kind::Graph, "Intensity v. radius"}));
        EXPECT_TRUE(mnuXStepLog(f).checked());
        EXPECT_EQ(Label5(f).caption(), "No. of steps");
    }
    {
        const auto walked = walk({{Kind::Expert, {}}, {Kind::Graph, "Qext/Qsca/Qabs v. radius"},
                                {Kind::Graph, "Lee diagram: radius"}});
        Form1& f = walked->f();
        EXPECT_TRUE(mnuXStepLog(f).checked());
        EXPECT_TRUE(mnuXStepLog(f).visible() && mnuXStepLog(f).enabled());
    }
    for (const char* map : {"Map: angle v. radius", "Map: Q v. Real RI & Imag RI"}) {
        const auto walked = walk({{Kind::Graph, "Qext/Qsca/Qabs v. radius"}});
        Form1& f = walked->f();
        ASSERT_TRUE(mnuXStepLog(f).checked());
        tk::uiScript().expectMessage("Logarithmic steps", tk::Ok);
        ASSERT_TRUE(walked->take({Kind::Graph, map}));
        EXPECT_FALSE(mnuXStepLog(f).checked()) << map;
    }
}

} // namespace

namespace {

// Walks the seeded random walk found leaving a window that no fresh choice shows, each as the walk took
// it (shortened to the steps that matter).
TEST_F(LayoutWalks, StepsTheWalkFound)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
    } walksFound[] = {
        {"three-wavelengths-then-two-maps",
         {{Kind::Waves, "3"}, {Kind::Graph, "Map: angle v. RI of medium"}, {Kind::Graph, "Map: angle v. radius"}}},
        {"three-wavelengths-then-particle-map", {{Kind::Waves, "3"}, {Kind::Graph, "Map: RI v. size x"}}},
        {"gaussian-young-mod-then-airy",
         {{Kind::Method, "Young mod"}, {Kind::Beam, "Gaussian beam"}, {Kind::Method, "Airy"}}},
        {"white-light-then-cpdf", {{Kind::Waves, "30"}, {Kind::Graph, "CPDF"}}},
        {"rgb-then-intensity-v-wavelength", {{Kind::Waves, "RGB"}, {Kind::Graph, "Intensity v. wavelength"}}},
        {"intensity-v-wavelength-then-cpdf", {{Kind::Graph, "Intensity v. wavelength"}, {Kind::Graph, "CPDF"}}},
        {"particle-map-run", {{Kind::Graph, "Map: RI v. size x"}, {Kind::NewPlot, {}}}},
        {"impulse-refused", {{Kind::Graph, "Impulse response"}, {Kind::Refused, {}}}},
        {"refused-batch-then-method",
         {{Kind::Graph, "Qback v. radius"}, {Kind::RefusedBatch, {}}, {Kind::Method, "Young"}}},
        {"size-parameter-then-impulse",
         {{Kind::Graph, "Intensity v. size parameter x"}, {Kind::Graph, "Impulse response"}}},
        {"rgb-run-watts-then-one-wavelength",
         {{Kind::Waves, "RGB"}, {Kind::NewPlot, {}}, {Kind::Graph, "Watts/sq. m. v. scattering angle"},
          {Kind::Waves, "1"}}},
        {"map-run-then-lee",
         {{Kind::Graph, "Map: angle v. radius"}, {Kind::NewPlot, {}}, {Kind::Graph, "Lee diagram: radius"}}},
        {"white-light-then-lee-file", {{Kind::Waves, "30"}, {Kind::ReadFile, "lee-diagram.mie"}}},
        {"lee-then-expert", {{Kind::Graph, "Lee diagram: refractive index"}, {Kind::Expert, {}}}},
        {"expert-radius-then-convergence",
         {{Kind::Expert, {}}, {Kind::Graph, "Intensity v. radius"}, {Kind::Graph, "Convergence"}}},
        {"three-wavelengths-efficiency-then-intensity-v-wavelength",
         {{Kind::Waves, "3"}, {Kind::Graph, "Qext/Qsca/Qabs v. radius"}, {Kind::Graph, "Intensity v. wavelength"}}},
        {"rgb-run-coated-power-then-mie",
         {{Kind::Waves, "RGB"}, {Kind::NewPlot, {}}, {Kind::Method, "Coated sphere"},
          {Kind::Graph, "Scattered power v. radius"}, {Kind::Method, "Mie"}}},
        {"index-graph-stopped-then-batch",
         {{Kind::Graph, "Intensity v. refractive index"},
          {Kind::Beam, "Gaussian beam"},
          {Kind::Stop, {}},
          {Kind::Batch, {}}}},
        {"kept-efficiency-then-wavelength-file",
         {{Kind::Graph, "Impulse response"},
          {Kind::Graph, "Qext/Qsca/Qabs v. radius"},
          {Kind::ReadFile, "intensity-v-wavelength.mie"}}},
        {"gaussian-impulse-run-then-albedo",
         {{Kind::Beam, "Gaussian beam"},
          {Kind::Graph, "Impulse response"},
          {Kind::NewPlot, {}},
          {Kind::Graph, "Albedo v. size x"}}},
        {"stopped-efficiency-graph-chosen-again",
         {{Kind::Graph, "Cext/Csca/Cabs v. size x"},
          {Kind::Stop, {}},
          {Kind::Graph, "Scattered power v. radius"},
          {Kind::Graph, "Cext/Csca/Cabs v. size x"}}},
        {"kept-diameter-then-batch",
         {{Kind::Graph, "Impulse response"}, {Kind::Graph, "Scattered power v. wavelength"}, {Kind::Batch, {}}}},
        {"distribution-file-stopped", {{Kind::ReadFile, "angle-3-wavelengths.mie"}, {Kind::Waves, "1"}, {Kind::Stop, {}}}},
        {"refused-contour-run", {{Kind::Expert, {}}, {Kind::Graph, "Contour 2-angle"}, {Kind::Refused, {}}}},
        {"gaussian-map-run", {{Kind::Graph, "Map: angle v. wavelength"}, {Kind::Beam, "Gaussian beam"}, {Kind::NewPlot, {}}}},
        {"fixed-indices-kept-through-impulse-to-white-light",
         {{Kind::Graph, "Lee diagram: refractive index"},
          {Kind::Graph, "Map: Q v. Real RI & Imag RI"},
          {Kind::Graph, "Impulse response"},
          {Kind::Waves, "30"}}},
        {"fixed-medium-kept-through-impulse-to-wavelength-map",
         {{Kind::Graph, "Map: angle v. RI of medium"},
          {Kind::Graph, "Impulse response"},
          {Kind::Graph, "Map: angle v. wavelength"}}},
        {"inhomogeneous-then-rayleigh",
         {{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}, {Kind::Stop, {}}, {Kind::Method, "Rayleigh"}}},
        {"inhomogeneous-white-light-then-debye",
         {{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}, {Kind::Waves, "30"}, {Kind::Method, "Debye"}}},
        {"inhomogeneous-then-batch", {{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}, {Kind::Batch, {}}}},
        {"inhomogeneous-phase-function-then-mie",
         {{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}, {Kind::Graph, "Phase function"}, {Kind::Method, "Mie"}}},
    };
    for (const auto& r : walksFound) {
        const auto walked = walk(r.steps);
        expectFreshWindow(*walked, r.name);
    }
}

// A size distribution given up for single sizes takes the distribution list away; at start-up,
// with single sizes, it is away too.
TEST_F(LayoutWalks, TheDistributionListGoesWithSingleSizes)
{
    const auto walked = walk({});
    Form1& f = walked->f();
    EXPECT_FALSE(cboDistrib(f).seen());
    optDisp(f).userClick();
    EXPECT_TRUE(cboDistrib(f).seen());
    ASSERT_TRUE(walked->take({Kind::Graph, "Intensity v. wavelength"}));
    EXPECT_FALSE(cboDistrib(f).seen());
    // The distribution's picture took the Information panel's place: the user shows it again.
    if (!Frame6(f).visible())
        cmdInfo(f).userClick();
    expectFreshWindow(*walked, "disperse-then-intensity-v-wavelength");
}

// On a graph against wavelength a fixed index is read from its box at every wavelength: the box
// stays on screen for as long as the source is fixed, whether the source was fixed before the
// graph type was chosen or after it, and whatever is chosen next.
TEST_F(LayoutWalks, AFixedIndexKeepsItsBoxOnTheGraphsAgainstWavelength)
{
    const struct {
        const char* graph;
        bool medium;
    } cases[] = {
        {"Map: angle v. wavelength", true},
        {"Map: angle v. wavelength", false},
        {"Intensity v. wavelength", true},
        {"Intensity v. wavelength", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + (c.medium ? ", medium" : ", sphere"));
        const auto walked = walk({{Kind::Graph, c.graph}});
        Form1& f = walked->f();
        (c.medium ? mnuRI_Fixed2(f) : mnuRI_Fixed1(f)).userClick();
        const tk::TextBox& box = c.medium ? txtRefractMedium(f) : txtRefractReal(f);
        EXPECT_TRUE(box.seen());
        ASSERT_TRUE(walked->take({Kind::Method, "Debye"}));
        EXPECT_TRUE(box.seen());
    }
}

// Across several wavelengths a fixed index is read from its box: another source chosen after it
// takes the box away again, for the sphere and for the medium alike, and whichever source it is.
TEST_F(LayoutWalks, AnotherSourceAfterAFixedIndexTakesItsBoxAway)
{
    const struct {
        const char* waves;
        const char* fixed;
        const char* other;
    } cases[] = {
        {"3", "sphere: Fixed", "sphere: Water"},
        {"30", "sphere: Fixed", "sphere: Gold"},
        {"RGB", "medium: Fixed", "medium: Water"},
        {"3", "medium: Fixed", "medium: Vacuum"},
    };
    for (const auto& c : cases) {
        const auto walked = walk({{Kind::Waves, c.waves}, {Kind::Source, c.fixed}, {Kind::Source, c.other}});
        Form1& f = walked->f();
        const tk::TextBox& box = QString(c.fixed).startsWith("medium") ? txtRefractMedium(f) : txtRefractReal(f);
        EXPECT_FALSE(box.seen()) << walks::describe(walked->taken);
        expectFreshWindow(*walked, std::string("fixed-then-") + c.other);
    }
}

} // namespace
