// The size-distribution weights and smoothing of a Lee diagram's columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "simulation/lee_image.h"

using namespace simulation;

TEST(LeeSizeWeights, WeightsOfTheStepOffsetsFollowTheNormalDensity)
{
    // 10 to 1000 um in 100 steps: q = 100^(1/100); sd 0.1 reaches 3 sd / (q - 1) steps.
    const float q = static_cast<float>(std::pow(100.0, 0.01));
    const float sd = 0.1f;
    std::array<float, 101> w{};
    const std::int32_t reach = leeSizeWeights(sd, q, w);
    const double steps = 3 * static_cast<double>(sd) / (static_cast<double>(q) - 1);
    EXPECT_NEAR(leeSizeSpread(sd, q).steps, steps, 1e-12);
    EXPECT_EQ(reach, static_cast<std::int32_t>(std::nearbyint(steps)));
    EXPECT_EQ(reach, 6);
    const double norm = 1 / (0.1f * std::sqrt(2 * 3.14159265358979));
    EXPECT_FLOAT_EQ(w[0], static_cast<float>(norm));
    const double d = std::pow(static_cast<double>(q), 3) - 1;
    EXPECT_FLOAT_EQ(w[3], static_cast<float>(std::exp(-d * d / (2 * 0.1f * 0.1f)) * norm));
    EXPECT_EQ(w[7], 0);  // beyond J: untouched
}

TEST(LeeSizeWeights, TheReachIsCappedAtOneHundredColumnsAndAbsentWithoutASpread)
{
    std::array<float, 101> w{};
    EXPECT_EQ(leeSizeWeights(0.5f, 1.0001f, w), 100);
    EXPECT_GT(w[100], 0);
    EXPECT_GT(leeSizeSpread(0.5f, 1.0001f).steps, 100);  // the width bars keep the uncapped length

    for (auto [sd, q] : {std::pair{0.0f, 1.1f}, std::pair{-0.1f, 1.1f}, std::pair{0.1f, 1.0f}, std::pair{0.1f, 0.9f}}) {
        std::array<float, 101> v{};
        EXPECT_EQ(leeSizeWeights(sd, q, v), 0) << sd << " " << q;
        EXPECT_EQ(v[0], 1);  // a column keeps its own value
    }
}

TEST(LeeSizeSmoothing, EdgeColumnsAreAveragedOverTheNeighboursThatExist)
{
    const std::array<float, 3> w{4, 2, 1};
    auto value = [](std::int64_t c) { return static_cast<double>(10 * c); };
    // Middle column 5 of 0 .. 9: symmetric, so the mean stays.
    EXPECT_DOUBLE_EQ(smoothOverSizes(w, 2, 5, 9, value), 50);
    // Column 0: itself (4), column 1 (2), column 2 (1).
    EXPECT_DOUBLE_EQ(smoothOverSizes(w, 2, 0, 9, value), (0 * 4 + 10 * 2 + 20 * 1) / 7.0);
    // Last column 9.
    EXPECT_DOUBLE_EQ(smoothOverSizes(w, 2, 9, 9, value), (90 * 4 + 80 * 2 + 70 * 1) / 7.0);
    // No weights at all: the centre's value.
    const std::array<float, 1> zero{0};
    EXPECT_DOUBLE_EQ(smoothOverSizes(zero, 0, 3, 9, value), 30);
}

TEST(LeeImageRows, EqualRowsAndLogarithmicRowsFillThePanel)
{
    LeeRows rows;
    rows.first = 11;
    rows.last = 15;
    rows.top = 1000;
    rows.bottom = 2000;
    // Equal rows: centres 250 twips apart, the first and last half as high.
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).from, 1000);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).to, 1125);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 12).to, 1375);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 15).to, 2000);

    // Logarithmic rows over 1 .. 16 degrees in steps of 3: the edge between rows k and k + 1 at
    // the geometric mean of their angles.
    rows.logarithmic = true;
    rows.xMin = 1;
    rows.xMax = 16;
    rows.step = 3;
    const double edge0 = 1000 + 1000 * std::log(std::sqrt(1.0 * 4.0) / 1) / std::log(16.0);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).from, 1000);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).to, edge0);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 12).from, edge0);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 15).to, 2000);

    // No logarithm below 0 degrees: equal rows. One row fills the panel.
    rows.xMin = 0;
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 12).to, 1375);
    rows.last = rows.first;
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).from, 1000);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).to, 2000);
}

TEST(LeeImageCells, FalseColourValuesAndTheirEdges)
{
    const colour::Rgb c{1, 5, 2};
    // Efficiency maps: 4 m / max / K.
    EXPECT_DOUBLE_EQ(*leeFalseColourValue(c, true, 4, 2), 4 * 5 / 4.0 / 2);
    // The others: log10(m / max) / K, or m / max with K = 0.
    EXPECT_DOUBLE_EQ(*leeFalseColourValue(c, false, 50, 2), std::log10(0.1) / 2);
    EXPECT_DOUBLE_EQ(*leeFalseColourValue(c, false, 50, 0), 0.1);
    // Black: no light, no maximum, or no brightness on the linear scale.
    EXPECT_FALSE(leeFalseColourValue({0, 0, 0}, false, 50, 2));
    EXPECT_FALSE(leeFalseColourValue({-1, -2, -3}, false, 50, 2));
    EXPECT_FALSE(leeFalseColourValue(c, false, 0, 2));
    EXPECT_FALSE(leeFalseColourValue(c, true, 0, 2));
    EXPECT_FALSE(leeFalseColourValue(c, true, 4, 0));
}

TEST(LeeImageCells, TrueColoursScaleByTheNormaliserOrTheCellAndClampNegatives)
{
    colour::ColourFinish none;
    none.gamma = colour::Gamma::None;
    const colour::Rgb c{10, 20, 40};
    const colour::Rgb a = leeTrueColour(c, 80, false, 1, none);
    EXPECT_FLOAT_EQ(static_cast<float>(a.blue), 255.0f * 40 / 80);
    EXPECT_FLOAT_EQ(static_cast<float>(a.red), 255.0f * 10 / 80);
    // "Saturated colours": the cell's strongest component at 255 K.
    const colour::Rgb s = leeTrueColour(c, 80, true, 0.5, none);
    EXPECT_FLOAT_EQ(static_cast<float>(s.blue), 127.5f);
    // A difference panel's negative component counts as 0; a normaliser of 0 is black.
    const colour::Rgb d = leeTrueColour({-5, 10, 0}, 10, false, 1, none);
    EXPECT_EQ(d.red, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(d.green), 255);
    EXPECT_EQ(leeTrueColour(c, 0, false, 1, none), colour::Rgb{});
    EXPECT_EQ(leeTrueColour({0, 0, 0}, 1, true, 1, none), colour::Rgb{});
}

// The passes over an image's cells: the third panel, the spread over sizes across the columns,
// the maxima, and the drawn columns of an image with more steps than pixels.
TEST(LeeImagePasses, ThirdPanelIsTheMeanOrTheDifference)
{
    simulation::LeeCells cells(1, 2);
    cells.perp(0, 0) = {4, 2, 1};
    cells.para(0, 0) = {2, 2, 3};
    cells.perp(0, 1) = {1, 1, 1};
    cells.para(0, 1) = {3, 3, 3};
    simulation::formThirdPanel(cells, false);
    EXPECT_EQ(cells.third(0, 0).red, 3);
    EXPECT_EQ(cells.third(0, 0).blue, 2);
    EXPECT_EQ(cells.third(0, 1).green, 2);
    simulation::formThirdPanel(cells, true);
    EXPECT_EQ(cells.third(0, 0).red, 2);
    EXPECT_EQ(cells.third(0, 0).blue, -2);
    EXPECT_EQ(cells.third(0, 1).green, -2);
}

TEST(LeeImagePasses, SpreadOverSizesWeighsTheNeighbouringColumns)
{
    // Weights 1 and 0.5 reaching one column: a bright middle column of 3 between dark ones gives
    // (0.5 x 3) / 1.5 = 1 at the sides and 3 / 2 = 1.5 in the middle; the parallel panel, even,
    // stays even.
    simulation::LeeCells cells(2, 3);
    for (std::int64_t k = 0; k < 2; ++k) {
        cells.perp(k, 1) = {3, 3, 3};
        for (std::int64_t c = 0; c < 3; ++c)
            cells.para(k, c) = {0.25, 0.5, 7};
    }
    const float weights[] = {1, 0.5};
    simulation::spreadOverSizes(cells, weights, 1);
    for (std::int64_t k = 0; k < 2; ++k) {
        EXPECT_EQ(cells.perp(k, 0).red, 1);
        EXPECT_EQ(cells.perp(k, 1).green, 1.5);
        EXPECT_EQ(cells.perp(k, 2).blue, 1);
        for (std::int64_t c = 0; c < 3; ++c) {
            EXPECT_EQ(cells.para(k, c).red, 0.25);
            EXPECT_EQ(cells.para(k, c).blue, 7);
        }
    }
    // A reach of 0 with w(0) = 1 leaves every cell.
    simulation::LeeCells same = cells;
    const float one[] = {1};
    simulation::spreadOverSizes(same, one, 0);
    EXPECT_EQ(same.perp(1, 1).green, cells.perp(1, 1).green);
}

TEST(LeeImagePasses, MaximaAreKeptAtSinglePrecision)
{
    simulation::LeeCells cells(2, 2);
    cells.perp(0, 0) = {0.1, 0.05, 0};
    cells.para(1, 0) = {0, 0, 0.3};
    cells.third(1, 0) = {0.2, 0, 0};
    cells.perp(1, 1) = {0, 2, 0};
    const simulation::LeeMaxima m = simulation::leeMaxima(cells);
    ASSERT_EQ(m.columns.size(), 2u);
    EXPECT_EQ(m.columns[0].perp, static_cast<double>(0.1f));
    EXPECT_EQ(m.columns[0].par, static_cast<double>(0.3f));
    EXPECT_EQ(m.columns[0].all, static_cast<double>(0.3f));
    EXPECT_EQ(m.columns[0].unpol, static_cast<double>(0.2f));
    EXPECT_EQ(m.columns[1].perp, 2);
    EXPECT_EQ(m.lastColumn.perp, 2);
    EXPECT_EQ(m.perp, 2);
    EXPECT_EQ(m.para, 0.3);  // the image's own, unrounded
    EXPECT_EQ(m.unpol, 0.2);
}

TEST(LeeImagePasses, DrawnColumnsMergeTheStepsOfOnePixel)
{
    // Each step its own column.
    const auto plain = simulation::leeDrawnColumns(5, 0, 4, 1000, 3000, 15, false);
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_EQ(plain[3].from, 3);
    EXPECT_EQ(plain[3].to, 3);
    // 1000 steps over 150 twips (pixels 100 .. 110 hold the cells' centres): a column per pixel,
    // the steps in order, each once.
    const auto merged = simulation::leeDrawnColumns(1000, 0, 999, 1500, 1650, 15, true);
    EXPECT_GE(merged.size(), 10u);
    EXPECT_LE(merged.size(), 11u);
    std::int64_t next = 0;
    for (const auto& d : merged) {
        EXPECT_EQ(d.from, next);
        EXPECT_GE(d.to, d.from);
        next = d.to + 1;
    }
    EXPECT_EQ(next, 1000);
}

// The passes form an image a block of columns a job: the blocks take every column once, in
// order, and formed block by block in any order (here the last block first) each pass gives the
// cells, step maxima and colours of the whole image formed at once, bit for bit.
TEST(LeeImageBlocks, BlocksTakeEveryColumnOnceInOrder)
{
    for (const std::int64_t columns : {0, 1, 2, 7, 63, 64, 65, 129, 1000, 1801}) {
        const std::vector<LeeColumnBlock> blocks = leeColumnBlocks(columns);
        std::int64_t next = 0;
        for (const LeeColumnBlock& b : blocks) {
            EXPECT_EQ(b.from, next) << columns;
            EXPECT_LT(b.from, b.to) << columns;
            next = b.to;
        }
        EXPECT_EQ(next, columns);
        // Enough blocks for the cores, few enough that a block is worth a job.
        EXPECT_GE(blocks.size(), static_cast<std::size_t>(std::min<std::int64_t>(columns, 8))) << columns;
        EXPECT_LE(blocks.size(), 64u) << columns;
    }
}

namespace {

// A reproducible spread of values, some of them 0, in 0 .. 1.
struct LeeTestValues {
    std::uint32_t state = 12345;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        const double v = static_cast<double>(state >> 8) / 16777216.0;
        return v < 0.1 ? 0 : v;
    }
    colour::Rgb colour() { return {next(), next(), next()}; }
};

bool sameCells(const LeeCells& a, const LeeCells& b)
{
    for (std::int64_t c = 0; c < a.columns; ++c)
        for (std::int64_t k = 0; k < a.rows; ++k)
            if (std::memcmp(&a.perp(k, c), &b.perp(k, c), sizeof(colour::Rgb)) != 0 ||
                std::memcmp(&a.para(k, c), &b.para(k, c), sizeof(colour::Rgb)) != 0 ||
                std::memcmp(&a.third(k, c), &b.third(k, c), sizeof(colour::Rgb)) != 0)
                return false;
    return true;
}

// Runs `pass` over the blocks of `columns`, the last block first.
template <class Pass>
void lastBlockFirst(std::int64_t columns, Pass&& pass)
{
    const std::vector<LeeColumnBlock> blocks = leeColumnBlocks(columns);
    for (auto b = blocks.rbegin(); b != blocks.rend(); ++b)
        pass(*b);
}

} // namespace

TEST(LeeImageBlocks, PassesByBlocksInAnyOrderGiveTheWholeImage)
{
    constexpr std::int64_t rows = 7, columns = 150;
    LeeTestValues values;
    LeeCells start(rows, columns);
    for (std::int64_t c = 0; c < columns; ++c)
        for (std::int64_t k = 0; k < rows; ++k) {
            start.perp(k, c) = values.colour();
            start.para(k, c) = values.colour();
        }

    // The spread over sizes (three columns each way, across the blocks' edges) and the third panel.
    const float weights[] = {1, 0.75f, 0.5f, 0.25f};
    LeeCells whole = start, blocked = start;
    spreadOverSizes(whole, weights, 3);
    formThirdPanel(whole, false);
    lastBlockFirst(columns, [&](LeeColumnBlock b) { spreadOverSizes(blocked, start, weights, 3, b); });
    lastBlockFirst(columns, [&](LeeColumnBlock b) { formThirdPanel(blocked, false, b); });
    EXPECT_TRUE(sameCells(whole, blocked));
    EXPECT_FALSE(sameCells(whole, start));

    // The maxima, column by column and joined.
    const LeeMaxima m = leeMaxima(whole);
    std::vector<colour::ColourMaxima> columnMaxima(static_cast<std::size_t>(columns));
    lastBlockFirst(columns, [&](LeeColumnBlock b) {
        for (std::int64_t c = b.from; c < b.to; ++c)
            columnMaxima[static_cast<std::size_t>(c)] = leeColumnMaxima(blocked, c);
    });
    const LeeMaxima joined = joinLeeMaxima(columnMaxima);
    ASSERT_EQ(joined.columns.size(), m.columns.size());
    EXPECT_EQ(std::memcmp(joined.columns.data(), m.columns.data(), m.columns.size() * sizeof(colour::ColourMaxima)), 0);
    EXPECT_EQ(std::memcmp(&joined.lastColumn, &m.lastColumn, sizeof(colour::ColourMaxima)), 0);
    EXPECT_EQ(joined.perp, m.perp);
    EXPECT_EQ(joined.unpol, m.unpol);

    // The colours, true by column and false.
    for (const bool falseColours : {false, true}) {
        LeeColourRules rules;
        rules.falseColours = falseColours;
        rules.byColumn = true;
        rules.brightness = 1;
        rules.mapValueMax = m.perp;
        const auto cells = static_cast<std::size_t>(3 * rows * columns);
        std::vector<std::uint32_t> once(cells), byBlocks(cells, 0xdeadbeef);
        leeCellColours(whole, m, rules, {0, columns}, once);
        lastBlockFirst(columns, [&](LeeColumnBlock b) { leeCellColours(blocked, m, rules, b, byBlocks); });
        EXPECT_EQ(once, byBlocks) << falseColours;
        EXPECT_GT(std::count_if(once.begin(), once.end(), [&](std::uint32_t c) { return c != once[0]; }), 100)
            << falseColours;
    }

    // What the readout keeps, at the colours' places: each component at single precision, or
    // (false colours) the largest alone, the others not written.
    for (const bool valueOnly : {false, true}) {
        const auto cells = static_cast<std::size_t>(3 * rows * columns);
        std::vector<float> red(cells, -1), green(cells, -1), blue(cells, -1);
        lastBlockFirst(columns, [&](LeeColumnBlock b) { leeShownValues(blocked, b, valueOnly, red, green, blue); });
        std::size_t wrong = 0;
        for (int p = 0; p < 3; ++p)
            for (std::int64_t c = 0; c < columns; ++c)
                for (std::int64_t k = 0; k < rows; ++k) {
                    const colour::Rgb& x = p == 0 ? whole.perp(k, c) : p == 1 ? whole.para(k, c) : whole.third(k, c);
                    const auto i = static_cast<std::size_t>((p * columns + c) * rows + k);
                    if (valueOnly)
                        wrong += red[i] != static_cast<float>(std::max({x.red, x.green, x.blue})) || green[i] != -1 ||
                                 blue[i] != -1;
                    else
                        wrong += red[i] != static_cast<float>(x.red) || green[i] != static_cast<float>(x.green) ||
                                 blue[i] != static_cast<float>(x.blue);
                }
        EXPECT_EQ(wrong, 0u) << valueOnly;
    }
}

TEST(LeeImageBlocks, ImpulseCellsByBlocksInAnyOrderGiveTheWholeImage)
{
    // 1000 time steps over 130 drawn columns of 7 or 8 steps, 5 rows; the rows are 990 values
    // long, so that the last steps read 0.
    constexpr std::int64_t rows = 5, steps = 1000;
    LeeTestValues values;
    std::vector<std::vector<float>> perp(rows), para(rows);
    LeeTimeRows time;
    for (std::int64_t k = 0; k < rows; ++k) {
        for (int t = 0; t < 990; ++t) {
            perp[static_cast<std::size_t>(k)].push_back(static_cast<float>(values.next()));
            para[static_cast<std::size_t>(k)].push_back(static_cast<float>(values.next()));
        }
        time.perp.emplace_back(perp[static_cast<std::size_t>(k)]);
        time.para.emplace_back(para[static_cast<std::size_t>(k)]);
    }
    for (std::int64_t s = 0; s < steps; ++s)
        time.stepColumn.push_back((s + 500) % steps);  // times wrapping round the window
    const std::vector<LeeDrawnColumn> drawn = leeDrawnColumns(steps, 0, steps - 1, 1000, 3000, 15, true);
    const auto columns = static_cast<std::int64_t>(drawn.size());
    ASSERT_GT(columns, 64);

    // The blocks write their cells whole: cells that held other colours before come out the same.
    LeeCells whole(rows, columns), held(rows, columns);
    for (std::int64_t c = 0; c < columns; ++c)
        for (std::int64_t k = 0; k < rows; ++k)
            held.perp(k, c) = held.para(k, c) = held.third(k, c) = {7, 8, 9};
    LeeCells blocked = held;
    std::vector<colour::ColourMaxima> wholeMax(steps), blockedMax(steps);
    impulseCells(whole, time, drawn, {0, columns}, wholeMax);
    lastBlockFirst(columns, [&](LeeColumnBlock b) { impulseCells(blocked, time, drawn, b, blockedMax); });
    EXPECT_TRUE(sameCells(whole, blocked));
    EXPECT_EQ(std::memcmp(wholeMax.data(), blockedMax.data(), wholeMax.size() * sizeof(colour::ColourMaxima)), 0);
    // A drawn column shows the largest of its steps; a step the largest over the rows.
    const LeeDrawnColumn& d = drawn[3];
    float largest = 0;
    for (std::int64_t s = d.from; s <= d.to; ++s)
        largest = std::max(largest, perp[2][static_cast<std::size_t>(time.stepColumn[static_cast<std::size_t>(s)])]);
    EXPECT_EQ(whole.perp(2, 3).red, largest);
    EXPECT_EQ(whole.third(2, 3).green, 0);
    float stepLargest = 0;
    for (std::int64_t k = 0; k < rows; ++k)
        stepLargest = std::max(stepLargest, para[static_cast<std::size_t>(k)][517]);
    EXPECT_EQ(wholeMax[17].par, stepLargest);
    EXPECT_EQ(wholeMax[495].perp, 0);  // array column 995: beyond the rows

    // Blocks a stop left unformed are made black, and only they.
    held.blacken(10, 20);
    EXPECT_EQ(held.third(4, 10), colour::Rgb{});
    EXPECT_EQ(held.perp(0, 19), colour::Rgb{});
    EXPECT_EQ(held.para(2, 15), colour::Rgb{});
    EXPECT_EQ(held.perp(4, 9).red, 7);
    EXPECT_EQ(held.third(0, 20).blue, 9);
}
