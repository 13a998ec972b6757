/*
 * Checks the look-ups that turn a wavelength in micrometres into n and k, first in the built-in
 * gold, silver and copper tables, then in tables of the kind a data file fills. Rows count from 1
 * in both. The metals give nothing outside their range, whereas a data file's table is held at its
 * end rows. FileTable takes its rows from a known cubic, so that linear and cubic look-ups can be
 * told apart by their errors.
 */
#include <gtest/gtest.h>

#include "fixture_reader.h"
#include "refractive/metal_tables.h"

using namespace refractive;

TEST(MetalTables, EndRowsAndSpotRowsOfThePublishedTable)
{
    const struct {
        Metal metal;
        int row;
        float lambda, n, k;
    } rows[] = {
        {Metal::Gold, 1, 0.187878f, 1.28f, 1.188f},    {Metal::Silver, 1, 0.187878f, 1.07f, 1.212f},
        {Metal::Copper, 1, 0.187878f, 0.94f, 1.337f},  {Metal::Gold, 34, 0.495999f, 1.04f, 1.833f},
        {Metal::Silver, 24, 0.33155f, 0.17f, 0.829f},  {Metal::Copper, 5, 0.203278f, 0.9f, 1.55f},
        {Metal::Gold, 49, 1.93749f, 0.92f, 13.78f},    {Metal::Silver, 49, 1.93749f, 0.24f, 14.08f},
        {Metal::Copper, 49, 1.93749f, 1.09f, 13.43f},
    };
    for (const auto& r : rows) {
        const IndexTable t = metal_table(r.metal);
        EXPECT_EQ(t.lambda[r.row], r.lambda);
        EXPECT_EQ(t.n[r.row], r.n) << r.row;
        EXPECT_EQ(t.k[r.row], r.k) << r.row;
        // At a row's own wavelength both look-ups give the row.
        for (bool cubic : {false, true}) {
            const auto v = metal_index(r.metal, r.lambda, cubic);
            ASSERT_TRUE(v);
            // The rows are 32-bit values widened to double, so the exact comparison needs
            // double(1.28f), which differs from 1.28.
            EXPECT_EQ(v->n, double(r.n)) << r.row << " cubic " << cubic;
            EXPECT_EQ(v->k, double(r.k)) << r.row << " cubic " << cubic;
        }
    }
    const IndexTable gold = metal_table(Metal::Gold);
    // Stops one short of the last row because i + 1 is read as well.
    for (int i = 1; i < kMetalRows; ++i)
        EXPECT_LT(gold.lambda[i], gold.lambda[i + 1]);
}

TEST(MetalTables, BetweenRowsLinearAndCubic)
{
    const struct {
        const char* model;
        Metal metal;
        bool cubic;
    } kinds[] = {{"gold_linear", Metal::Gold, false},
                 {"silver_cubic", Metal::Silver, true},
                 {"copper_cubic", Metal::Copper, true}};
    for (const auto& kind : kinds) {
        const auto cases = model_cases(kind.model);
        ASSERT_FALSE(cases.empty()) << kind.model;
        for (const auto& c : cases) {
            const auto v = metal_index(kind.metal, std::stof(c.inputs[0]), kind.cubic);
            ASSERT_TRUE(v);
            EXPECT_NEAR(v->n, c.expected[0], 1e-14) << kind.model << " " << c.inputs[0];
            EXPECT_NEAR(v->k, c.expected[1], 1e-13) << kind.model << " " << c.inputs[0];
        }
    }
    // Gold at 0.5 um, linearly: n 0.972805, k 1.872677.
    const auto gold = metal_index(Metal::Gold, 0.5f, false);
    EXPECT_NEAR(gold->n, 0.972805, 5e-7);
    EXPECT_NEAR(gold->k, 1.872677, 5e-7);
}

TEST(MetalTables, NotExtendedBeyondTheTable)
{
    // The table runs from 0.187878 to 1.93749 um: 0.187 and 1.94 fall just outside, 0.188 just
    // inside.
    EXPECT_FALSE(metal_index(Metal::Gold, 0.187f, false));
    EXPECT_FALSE(metal_index(Metal::Silver, 1.94f, true));
    EXPECT_TRUE(metal_index(Metal::Copper, 0.188f, true));
}

namespace {

// A data file's table of count rows (row 0 unused) on wavelengths 0.4, 0.5, ... um, with
// n = 1 + w^3 (a cubic: the cubic look-up is exact on it) and k = w.
struct FileTable {
    std::vector<float> lambda, n, k;
    explicit FileTable(int count) : lambda(count + 1), n(count + 1), k(count + 1)
    {
        for (int r = 1; r <= count; ++r) {
            // Row 1 lies at 0.4 um and row 10 at 1.3 um.
            lambda[r] = 0.3f + 0.1f * r;
            n[r] = 1 + lambda[r] * lambda[r] * lambda[r];
            k[r] = lambda[r];
        }
    }
    IndexTable table() const { return {lambda, n, k}; }
};

}  // namespace

TEST(DataFileTable, CubicExceptOnTheLastTwoIntervalsAndClampedOutside)
{
    // Ten rows make nine intervals, interval i lying between rows i and i + 1, so 1.05 um is in
    // interval 7, from 1.0 to 1.1.
    const FileTable f(10);  // 0.4 .. 1.3 um
    const auto t = f.table();
    const auto cube = [](double w) { return 1 + w * w * w; };
    // Intervals 1 to 7 are cubic: exact on a cubic (to rounding of the 32-bit rows).
    for (double w : {0.45, 0.77, 1.05}) {
        const auto v = data_file_index(t, 10, w, true);
        EXPECT_NEAR(v->n, cube(w), 2e-6) << w;
        // The linear look-up must miss visibly, or the check above would prove nothing. At 0.45 um
        // the chord gives (0.064 + 0.125) / 2 = 0.0945 for a cube of 0.091125, an error of about
        // 0.0034.
        EXPECT_GT(std::abs(data_file_index(t, 10, w, false)->n - cube(w)), 1e-4) << w;
    }
    // Intervals 8 and 9 stay linear even with cubic interpolation chosen.
    for (double w : {1.15, 1.25})
        EXPECT_EQ(data_file_index(t, 10, w, true)->n, data_file_index(t, 10, w, false)->n) << w;
    // Outside: the end rows.
    EXPECT_EQ(data_file_index(t, 10, 0.2, true)->n, double(f.n[1]));
    EXPECT_EQ(data_file_index(t, 10, 0.2, true)->k, double(f.k[1]));
    EXPECT_EQ(data_file_index(t, 10, 5.0, false)->n, double(f.n[10]));
}

TEST(DataFileTable, SmallTables)
{
    const FileTable three(3);
    // Three rows have only two intervals, and those are the last two, so the cubic choice has no
    // effect.
    EXPECT_EQ(data_file_index(three.table(), 3, 0.45, true)->n, data_file_index(three.table(), 3, 0.45, false)->n);
    const FileTable one(1);
    EXPECT_EQ(data_file_index(one.table(), 1, 0.3, false)->n, double(one.n[1]));
    EXPECT_EQ(data_file_index(one.table(), 1, 0.5, false)->n, double(one.n[1]));
    // A single row spans no interval: wavelengths to either side take the row, but one exactly on
    // it has no value.
    EXPECT_FALSE(data_file_index(one.table(), 1, double(one.lambda[1]), false));
    // The count passed in decides, not the size of the vectors: with 0 rows there is nothing to
    // return.
    EXPECT_FALSE(data_file_index(one.table(), 0, 0.5, false));
}
