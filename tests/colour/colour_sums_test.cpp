// Colour sums over wavelengths at one angle and the running maxima of a run.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "colour/colour_sums.h"
#include "wave_table.h"

using namespace colour;

TEST(ColourSums, OneWavelengthGivesGreyAndTheMaximaFollowTheIntensity)
{
    Table perp(8, 4), para(8, 4);
    perp(1, 2) = 4;
    para(1, 2) = 2;
    perp(1, 3) = 1;
    para(1, 3) = 3;  // a larger parallel value at a dimmer angle
    ColourSumRules rules;  // one wavelength
    ColourMaxima m;
    for (std::int64_t j = 1; j <= 3; ++j)
        raiseColourMaxima(m, colourAt(perp.view(), rules, j), colourAt(para.view(), rules, j));
    EXPECT_EQ(colourAt(perp.view(), rules, 2), (Rgb{4, 4, 4}));
    EXPECT_EQ(m.perp, 4);
    EXPECT_EQ(m.par, 3);
    EXPECT_EQ(m.all, 4);
    EXPECT_EQ(m.unpol, 3);  // (4 + 2) / 2 at angle 2, (1 + 3) / 2 at angle 3
}

TEST(ColourSums, TheMaximaOnlyGrow)
{
    ColourMaxima m{10, 10, 10, 10};
    raiseColourMaxima(m, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(m.perp, 10);
    EXPECT_EQ(m.unpol, 10);
    raiseColourMaxima(m, {1, 20, 3}, {4, 5, 30});
    EXPECT_EQ(m.perp, 20);
    EXPECT_EQ(m.par, 30);
    EXPECT_EQ(m.all, 30);
    EXPECT_EQ(m.unpol, 16.5);  // (3 + 30) / 2
}

TEST(ColourSums, RowsAreReadByTheLayoutTheyWereStoredIn)
{
    Table t(8, 3);
    t(1, 1) = 7;  // X in both rows of two wavelengths
    t(2, 1) = 7;
    t(3, 1) = 5;
    const std::array<double, 4> red{0, 1, 0, 0.5}, green{0, 0, 0, 0.5}, blue{0, 0, 1, 0.5};
    ColourSumRules rules;
    rules.red = red;
    rules.green = green;
    rules.blue = blue;

    // One row per wavelength: the colour weights apply to every row (here red and blue).
    rules.rows = WaveRows::SingleWavelengths;
    rules.wavelengthCount = 2;
    EXPECT_EQ(colourSum(t.view(), rules, 1), (Rgb{7, 0, 7}));
    rules.wavelengthCount = 3;
    EXPECT_EQ(colourSum(t.view(), rules, 1), (Rgb{7 + 2.5, 2.5, 7 + 2.5}));

    // Colour sums: the rows as stored, the weights already applied by the calculation.
    rules.rows = WaveRows::ColourSums;
    EXPECT_EQ(colourSum(t.view(), rules, 1), (Rgb{7, 7, 5}));
    // Outside the table nothing is read.
    EXPECT_EQ(colourSum(t.view(), rules, 3), (Rgb{}));
    EXPECT_EQ(colourSum(t.view(), rules, -1), (Rgb{}));
}

TEST(ColourSums, SunDiscSmoothsTheWeightedSumsWithTheirMirrors)
{
    // Two wavelengths, grid of 5 angles (index 5 = 180 degrees), step 0.2: one neighbour, 0.6.
    Table t(8, 6);
    for (std::int64_t j = 1; j <= 5; ++j) {
        t(1, j) = j;
        t(2, j) = 10.0 * j;
    }
    const std::array<double, 3> red{0, 1, 0}, green{0, 0, 1}, blue{0, 1, 1};
    const std::array<double, 3> weights{0, 0.6, 0};
    ColourSumRules rules;
    rules.rows = WaveRows::SingleWavelengths;
    rules.wavelengthCount = 2;
    rules.red = red;
    rules.green = green;
    rules.blue = blue;
    rules.sun = true;
    rules.disc = SunDisc{1, weights, 2.2, 5, true};
    const Rgb at1 = colourAt(t.view(), rules, 1);  // lower neighbour 0 read at 2
    EXPECT_NEAR(at1.red, (1 + 0.6 * (2 + 2)) / 2.2, 1e-12);
    EXPECT_NEAR(at1.green, (10 + 0.6 * (20 + 20)) / 2.2, 1e-12);
    EXPECT_NEAR(at1.blue, (11 + 0.6 * (22 + 22)) / 2.2, 1e-12);
    const Rgb at5 = colourAt(t.view(), rules, 5);  // upper neighbour 6 read at 4
    EXPECT_NEAR(at5.red, (5 + 0.6 * (4 + 4)) / 2.2, 1e-12);
    rules.sun = false;
    EXPECT_EQ(colourAt(t.view(), rules, 5), (Rgb{5, 50, 55}));
}

// A map's column held at angles 2 .. 4 of a table that holds other values beyond them: its
// colours over the disc take nothing from beyond the column, mirrored neighbours included.
TEST(ColourSums, AColumnReadWithinItsAnglesTakesNothingBeyondThem)
{
    Table t(2, 7);
    for (std::int64_t j = 0; j < 7; ++j)
        t(1, j) = 1000;  // another column's values
    t(1, 2) = 2;
    t(1, 3) = 3;
    t(1, 4) = 4;
    const std::array<double, 3> weights{0, 0.5, 0};
    ColourSumRules rules;
    rules.sun = true;
    rules.disc = SunDisc{1, weights, 2, 6, true};
    const WaveTable column = t.view().within(2, 4);
    EXPECT_NEAR(colourAt(column, rules, 2).red, (2 + 0.5 * 3) / 2, 1e-15);
    EXPECT_NEAR(colourAt(column, rules, 3).red, (3 + 0.5 * (2 + 4)) / 2, 1e-15);
    EXPECT_NEAR(colourAt(column, rules, 4).red, (4 + 0.5 * 3) / 2, 1e-15);
    // The whole table read: the neighbours beyond count.
    EXPECT_NEAR(colourAt(t.view(), rules, 4).red, (4 + 0.5 * (1000 + 3)) / 2, 1e-12);
}

// The cones of the forward diffraction peak, (4 / (pi x))^(1/3) radians, and of the glory's
// central lobe, asin(j0,1 / x) with j0,1 = 2.404825557695773 the first zero of J0, and the
// aureole, asin(j1,1 / x) with j1,1 = 3.831705970207512 the first zero of J1 (values by
// mpmath), and the rings 180 / x degrees apart; small drops: the whole forward half, the backward
// quarter, the aureole the forward cone.
TEST(ColourSums, PeakConesOfTheForwardPeakAndTheGlory)
{
    struct Case {
        double x, forward, backward, aureole;
    };
    const Case cases[] = {{2500, 4.57557841318, 0.0551145504681, 0.0878162665529671},
                          {90, 13.8572962645, 1.53114173512, 2.44007730432549},
                          {10, 28.824337791, 13.9150229352, 22.530215550776},
                          {2, 49.2889243015, 90, 49.2889243015}};
    for (const Case& c : cases) {
        const PeakCones p = peakCones(c.x);
        EXPECT_NEAR(p.forward, c.forward, 1e-9) << c.x;
        EXPECT_NEAR(p.backward, c.backward, 1e-9) << c.x;
        EXPECT_NEAR(p.aureole, c.aureole, 1e-9) << c.x;
        EXPECT_NEAR(p.rings, 180 / c.x, 1e-12) << c.x;
    }
    EXPECT_EQ(peakCones(0).forward, 0);
    EXPECT_EQ(peakCones(-1).backward, 0);
}

// Index i stands for (i - 1) step degrees: the scale takes the indices outside the cones, or
// every displayed index when none lies outside.
TEST(ColourSums, ScaleAnglesLeaveThePeaksOut)
{
    const PeakCones p = peakCones(2500); // 4.58 and 0.055 degrees
    const ScaleAngles whole = scaleAngles(p, 1, 1801, 0.1);
    EXPECT_EQ(whole.from, 47);   // 4.6 degrees
    EXPECT_EQ(whole.to, 1800);   // 179.9 degrees
    EXPECT_FALSE(whole.counts(1));
    EXPECT_FALSE(whole.counts(46));
    EXPECT_TRUE(whole.counts(47));
    EXPECT_TRUE(whole.counts(1400));
    EXPECT_FALSE(whole.counts(1801));
    const ScaleAngles bow = scaleAngles(p, 1001, 1601, 0.1); // 100 to 160 degrees
    EXPECT_EQ(bow.from, 1001);
    EXPECT_EQ(bow.to, 1601);
    const ScaleAngles inside = scaleAngles(p, 1, 40, 0.1); // 0 to 3.9 degrees: all inside
    for (std::int64_t i : {1, 20, 40})
        EXPECT_TRUE(inside.counts(i)) << i;
    for (std::int64_t i : {1, 900, 1801})
        EXPECT_TRUE(scaleAngles(PeakCones{}, 1, 1801, 0.1).counts(i)) << i;
}

// Which cut a graph takes: x = 90 (r = 10 um at 0.7 um) has its forward cone at 13.86 degrees,
// its aureole at 2.44 and its rings 2 degrees apart. A graph of the forward half whose steps
// resolve the rings is scaled by them, from 2.5 degrees on; beyond 90 degrees, or with steps of
// more than a ring's half, the scale starts beyond the cone, at 13.9 (the glory's lobe, 1.53
// degrees, ends it at 178.4). The sun's disc (reach 2 steps) widens each cut by two steps.
TEST(ColourSums, AGraphOfTheCoronaIsScaledByItsRings)
{
    const PeakCones p = peakCones(90);
    struct Case {
        std::int64_t first, last;
        double step;
        std::int64_t reach, from, to;
    };
    const Case cases[] = {
        {1, 201, 0.1, 0, 26, 201},     // 0 - 20: from 2.5 degrees
        {1, 901, 0.1, 0, 26, 901},     // 0 - 90
        {51, 201, 0.1, 0, 51, 201},    // 5 - 20: the rings, all of them
        {1, 201, 0.1, 2, 28, 201},     // 0 - 20 under the sun: from 2.7
        {1, 911, 0.1, 0, 140, 911},    // 0 - 91: from 13.9
        {1, 1801, 0.1, 0, 140, 1785},  // 0 - 180: from 13.9 to 178.4
        {1, 1801, 0.1, 2, 142, 1783},  // 0 - 180 under the sun: 14.1 to 178.2
        {1, 15, 1.5, 0, 11, 15},       // 0 - 21 in steps of 1.5: the rings unresolved, from 15
    };
    for (const Case& c : cases) {
        const ScaleAngles a = scaleAngles(p, c.first, c.last, c.step, c.reach);
        EXPECT_EQ(a.from, c.from) << c.first << " - " << c.last << " step " << c.step << " reach " << c.reach;
        EXPECT_EQ(a.to, c.to) << c.first << " - " << c.last << " step " << c.step << " reach " << c.reach;
    }
}
