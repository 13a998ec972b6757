// The colours of strips and image columns per angle, and the strips interpolated in sub-steps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "colour/colour_strips.h"
#include "wave_table.h"

using namespace colour;

namespace {

const std::array<double, 4> kWeightsRed{0, 1, 0, 0.2}, kWeightsGreen{0, 0, 1, 0}, kWeightsBlue{0, 0, 0, 1};
const std::array<double, 3> kDisc{0, 0.5, 0.25};  // w(1), w(2)

ColourSumRules rulesOf(WaveRows rows, bool sun)
{
    ColourSumRules r;
    r.rows = rows;
    r.wavelengthCount = 3;
    r.red = kWeightsRed;
    r.green = kWeightsGreen;
    r.blue = kWeightsBlue;
    r.sun = sun;
    r.disc.steps = 2;
    r.disc.weights = kDisc;
    r.disc.weightSum = 2.5;
    r.disc.anglePoints = 19;
    return r;
}

} // namespace

TEST(AngleColours, EachLayoutGivesItsColourBeforeAndAfterTheSun)
{
    Table t(4, 20);
    for (std::int64_t j = 0; j < 20; ++j)
        for (std::int32_t r = 1; r <= 3; ++r)
            t(r, j) = static_cast<double>(r * j);
    const StripSource src{t.view(), {}};

    // Colour sums: the rows as they stand; "Saturated colours" scale by the largest before the
    // smoothing.
    AngleColourRules rules{rulesOf(WaveRows::ColourSums, true), {}};
    AngleColour a = angleColour(src, rules, 10);
    EXPECT_EQ(a.raw, (Rgb{10, 20, 30}));
    // (c(10) + 0.5 (c(11) + c(9)) + 0.25 (c(12) + c(8))) / 2.5 = c(10) for a straight line.
    EXPECT_NEAR(a.colour.blue, 30, 1e-12);
    EXPECT_EQ(a.saturationMax, 30);
    // At index 1 the lower neighbours mirror about 0 degrees: 0 and -1 read 2 and 3.
    a = angleColour(src, rules, 1);
    EXPECT_NEAR(a.colour.red, (1 + 0.5 * (2 + 2) + 0.25 * (3 + 3)) / 2.5, 1e-12);
    EXPECT_EQ(a.saturationMax, 3);  // before smoothing

    // One row per wavelength: the colour weights apply; the scale is taken after smoothing.
    rules.rows = rulesOf(WaveRows::SingleWavelengths, true);
    a = angleColour(src, rules, 1);
    EXPECT_NEAR(a.raw.red, 1 + 0.2 * 3, 1e-12);
    EXPECT_EQ(a.saturationMax, a.colour.largest());
    EXPECT_NEAR(a.colour.blue, 3 * (1 + 0.5 * (2 + 2) + 0.25 * (3 + 3)) / 2.5, 1e-12);

    // One wavelength: its brightness in its own colour, from the curve when there is one.
    rules.rows = rulesOf(WaveRows::OneWavelength, false);
    rules.wavelengthColour = {255, 127.5, 0};
    a = angleColour(src, rules, 4);
    EXPECT_EQ(a.raw, (Rgb{4, 2, 0}));
    std::vector<double> curve(20, 0.0);
    curve[4] = 10;
    a = angleColour(StripSource{t.view(), curve}, rules, 4);
    EXPECT_EQ(a.colour, (Rgb{10, 5, 0}));
    EXPECT_EQ(a.saturationMax, 10);
    // With the sun the curve's neighbours are smoothed in, not the table's.
    rules.rows.sun = true;
    a = angleColour(StripSource{t.view(), curve}, rules, 5);
    EXPECT_NEAR(a.colour.red, 0.5 * 10 / 2.5, 1e-12);
}

TEST(BowCells, PanelsScaleSaturateAndTakeTheDifference)
{
    Table perp(4, 20), para(4, 20);
    for (std::int64_t j = 0; j < 20; ++j) {
        perp(1, j) = 3, perp(2, j) = 2, perp(3, j) = 1;
        para(1, j) = 1, para(2, j) = 1, para(3, j) = 1;
    }
    BowSettings s;
    s.rules.rows = rulesOf(WaveRows::ColourSums, false);
    s.first = 5;
    s.last = 15;
    s.lo = 1000;
    s.hi = 2000;
    s.normalisers = {6, 6, 4};
    s.brightness = 2;
    s.finish = {Overflow::Photo, Gamma::None};
    const StripSource p{perp.view(), {}}, q{para.view(), {}};

    BowCell c = bowCell(p, q, s, 4);  // a margin angle: not shown
    EXPECT_FALSE(c.shown);

    c = bowCell(p, q, s, 5);
    ASSERT_TRUE(c.shown);
    EXPECT_EQ(c.span.from, 1000);
    EXPECT_EQ(c.span.to, 1050);
    EXPECT_EQ(c.perp, (Rgb{255, 170, 85}));      // 2 x 255 x (3, 2, 1) / 6
    EXPECT_EQ(c.unpol, (Rgb{255, 191.25, 127.5})); // 2 x 255 x (2, 1.5, 1) / 4

    // Efficiency maps: the third panel is the first minus the second.
    s.difference = true;
    c = bowCell(p, q, s, 10);
    EXPECT_EQ(c.unpol, (Rgb{255, 127.5, 0}));  // 2 x 255 x (2, 1, 0) / 4

    // Saturated colours: each cell at full strength of its hue; the brightness scales the
    // parallel and third panels but not the first.
    s.difference = false;
    s.saturated = true;
    c = bowCell(p, q, s, 10);
    EXPECT_EQ(c.perp, (Rgb{255, 170, 85}));
    EXPECT_EQ(c.para, (Rgb{255, 255, 255}));  // 2 x 255 and Photo
    s.brightness = 0.5;
    c = bowCell(p, q, s, 10);
    EXPECT_EQ(c.perp, (Rgb{255, 170, 85}));
    EXPECT_EQ(c.para, (Rgb{127.5, 127.5, 127.5}));
    // A cell without light stays black.
    Table dark(4, 20);
    c = bowCell(StripSource{dark.view(), {}}, StripSource{dark.view(), {}}, s, 10);
    EXPECT_EQ(c.perp, Rgb{});
    EXPECT_EQ(c.unpol, Rgb{});
}

TEST(CubicStrips, SubStepsAreATenthOfTheStepButNotBelowAHundredthOfADegree)
{
    EXPECT_DOUBLE_EQ(subStep(0.05), 0.01);
    EXPECT_DOUBLE_EQ(subStep(1), 0.1);
    EXPECT_DOUBLE_EQ(subStep(0.1), 0.01);
    EXPECT_EQ(subStepCells(11, 0.05, 0, 100).perStep, 5);
    EXPECT_EQ(subStepCells(11, 1, 0, 100).perStep, 10);
    EXPECT_EQ(subStepCells(11, 0.02, 0, 100).perStep, 2);

    // 0 .. 180 degrees at 1 degree: 1801 cells from lo to hi, each starting where the one before
    // ended, whole sample positions at the computed angles.
    const SubStepCells c = subStepCells(181, 1, 1000, 15000);
    ASSERT_EQ(c.count, 1801);
    double end = 1000;
    for (std::int64_t k = 0; k < c.count; ++k) {
        const Span s = c.span(k);
        EXPECT_EQ(s.from, end);
        EXPECT_GE(s.to, s.from);
        end = s.to;
    }
    EXPECT_EQ(end, 15000);
    EXPECT_EQ(c.position(30), 3.0);
    EXPECT_EQ(c.position(1800), 180.0);
    EXPECT_NEAR(c.span(30).to, 1000 + 14000 * 3.05 / 180, 1e-9);
    // One sample: nothing to lay out.
    EXPECT_EQ(subStepCells(1, 1, 1000, 15000).count, 0);
}

// The cubic through the first-pass samples: equal to them at the computed angles, exact for a
// cubic in the angle everywhere (the stencil moved inwards in the first and last step), and never
// beyond the samples, even at the last sub-steps; with fewer than four samples a straight line.
TEST(CubicStrips, InterpolationStaysWithinTheSamples)
{
    for (const std::int64_t n : {4, 5, 181}) {
        Table perp(4, n + 10), para(4, n + 10);
        const std::int64_t first = 3;
        const auto cubic = [](double x) { return 1 + 0.5 * x - 0.02 * x * x + 0.0004 * x * x * x; };
        for (std::int64_t k = 0; k < n; ++k)
            perp(1, first + k) = cubic(static_cast<double>(k));
        // Values beyond the displayed angles that a stencil reaching too far would pick up.
        perp(1, first - 1) = 1e6;
        perp(1, first + n) = 1e6;
        BowSettings s;
        s.rules.rows = rulesOf(WaveRows::ColourSums, false);
        s.first = first;
        s.last = first + n - 1;
        s.normalisers = {255, 255, 255};
        const CubicStrip strip({perp.view(), {}}, {para.view(), {}}, s);
        ASSERT_EQ(strip.samples(), n);
        for (std::int64_t k = 0; k < n; ++k)
            EXPECT_EQ(strip.interpolated(static_cast<double>(k)).perp.red, strip.at(0, k)) << n << " " << k;
        const SubStepCells cells = subStepCells(n, 1, 0, 1000);
        for (std::int64_t k = 0; k < cells.count; ++k) {
            const double p = cells.position(k);
            EXPECT_NEAR(strip.interpolated(p).perp.red, cubic(p), 1e-3) << n << " " << p;  // single-precision samples
        }
        EXPECT_NEAR(strip.interpolated(static_cast<double>(n - 1) + 0.01).perp.red, cubic(static_cast<double>(n - 1) + 0.01), 1e-3);
        // The unpolarised rows: half the sum of the two.
        EXPECT_EQ(strip.at(6, 1), strip.at(0, 1) / 2);
    }
    for (const std::int64_t n : {2, 3}) {
        Table perp(4, 10), para(4, 10);
        for (std::int64_t k = 0; k < n; ++k)
            perp(1, k) = 10.0 * static_cast<double>(k * k);
        BowSettings s;
        s.rules.rows = rulesOf(WaveRows::ColourSums, false);
        s.first = 0;
        s.last = n - 1;
        s.normalisers = {255, 255, 255};
        const CubicStrip strip({perp.view(), {}}, {para.view(), {}}, s);
        EXPECT_NEAR(strip.interpolated(0.5).perp.red, 5, 1e-12);
        EXPECT_NEAR(strip.interpolated(static_cast<double>(n - 1)).perp.red, 10.0 * static_cast<double>((n - 1) * (n - 1)), 1e-12);
    }
}

TEST(CubicStrips, ColourMaximaOfZeroGiveBlack)
{
    Table perp(4, 10), para(4, 10);
    for (std::int64_t j = 0; j < 10; ++j)
        perp(1, j) = para(2, j) = 1;
    BowSettings s;
    s.rules.rows = rulesOf(WaveRows::ColourSums, false);
    s.first = 1;
    s.last = 8;
    const CubicStrip strip({perp.view(), {}}, {para.view(), {}}, s);
    for (const double p : {0.0, 2.5, 7.0}) {
        const CubicStrip::Colours c = strip.interpolated(p);
        EXPECT_EQ(c.perp, Rgb{});
        EXPECT_EQ(c.para, Rgb{});
        EXPECT_EQ(c.unpol, Rgb{});
    }
}
