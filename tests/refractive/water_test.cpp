/*
 * Checks the refractive index of water from two formulas and two tables against reference cases,
 * and checks the interval search against a plain row-by-row scan. Reference inputs arrive as text,
 * are read as doubles and are then rounded to float where a model keeps 32 bits; the tight
 * tolerances depend on that rounding. On the table side a wavelength goes through
 * water_table_point, which gives a row and a fraction or nothing, and that point goes into
 * interpolate_linear. The tests share no changing state, so their order does not matter.
 */
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>
#include <fstream>
#include <sstream>

#include "fixture_reader.h"
#include "refractive/table_lookup.h"
#include "refractive/water.h"
#include "refractive/water_tables.h"

using namespace refractive;

namespace {

// std::stod throws on text that does not begin with a number, so a damaged fixture entry ends the
// test instead of counting as 0.
double num(const std::string& s) { return std::stod(s); }

// The temperature and density as the window keeps them: 32-bit values.
double iapws_as_kept(const ModelCase& c)
{
    // A case lists temperature, density and wavelength in that order. The first two pass through
    // float while the wavelength stays a double.
    const float ratio = iapws_temperature_ratio(static_cast<float>(num(c.inputs[0])));
    return iapws_index(num(c.inputs[2]), ratio, static_cast<float>(num(c.inputs[1])));
}

}  // namespace

TEST(WaterIapws, MatchesHighPrecisionValuesWithItsInputsKeptAt32Bits)
{
    const auto kept = model_cases("iapws_f32");
    const auto exact = model_cases("iapws_exact");
    // The two fixtures are paired by position, so the sizes must agree before the loop indexes
    // both.
    ASSERT_EQ(kept.size(), 7u);
    ASSERT_EQ(exact.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const double n = iapws_as_kept(kept[i]);
        EXPECT_NEAR(n, kept[i].expected[0], 2e-15) << kept[i].inputs[2];
        // With the temperature ratio and density unrounded the index differs in its last
        // digits: the rounding to 32 bits is part of the result.
        EXPECT_GT(std::abs(n - exact[i].expected[0]), 1e-10) << kept[i].inputs[2];
        // With the check above this brackets the effect of the rounding: more than 1e-10, less
        // than 2e-8.
        EXPECT_NEAR(n, exact[i].expected[0], 2e-8);
    }
}

// 5e-6 is half a unit of the fifth decimal, the precision of the quoted values: 1.33336 accepts
// 1.333355 to 1.333365.
TEST(WaterIapws, PublishedValues)
{
    // 20 C, 0.9982 g/cm3, sodium D line; the start-up water at 5 C at 0.55 um.
    EXPECT_NEAR(iapws_index(0.589, iapws_temperature_ratio(20), 0.9982f), 1.33336, 5e-6);
    EXPECT_NEAR(iapws_index(0.55, iapws_temperature_ratio(5), 0.9999638f), 1.33560, 5e-6);
    // Absolute temperature over 273.15 K, 278.15 / 273.15 = 1.0183, divided in double and rounded
    // once. The comparison is exact, so a different order of rounding could fail here.
    EXPECT_EQ(iapws_temperature_ratio(5), static_cast<float>(278.15 / 273.15));
}

TEST(WaterKayeLaby, MatchesPolynomialWithNanometresAt32Bits)
{
    for (const auto& c : model_cases("kaye_laby_f32")) {
        // The fixture gives micrometres. The product is formed in double and rounded afterwards:
        // 0.5876 becomes 587.6 and then the nearest float, about 587.599976.
        const float nm = static_cast<float>(num(c.inputs[0]) * 1000);
        EXPECT_NEAR(kaye_laby_index(nm), c.expected[0], 2e-15) << c.inputs[0];
    }
    // 587.6 nm has no exact 32-bit form, and the index shows it.
    const auto exact = model_cases("kaye_laby_exact");
    // Relies on 587.6 nm being the last case of the fixture; the check of its text stops the test
    // if another case is appended.
    const auto& c = exact.back();
    ASSERT_EQ(c.inputs[0], "0.5876");
    EXPECT_GT(std::abs(kaye_laby_index(static_cast<float>(587.6)) - c.expected[0]), 5e-10);
    // Published points of the polynomial.
    EXPECT_NEAR(kaye_laby_index(589.0f), 1.33300, 5e-6);
    EXPECT_NEAR(kaye_laby_index(400.0f), 1.34316, 5e-6);
    EXPECT_NEAR(kaye_laby_index(700.0f), 1.33015, 5e-6);
}

namespace {

struct Tables {
    IndexTable segelstein() const { return segelstein_table(); }
    IndexTable ray() const { return ray_table(); }
    // The row is not range-checked here; callers pass one they know to exist.
    float segelstein_lambda(int row) const { return water_data::kSegelsteinLambda[row]; }
    float segelstein_n(int row) const { return water_data::kSegelsteinN[row]; }
};

// The rows of a published data set as written in its text file, rounded to 32 bits.
std::vector<std::array<float, 3>> data_set(const std::string& file)
{
    // A file that cannot be opened gives no rows, which the caller's size check then reports.
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/refractive/" + file);
    std::vector<std::array<float, 3>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        // Read as doubles and rounded afterwards, because the caller compares the floats for
        // equality.
        double w, n, k;
        words >> w >> n >> k;
        rows.push_back({static_cast<float>(w), static_cast<float>(n), static_cast<float>(k)});
    }
    return rows;
}

}  // namespace

TEST(WaterTables, HoldEveryRowOfTheDataSets)
{
    const Tables t;
    const struct {
        const char* file;
        IndexTable table;
    } sets[] = {{"water-segelstein.txt", t.segelstein()}, {"water-ray.txt", t.ray()}};
    for (const auto& s : sets) {
        const auto rows = data_set(s.file);
        // Must stop the test on a mismatch: the loop below indexes the table by the file's row
        // numbers.
        ASSERT_EQ(rows.size(), s.table.lambda.size()) << s.file;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(s.table.lambda[i], rows[i][0]) << s.file << " row " << i;
            EXPECT_EQ(s.table.n[i], rows[i][1]) << s.file << " row " << i;
            EXPECT_EQ(s.table.k[i], rows[i][2]) << s.file << " row " << i;
            if (i > 0) {
                // Strictly ascending, because the look-up halves the rows and needs them in order,
                // and because a repeated wavelength would make an interval of width 0 with a
                // fraction of 0 / 0.
                EXPECT_GT(s.table.lambda[i], s.table.lambda[i - 1]) << s.file << " row " << i;
            }
        }
    }
}

TEST(WaterTables, TellingRows)
{
    const Tables t;
    const struct {
        IndexTable table;
        int row;
        float lambda, n, k;
    } rows[] = {
        {t.segelstein(), 0, 0.01f, 0.968416f, 0.001745f},
        {t.segelstein(), 150, 0.5f, 1.339430f, 9.243e-10f},
        {t.segelstein(), 250, 1.0f, 1.321695f, 3.0e-6f},
        {t.segelstein(), 462, 2.999f, 1.352917f, 0.2721f},
        {t.segelstein(), 602, 10.0f, 1.193164f, 0.05079f},
        {t.segelstein(), 1260, 10000000.0f, 8.848600f, 0.006931f},
        {t.ray(), 0, 0.2f, 1.396f, 1.1e-7f},
        {t.ray(), 7, 0.55f, 1.333f, 1.96e-9f},
        {t.ray(), 19, 3.0f, 1.371f, 0.272f},
        {t.ray(), 40, 10.0f, 1.218f, 0.0508f},
        {t.ray(), 89, 30000.0f, 7.682f, 2.51f},
    };
    // Exact equality holds because both sides are the float nearest to the same decimal. The
    // values are typed above, so this check does not depend on the data files.
    for (const auto& r : rows) {
        EXPECT_EQ(r.table.lambda[r.row], r.lambda) << r.row;
        EXPECT_EQ(r.table.n[r.row], r.n) << r.row;
        EXPECT_EQ(r.table.k[r.row], r.k) << r.row;
    }
}

TEST(WaterTables, LinearInterpolationAtAndBetweenRows)
{
    const Tables t;
    for (const auto& [model, table] : {std::pair{"segelstein", t.segelstein()}, std::pair{"ray", t.ray()}}) {
        const auto cases = model_cases(model);
        ASSERT_GE(cases.size(), 6u);
        for (const auto& c : cases) {
            // Rounded to float and widened again, so that a wavelength equal to a row meets the
            // float column exactly; 0.55 as a double is not the same number as 0.55f.
            const double w = static_cast<float>(num(c.inputs[0]));
            const auto at = water_table_point(table, w);
            ASSERT_TRUE(at) << model << " " << c.inputs[0];
            const ComplexIndex v = interpolate_linear(table, *at);
            EXPECT_NEAR(v.n, c.expected[0], 1e-15) << model << " " << c.inputs[0];
            // k covers many orders of magnitude, 9.243e-10 at 0.5 um and 0.2721 at 2.999 um, so
            // the tolerance is relative with a small absolute floor.
            EXPECT_NEAR(v.k, c.expected[1], 1e-15 + 1e-14 * c.expected[1]) << model << " " << c.inputs[0];
        }
    }
}

TEST(WaterTables, RowWavelengthGivesThatRowExactlyAndOutsideGivesNothing)
{
    const Tables t;
    const auto at = water_table_point(t.segelstein(), t.segelstein_lambda(150));
    ASSERT_TRUE(at);
    EXPECT_EQ(at->row, 149);  // the first interval holding it ends there
    EXPECT_EQ(at->fraction, 1.0);
    // At fraction 1 the result must be row 150 itself, with no rounding remainder from row 149.
    EXPECT_EQ(interpolate_linear(t.segelstein(), *at).n, double(t.segelstein_n(150)));
    EXPECT_FALSE(water_table_point(t.ray(), 0.19));
    EXPECT_FALSE(water_table_point(t.ray(), 30001));
    EXPECT_FALSE(water_table_point(t.segelstein(), 0.0099));
    // The upper edge belongs to the table: 30000 is found while 30001 above is not.
    EXPECT_TRUE(water_table_point(t.ray(), 30000));
}

namespace {

// The first interval of rows first .. last that holds x, row by row: what the look-up finds.
std::optional<TablePoint> first_interval_row_by_row(std::span<const float> lambda, int first, int last, double x)
{
    // Both ends are closed, so a wavelength on an inner row belongs to the interval that ends
    // there. With first == last the loop does not run, and a NaN fails both comparisons; either
    // way nothing is found.
    for (int i = first; i < last; ++i)
        if (lambda[i] <= x && x <= lambda[i + 1])
            return TablePoint{i, (x - lambda[i]) / (double(lambda[i + 1]) - lambda[i])};
    return std::nullopt;
}

// A failed ASSERT leaves just this helper; the caller's loops go on to their next point.
void expect_same_interval(std::span<const float> lambda, int first, int last, double x)
{
    const auto found = first_interval(lambda, first, last, x);
    const auto expected = first_interval_row_by_row(lambda, first, last, x);
    ASSERT_EQ(found.has_value(), expected.has_value()) << "x = " << x << ", rows " << first << " .. " << last;
    if (!found)
        return;
    EXPECT_EQ(found->row, expected->row) << "x = " << x << ", rows " << first << " .. " << last;
    // (A repeated row's interval holds its wavelength at 0 / 0 either way.)
    const bool bothNaN = std::isnan(found->fraction) && std::isnan(expected->fraction);
    EXPECT_TRUE(bothNaN || found->fraction == expected->fraction) << "x = " << x << ": " << found->fraction;
}

}  // namespace

// The look-up halves the rows; it finds what a search row by row finds, in the water tables
// (every row's own wavelength, points between and beyond them, sub-ranges of rows) and in
// random ascending tables with repeated wavelengths.
TEST(TableLookup, FirstIntervalIsTheOneARowByRowSearchFinds)
{
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(20261216);
    const Tables t;
    for (const IndexTable& table : {t.segelstein(), t.ray()}) {
        const auto& l = table.lambda;
        const int last = static_cast<int>(l.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            expect_same_interval(l, 0, last, l[i]);
            if (i < last)
                expect_same_interval(l, 0, last, (double(l[i]) + l[i + 1]) / 2);
        }
        // Drawn evenly in the logarithm, since Segelstein's rows run from 0.01 to 1e7 um and an
        // even draw would hardly touch the short wavelengths. The margin of 1 is a factor e beyond
        // each end, here down to about 0.0037.
        std::uniform_real_distribution<double> anywhere(std::log(l[0]) - 1, std::log(l[last]) + 1);
        std::uniform_int_distribution<int> row(0, last);
        for (int k = 0; k < 2000; ++k) {
            // a may equal b, which leaves a range of one row and no interval.
            int a = row(random), b = row(random);
            if (a > b)
                std::swap(a, b);
            expect_same_interval(l, 0, last, std::exp(anywhere(random)));
            expect_same_interval(l, a, b, std::exp(anywhere(random)));
            // The row is drawn from the whole table, so its wavelength may lie outside a .. b or
            // right on its edge.
            expect_same_interval(l, a, b, l[row(random)]);
        }
        expect_same_interval(l, 0, last, std::numeric_limits<double>::quiet_NaN());
        // One row makes no interval, even at its own wavelength.
        expect_same_interval(l, 5, 5, l[5]);
    }
    for (int k = 0; k < 300; ++k) {
        // One to twelve rows; a single row is the case without an interval.
        std::vector<float> l(static_cast<std::size_t>(1 + random() % 12));
        float w = 1;
        for (float& v : l) {
            w += static_cast<float>(random() % 3);  // rows repeat where the step is 0
            v = w;
        }
        const int last = static_cast<int>(l.size()) - 1;
        // Row values are whole numbers and steps of 0.25 are exact in binary, so x lands on the
        // rows themselves as well as between them. It starts below the first row (at least 1) and
        // ends beyond the last, which w still holds.
        for (double x = 0.5; x <= w + 1; x += 0.25)
            for (int a = 0; a <= last; ++a)
                for (int b = a; b <= last; ++b)
                    expect_same_interval(l, a, b, x);
    }
}
