// Curves drawn in the colour of the light: the hue per angle, straight pieces cut at the edges,
// cubic sub-pieces dropped outside, and the ranges that draw nothing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graph/colour_curve.h"

using namespace graph;

namespace {

struct Rows {
    explicit Rows(std::int64_t columns) : columns(columns), v(static_cast<std::size_t>(4 * columns)) {}
    double& operator()(std::int32_t r, std::int64_t j) { return v[static_cast<std::size_t>(r * columns + j)]; }
    colour::WaveTable view() const { return {v.data(), 4, columns}; }
    std::int64_t columns;
    std::vector<double> v;
};

colour::ColourSumRules sums()
{
    colour::ColourSumRules r;
    r.rows = colour::WaveRows::ColourSums;
    return r;
}

ColourCurveSettings settings(std::int64_t first, std::int64_t last)
{
    ColourCurveSettings s;
    s.firstCalc = first;
    s.lastCalc = last;
    s.first = first;
    s.last = last;
    s.rect = {1000, 2000, 3000, 4000};
    s.ymin = 0;
    s.ymax = 10;
    return s;
}

} // namespace

TEST(ColourCurve, TheHueOfAnAngleHasItsBrightestComponentAt255)
{
    double m = 0;
    EXPECT_EQ(hueOf({0, 0, 0}, m), colour::Rgb{});  // no light: black
    EXPECT_EQ(m, 1);
    EXPECT_EQ(hueOf({3e-9, 3e-9, 3e-9}, m), (colour::Rgb{255, 255, 255}));  // equal sums: white
    EXPECT_EQ(hueOf({4, 2, 1}, m), (colour::Rgb{255, 127.5, 63.75}));
    EXPECT_EQ(m, 4);
    EXPECT_EQ(hueOf({-1, -2, 0}, m), (colour::Rgb{-255, -510, 0}));  // drawn black
}

TEST(ColourCurve, StraightPiecesTakeTheirAnglesColourAndAreCutAtTheEdges)
{
    Rows rows(12);
    for (std::int64_t j = 0; j < 12; ++j)
        rows(j % 2 == 0 ? 1 : 3, j) = 1;  // red at even angles, blue at odd ones
    //               0  1  2  3   4   5  6  7  8  9  10  11
    std::vector<double> y{0, 5, 5, 20, 25, 5, 5, 5, 5, -10, 5, 5};
    const ColourCurve c = colourCurve(rows.view(), sums(), y, settings(1, 11));
    ASSERT_EQ(c.pieces.size(), 10u);  // the first point draws none
    EXPECT_EQ(c.pieces[0].colour, (colour::Rgb{255, 0, 0}));  // drawn while angle 2 is handled
    EXPECT_EQ(c.pieces[1].colour, (colour::Rgb{0, 0, 255}));
    // Angle 2 to 3 rises above the top: the end moves along the piece to the top edge.
    const ColourPiece up = c.pieces[1];
    EXPECT_EQ(up.y0, 3500);
    EXPECT_EQ(up.y1, 3000);
    EXPECT_DOUBLE_EQ(up.x1, 1100 + 100 * (3000.0 - 3500) / (2000 - 3500));
    // Both ends above: the piece collapses onto the top edge.
    EXPECT_EQ(c.pieces[2].y0, 3000);
    EXPECT_EQ(c.pieces[2].y1, 3000);
    // Below the bottom likewise.
    EXPECT_EQ(c.pieces[7].y1, 4000);
    EXPECT_EQ(c.pieces[8].y0, 4000);
    EXPECT_EQ(c.componentMax, 1);

    // A nearly level piece above the top is left where it lies.
    std::vector<double> level{0, 20, 20.000001, 20};
    const ColourCurve l = colourCurve(rows.view(), sums(), level, settings(1, 3));
    ASSERT_EQ(l.pieces.size(), 2u);
    EXPECT_LT(l.pieces[0].y1, 3000);
}

TEST(ColourCurve, CubicPiecesLeavingThePlotAreDropped)
{
    Rows rows(30);
    for (std::int64_t j = 0; j < 30; ++j)
        rows(2, j) = 1;
    std::vector<double> y(30, 5.0);
    ColourCurveSettings s = settings(1, 21);
    s.interpolate = true;
    // Every interval is drawn once in ten sub-pieces: 20 intervals.
    ColourCurve c = colourCurve(rows.view(), sums(), y, s);
    EXPECT_EQ(c.pieces.size(), 200u);
    EXPECT_EQ(c.pieces.front().x0, 1000);
    EXPECT_NEAR(c.pieces.back().x1, 2000, 1e-9);
    EXPECT_EQ(c.pieces.front().colour, (colour::Rgb{0, 255, 0}));
    // A peak above the top: the sub-pieces beyond it are left out, none is cut.
    y[10] = 30;
    c = colourCurve(rows.view(), sums(), y, s);
    EXPECT_LT(c.pieces.size(), 200u);
    for (const ColourPiece& p : c.pieces) {
        EXPECT_GE(static_cast<float>(p.y0), 3000);
        EXPECT_GE(static_cast<float>(p.y1), 3000);
        EXPECT_LE(static_cast<float>(p.y0), 4000);
        EXPECT_LE(static_cast<float>(p.y1), 4000);
    }
    // Fewer than four displayed angles draw nothing in cubic mode.
    EXPECT_TRUE(colourCurve(rows.view(), sums(), y, settings(1, 3)).pieces.size() == 2u);
    s = settings(1, 3);
    s.interpolate = true;
    EXPECT_TRUE(colourCurve(rows.view(), sums(), y, s).pieces.empty());
}

TEST(ColourCurve, OneDisplayedAngleOrNoScaleDrawsNothing)
{
    Rows rows(5);
    std::vector<double> y{0, 1, 2, 3, 4};
    EXPECT_TRUE(colourCurve(rows.view(), sums(), y, settings(2, 2)).pieces.empty());
    ColourCurveSettings s = settings(1, 4);
    s.ymax = s.ymin;  // limits that span nothing: no point can be placed
    EXPECT_TRUE(colourCurve(rows.view(), sums(), y, s).pieces.empty());
    // A zero on the logarithmic scale lies on the bottom edge.
    s = settings(1, 4);
    s.logY = true;
    s.ymin = 0.1;
    y = {0, 0, 1, 0, 1};
    const ColourCurve c = colourCurve(rows.view(), sums(), y, s);
    ASSERT_EQ(c.pieces.size(), 3u);
    EXPECT_EQ(c.pieces[0].y0, 4000);
    EXPECT_EQ(c.pieces[1].y1, 4000);
}

// A curve kept as its points in the graph's units and the hue of each point, drawn again on the
// same axes, gives the pieces the drawing from the stored rows gave: straight and cubic, cut at
// the edges; on a wider plot the same pieces stretched across it.
TEST(ColourCurve, AKeptCurveDrawsThePiecesOfItsDrawing)
{
    Rows rows(12);
    for (std::int64_t j = 0; j < 12; ++j) {
        rows(1, j) = 1 + j % 3;
        rows(2, j) = 4 - j % 4;
        rows(3, j) = j % 2;
    }
    const std::vector<double> y{0, 5, 5, 20, 25, 5, 7, 3, 5, -10, 5, 6};
    for (const bool interpolate : {false, true}) {
        SCOPED_TRACE(interpolate ? "cubic" : "straight");
        ColourCurveSettings s = settings(1, 11);
        s.interpolate = interpolate;
        const ColourCurve drawn = colourCurve(rows.view(), sums(), y, s);
        // Angle index n lies at n - 1 degrees: the axis runs from 0 to 10.
        std::vector<DataPoint> points;
        std::vector<colour::Rgb> hues;
        for (std::int64_t n = 1; n <= 11; ++n) {
            points.push_back({static_cast<double>(n - 1), y[static_cast<std::size_t>(n)]});
            double largest = 0;
            hues.push_back(hueOf(colour::colourAt(rows.view(), sums(), n), largest));
        }
        const ColourCurve kept = keptColourCurve(points, hues, 0, 10, false, s);
        ASSERT_EQ(kept.pieces.size(), drawn.pieces.size());
        for (std::size_t k = 0; k < drawn.pieces.size(); ++k) {
            EXPECT_NEAR(kept.pieces[k].x0, drawn.pieces[k].x0, 1e-9);
            EXPECT_NEAR(kept.pieces[k].y0, drawn.pieces[k].y0, 1e-9);
            EXPECT_NEAR(kept.pieces[k].x1, drawn.pieces[k].x1, 1e-9);
            EXPECT_NEAR(kept.pieces[k].y1, drawn.pieces[k].y1, 1e-9);
            EXPECT_EQ(kept.pieces[k].colour, drawn.pieces[k].colour);
        }
        ColourCurveSettings wide = s;
        wide.rect.right = 4000;
        const ColourCurve stretched = keptColourCurve(points, hues, 0, 10, false, wide);
        ASSERT_EQ(stretched.pieces.size(), drawn.pieces.size());
        for (std::size_t k = 0; k < drawn.pieces.size(); ++k) {
            EXPECT_NEAR(stretched.pieces[k].x0, 1000 + 3 * (drawn.pieces[k].x0 - 1000), 1e-9);
            EXPECT_NEAR(stretched.pieces[k].y1, drawn.pieces[k].y1, 1e-9);
        }
    }
}
