// The phase function in a plane wave over a part of the range, driven in the real window: the
// curve it shows is the engine's run over 0 .. 180 degrees at those angles (normed over the whole
// sphere, not over the points shown), for one drop and a size distribution, and a redraw keeps it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "front_window.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/optDisp.h"

namespace {

struct PhaseChoice {
    const char* what;
    std::string method, size;
    bool distribution;
};

class EngineFrontPhaseFunction : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const PhaseChoice& c)
    {
        choose("Phase function");
        chooseMethod(QString::fromStdString(c.method));
        if (c.distribution) {
            optDisp(*f).userClick();
            cboSD(*f).userType("10");
            cboN(*f).userType("5");
        }
        typeSphereAndRange(c.size, "0.65", "20", "60", "0.5");
        return newPlotRequest();
    }
};

TEST_F(EngineFrontPhaseFunction, APartOfTheRangeShowsTheWholeRangesValuesAndARedrawKeepsThem)
{
    // (The window offers the graph for Mie's series alone; the engine forms it for every method.)
    const PhaseChoice choices[] = {
        {"Mie", "Mie", "10", false},
        {"Mie, five drops", "Mie", "10", true},
    };
    for (const PhaseChoice& c : choices) {
        SCOPED_TRACE(c.what);
        std::optional<engine::RunRequest> handed = runInTheWindow(c);
        ASSERT_TRUE(handed);
        expectTheWholeRangesValues(*handed, 41, 121, 0, 0.5);  // a plane wave's grid begins at 0 degrees
    }
}

} // namespace
