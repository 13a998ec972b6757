/*
 * Checks the array bounds and index windows that sizeResultArrays derives from a graph's range,
 * step and family. A case fills an ArraySizingInputs, usually through angleGraph, changes the
 * fields its family reads, and compares the returned fields with values worked by hand. A grid
 * index is angle / step + 1, so a bound is one more than the number of steps. A falsy result field
 * means that the family or size sets no value there. The last cases also check anglePointsFor and
 * smallestAngleStepFor, which limit how fine a grid may get.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "control/array_sizing.h"

using control::ArraySizingInputs;
using control::Bounds2;
using control::anglePointsFor;
using control::kMaxAnglePoints;
using control::sizeResultArrays;
using control::smallestAngleStepFor;

namespace {

// Baseline inputs of a plain angle graph. Cases for other families overwrite graphType afterwards,
// and may then give step another meaning, such as a count.
ArraySizingInputs angleGraph(double from, double to, double step)
{
    ArraySizingInputs in;
    in.graphType = kinds::GraphFamily::Angle;
    in.xMinBox = from;
    in.xMaxBox = to;
    in.stepBox = step;
    return in;
}

} // namespace

TEST(ArraySizing, AngleGraphAtHundredthDegreeKeepsTheStandardBounds)
{
    // 180 / 0.01 + 1 = 18001 points over the whole range and 90 / 0.01 + 1 = 9001 over a quarter
    // turn.
    const auto s = sizeResultArrays(angleGraph(0, 180, 0.01));
    EXPECT_EQ(s.perPoint, 18001);
    EXPECT_EQ(s.angular, 9001);
    EXPECT_EQ(s.sunDisc, 25);
    EXPECT_EQ(s.amplitude, 18001);
    EXPECT_FALSE(s.partialPairs);
    EXPECT_FALSE(s.storedPairs);
    EXPECT_EQ(s.image, (Bounds2{1, 1}));
    EXPECT_EQ(s.stepValues, (Bounds2{1, 1}));
    EXPECT_EQ(s.waveIntensity, (Bounds2{7, 18001}));
}

// Halving the step to 0.005 gives 180 / 0.005 + 1 = 36001 points, 9000 more per quarter turn
// (18001), and 0.25 / 0.005 + 1 = 51 for the sun's disc. The pair arrays, unset at 0.01, now need
// a bound too.
TEST(ArraySizing, FinerAngleStepsGrowEveryAngleIndexedArray)
{
    const auto s = sizeResultArrays(angleGraph(0, 180, 0.005));
    EXPECT_EQ(s.perPoint, 36001);
    EXPECT_EQ(s.amplitude, 36001);
    EXPECT_EQ(s.partialPairs, 36001);
    EXPECT_EQ(s.storedPairs, 36001);
    EXPECT_EQ(s.angular, 18001);
    EXPECT_EQ(s.sunDisc, 51);
}

TEST(ArraySizing, ExactlyTheStandardStepCountTakesTheGrowingBranch)
{
    // The range is chosen for its count, not as real angles: 18001 steps need 18002 points, so a
    // count equal to the standard bound must already grow the arrays. temp1 keeps the count of
    // steps.
    const auto s = sizeResultArrays(angleGraph(0, 18001, 1));
    EXPECT_EQ(s.perPoint, 18002);
    EXPECT_EQ(s.temp1, 18001);
}

// A short range at a fine step still writes at the grid's own indices, up to 180 degrees.
TEST(ArraySizing, ShortRangeAtAFineStepReachesTheHighestAngleIndex)
{
    // The range spans only 2000 steps, but its indices run from 34001 to 36001, so bounds taken
    // from the step count would be overrun.
    const auto s = sizeResultArrays(angleGraph(170, 180, 0.005));
    EXPECT_EQ(s.perPoint, 36001);
    EXPECT_EQ(s.amplitude, 36001);
    EXPECT_EQ(s.angular, 18001);
    EXPECT_EQ(s.sunDisc, 50);
    EXPECT_EQ(s.waveIntensity, (Bounds2{7, 36001}));
}

TEST(ArraySizing, LeeDiagramIndicesAndImage)
{
    ArraySizingInputs in = angleGraph(137, 145, 0.05);
    in.graphType = kinds::GraphFamily::LeeDiagram;
    in.radiusStepsBox = 10;
    const auto s = sizeResultArrays(in);
    // 137 / 0.05 + 1 = 2741 and 145 / 0.05 + 1 = 2901. The sun's disc adds 0.25 / 0.05 = 5 steps
    // on either side, and the image holds 2906 - 2736 + 1 = 171 angles by 10 radii.
    EXPECT_EQ(s.firstPointIndex, 2741);
    EXPECT_EQ(s.lastPointIndex, 2901);
    EXPECT_EQ(s.sunDiscSteps, 5);
    EXPECT_EQ(s.firstCalcIndex, 2736);
    EXPECT_EQ(s.lastCalcIndex, 2906);
    EXPECT_DOUBLE_EQ(*s.anglePoints, 3601);
    EXPECT_EQ(s.mapParamSteps, 10.0f);
    EXPECT_EQ(s.image, (Bounds2{171, 10}));
    EXPECT_EQ(s.stepValues, (Bounds2{10, 3}));
    EXPECT_EQ(s.perPoint, 18001);
}

TEST(ArraySizing, PictureRangesAreClampedToTheGrid)
{
    ArraySizingInputs in = angleGraph(0, 180, 0.05);
    in.graphType = kinds::GraphFamily::MapAngleIndex;
    in.mapStepsBox = 20;
    const auto s = sizeResultArrays(in);
    // The margin of 5 would give -4 and 3606; both ends stop at the grid's own, 1 and 180 / 0.05 +
    // 1 = 3601.
    EXPECT_EQ(s.firstCalcIndex, 1);
    EXPECT_EQ(s.lastCalcIndex, 3601);
    EXPECT_EQ(s.image, (Bounds2{3601, 20}));
    EXPECT_FALSE(s.perPoint);
}

TEST(ArraySizing, ScansOverXCountPointsOrLogarithmicSteps)
{
    ArraySizingInputs in;
    in.graphType = kinds::GraphFamily::Radius;
    in.xMinBox = 1;
    in.xMaxBox = 100;
    in.stepBox = 20;
    in.logarithmicXSteps = true;
    auto s = sizeResultArrays(in);
    // With logarithmic steps the step box holds their number, so 20 steps make 21 points, whatever
    // the range.
    EXPECT_EQ(s.partialPairs, 21);
    EXPECT_EQ(s.perPoint, 18001);
    EXPECT_FALSE(s.amplitude);

    // With linear steps the box holds the width again: 20 / 0.001 + 1 = 20001 points, past the
    // standard bound.
    in.logarithmicXSteps = false;
    in.stepBox = 0.001;
    in.xMinBox = 0;
    in.xMaxBox = 20;
    s = sizeResultArrays(in);
    EXPECT_EQ(s.perPoint, 20001);
    EXPECT_EQ(s.partialPairs, 20001);

    // The same range and step no longer count here: perPoint falls back to the standard bound.
    in.graphType = kinds::GraphFamily::Convergence;
    s = sizeResultArrays(in);
    EXPECT_EQ(s.perPoint, 18001);
}

TEST(ArraySizing, ImpulseResponseOfEfficienciesHoldsEveryTransformPoint)
{
    ArraySizingInputs in;
    in.graphType = kinds::GraphFamily::EfficiencyWavelength;
    in.graphSubtype = 13;
    in.xMinBox = 0.4;
    in.xMaxBox = 0.8;
    in.stepBox = 0.01;
    // The scan itself has only about 41 points, so the transform length decides the bound.
    in.fftPoints = 131072;
    const auto s = sizeResultArrays(in);
    EXPECT_EQ(s.transformInputs, 131072);
    EXPECT_EQ(s.image, (Bounds2{1, 1}));
    EXPECT_GE(*s.perPoint, 131072);
}

TEST(ArraySizing, HeiligenscheinReachesOneUnitPastTheWindowWithAllRows)
{
    ArraySizingInputs in = angleGraph(170, 180, 0.1);
    in.calcMethod = kinds::Method::Heiligenschein;
    in.xStep = 0.1;
    in.lastCalcIndex = 1802;
    const auto s = sizeResultArrays(in);
    // 1802 + 1 / 0.1 + 1 = 1813: one degree past the given last index, plus one.
    EXPECT_DOUBLE_EQ(s.temp1, 1813);
    EXPECT_EQ(s.perPoint, 18001); // never below what the angle graph needs
    EXPECT_EQ(s.waveIntensity.first, 7);
    EXPECT_EQ(s.waveIntensityUnpol, s.waveIntensity);
}

// A step far finer than any grid the input checks accept: the counts stop at the ends of their
// widths instead of wrapping.
TEST(ArraySizing, AStepBeyondEveryWidthHoldsTheCountsAtTheirEnds)
{
    ArraySizingInputs in = angleGraph(0, 180, 1e-9);
    in.graphType = kinds::GraphFamily::LeeDiagram;
    in.radiusStepsBox = 10;
    const auto s = sizeResultArrays(in);
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // 0.25 / 1e-9 is 250000000 steps, held at the 16-bit end, while sunDisc below has room for the
    // full count. The 1.8e11 angle indices stop at the 32-bit end.
    EXPECT_EQ(s.sunDiscSteps, 32767);
    EXPECT_EQ(s.firstCalcIndex, 1);
    EXPECT_EQ(s.lastCalcIndex, top);
    EXPECT_EQ(s.sunDisc, 250000001);  // 0.25 / step + 1
    EXPECT_EQ(s.perPoint, top);
}

// The memory bound of an angle grid and the smallest step that keeps within it.
TEST(ArraySizing, AngleGridsAreBoundedInMemory)
{
    EXPECT_DOUBLE_EQ(anglePointsFor(0.1, 0, 180), 1801);
    EXPECT_DOUBLE_EQ(anglePointsFor(0.1, 10, 20), 1801);  // the arrays always reach 180 degrees
    EXPECT_NEAR(anglePointsFor(0.00001, 0, 180), 18000001, 1e-3);
    struct Case {
        double xMin, xMax, smallest;
    };
    for (const Case c : {Case{0, 180, 0.0001}, Case{30, 40, 0.0001}, Case{0, 360, 0.0002}}) {
        const double step = smallestAngleStepFor(c.xMin, c.xMax);
        EXPECT_NEAR(step, c.smallest, 1e-15) << c.xMax;
        // The half point absorbs rounding in the quotient, yet is less than one whole point.
        EXPECT_LE(anglePointsFor(step, c.xMin, c.xMax), kMaxAnglePoints + 0.5) << c.xMax;
        // Any finer sub-multiple of 90 would not fit.
        const double finer = 90.0 / (std::round(90.0 / step) + 1);
        // For 0 to 180, 900001 divisions of 90 degrees give 1800003 points instead of 1800001.
        EXPECT_GT(anglePointsFor(finer, c.xMin, c.xMax), kMaxAnglePoints + 0.5) << c.xMax;
    }
}

// Maps over two parameters take no angle grid: the step box holds the number of inner steps,
// which with the outer steps gives the image (worked by hand: 40 inner by 25 outer steps).
TEST(ArraySizing, TwoParameterMapImageIsInnerByOuterSteps)
{
    // The third argument is a count of 40 inner steps here, not a width.
    ArraySizingInputs in = angleGraph(1.3, 1.5, 40);
    in.graphType = kinds::GraphFamily::MapIndexSize;
    in.mapStepsBox = 25;
    const auto s = sizeResultArrays(in);
    EXPECT_DOUBLE_EQ(*s.xMin, 1.3);
    EXPECT_DOUBLE_EQ(*s.xMax, 1.5);
    EXPECT_DOUBLE_EQ(*s.mapXStep, 40);
    EXPECT_FALSE(s.firstCalcIndex);
    EXPECT_FALSE(s.anglePoints);
    EXPECT_EQ(s.mapParamSteps, 25.0f);
    EXPECT_EQ(s.image, (Bounds2{40, 25}));
    EXPECT_EQ(s.stepValues, (Bounds2{25, 3}));
    EXPECT_EQ(s.waveIntensity, (Bounds2{7, control::kStandardAngleBound}));
}

// The impulse response: angles 10 to 20 at 0.5 degrees are points 21 to 41 of a grid of 361
// (no sun's disc at that step); the image holds one transform of 1024 samples per angle.
TEST(ArraySizing, ImpulseResponseImageHoldsATransformPerAngle)
{
    ArraySizingInputs in = angleGraph(10, 20, 0.5);
    in.graphType = kinds::GraphFamily::ImpulseResponse;
    // Must agree with the step, 90 / 0.5 + 1, because temp8 is worked out from it: 2 * 181 - 1 -
    // 21 = 340.
    in.angleCount = 181;
    in.fftPoints = 1024;
    const auto s = sizeResultArrays(in);
    EXPECT_DOUBLE_EQ(*s.anglePoints, 361);
    EXPECT_EQ(s.firstPointIndex, 21);
    EXPECT_EQ(s.lastPointIndex, 41);
    // 0.25 / 0.5 is less than one step, so the window gets no margin and equals the points shown.
    EXPECT_EQ(s.sunDiscSteps, 0);
    EXPECT_EQ(s.firstCalcIndex, 21);
    EXPECT_EQ(s.lastCalcIndex, 41);
    EXPECT_DOUBLE_EQ(*s.temp8, 2 * 181 - 1 - 21);
    EXPECT_EQ(s.mapParamSteps, 1024.0f);
    EXPECT_EQ(s.image, (Bounds2{21, 1024}));
    EXPECT_TRUE(s.imageResponsesOnly);
    EXPECT_EQ(s.stepValues, (Bounds2{1024, 3}));
    EXPECT_EQ(s.waveIntensity, (Bounds2{7, control::kStandardAngleBound}));
}
