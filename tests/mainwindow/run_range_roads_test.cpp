// The range a run computed belongs to the run: the convergence graph's axis ends at the last term
// its series summed, and the x box keeps what the user typed (or the layout wrote). Roads through
// the convergence graph end on the window a fresh window brought to the same choices shows.
#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "mainwindow/roads.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/txtXmax.h"

using roads::Kind;
using roads::Road;
using roads::Step;

namespace {

class RunRangeRoads : public UiTest {
protected:
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    std::unique_ptr<Road> walk(const std::vector<Step>& steps)
    {
        auto road = std::make_unique<Road>(scratchPath("runrange"));
        EXPECT_TRUE(road->started());
        for (const Step& s : steps)
            EXPECT_TRUE(road->take(s)) << roads::describe(s);
        return road;
    }

    static void expectFreshWindow(Road& road)
    {
        roads::Fresh fresh = roads::freshWindow(road.choices());
        EXPECT_EQ(roads::differencesFromFresh(road, fresh), std::vector<std::string>())
            << roads::describe(road.taken);
    }
};

// A run of the convergence graph (a drop of 10 um at 0.65 um: 135 terms of the series, 162 with
// the graph's extension), then other methods and back (the walk's seed 200312281), or a refused
// run (seed 1221670538): the x box reads the layout's 200, as on a fresh window.
TEST_F(RunRangeRoads, AConvergenceRunLeavesTheXBoxAsItWas)
{
    const std::vector<std::vector<Step>> roadsTaken = {
        {{Kind::Expert, {}}, {Kind::Graph, "Convergence"}, {Kind::NewPlot, {}}, {Kind::Method, "Diffraction"},
         {Kind::Method, "Mie"}},
        {{Kind::Expert, {}}, {Kind::Graph, "Convergence"}, {Kind::NewPlot, {}}, {Kind::Refused, {}},
         {Kind::Expert, {}}},
    };
    for (const auto& steps : roadsTaken) {
        const auto road = walk(steps);
        EXPECT_EQ(txtXmax(road->f()).text(), "200") << roads::describe(steps);
        expectFreshWindow(*road);
    }
}

// The graph shows the range the run computed: its axis runs to the last term summed, whatever the
// box holds, and Replot draws the same range without a new run.
TEST_F(RunRangeRoads, TheConvergenceGraphShowsTheTermsTheRunSummed)
{
    const auto road = walk({{Kind::Expert, {}}, {Kind::Graph, "Convergence"}, {Kind::NewPlot, {}}});
    Form1& f = road->f();
    EXPECT_EQ(f.TermCount, 162);
    EXPECT_EQ(f.CalcXMax, 162);
    EXPECT_EQ(f.XMax, 162);
    EXPECT_EQ(txtXmax(f).text(), "200");
    cboYmax(f).setText("Automatic");
    cmdReplot(f).setEnabled(true);
    cmdReplot(f).setVisible(true);
    cmdReplot(f).userClick();
    EXPECT_EQ(f.XMax, 162);
    EXPECT_EQ(f.TermCount, 162);
}

} // namespace
