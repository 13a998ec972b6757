// Roads on which a choice left the window other than the choices say: a question no fresh window
// asks, a value the user never chose, a tick that cannot be taken off, a count lost, a batch
// computing another sphere depending on the graph on screen. Each ends as a fresh window brought
// straight to the same choices, and the seeds the walk found end so too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>

#include "arcolux_paths.h"
#include "mainwindow/form1.h"
#include "mainwindow/roads.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"

using roads::Kind;
using roads::Road;
using roads::Step;

namespace {

const QString kAngle = "Intensity v. scattering angle";

class ChoiceRoads : public UiTest {
protected:
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    std::unique_ptr<Road> walk(const std::vector<Step>& steps)
    {
        auto road = std::make_unique<Road>(scratchPath("choiceroads"));
        EXPECT_TRUE(road->started());
        for (const Step& s : steps)
            EXPECT_TRUE(road->take(s)) << roads::describe(s);
        return road;
    }

    // The road's window against the table's layout of its choices, and its values against a fresh
    // window of the same choices.
    void expectFreshWindow(Road& road)
    {
        EXPECT_EQ(roads::differencesOfTheRoad(road), std::vector<std::string>()) << roads::describe(road.taken);
    }

    // The dialogs and messages the road's steps met since `from`.
    static QStringList askedSince(Road& road, qsizetype from) { return road.asked().mid(from); }
};

// The inhomogeneous sphere takes its indices from its own dialog: a graph type chosen for it asks
// nothing about water, and its index boxes stay away.
TEST_F(ChoiceRoads, TheInhomogeneousSphereAsksNoWaterTemperature)
{
    const auto road = walk({{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}});
    Form1& f = road->f();
    for (const QString& graph : {QString("CPDF"), kAngle}) {
        const qsizetype before = road->asked().size();
        ASSERT_TRUE(road->take({Kind::Graph, graph}));
        EXPECT_FALSE(askedSince(*road, before).join(" ").contains("dlogTemp")) << graph.toStdString();
        EXPECT_FALSE(txtRefractReal(f).seen() || txtRefractImag(f).seen()) << graph.toStdString();
        expectFreshWindow(*road);
    }
}

// The efficiency graphs compute every polarisation; the polarisation a graph after them shows is
// the user's, not the "All 3" they set.
TEST_F(ChoiceRoads, ThePolarisationOfTheEfficienciesIsNotCarried)
{
    {
        const auto road = walk({{Kind::Method, "Coated sphere"},
                                {Kind::Graph, "Qext/Qsca/Qabs v. radius"},
                                {Kind::NewPlot, {}},
                                {Kind::Graph, kAngle}});
        EXPECT_EQ(cboPol(road->f()).text(), "Both");
        expectFreshWindow(*road);
    }
    {
        const auto road = walk({{Kind::Graph, "Scattered power v. radius"},
                                {Kind::Graph, "Watts/sq. m. v. scattering angle"}});
        EXPECT_EQ(cboPol(road->f()).text(), "Both");
        expectFreshWindow(*road);
    }
}

// Outside the expert mode a Lee diagram offers no logarithmic steps: a tick from a graph before
// it does not hold there, and New plot draws the diagram with its vertical scale, as a fresh
// window draws it.
TEST_F(ChoiceRoads, ALeeDiagramTakesNoLogarithmicStepsOutsideTheExpertMode)
{
    const auto road = walk({{Kind::Graph, "Intensity v. radius"}});
    Form1& f = road->f();
    mnuXStepLog(f).userClick();
    ASSERT_TRUE(mnuXStepLog(f).checked());
    ASSERT_TRUE(road->take({Kind::Graph, "Lee diagram: radius"}));
    EXPECT_FALSE(mnuXStepLog(f).checked());
    expectFreshWindow(*road);

    roads::Fresh fresh = roads::freshWindow(road->choices());
    ASSERT_TRUE(road->take({Kind::NewPlot, {}}));
    cmdNewPlot(fresh.f()).userClick();
    // The run's time, printed under the panels, is the one part that may differ.
    auto withoutTheTime = [](QImage image) {
        QPainter p(&image);
        p.fillRect(QRect(0, image.height() * 9 / 10, image.width(), image.height()), Qt::white);
        return image;
    };
    EXPECT_TRUE(withoutTheTime(f.surface().image()) == withoutTheTime(fresh.f().surface().image()))
        << "the diagram as a fresh window draws it";
}

// A count of wavelengths stays through another graph of the same family, whatever ran before.
TEST_F(ChoiceRoads, TheCountStaysThroughARefusedRunAndAnotherAngleGraph)
{
    const auto road = walk({{Kind::Waves, "10"}, {Kind::Method, "Rayleigh"}});
    Form1& f = road->f();
    // Rayleigh refuses the complex index of water.
    tk::uiScript().expectMessage("Input error", tk::Ok);
    cmdNewPlot(f).userClick();
    tk::uiScript().clear();
    ASSERT_TRUE(road->take({Kind::Graph, "CPDF"}));
    EXPECT_EQ(cboWave(f).text(), "10");
    expectFreshWindow(*road);
}

// The graph against the refractive index fixes the sphere's index; the angle graph after it
// gives back water without asking its temperature.
TEST_F(ChoiceRoads, WaterComesBackWithoutAQuestion)
{
    const auto road = walk({{Kind::Graph, "Intensity v. refractive index"}, {Kind::NewPlot, {}}});
    const qsizetype before = road->asked().size();
    ASSERT_TRUE(road->take({Kind::Graph, kAngle}));
    EXPECT_FALSE(askedSince(*road, before).join(" ").contains("dlogTemp"));
    EXPECT_TRUE(mnuRI_IAPWS(road->f()).checked());
    expectFreshWindow(*road);
}

// Seeds of the walk that ended elsewhere than a fresh window: each road again.
TEST_F(ChoiceRoads, TheSeedsTheWalkFound)
{
    for (unsigned seed : {1585229458u, 950524982u, 201889u, 501457u}) {
        const std::string failure = roads::walkRoad(seed, scratchPath("choiceroads-seeds"));
        EXPECT_TRUE(failure.empty()) << failure;
    }
}


// Seeds of the walk where a run wrote an input: the two-angle contour its linear frame into the
// scale's options (after a result file and a refused run), the convergence graph its range of
// terms into the x box (after a run and a method change, or a refused run).
TEST_F(ChoiceRoads, TheSeedsOfARunsInputs)
{
    for (unsigned seed : {908035109u, 200312281u, 1221670538u}) {
        const std::string failure = roads::walkRoad(seed, scratchPath("choiceroads-seeds"));
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// A seed still open, in the walk's model rather than the window: a result file's graph chosen
// again from a graph of another axis writes its defaults, while the fresh window, which shows
// the file's graph as the file left it, has no choice of it to make.
TEST_F(ChoiceRoads, DISABLED_TheSeedsStillOpen)
{
    for (unsigned seed : {501510u}) {
        const std::string failure = roads::walkRoad(seed, scratchPath("choiceroads-seeds"));
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

} // namespace
