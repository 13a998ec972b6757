// The phasor diagram of the Debye analysis: ring radii, the radius and direction of a dot, the
// labels by order and by size, and the colour rule of late orders.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graph/dot_plot.h"
#include "numeric/constants.h"

using namespace graph;

namespace {

TEST(DotPlot, LogarithmicRingsOnePerDecadeAboveTheLowerLimit)
{
    const DotScale s{true, 1e-3, 1, 5000};
    const std::vector<double> rings = dotRings(s);
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_NEAR(rings[0], 5000, 1e-9);
    EXPECT_NEAR(rings[1], 5000.0 * 2 / 3, 1e-9);
    EXPECT_NEAR(rings[2], 5000.0 / 3, 1e-9);
    // Linear from 0: every ring of the 21 decades is drawn.
    EXPECT_EQ(dotRings({false, 0, 2, 5000}).size(), 21u);
}

TEST(DotPlot, RadiusByModulusAndNoneAtOrBelowTheLowerLimit)
{
    const DotScale log{true, 1e-3, 1, 5000};
    EXPECT_NEAR(dotRadius(0.1, log), 5000.0 * 2 / 3, 1e-9);
    EXPECT_LE(dotRadius(1e-3, log), 0);
    EXPECT_LE(dotRadius(1e-4, log), 0);
    EXPECT_LE(dotRadius(0, log), 0);  // the logarithm of 0: no dot
    const DotScale linear{false, 0.5, 2.5, 5000};
    EXPECT_DOUBLE_EQ(dotRadius(1.5, linear), 2500);
    EXPECT_EQ(dotRadius(1, {false, 1, 1, 5000}), 0);  // no range: no dot
}

TEST(DotPlot, PhaseZeroUpGrowingClockwise)
{
    EXPECT_DOUBLE_EQ(dotPhase(1, 0), 0);
    EXPECT_DOUBLE_EQ(dotPhase(0, 1), kHalfPi);
    EXPECT_DOUBLE_EQ(dotPhase(0, -1), 3 * kHalfPi);
    EXPECT_DOUBLE_EQ(dotPhase(-1, 0), kPi);
    EXPECT_NEAR(dotPhase(1, -1), 7 * kPi / 4, 1e-15);

    // Modulus 1 on the outer circle: 1 straight up, i to the right, -1 down, -i to the left.
    const std::vector<double> re = {1, 0, -1, 0}, im = {0, 1, 0, -1};
    const DotPlotGeometry g;
    const auto dots = dotPlot(re, im, 3, {false, 0, 1, 5000}, {}, g);
    ASSERT_EQ(dots.size(), 4u);
    const double expected[][2] = {{18500, 2000}, {23500, 7000}, {18500, 12000}, {13500, 7000}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(dots[k].x, expected[k][0], 1e-9) << k;
        EXPECT_NEAR(dots[k].y, expected[k][1], 1e-9) << k;
        EXPECT_DOUBLE_EQ(dots[k].labelX, dots[k].x + 30);
        EXPECT_DOUBLE_EQ(dots[k].labelY, dots[k].y - 80);
    }
}

// Entries 0 .. 60, modulus of entry k: 10^(-k / 10) (Mie 1, order 19 at 1 %).
struct Entries {
    std::vector<double> re, im;
    Entries()
    {
        for (int k = 0; k <= 60; ++k) {
            re.push_back(std::pow(10.0, -k / 10.0));
            im.push_back(0);
        }
    }
};

TEST(DotPlot, LabelsByOrderOrBySize)
{
    const Entries e;
    const DotScale s{true, 1e-7, 1, 5000};
    auto labelled = [&](DotLabels labels, double count) {
        std::vector<std::int32_t> entries;
        for (const Dot& d : dotPlot(e.re, e.im, count, s, labels, {}))
            if (!d.label.empty())
                entries.push_back(d.entry);
        return entries;
    };
    EXPECT_TRUE(labelled({false, true, 50}, 60).empty());
    EXPECT_EQ(labelled({true, true, 3}, 60), (std::vector<std::int32_t>{0, 1, 2, 3}));
    // By size with L = 2: moduli of at least 1 % of the upper limit, entries 0 .. 20.
    const auto bySize = labelled({true, false, 2}, 60);
    ASSERT_EQ(bySize.size(), 21u);
    EXPECT_EQ(bySize.back(), 20);
    const auto dots = dotPlot(e.re, e.im, 60, s, {true, true, 3}, {});
    EXPECT_EQ(dots[0].label, " Mie");
    EXPECT_EQ(dots[3].label, " 2");  // entry 3 is order 2
}

TEST(DotPlot, CountEndsTheEntriesAndLateOrdersAreMarked)
{
    const Entries e;
    const DotScale s{true, 1e-7, 1, 5000};
    EXPECT_EQ(dotPlot(e.re, e.im, 0, s, {}, {}).size(), 1u);   // the Mie dot alone
    EXPECT_EQ(dotPlot(e.re, e.im, 2.5, s, {}, {}).size(), 3u); // entries 0, 1, 2
    // Past the entries held: those held.
    const auto dots = dotPlot(e.re, e.im, 1000, s, {}, {});
    ASSERT_EQ(dots.size(), 61u);
    EXPECT_FALSE(dots[49].late);
    EXPECT_TRUE(dots[50].late);
}

// The diagram with its printed line lies inside the drawing and clear of the controls: in its
// own place where that is free, else right of the panel below the controls, else in the panel.
TEST(DotPlot, PlaceInsideTheDrawingAndClearOfTheControls)
{
    const TwipRect information{16000, 400, 19000, 3000};
    struct Case {
        const char* name;
        double width, height;
        std::vector<TwipRect> controls;
        DotPlotGeometry expected;
    };
    const std::vector<Case> cases = {
        {"wide and clear", 28000, 15000, {}, {18500, 7000, 5000, 12000}},
        {"wide, a frame over its own place", 28000, 15000, {information}, {18500, 8900, 5000, 12000}},
        {"too narrow beside the panel", 15240, 10200, {}, {7000, 7250, 2550, 10000}},
        {"too low for its own place: beside the panel, raised", 28000, 9000, {}, {18500, 4950, 3850, 8800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DotPlotGeometry g = dotPlotPlace(c.width, c.height, c.controls);
        EXPECT_DOUBLE_EQ(g.centreX, c.expected.centreX);
        EXPECT_DOUBLE_EQ(g.centreY, c.expected.centreY);
        EXPECT_DOUBLE_EQ(g.scaleLength, c.expected.scaleLength);
        EXPECT_DOUBLE_EQ(g.boxBottom, c.expected.boxBottom);
        // Whole, with the printed line 500 twips above the circle, and clear of every control.
        const double r = g.scaleLength;
        EXPECT_GE(g.centreX - r, 0);
        EXPECT_LE(g.centreX + r, c.width);
        EXPECT_GE(g.centreY - r - 500, 0);
        EXPECT_LE(g.centreY + r, c.height);
        for (const TwipRect& k : c.controls)
            EXPECT_TRUE(g.centreX + r <= k.left || g.centreX - r >= k.right || g.centreY - r - 500 >= k.bottom ||
                        g.centreY + r <= k.top);
    }
}

} // namespace
