// Placing a stored series on the graph: index ranges, averaging windows, the sun's disc, clipping
// at the edges, markers and cubic interpolation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graph/series_layout.h"
#include "platform/core/numbers.h"

using namespace graph;

namespace {

const PlotRect kRect{1000, 15000, 3400, 9800};

// Values j^2 at index j (element 0 unused).
std::vector<double> squares(int count)
{
    std::vector<double> v(static_cast<std::size_t>(count) + 1);
    for (int j = 0; j <= count; ++j)
        v[static_cast<std::size_t>(j)] = double(j) * j;
    return v;
}

}  // namespace

TEST(GraphSeries, PlaneWaveAngleRange)
{
    SeriesSettings s;
    s.step = 0.1;
    const IndexRange r = seriesIndexRange(0, 130, 150, s);
    EXPECT_EQ(r.angleCount, 901);
    EXPECT_NEAR(r.first, 1301, 1e-9);
    EXPECT_NEAR(r.last, 1501, 1e-9);
    EXPECT_EQ(r.anglePoints, 1801);
}

TEST(GraphSeries, ScanAndLogarithmicStepRanges)
{
    SeriesSettings s;
    s.graphType = kinds::GraphFamily::Radius;
    s.step = 0.5;
    s.calcXMin = 1;
    IndexRange r = seriesIndexRange(0, 2, 4, s);
    EXPECT_EQ(r.first, 3);
    EXPECT_EQ(r.last, 7);
    EXPECT_EQ(r.anglePoints, 7);
    s.logSteps = true;
    s.step = 40;
    r = seriesIndexRange(0, 2, 4, s);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.last, 41);
}

TEST(GraphSeries, AveragingWindowsRoundHalvesToEven)
{
    SeriesSettings s;
    s.graphType = kinds::GraphFamily::Radius;
    s.step = 1;
    s.average = true;
    s.averageWidth = 5;
    const auto v = squares(30);
    // n = 10: window 8 .. 12; n = 11: 8.5 and 13.5 round to 8 and 14.
    EXPECT_DOUBLE_EQ(seriesValue(v, 10, 1, 30, 30, s), (64 + 81 + 100 + 121 + 144) / 5.0);
    EXPECT_DOUBLE_EQ(seriesValue(v, 11, 1, 30, 30, s),
                     (64 + 81 + 100 + 121 + 144 + 169 + 196) / 7.0);
    // Near the end the window is cut to the displayed range.
    EXPECT_DOUBLE_EQ(seriesValue(v, 30, 1, 30, 30, s), (784 + 841 + 900) / 3.0);

    s.averageWidth = 1;  // one step: even points keep their value, odd ones average three
    EXPECT_DOUBLE_EQ(seriesValue(v, 4, 1, 30, 30, s), 16);
    EXPECT_DOUBLE_EQ(seriesValue(v, 3, 1, 30, 30, s), (4 + 9 + 16) / 3.0);
    s.averageWidth = -3;  // a negative width changes nothing
    EXPECT_DOUBLE_EQ(seriesValue(v, 3, 1, 30, 30, s), 9);
    // A window that holds no displayed point keeps the point's own value.
    s.averageWidth = 1;
    EXPECT_DOUBLE_EQ(seriesValue(v, 3, 3.6, 3.9, 30, s), 9);
}

// The running mean of a whole curve against the mean of each window summed on its own, on a
// series with a narrow peak twelve decades above the rest, for widths from one point to far
// beyond the series.
TEST(GraphSeries, RunningAverageAgreesWithEachWindowSummedAlone)
{
    std::vector<double> v(2002);
    for (std::size_t j = 0; j < v.size(); ++j)
        v[j] = 1e-3 * (1 + std::sin(0.01 * static_cast<double>(j)));
    for (std::size_t j = 20; j < 25; ++j)
        v[j] = 1e9;
    SeriesSettings s;
    s.graphType = kinds::GraphFamily::Angle;
    s.step = 0.1;
    s.average = true;
    for (const double width : {0.1, 0.5, 3.0, 50.0, 1e4, 1e12}) {
        s.averageWidth = width;
        WindowMean running(v, 1, 1801, s);
        const double w = averagingWidth(s);
        for (long n = 1; n <= 1801; ++n) {
            const long long lo = std::max<long long>(clampedInt32(n - w / 2), 1);
            const long long hi = std::min<long long>(clampedInt32(n + w / 2), 1801);
            long double sum = 0;
            for (long long j = lo; j <= hi; ++j)
                sum += v[static_cast<std::size_t>(j)];
            const double expected = static_cast<double>(sum / static_cast<long double>(hi - lo + 1));
            const auto got = running.at(n);
            ASSERT_TRUE(got) << width << " at " << n;
            ASSERT_NEAR(*got, expected, 1e-12 * std::abs(expected)) << width << " at " << n;
        }
    }
    // Values that are not finite give the mean their sum gives, only while they are in the window.
    v[100] = std::nan("");
    s.averageWidth = 0.5;  // five points: n = 97 averages 94 .. 100, n = 104 averages 102 .. 106
    WindowMean running(v, 1, 1801, s);
    EXPECT_FALSE(std::isnan(*running.at(96)));
    EXPECT_TRUE(std::isnan(*running.at(97)));
    EXPECT_TRUE(std::isnan(*running.at(103)));
    EXPECT_FALSE(std::isnan(*running.at(104)));
    v[200] = HUGE_VAL;
    WindowMean again(v, 150, 250, s);
    EXPECT_EQ(*again.at(199), HUGE_VAL);
    EXPECT_NEAR(*again.at(210), v[210], 1e-5);
    // A window that reaches no point of the range gives nothing.
    EXPECT_FALSE(WindowMean(v, 3.6, 3.9, s).at(10));
}

// A whole curve averaged over far more points than it holds is laid out in one pass over the
// stored values: every point is the mean of the whole displayed curve.
TEST(GraphSeries, AveragingOverAnyWidthCostsOnePass)
{
    SeriesSettings s;
    s.step = 45;  // points at 0, 45, 90, 135, 180 degrees
    s.average = true;
    s.averageWidth = 1e12;
    const std::vector<double> v{0, 0, 0.25, 0.5, 0.75, 1};
    const SeriesLayout l = seriesLayout(3, v, kRect, 0, 180, 0, 1, s);
    ASSERT_EQ(l.pieces.size(), 5u);
    for (const auto& p : l.pieces)
        EXPECT_DOUBLE_EQ(p.y1, 9800 - 0.5 * (9800 - 3400));
}

TEST(GraphSeries, SunDiscMirrorsAtBothEndsOfTheAngleRange)
{
    SeriesSettings s;
    s.sun = true;
    s.sunDiscSteps = 2;
    const std::vector<double> weights{0, 1, 0.5};
    s.sunDiscWeights = weights;
    s.sunDiscWeightSum = 1 + 2 * 1.5;
    const auto v = squares(9);  // P = 9 points
    // n = 1: neighbours 2, 3 above and, mirrored at 0 degrees, 2, 3 below.
    EXPECT_DOUBLE_EQ(seriesValue(v, 1, 1, 9, 9, s), (1 + 1 * (4 + 4) + 0.5 * (9 + 9)) / 4);
    // n = 9: neighbours 10, 11 mirror to 8, 7.
    EXPECT_DOUBLE_EQ(seriesValue(v, 9, 1, 9, 9, s), (81 + 1 * (64 + 64) + 0.5 * (49 + 49)) / 4);
    s.calcMethod = kinds::Method::Heiligenschein; // angles to 360 degrees: no mirror at the upper end
    EXPECT_TRUE(std::isnan(seriesValue(v, 9, 1, 9, 9, s)));
}

TEST(GraphSeries, CubicThroughFourPointsReproducesACubic)
{
    // y = t^3 at t = -1, 0, 1, 2.
    for (double t : {-1.0, -0.3, 0.0, 0.5, 1.0, 1.7, 2.0})
        EXPECT_NEAR(cubicThroughFour(-1, 0, 1, 8, t), t * t * t, 1e-12) << t;
}

TEST(GraphSeries, ScreenPointsOfAnAngleCurve)
{
    SeriesSettings s;
    s.step = 45;  // N = 3: points at 0, 45, 90, 135, 180 degrees
    const std::vector<double> v{0, 0, 0.25, 0.5, 0.75, 1};
    const SeriesLayout l = seriesLayout(3, v, kRect, 0, 180, 0, 1, s);
    ASSERT_EQ(l.pieces.size(), 5u);  // the first point is a piece of length zero
    EXPECT_DOUBLE_EQ(l.pieces[0].x0, 1000);
    EXPECT_DOUBLE_EQ(l.pieces[0].y0, 9800);
    EXPECT_DOUBLE_EQ(l.pieces[2].x1, 8000);
    EXPECT_DOUBLE_EQ(l.pieces[2].y1, 6600);
    EXPECT_DOUBLE_EQ(l.pieces[4].x1, 15000);
    EXPECT_DOUBLE_EQ(l.pieces[4].y1, 3400);
}

// A scan's range of decimal steps whose last point the sums put a rounding past the end (5.2 +
// 8 x 0.05 > 5.6): the curve runs through all nine points up to the right edge.
TEST(GraphSeries, AScansLastPointLiesOnTheEndOfItsRange)
{
    SeriesSettings s;
    s.graphType = kinds::GraphFamily::Radius;
    s.step = 0.05;
    s.calcXMin = 5;
    const std::vector<double> v(14, 0.5);  // points at 5, 5.05, ... 5.65
    const SeriesLayout l = seriesLayout(0, v, kRect, 5.2, 5.6, 0, 1, s);
    ASSERT_EQ(l.points.size(), 9u);
    EXPECT_EQ(l.points.back().x, 5.6);
    // Nine lines (the first of length zero at the first point), the last ending on the right edge.
    ASSERT_EQ(l.pieces.size(), 9u);
    EXPECT_DOUBLE_EQ(l.pieces.back().x1, 15000);
}

TEST(GraphSeries, LinearCurveIsCutAtTheTopEdge)
{
    SeriesSettings s;
    s.step = 45;
    // 0.5, 1.5, 1.5, 0.5 ...: the piece from 45 to 90 degrees leaves through the top at its
    // middle, the piece 90..135 lies wholly above and is not drawn.
    const std::vector<double> v{0, 0.5, 0.5, 1.5, 1.5, 0.5};
    const SeriesLayout l = seriesLayout(3, v, kRect, 0, 180, 0, 1, s);
    ASSERT_EQ(l.pieces.size(), 4u);
    EXPECT_DOUBLE_EQ(l.pieces[2].x1, 4500 + 3500 * 0.5);
    EXPECT_DOUBLE_EQ(l.pieces[2].y1, 3400);
    EXPECT_DOUBLE_EQ(l.pieces[3].x0, 11500 + 3500 * 0.5);
    EXPECT_DOUBLE_EQ(l.pieces[3].y0, 3400);
}

TEST(GraphSeries, LogarithmicCurveSitsZerosOnTheBottomEdge)
{
    SeriesSettings s;
    s.step = 45;
    s.logY = true;
    const std::vector<double> v{0, 10, 0, -1, 100, 1000};
    const SeriesLayout l = seriesLayout(3, v, kRect, 0, 180, 1, 100, s);
    ASSERT_EQ(l.pieces.size(), 5u);
    EXPECT_DOUBLE_EQ(l.pieces[1].y1, 9800);  // 0 drawn at the lower limit
    EXPECT_DOUBLE_EQ(l.pieces[2].y1, 9800);  // negative likewise
    EXPECT_DOUBLE_EQ(l.pieces[4].y1, 3400);  // above the upper limit: held at it
    EXPECT_NEAR(l.pieces[0].y0, 6600, 1e-9);
    for (const auto& p : l.pieces)
        EXPECT_TRUE(std::isfinite(p.x0) && std::isfinite(p.y0) && std::isfinite(p.x1) &&
                    std::isfinite(p.y1));
}

TEST(GraphSeries, UndefinedValuesLiftThePen)
{
    SeriesSettings s;
    s.step = 45;
    const std::vector<double> v{0, 0.5, 0.5, std::nan(""), 0.5, 0.5};
    const SeriesLayout l = seriesLayout(3, v, kRect, 0, 180, 0, 1, s);
    for (const auto& p : l.pieces) {
        EXPECT_TRUE(std::isfinite(p.y0) && std::isfinite(p.y1));
        EXPECT_FALSE(p.x0 < 8000 && p.x1 > 8000);  // nothing spans the gap at 90 degrees
    }
}

TEST(GraphSeries, MarkersByComponent)
{
    SeriesSettings s;
    s.step = 45;
    s.markers = true;
    const std::vector<double> v{0, 0.2, 0.4, 0.6, 0.8, 0.9};
    SeriesLayout l = seriesLayout(3, v, kRect, 0, 180, 0, 1, s);
    EXPECT_TRUE(l.pieces.empty());
    // A marker at the start of each piece (the first point twice) and one at the last point.
    ASSERT_EQ(l.markers.size(), 6u);
    EXPECT_EQ(l.markers[0].kind, 1);
    EXPECT_DOUBLE_EQ(l.markers.back().x, 15000);
    s.curveComponent = 2;
    EXPECT_EQ(seriesLayout(3, v, kRect, 0, 180, 0, 1, s).markers[0].kind, 2);
    s.curveComponent = 3;
    EXPECT_TRUE(seriesLayout(3, v, kRect, 0, 180, 0, 1, s).markers.empty());
}

TEST(GraphSeries, CubicInterpolationOfFourPointsDrawsAllThreePieces)
{
    SeriesSettings s;
    s.graphType = kinds::GraphFamily::Radius;
    s.step = 1;
    s.calcXMin = 1;
    s.interpolate = true;
    const std::vector<double> v{0, 0.1, 0.4, 0.9, 0.3};
    const SeriesLayout l = seriesLayout(0, v, kRect, 1, 4, 0, 1, s);
    // Three pieces of eleven sub-points, chained: 10 + 11 + 11 lines.
    ASSERT_EQ(l.pieces.size(), 32u);
    EXPECT_NEAR(l.pieces.front().x0, 1000, 1e-9);
    EXPECT_NEAR(l.pieces.front().y0, mapLinearY(0.1, kRect, 0, 1), 1e-9);
    EXPECT_NEAR(l.pieces.back().x1, 15000, 1e-6);
    EXPECT_NEAR(l.pieces.back().y1, mapLinearY(0.3, kRect, 0, 1), 1e-6);
    const std::vector<double> three{0, 0.1, 0.4, 0.9};
    EXPECT_TRUE(seriesLayout(0, three, kRect, 1, 3, 0, 1, s).pieces.empty());
}

#include "graph/display_plan.h"
#include "settings/kind_traits.h"

TEST(GraphDisplay, DisplayedIndexOfStoredGrids)
{
    DisplayRangeSettings s;
    s.angleCount = 901;  // 0.1 degree steps
    EXPECT_NEAR(displayIndex(130, s), 1301, 1e-9);
    EXPECT_NEAR(displayIndex(180, s), 1801, 1e-9);
    s.graphType = kinds::GraphFamily::Radius;
    s.calcXMin = 1;
    s.step = 0.5;
    EXPECT_NEAR(displayIndex(3, s), 5, 1e-12);
    s.logSteps = true;
    s.calcXMax = 100;
    s.step = 40;  // 40 geometric steps from 1 to 100: x = 10 is point 21
    EXPECT_NEAR(displayIndex(10, s), 21, 1e-12);
}

TEST(GraphDisplay, ExtremesOverTheDisplayedRange)
{
    const std::vector<double> v{0, 5, -2, 9, 3, 7};
    Extremes e = seriesExtremes(v, 2, 4, 1e30);
    EXPECT_EQ(e.max, 9);
    EXPECT_EQ(e.min, -2);
    e = seriesExtremes(v, 4.5, 5.5, 1e30);  // 4 .. 6 rounded halves to even; 6 is not stored
    EXPECT_EQ(e.max, 7);
    EXPECT_EQ(e.min, 3);
    e = seriesExtremes(v, 5, 3, 1e31);  // empty range: the start values
    EXPECT_EQ(e.max, 0);
    EXPECT_EQ(e.min, 1e31);
    // Periodic values (period 4): indices 6 .. 8 are 2, 3 and 0.
    e = seriesExtremes(v, 6, 8, 1e30, 4);
    EXPECT_EQ(e.max, 9);
    EXPECT_EQ(e.min, -2);
    e = seriesExtremes(v, 8, 9, 1e30, 4);
    EXPECT_EQ(e.max, 5);
    EXPECT_EQ(e.min, 0);
}

TEST(GraphDisplay, CurvesByPolarisationChoice)
{
    const auto order = [](const std::vector<CurveBlock>& b) {
        std::vector<int> v;
        for (const auto& x : b)
            v.push_back(x.series);
        return v;
    };
    EXPECT_EQ(order(curveBlocks("Both", 0, kinds::GraphFamily::Angle, 0)), (std::vector<int>{2, 1}));
    EXPECT_EQ(curveBlocks("Both", 0, kinds::GraphFamily::Angle, 0)[0].shade, CurveShade::Darker);
    EXPECT_EQ(order(curveBlocks("Both", 2, kinds::GraphFamily::Angle, 0.1)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(curveBlocks("Both", 2, kinds::GraphFamily::Angle, 0.1)[1].shade, CurveShade::Black);
    EXPECT_EQ(order(curveBlocks("Unpolarised", 2, kinds::GraphFamily::Angle, 0.1)), (std::vector<int>{2, 3}));
    EXPECT_EQ(order(curveBlocks("All 3", 0, kinds::GraphFamily::Angle, 0)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(order(curveBlocks("Parallel", 0, kinds::GraphFamily::EfficiencyRadius, 0)), (std::vector<int>{1}));
    const auto par = curveBlocks("Parallel", 0, kinds::GraphFamily::Angle, 0);
    EXPECT_EQ(order(par), (std::vector<int>{2}));
    EXPECT_EQ(par[0].shade, CurveShade::LineColour);
    EXPECT_TRUE(par[0].polarisationPanel);
    // The graphs of one curve draw their first series alone, absorbing sphere or not.
    struct OneCurve {
        kinds::Graph graph;
        std::vector<int> series;
    };
    for (const OneCurve& c : {OneCurve{kinds::Graph::AsymmetryRadius, {1}}, {kinds::Graph::AlbedoWavelength, {1}},
                              {kinds::Graph::QbackRadius, {1}}, {kinds::Graph::QradarWavelength, {1}},
                              {kinds::Graph::QradarSize, {1}}, {kinds::Graph::QRadius, {2, 3, 1}},
                              {kinds::Graph::CWavelength, {2, 3, 1}}}) {
        const kinds::GraphRow& row = kinds::rowOf(c.graph);
        EXPECT_EQ(order(curveBlocks("Both", 2, row.family, 0.1, row.variant.value_or(kinds::kNoVariant))), c.series)
            << row.text;
    }
}

// The response in time of the efficiencies: sample n of an N-point transform lies at
// (n - N/2) dt; the range takes the samples within the times, read periodically from the
// 0 .. N - 1 held, and each point is placed at its own time whatever the step box says.
TEST(GraphSeries, ResponseInTimeSamplesAndPlaces)
{
    SeriesSettings s;
    s.graphType = kinds::GraphFamily::EfficiencyWavelength;
    s.step = 1000;  // the box of the wavelength steps, not read
    s.sampleInterval = 0.5;
    s.transformPoints = 64;
    const IndexRange r = seriesIndexRange(0, -3, 4.2, s);
    EXPECT_EQ(r.first, 26);  // -3 fs is sample 26 of 64
    EXPECT_EQ(r.last, 40);   // 4.2 fs lies between 40 and 41
    const IndexRange later = seriesIndexRange(0, 20, 30, s);
    EXPECT_EQ(later.first, 72);  // the next period
    EXPECT_EQ(later.last, 92);
    EXPECT_DOUBLE_EQ(responseSampleTime(26, 0.5, 64), -3);
    std::vector<double> ramp(65);
    for (int j = 0; j <= 64; ++j)
        ramp[static_cast<std::size_t>(j)] = j;
    EXPECT_EQ(seriesValue(ramp, 72, 72, 92, 92, s), 8);
    EXPECT_EQ(seriesValue(ramp, -1, -1, 5, 5, s), 63);

    // A line from -3 fs to 4 fs over the frame from -3 to 4.2 fs: each point at its time.
    std::vector<double> values(65, 1.0);
    const SeriesLayout layout = seriesLayout(0, values, kRect, -3, 4.2, 0, 2, s);
    ASSERT_FALSE(layout.pieces.empty());
    const double perFs = (kRect.right - kRect.left) / 7.2;
    EXPECT_NEAR(layout.pieces.front().x0, kRect.left, 1e-9);
    EXPECT_NEAR(layout.pieces.back().x1, kRect.left + 7 * perFs, 1e-9);
    for (const ScreenPiece& p : layout.pieces) {
        EXPECT_GE(std::min(p.x0, p.x1), kRect.left - 1e-9);
        EXPECT_LE(std::max(p.x0, p.x1), kRect.left + 7 * perFs + 1e-9);
    }
}

// The x of a point in each kind of step, against values worked by hand.
TEST(GraphSeries, PointXFollowsTheStepKind)
{
    struct Case {
        const char* what;
        kinds::GraphFamily type;
        bool logX, logSteps, fourier;
        double sampleInterval;
        long n;
        double expected;
    };
    // xmin 2, xmax 4, step 0.5, first point 3; geometric steps from 1.5 by a ratio of 2;
    // Fourier: 64 points; response in time: samples 0.25 fs apart, 8 in the transform.
    const Case cases[] = {
        {"linear steps from the first point", kinds::GraphFamily::Radius, false, false, false, 0, 7, 2 + 4 * 0.5},
        {"geometric step n - 1 from the base", kinds::GraphFamily::Radius, false, true, false, 0, 2, 1.5 * 2},
        {"geometric steps stop at xmax", kinds::GraphFamily::Radius, false, true, false, 0, 4, 4},
        {"log axis steps from the calculation's minimum", kinds::GraphFamily::Radius, true, true, false, 0, 4,
         0.75 * 8},
        {"one per point for volume graphs", kinds::GraphFamily::VolumeX, false, false, false, 0, 5, 2 + 2},
        {"Fourier frequency n / (points step)", kinds::GraphFamily::Angle, false, false, true, 0, 16,
         16 / 64.0 / 0.5},
        {"sample time, time 0 mid-transform", kinds::GraphFamily::Angle, false, false, false, 0.25, 6,
         6 * 0.25 - 4 * 0.25},
    };
    for (const Case& c : cases) {
        SeriesSettings s;
        s.graphType = c.type;
        s.logX = c.logX;
        s.fourier = c.fourier;
        s.fourierPoints = 64;
        s.sampleInterval = c.sampleInterval;
        s.transformPoints = 8;
        s.step = 0.5;
        s.calcXMin = 0.75;
        SeriesXSteps steps;
        steps.first = 3;
        steps.logSteps = c.logSteps;
        steps.base = 1.5;
        steps.ratio = 2;
        EXPECT_DOUBLE_EQ(seriesPointX(c.n, steps, 2, 4, s), c.expected) << c.what;
    }
}

// Cutting a piece at the top (y 100) and bottom (y 500) edges, worked by hand.
TEST(GraphSeries, PiecesAreCutAtTheBand)
{
    struct Case {
        const char* what;
        ScreenPiece in;
        bool drawn;
        ScreenPiece out;
    };
    const Case cases[] = {
        {"inside: unchanged", {0, 200, 100, 400}, true, {0, 200, 100, 400}},
        {"both above the top: nothing", {0, 50, 100, 80}, false, {0, 50, 100, 80}},
        {"both below the bottom: nothing", {0, 600, 100, 900}, false, {0, 600, 100, 900}},
        {"start above: cut at the top", {0, 0, 100, 200}, true, {50, 100, 100, 200}},
        {"end below: cut at the bottom", {0, 300, 100, 700}, true, {0, 300, 50, 500}},
        {"across the band: cut at both edges", {0, 0, 600, 600}, true, {100, 100, 500, 500}},
        {"level piece: left as it is", {0, 300, 100, 300}, true, {0, 300, 100, 300}},
    };
    for (const Case& c : cases) {
        ScreenPiece p = c.in;
        EXPECT_EQ(clipPieceToBand(p, 100, 500), c.drawn) << c.what;
        EXPECT_DOUBLE_EQ(p.x0, c.out.x0) << c.what;
        EXPECT_DOUBLE_EQ(p.y0, c.out.y0) << c.what;
        EXPECT_DOUBLE_EQ(p.x1, c.out.x1) << c.what;
        EXPECT_DOUBLE_EQ(p.y1, c.out.y1) << c.what;
    }
}

// A curve kept as the points it went through is drawn again the way its series was: the same
// pieces, cuts at the edges and markers, also on another rectangle with other limits, where each
// point lies where the axes of that rectangle put its value.
TEST(GraphSeries, KeptPointsAreDrawnAsTheirSeriesWas)
{
    const std::vector<double> v{0, 0.5, 0.5, 1.5, 1.5, 0.5, 0.02, 0.3, 0.9, 0.1, 0.4};
    struct Case {
        const char* name;
        bool logY, markers, interpolate;
    };
    for (const Case& c : {Case{"linear", false, false, false}, Case{"logarithmic", true, false, false},
                          Case{"markers", false, true, false}, Case{"cubic", false, false, true}}) {
        SCOPED_TRACE(c.name);
        SeriesSettings s;
        s.step = 20;  // N = 5: points at 0, 20, .. 180 degrees
        s.logY = c.logY;
        s.markers = c.markers;
        s.interpolate = c.interpolate;
        const double ymin = c.logY ? 0.01 : 0, ymax = 1;
        const SeriesLayout drawn = seriesLayout(5, v, kRect, 0, 180, ymin, ymax, s);
        ASSERT_EQ(drawn.points.size(), 10u);
        const SeriesLayout again = pointsLayout(drawn.points, kRect, 0, 180, ymin, ymax, s);
        // The kept points end at the last point drawn, whose piece (a cubic's eleven sub-pieces)
        // the series may leave out at the end of its range.
        ASSERT_GE(again.pieces.size(), drawn.pieces.size());
        ASSERT_LE(again.pieces.size(), drawn.pieces.size() + 11);
        for (std::size_t k = 0; k < drawn.pieces.size(); ++k) {
            EXPECT_DOUBLE_EQ(again.pieces[k].x0, drawn.pieces[k].x0) << k;
            EXPECT_DOUBLE_EQ(again.pieces[k].y0, drawn.pieces[k].y0) << k;
            EXPECT_DOUBLE_EQ(again.pieces[k].x1, drawn.pieces[k].x1) << k;
            EXPECT_DOUBLE_EQ(again.pieces[k].y1, drawn.pieces[k].y1) << k;
        }
        // The kept points end at the last point drawn, which takes its marker.
        ASSERT_GE(again.markers.size(), drawn.markers.size());
        ASSERT_LE(again.markers.size(), drawn.markers.size() + 1);
        for (std::size_t k = 0; k < drawn.markers.size(); ++k)
            EXPECT_DOUBLE_EQ(again.markers[k].y, drawn.markers[k].y) << k;
    }
    // Another rectangle: the point at 60 degrees, value 1.5 (above the limit 2 x 0.5 .. 2), lies
    // a third of the way across and two thirds up.
    SeriesSettings s;
    s.step = 20;
    const SeriesLayout drawn = seriesLayout(5, v, kRect, 0, 180, 0, 1, s);
    const PlotRect other{2000, 8000, 1000, 4000};
    const SeriesLayout again = pointsLayout(drawn.points, other, 0, 180, 0.5, 2, s);
    ASSERT_GE(again.pieces.size(), 4u);
    EXPECT_DOUBLE_EQ(again.pieces[3].x1, 2000 + 6000.0 / 3);
    EXPECT_DOUBLE_EQ(again.pieces[3].y1, 4000 - 3000.0 * 2 / 3);
}
