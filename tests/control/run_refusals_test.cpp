// A run that this version cannot compute is refused from the inputs, before the window is
// locked: the graph on the screen, the results in memory and Replot stay as they were.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <vector>

#include "control/commands.h"
#include "control/run_refusals.h"
#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"

using kinds::GraphFamily;

namespace {

// Flattens the array row by row into a copy that == can compare. The upper bounds are inclusive,
// so bounds 1 and 2 give 2 x 3 = 6 values.
std::vector<double> amplitudesOf(const Array2<double>& a)
{
    std::vector<double> v;
    for (std::int32_t i = 0; i <= a.upper1(); ++i)
        for (std::int32_t j = 0; j <= a.upper2(); ++j)
            v.push_back(a(i, j));
    return v;
}

// What a refused run must leave alone, held by value: the picture, the results, the state of
// Replot and Overplot, and the run's bookkeeping. A test takes one before the press and another
// after it, so a reference into the form would compare the form with itself.
struct Snapshot {
    QImage picture;
    std::vector<double> perp, para, amplitudes;
    bool replotVisible, replotEnabled, overplotVisible, overplotEnabled;
    std::int16_t runState, inputsChanged;
    kinds::Method calcMethod;
    std::int16_t wavelengths;
    double calcXMin, calcXMax;

    explicit Snapshot(Form1& f)
        : picture(f.surface().image()), perp(f.IntensityPerp.begin(), f.IntensityPerp.end()),
          para(f.IntensityPara.begin(), f.IntensityPara.end()),
          amplitudes(amplitudesOf(f.AmplitudeS1)),
          replotVisible(cmdReplot(f).visible()), replotEnabled(cmdReplot(f).enabled()),
          overplotVisible(cmdOverPlot(f).visible()), overplotEnabled(cmdOverPlot(f).enabled()), runState(f.RunState),
          inputsChanged(f.InputsChanged), calcMethod(f.CalcMethod), wavelengths(f.WavelengthCount),
          calcXMin(f.CalcXMin), calcXMax(f.CalcXMax)
    {
    }
};

// Takes the earlier snapshot first. The checks are all EXPECT, so one failure still lets the
// remaining differences be reported, each tagged with the case.
void expectUntouched(const Snapshot& a, const Snapshot& b, const char* what)
{
    EXPECT_TRUE(a.picture == b.picture) << what << ": the graph was redrawn or cleared";
    EXPECT_EQ(a.perp, b.perp) << what;
    EXPECT_EQ(a.para, b.para) << what;
    EXPECT_EQ(a.amplitudes, b.amplitudes) << what;
    EXPECT_EQ(a.replotVisible, b.replotVisible) << what;
    EXPECT_EQ(a.replotEnabled, b.replotEnabled) << what;
    EXPECT_EQ(a.overplotVisible, b.overplotVisible) << what;
    EXPECT_EQ(a.overplotEnabled, b.overplotEnabled) << what;
    EXPECT_EQ(a.runState, b.runState) << what;
    EXPECT_EQ(a.inputsChanged, b.inputsChanged) << what;
    EXPECT_EQ(a.calcMethod, b.calcMethod) << what;
    EXPECT_EQ(a.wavelengths, b.wavelengths) << what;
    EXPECT_EQ(a.calcXMin, b.calcXMin) << what;
    EXPECT_EQ(a.calcXMax, b.calcXMax) << what;
}

class RunRefusals : public StartedWindow {
protected:
    void TearDown() override
    {
        // Runs even when a test stops at a failed ASSERT. The replaced services can hold
        // references to locals of the test body, which are gone by now, so they are dropped before
        // the window is taken down.
        control::resetServices();
        StartedWindow::TearDown();
    }
};

TEST_F(RunRefusals, ARefusedRunLeavesTheGraphTheResultsAndReplotAsTheyWere)
{
    Form1& w = *f;
    cboType(w).addItem("van de Hulst");  // as a result file offers it
    struct Case {
        const char* what;
        std::function<void()> set;   // the user's choice the run cannot compute
        const char* prompt;
        std::function<void(Form1&)> press;
    };
    // van de Hulst has no routine in the wavelength loop.
    auto whiteLightVanDeHulst = [&] {
        cboType(w).setText("van de Hulst");
        cboWave(w).setText("3");
    };
    const char* prompt = "van de Hulst calculations are not available for white light or Lee diagrams.";
    const Case cases[] = {
        {"a method without its routine, New plot", whiteLightVanDeHulst, prompt, cmdNewPlot_Click},
        {"a method without its routine, Overplot", whiteLightVanDeHulst, prompt, cmdOverPlot_Click},
    };
    for (const auto& c : cases) {
        // Each case starts from a finished Mie run, so there are a graph and results to lose and
        // nothing carries over from the case before.
        cboType(w).setText("Mie");
        cboWave(w).setText("1");
        cmdNewPlot_Click(w);
        c.set();
        // Taken after the choice is made, because choosing may itself change the method and the
        // buttons; the comparison then covers the press alone.
        const Snapshot before(w);
        script().expectMessage("Option not available", c.prompt, tk::Ok);
        // The handler is called directly, so Overplot is tried whether or not its button is on
        // show.
        c.press(w);
        expectUntouched(before, Snapshot(w), c.what);
        // A refusal that came after the lock would leave these disabled.
        EXPECT_TRUE(cmdNewPlot(w).enabled()) << c.what;
        EXPECT_TRUE(txtRadius(w).enabled()) << c.what;
        EXPECT_FALSE(w.CalculationRunning) << c.what;
    }
}

TEST_F(RunRefusals, ReplotAfterARefusalDrawsTheResultsInMemory)
{
    Form1& w = *f;
    // A narrower angle range offers Replot over the start-up graph (0 to 180 degrees).
    txtXmax(w).setText("90");
    ASSERT_TRUE(cmdReplot(w).visible());
    // A graph the road refuses to form is refused by New plot.
    control::services().angleRoadRefuses = [](Form1&) {
        // Only the prompt is given; the title expected below, "Option not available", is the
        // default of Refusal.
        return std::optional<control::Refusal>(control::Refusal{"Not this graph."});
    };
    script().expectMessage("Option not available", "Not this graph.", tk::Ok);
    const Snapshot before(w);
    cmdNewPlot_Click(w);
    expectUntouched(before, Snapshot(w), "refused graph");
    // The results still span the start-up range although the box now says 90; Replot depends on
    // this range staying true to what is in memory.
    EXPECT_EQ(w.CalcXMax, 180);
    // Replot draws the narrower range from the results in memory, computing nothing.
    control::resetServices();
    // The refusing rule has been removed by the reset, so this press meets the normal services.
    cmdReplot(w).userClick();
    EXPECT_FALSE(w.surface().image() == before.picture) << "Replot drew nothing";
    // Equal intensities with a new picture and an XMax of 90 show that the old results were drawn
    // over the narrower range, not computed again.
    EXPECT_EQ(std::vector<double>(w.IntensityPerp.begin(), w.IntensityPerp.end()), before.perp);
    EXPECT_EQ(w.XMax, 90);
    EXPECT_EQ(w.RunState, 1);
}

// Every graph type goes to one road, whose rule decides before anything runs.
TEST_F(RunRefusals, EveryGraphTypeGoesToARoadWhoseRuleDecides)
{
    using control::Road;
    // The second argument, the subtype, can change the road: Angle goes to Contour at 5, and
    // Wavelength to DebyeAnalysis at 10.
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::Angle, 1), Road::Angle);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::Angle, 5), Road::Contour);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::LeeDiagram, 1), Road::Angle);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::MapAngleRadius, 1), Road::Map);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::Wavelength, 1), Road::XScan);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::Wavelength, 10), Road::DebyeAnalysis);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::ScatteredPower, 3), Road::XScan);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::ImpulseResponse, 1), Road::Map);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::MapImaginarySize, 1), Road::Map);
    EXPECT_EQ(control::roadOf(kinds::GraphFamily::VolumeN, 1), Road::Volume);

    Form1& w = *f;
    int ran = 0;
    w.GraphType = GraphFamily::EfficiencyRadius;
    w.GraphSubtype = 1;
    // Counts its calls, so the last check can show that asking for a refusal never starts the
    // road.
    control::services().xScanRoad = [&](Form1&) {
        ++ran;
        return control::RoadEnd::Return;
    };
    control::services().xScanRoadRefuses = [](Form1&) -> std::optional<control::Refusal> {
        return control::Refusal{"Not for this size.", "Input error"};
    };
    // Asks the rule of the road that the form's graph type and subtype lead to. The title "Input
    // error" proves that the answer came from the x-scan rule, with its own title kept.
    const auto refusal = control::runRefusal(w);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title, "Input error");
    // An empty rule refuses nothing, so a road without one must be let through rather than called.
    control::services().xScanRoadRefuses = {};
    EXPECT_FALSE(control::runRefusal(w));
    EXPECT_EQ(ran, 0);
}

} // namespace

namespace {

// The drop-shape method computes the outline of a drop and no graph: its refusal says so on
// every kind of graph, in place of the message of a method some graphs lack.
TEST_F(RunRefusals, TheDropShapeMethodSaysItDrawsNoGraph)
{
    Form1& w = *f;
    cboType(w).addItem("Burgeroid");  // as the expert mode offers it
    // Choosing the method opens its dialog, so the answer has to be scripted before the text is
    // set.
    script().expectDialog("dlogBurgeroid", [&](QWidget&) { w.dialog<dlogBurgeroid>().OKButton.userClick(); });
    cboType(w).setText("Burgeroid");
    // Without this method selected, the refusals below would be testing something else.
    ASSERT_EQ(w.CalcMethod, kinds::Method::Burgeroid);
    const QString prompt = "Burgeroid computes only the outline of a drop, for the radius in the size box and the "
                           "shape of its dialog; no graph is drawn from it. Choose another method to draw a graph.";
    for (const char* graph : {"Intensity v. scattering angle", "Intensity v. radius"}) {
        SCOPED_TRACE(graph);
        cboGraph(w).setText(graph);
        // Queued anew on each pass, since each press brings up its own message.
        script().expectMessage("Option not available", prompt, tk::Ok);
        cmdNewPlot_Click(w);
    }
    // Wave choice 3 on the angle graph is where van de Hulst gets the white-light message; here
    // the drop-shape prompt has to win over it.
    cboWave(w).setText("3");
    cboGraph(w).setText("Intensity v. scattering angle");
    script().expectMessage("Option not available", prompt, tk::Ok);
    cmdNewPlot_Click(w);
}

} // namespace
