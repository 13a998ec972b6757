// The range a run computed belongs to the run: the convergence graph's axis ends at the last term
// its series summed, and the x box keeps what the user typed (or the layout wrote). Walks through
// the convergence graph end on the window a fresh window brought to the same choices shows.
#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "mainwindow/walks.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/txtXmax.h"

using walks::Kind;
using walks::UserWalk;
using walks::Step;

namespace {

class RunRangeWalks : public UiTest {
protected:
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    std::unique_ptr<UserWalk> walk(const std::vector<Step>& steps)
    {
        auto walked = std::make_unique<UserWalk>(scratchPath("runrange"));
        EXPECT_TRUE(walked->started());
        for (const Step& s : steps)
            EXPECT_TRUE(walked->take(s)) << walks::describe(s);
        return walked;
    }

    static void expectFreshWindow(UserWalk& walked)
    {
        walks::Fresh fresh = walks::freshWindow(walked.choices());
        EXPECT_EQ(walks::differencesFromFresh(walked, fresh), std::vector<std::string>())
            << walks::describe(walked.taken);
    }
};

// A run of the convergence graph (a drop of 10 um at 0.65 um: 135 terms of the series, 162 with
// the graph's extension), then other methods and back (the walk's seed 200312281), or a refused
// run (seed 1221670538): the x box reads the layout's 200, as on a fresh window.
TEST_F(RunRangeWalks, AConvergenceRunLeavesTheXBoxAsItWas)
{
    const std::vector<std::vector<Step>> walksTaken = {
        {{Kind::Expert, {}}, {Kind::Graph, "Convergence"}, {Kind::NewPlot, {}}, {Kind::Method, "Diffraction"},
         {Kind::Method, "Mie"}},
        {{Kind::Expert, {}}, {Kind::Graph, "Convergence"}, {Kind::NewPlot, {}}, {Kind::Refused, {}},
         {Kind::Expert, {}}},
    };
    for (const auto& steps : walksTaken) {
        const auto walked = walk(steps);
        EXPECT_EQ(txtXmax(walked->f()).text(), "200") << walks::describe(steps);
        expectFreshWindow(*walked);
    }
}

// The graph shows the range the run computed: its axis runs to the last term summed, whatever the
// box holds, and Replot draws the same range without a new run.
TEST_F(RunRangeWalks, TheConvergenceGraphShowsTheTermsTheRunSummed)
{
    const auto walked = walk({{Kind::Expert, {}}, {Kind::Graph, "Convergence"}, {Kind::NewPlot, {}}});
    Form1& f = walked->f();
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
