// The Debye series' orders less their rays in a plane wave, driven in the real window: what the
// window draws is the orders less geometrical optics, and ray optics is the large-size limit of
// each order, so away from the rainbow, the edges of an order's rays and the axis, what is left is
// small against the orders in both polarisations (the window's water absorbs a little: its index
// has an imaginary part of 1.67e-8). The orders alone come from the engine's run of a settings
// value typed with no window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/keyed_menu.h"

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

} // namespace debye_less_rays_front
