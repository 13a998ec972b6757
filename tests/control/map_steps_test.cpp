// The arithmetic of the maps: the stepped parameter, progress and captions, the step of each
// angle map, the solar weight and the sun-smoothed moduli of the map against wavelength, and the
// cells of the maps over two parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "control/map_steps.h"
#include "numeric/sphere_size.h"

namespace {

using namespace control;

TEST(MapSteps, StepParameterIncludesBothEnds)
{
    EXPECT_EQ(stepParameter(1.3, 1.4, 0, 10), 1.3);
    EXPECT_EQ(stepParameter(1.3, 1.4, 10, 10), 1.4);
    // (hi - lo) i, over the steps, added to lo: not lo + i (hi - lo) / steps.
    EXPECT_EQ(stepParameter(1.3, 1.4, 3, 10), 1.3 + (1.4 - 1.3) * 3 / 10);
    EXPECT_EQ(stepParameter(20, 5, 1, 3), 15);
}

TEST(MapSteps, ProgressOfAStep)
{
    EXPECT_EQ(mapProgressPercent(0, 0, 4), 0);
    EXPECT_EQ(mapProgressPercent(1, 0, 3), 33);
    EXPECT_EQ(mapProgressPercent(5, 3, 7), 50);
    EXPECT_EQ(mapProgressPercent(3, 3, 3), 0);  // a single step
}

TEST(MapSteps, CaptionsOfTheSteps)
{
    MapStepValues v;
    v.relIndexRe = 1.333333;
    v.relIndexIm = 0.0012345678;
    v.radius = 12.5;
    v.wavelength = 0.4;
    EXPECT_EQ(stepCaption(10, angleMapCaption(kinds::GraphFamily::MapAngleIndex, v)),
              "Step:  10    Ref Index = 1.3333");
    EXPECT_EQ(angleMapCaption(kinds::GraphFamily::MapAngleImaginary, v), "   Imaginary RI = 0.001235");
    EXPECT_EQ(angleMapCaption(kinds::GraphFamily::MapAngleRadius, v), "   Radius = 12.5 \xC2\xB5m");
    EXPECT_EQ(angleMapCaption(kinds::GraphFamily::MapAngleWavelength, v), "   Wavelength = 0.4 \xC2\xB5m");
}

TEST(MapSteps, EachAngleMapStepsItsOwnQuantity)
{
    AngleMapSettings s;
    s.lo = 1.1;
    s.hi = 1.5;
    s.steps = 4;
    s.fixed = 0.01;
    s.refractRealBox = 1.33;
    s.refractImagBox = 0.001;
    s.refractMediumBox = 1.25;
    s.radiusBox = 7;
    MapStepValues start;
    start.wavelength = 0.65;
    start.radius = 10;
    start.refractReal = 1.2;
    start.refractMedium = 1;
    start.relIndexRe = 1.2;

    s.graphType = kinds::GraphFamily::MapAngleIndex;
    s.graphSubtype = 1;
    MapStepValues v = start;
    EXPECT_FALSE(angleMapParameter(s, 4, v));
    EXPECT_EQ(v.refractReal, 1.5);
    EXPECT_EQ(v.refractImag, 0.01);
    EXPECT_EQ(v.relIndexRe, 1.5 / 1.25);
    EXPECT_EQ(v.radius, 10);

    s.graphSubtype = 2;
    v = start;
    angleMapParameter(s, 4, v);
    EXPECT_EQ(v.refractMedium, 1.5);
    EXPECT_EQ(v.relIndexRe, 1.33 / 1.5);
    EXPECT_EQ(v.relIndexIm, 0.001 / 1.5);

    s.graphType = kinds::GraphFamily::MapAngleImaginary;
    v = start;
    angleMapParameter(s, 0, v);
    EXPECT_EQ(v.refractImag, 1.1);
    EXPECT_EQ(v.refractReal, 0.01);
    EXPECT_EQ(v.relIndexIm, 1.1 / 1.25);

    s.graphType = kinds::GraphFamily::MapAngleRadius;
    v = start;
    angleMapParameter(s, 2, v);
    EXPECT_EQ(v.radius, 1.1 + (1.5 - 1.1) * 2 / 4);
    EXPECT_EQ(v.relIndexRe, 1.2);  // the index of the run's start

    s.graphType = kinds::GraphFamily::MapAngleWavelength;
    s.lo = 400;
    s.hi = 700;
    v = start;
    EXPECT_TRUE(angleMapParameter(s, 4, v));
    EXPECT_EQ(v.wavelength, 0.7);
    EXPECT_EQ(v.radius, 7);

    sizeAndWaveNumber(v);
    EXPECT_EQ(v.sizeParameter, 7 * 6.28318530717958 / 0.7 * 1);
    EXPECT_EQ(v.mediumWaveNumber, 6.28318530717958 / (0.7 * 1e-6));
    EXPECT_EQ(v.mediumWaveNumberSq, v.mediumWaveNumber * v.mediumWaveNumber);
}

std::vector<float> rampTable()
{
    std::vector<float> t(65);
    for (int i = 0; i < 65; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<float>(1 + i * i);
    return t;
}

TEST(MapSteps, SolarWeightWithinItsBandOnly)
{
    const std::vector<float> t = rampTable();
    EXPECT_EQ(sunLeeWeight(t, 0.38), t[0]);
    EXPECT_NEAR(sunLeeWeight(t, 0.70), t[64], 1e-9);
    // Half-way between the entries of 0.400 and 0.405 um.
    EXPECT_NEAR(sunLeeWeight(t, 0.4025), (t[4] + t[5]) / 2, 1e-9);
    // Beyond the table the spectrum is not known: no weight (not a read below entry 0).
    EXPECT_EQ(sunLeeWeight(t, 0.3799), 0);
    EXPECT_EQ(sunLeeWeight(t, 0.7001), 0);
    EXPECT_EQ(sunLeeWeight(t, -1), 0);
}

TEST(MapSteps, SunSmoothedModuliMirrorAtTheEnds)
{
    // Three steps across the sun's radius, all weights 1: each value is the mean of seven.
    const std::vector<double> w = {0, 1, 1, 1};
    colour::SunDisc disc;
    disc.steps = 3;
    disc.weights = w;
    disc.weightSum = 7;
    disc.anglePoints = 10;  // index 10 is 180 degrees

    // The whole grid computed: index 1 mirrors 2, 3, 4 onto the missing side.
    std::vector<double> m(10), out(10);
    for (int j = 1; j <= 10; ++j)
        m[static_cast<std::size_t>(j - 1)] = j;
    sunSmoothedModuli(disc, 1, m, out);
    EXPECT_DOUBLE_EQ(out[0], (1 + 2 * (2 + 3 + 4)) / 7.0);
    EXPECT_DOUBLE_EQ(out[9], (10 + 2 * (9 + 8 + 7)) / 7.0);
    EXPECT_DOUBLE_EQ(out[4], 5);

    // A window of indices 4 .. 6: neighbours beyond it add nothing.
    std::vector<double> part = {4, 5, 6}, smoothed(3);
    sunSmoothedModuli(disc, 4, part, smoothed);
    EXPECT_DOUBLE_EQ(smoothed[1], (5 + 4 + 6) / 7.0);
}

// The grid of the first map over index and size: sizes from xMax down to xMin in `steps`
// geometric steps, the imaginary index `fixed`.
QMapGrid indexSizeGrid(double xMin, double xMax, double steps, double fixed, double medium)
{
    QMapGrid g;
    g.graphType = kinds::GraphFamily::MapIndexSize;
    g.graphSubtype = 1;
    g.innerMin = xMin;
    g.innerMax = xMax;
    g.innerSteps = steps;
    g.factor = geometricFactor(xMax, xMin, steps);
    g.fixed = fixed;
    g.mediumIndex = medium;
    return g;
}

TEST(MapSteps, CellsOfTheMapsOverTwoParameters)
{
    QMapGrid g = indexSizeGrid(1, 100, 10, 0.001, 1.25);
    // The size falls from the top of the range to its bottom.
    QMapCellInput c = qMapCellInput(g, 1.5, 0);
    EXPECT_EQ(c.sizeParameter, 100);
    EXPECT_EQ(c.refractReal, 1.5);
    EXPECT_EQ(c.refractImag, 0.001);
    EXPECT_EQ(c.relIndexRe, 1.5 / 1.25);
    EXPECT_NEAR(qMapCellInput(g, 1.5, 10).sizeParameter, 1, 1e-13);

    g.graphType = kinds::GraphFamily::MapImaginarySize;
    c = qMapCellInput(g, 0.3, 5);
    EXPECT_EQ(c.refractReal, 0.001);
    EXPECT_EQ(c.refractImag, 0.3);
    EXPECT_NEAR(c.sizeParameter, 10, 1e-12);

    // The index-versus-size map rises from the bottom: in equal steps, or geometric ones.
    g.graphType = kinds::GraphFamily::MapIndexSize;
    g.graphSubtype = 4;
    EXPECT_EQ(qMapCellInput(g, 1.5, 5).sizeParameter, 1 + 99.0 * 5 / 10);
    g.logarithmicX = true;
    EXPECT_NEAR(qMapCellInput(g, 1.5, 5).sizeParameter, 10, 1e-12);

    // The map at a fixed size steps the imaginary index with a single-precision ratio.
    g.graphType = kinds::GraphFamily::MapRealImaginary;
    g.graphSubtype = 1;
    g.innerMin = 0.0001;
    g.innerMax = 1;
    g.innerSteps = 4;
    g.indexRatio = static_cast<float>(geometricFactor(1, 0.0001, 4));
    g.fixed = 100;
    c = qMapCellInput(g, 1.33, 4);
    EXPECT_EQ(c.sizeParameter, 100);
    EXPECT_EQ(c.refractReal, 1.33);
    EXPECT_EQ(c.refractImag, 1 / std::pow(static_cast<double>(g.indexRatio), 4));
    EXPECT_NEAR(c.refractImag, 0.0001, 1e-11);
    EXPECT_EQ(c.relIndexIm, c.refractImag / 1.25);

    // Cells 0 .. the whole steps.
    EXPECT_EQ(qMapCellCount(4), 5);
    EXPECT_EQ(qMapCellCount(4.6), 5);
    EXPECT_EQ(qMapCellCount(0), 1);
    EXPECT_EQ(qMapCellCount(-1), 0);
}

// The runs a column's cells are cut into: every cell in one run, in order, none empty, and none
// much dearer than its share (at most its share and one cell more), over random costs and over
// the cells of a map whose size falls geometrically from 1000 to 1.
TEST(MapSteps, CellRunsCoverTheColumnInRunsOfAboutEqualCost)
{
    std::mt19937_64 random(16122026);
    std::uniform_real_distribution<double> unit(0, 1);
    auto check = [](const std::vector<double>& cost, std::int32_t runs) {
        const std::vector<std::int32_t> starts = balancedCellRuns(cost, runs);
        const auto n = static_cast<std::int32_t>(cost.size());
        ASSERT_GE(starts.size(), 2u);
        ASSERT_LE(starts.size(), static_cast<std::size_t>(std::max(runs, 1)) + 1);
        EXPECT_EQ(starts.front(), 0);
        EXPECT_EQ(starts.back(), n);
        double total = 0, dearest = 0;
        for (const double c : cost) {
            total += c;
            dearest = std::max(dearest, c);
        }
        for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
            ASSERT_LT(starts[r], starts[r + 1]) << "run " << r << " of " << n << " cells";
            double sum = 0;
            for (std::int32_t j = starts[r]; j < starts[r + 1]; ++j)
                sum += cost[static_cast<std::size_t>(j)];
            EXPECT_LE(sum, total / (starts.size() - 1) + dearest + 1e-9 * total) << "run " << r;
        }
    };
    for (int t = 0; t < 2000; ++t) {
        std::vector<double> cost(1 + random() % 60);
        for (double& c : cost)
            c = t % 3 == 0 ? 1 : std::pow(10.0, 4 * unit(random));
        check(cost, 1 + static_cast<std::int32_t>(random() % 8));
    }
    // The Q map's column: half of its cost in its first hundred cells of a thousand.
    const QMapGrid g = indexSizeGrid(1, 1000, 999, 0, 1);
    std::vector<double> cost;
    for (std::int32_t j = 0; j < 1000; ++j)
        cost.push_back(qMapCellCost(qMapCellInput(g, 1.5, j)));
    check(cost, 4);
    const std::vector<std::int32_t> starts = balancedCellRuns(cost, 4);
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_LT(starts[1], 100) << "the first run holds the largest cells alone";
    EXPECT_GT(starts[4] - starts[3], 500) << "the last run holds most of the cells, the small ones";
}

TEST(MapSteps, WhatACellHoldsAndTheColumnMaximum)
{
    EXPECT_EQ(qMapKindOf(kinds::GraphFamily::MapIndexSize, 1), QMapKind::Efficiencies);
    EXPECT_EQ(qMapKindOf(kinds::GraphFamily::MapImaginarySize, 1), QMapKind::Efficiencies);
    EXPECT_EQ(qMapKindOf(kinds::GraphFamily::MapRealImaginary, 1), QMapKind::Efficiencies);
    EXPECT_EQ(qMapKindOf(kinds::GraphFamily::MapIndexSize, 2), QMapKind::Reduced);
    EXPECT_EQ(qMapKindOf(kinds::GraphFamily::MapIndexSize, 4), QMapKind::FixedAngle);
    EXPECT_EQ(qMapKindOf(kinds::GraphFamily::MapRealImaginary, 3), QMapKind::FixedAngle);

    const std::complex<double> s1(3, 4), s2(1, -2);
    QMapCell c = qMapCell(QMapKind::Efficiencies, 2.2, 2.1, 0.8, 50, s1, s2);
    EXPECT_EQ(c.first, 2.2);
    EXPECT_EQ(c.second, 2.1);
    EXPECT_EQ(raisedColumnMax(QMapKind::Efficiencies, 1, c, 2.1), 2.1);

    c = qMapCell(QMapKind::Reduced, 2.2, 2.1, 0.8, 50, s1, s2);
    EXPECT_EQ(c.first, 2.2 / 50);
    EXPECT_EQ(c.second, (1 - 0.8) * 2.1);
    // The reduced map is scaled by Qsca all the same.
    EXPECT_EQ(raisedColumnMax(QMapKind::Reduced, 0, c, 2.1), 2.1);

    c = qMapCell(QMapKind::FixedAngle, 2.2, 2.1, 0.8, 50, s1, s2);
    EXPECT_EQ(c.first, 25);
    EXPECT_EQ(c.second, 5);
    EXPECT_EQ(raisedColumnMax(QMapKind::FixedAngle, 10, c, 2.1), 25);
    EXPECT_EQ(raisedColumnMax(QMapKind::FixedAngle, 30, c, 2.1), 30);
}

} // namespace
