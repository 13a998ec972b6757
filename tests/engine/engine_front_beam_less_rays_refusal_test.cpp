// The Debye series' orders less their rays ("Surface wave subtraction") in a Gaussian beam, driven
// in the real window on what takes the beam's sums of the orders alone (a size distribution's drops,
// a graph against an x quantity, the convergence graph, an angle map, the beam's convergence maps):
// New plot, and an Overplot over a graph drawn without the subtraction, say so in the words written
// out here (those the engine answers the same choices with: beam_less_rays_refusal_test.cpp), hand
// the engine nothing, draw nothing and keep the user's choices.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "beam_less_rays_cases.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/cmdNewPlot.h"

namespace beam_less_rays_front {

using beam_less_rays_cases::Case;
using beam_less_rays_cases::kWords;

class EngineFrontBeamLessRays : public FrontWindow, public ::testing::WithParamInterface<Case> {
protected:
    // The choices of `c` under a Gaussian beam 20 um wide, 6 um below the axis, the orders 0 .. 2
    // (the graph's own ranges as it lays them out).
    void setUp(const Case& c, bool lessRays)
    {
        // (The expert mode offers the convergence graph; the power graph asks for the irradiance as
        // it is chosen.)
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        if (std::string(c.graph).rfind("Scattered power", 0) == 0)
            answerIncident("1", "1");
        choose(c.graph);
        chooseMethod("Debye");
        cboRays(*f).userType("-2");
        chooseTheBeam("0", "-6", "0", "20");
        if (c.spread) {
            optDisp(*f).userClick();
            cboSD(*f).userType("10");
            cboN(*f).userType("5");
        }
        if (c.ratios)
            f->boundValues().change(&settings::WindowValues::gaussianConvergenceAngle, true);
        txtAngle(*f).userType("140");
        mnuSWsub(*f).setChecked(lessRays);
    }

    // The press refused in the words above, nothing handed to the engine, the choices kept.
    void expectRefused(tk::CommandButton& press, const std::string& what)
    {
        const settings::WindowValues before = f->values();
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        script().expectMessage("Error: Gaussian beam", tk::Ok);
        press.userClick();
        control::setEngineRequestHook({});
        EXPECT_FALSE(handed) << what << ": a request handed to the engine";
        EXPECT_TRUE(script().pending().isEmpty()) << what << ": " << script().pending().join("; ").toStdString();
        ASSERT_FALSE(script().shown().empty()) << what;
        EXPECT_EQ(script().shown().back().prompt.toStdString(), kWords) << what;
        EXPECT_TRUE(f->values() == before) << what << ": the choices changed";
        EXPECT_TRUE(f->values().surfaceWaveSubtraction) << what;
        EXPECT_EQ(f->values().illumination, kinds::Illumination::Gaussian) << what;
    }
};

TEST_P(EngineFrontBeamLessRays, NewPlotIsRefusedInTheEnginesWords)
{
    const Case& c = GetParam();
    setUp(c, true);
    expectRefused(cmdNewPlot(*f), c.what);
}

INSTANTIATE_TEST_SUITE_P(WhatTakesTheOrdersAlone, EngineFrontBeamLessRays, ::testing::ValuesIn(beam_less_rays_cases::kRefused));

// A size distribution drawn without the subtraction, then overplotted with it (the overplot's loop
// over the drops is the window's own): refused as New plot is.
TEST_F(EngineFrontBeamLessRays, AnOverplotOfASizeDistributionIsRefusedAlike)
{
    const Case spread{"a size distribution, overplotted", "Intensity v. scattering angle", true};
    setUp(spread, false);
    typeRange("130", "150", "0.5");
    cmdNewPlot(*f).userClick();
    ASSERT_NE(f->RunState, kRunStop);
    mnuSWsub(*f).setChecked(true);
    expectRefused(cmdOverPlot(*f), spread.what);
}

} // namespace beam_less_rays_front
