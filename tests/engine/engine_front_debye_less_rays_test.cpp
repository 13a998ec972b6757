// The Debye series' orders less their rays in a plane wave, driven in the real window: what the
// window draws is the orders less geometrical optics, and ray optics is the large-size limit of
// each order, so away from the rainbow, the edges of an order's rays and the axis, what is left is
// small against the orders in both polarisations (the window's water absorbs a little: its index
// has an imaginary part of 1.67e-8). The orders alone come from the engine's run of a settings
// value typed with no window. New plot hands the run to the engine: the request is `requestOf` of
// the same choices, the window holds the engine's amplitudes, curves and rays, and its own Debye
// routine (the orders summed and the rays taken away on the window thread) gives the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/keyed_menu.h"
#include "scattering/mie/ui/series_routines.h"

namespace debye_less_rays_front {

struct Case {
    std::string rays, radius;
    double from, to;  // the angles, in degrees, where each order's rays stand alone
};

class EngineFrontDebyeLessRays : public FrontWindow {
protected:
    static settings::Settings valueOf(const Case& c, bool lessRays)
    {
        settings::Settings s;
        s.window.graph = "Intensity v. scattering angle";
        s.window.method = "Debye";
        s.window.rays = c.rays;
        s.window.surfaceWaveSubtraction = lessRays;
        putSphereAndRange(s, c.radius, "0.55", std::to_string(c.from), std::to_string(c.to), "0.1");
        return s;
    }
};

// The root mean square over the angles of what is left against that of the orders, per polarisation.
TEST_F(EngineFrontDebyeLessRays, WhatIsLeftIsSmallAgainstTheOrdersInBothPolarisations)
{
    // (x = 2 pi r / 0.55: about 230, 570 and 1140.)
    const Case cases[] = {
        {"0", "20", 60, 130},  {"0", "50", 60, 130},  {"0", "100", 60, 130},
        {"1", "20", 25, 60},   {"1", "50", 25, 60},   {"1", "100", 25, 60},
        {"2", "20", 145, 152}, {"2", "50", 145, 152}, {"2", "100", 145, 152},
    };
    for (const Case& c : cases) {
        const std::string what = "order " + c.rays + ", radius " + c.radius;
        choose("Intensity v. scattering angle");
        chooseMethod("Debye");
        cboRays(*f).userType(QString::fromStdString(c.rays));
        mnuSWsub(*f).setChecked(true);
        typeSphereAndRange(c.radius, "0.55", std::to_string(c.from), std::to_string(c.to), "0.1");
        cmdNewPlot(*f).userClick();
        ASSERT_NE(f->RunState, kRunStop) << what;
        const engine::RunResult orders = engine::run(*engine::requestOf(valueOf(c, false), {}).request);
        ASSERT_TRUE(orders.complete()) << what << ": " << orders.reason;
        const engine::AngleGrid& a = orders.angles;
        double left1 = 0, left2 = 0, all1 = 0, all2 = 0;
        std::int32_t n = 0;
        for (std::int32_t j = std::max(a.firstComputed, 1); j <= a.lastComputed; ++j) {
            const std::complex<double> l1(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j));
            const std::complex<double> l2(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j));
            left1 += std::norm(l1);
            left2 += std::norm(l2);
            all1 += std::norm(a.s1[j]);
            all2 += std::norm(a.s2[j]);
            ++n;
        }
        ASSERT_GT(n, 40) << what;
        const double r1 = std::sqrt(left1 / all1), r2 = std::sqrt(left2 / all2);
        // (What is left shrinks as the drop grows: a tenth at x ~ 230 for the order 2, a few
        // hundredths beyond; a ray of the wrong sign leaves about twice the orders.)
        EXPECT_LT(r1, 0.15) << what;
        EXPECT_LT(r2, 0.15) << what;
    }
}

// New plot hands the engine the run of its value; the window holds what the engine computed, and
// its own routine over the same drop gives the same bits (the axis from 0 to 180 degrees takes the
// axial rays' end values).
TEST_F(EngineFrontDebyeLessRays, NewPlotAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const Case cases[] = {{"2", "20", 125, 160}, {"-3", "5", 0, 180}, {"1", "50", 20, 70}};
    for (const Case& c : cases) {
        const std::string what = "order " + c.rays + ", radius " + c.radius;
        const std::string step = c.to - c.from > 100 ? "0.5" : "0.1";
        choose("Intensity v. scattering angle");
        chooseMethod("Debye");
        cboRays(*f).userType(QString::fromStdString(c.rays));
        mnuSWsub(*f).setChecked(true);
        typeSphereAndRange(c.radius, "0.55", std::to_string(c.from), std::to_string(c.to), step);
        settings::Settings s = valueOf(c, true);
        putRange(s, std::to_string(c.from), std::to_string(c.to), step);
        const std::optional<engine::RunResult> run = sameRequestRun(newPlotRequest(), s, what);
        ASSERT_TRUE(run) << what;
        ASSERT_TRUE(run->debyeReference) << what;
        expectWindowHoldsTheAngles(*run, what, 1);
        expectSameAmplitudes(f->PartialS1, f->PartialS2, *run->debyeReference, what + ": the rays");

        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount;
        DebyeSeries(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g,
                    f->FirstCalcIndex, f->LastCalcIndex);
        expectSameAmplitudes(s1, s2, *run, what + ": the window's own routine");
    }
}

} // namespace debye_less_rays_front
