// The white-light sums of one wavelength or sample and the totals per angle, on small tables.
#include <gtest/gtest.h>

#include <vector>

#include "control/white_light.h"

using namespace control;

namespace {

// Storage behind a WaveSums view, laid out row by row and zero at the start, so an untouched cell
// reads 0. The view from sums() points into v: the table must outlive it, and v must not be
// resized meanwhile. The 8 in the constructor has to match rows.
struct Table {
    std::vector<double> v;
    std::int32_t rows = 8;
    std::int64_t columns;
    // v is declared before columns and so initialised first; its size is therefore taken from
    // cols.
    explicit Table(std::int64_t cols) : v(static_cast<std::size_t>(8 * cols)), columns(cols) {}
    WaveSums sums() { return {v.data(), rows, columns}; }
    // With 10 columns, row 2 at angle 4 is element 24.
    double operator()(int r, int a) const { return v[static_cast<std::size_t>(r * columns + a)]; }
};

// S1 = 3 + 4i (|S1| = 5) and S2 = 1 (|S2| = 1) at every angle index 0 .. 9.
struct Amplitudes {
    std::vector<double> s1re = std::vector<double>(10, 3.0), s1im = std::vector<double>(10, 4.0),
                        s2re = std::vector<double>(10, 1.0), s2im = std::vector<double>(10, 0.0);
    AmplitudeParts parts() const { return {s1re, s1im, s2re, s2im}; }
};

} // namespace

TEST(WhiteLightSums, OneRowPerWavelengthHoldsTheWeightedSquaredModulus)
{
    Table perp(10), para(10);
    Amplitudes amp;
    WavelengthTerm t;
    t.perWavelength = true;
    t.row = 2;
    t.spectrumWeight = 0.5;
    t.waveNumberSq = 4;
    addWavelength(t, amp.parts(), 3, 6, perp.sums(), para.sums());
    for (int a = 0; a < 10; ++a) {
        const bool inWindow = a >= 3 && a <= 6;
        // Both window ends are included. The expected values, 3.125 here and 0.125 for para, are
        // exact in binary, which is why exact comparison works.
        EXPECT_EQ(perp(2, a), inWindow ? 0.5 / 4 * 25 : 0) << a;
        EXPECT_EQ(para(2, a), inWindow ? 0.5 / 4 * 1 : 0) << a;
        EXPECT_EQ(perp(1, a), 0);
        EXPECT_EQ(perp(3, a), 0);
    }
    // A second run of the same row replaces it (one wavelength, one drop).
    addWavelength(t, amp.parts(), 3, 6, perp.sums(), para.sums());
    // Adding instead of replacing would give 6.25 here.
    EXPECT_EQ(perp(2, 4), 0.5 / 4 * 25);
}

TEST(WhiteLightSums, ColourSumsAreMeansOverTheWavelengthsAndLeaveRowsFourToSevenAlone)
{
    // 30 wavelengths of equal weights: the red, green and blue rows gather the mean.
    Table perp(10), para(10);
    Amplitudes amp;
    std::vector<double> modPerp(10), modPara(10);
    // Each pass adds 2 * 25 / 30 to the red row, so only all 30 together reach 50; green then
    // reaches 25 and blue 12.5. The thirtieths round, hence the tolerance.
    for (int j = 1; j <= 30; ++j) {
        WavelengthTerm t;
        t.row = j;
        t.spectrumWeight = 2;
        t.red = 1;
        t.green = 0.5;
        t.blue = 0.25;
        t.wavelengthCount = 30;
        addWavelength(t, amp.parts(), 1, 8, perp.sums(), para.sums(), modPerp, modPara);
    }
    EXPECT_NEAR(perp(1, 5), 2 * 25.0, 1e-12);
    EXPECT_NEAR(perp(2, 5), 0.5 * 2 * 25.0, 1e-12);
    EXPECT_NEAR(perp(3, 5), 0.25 * 2 * 25.0, 1e-12);
    EXPECT_NEAR(para(1, 5), 2.0, 1e-12);
    // The moduli are neither weighted nor summed: after 30 calls they still hold |S1| and |S2|.
    EXPECT_EQ(modPerp[5], 5);
    EXPECT_EQ(modPara[5], 1);
    for (int r = 4; r <= 7; ++r)
        EXPECT_EQ(perp(r, 5), 0) << r;
    EXPECT_EQ(perp(1, 9), 0);  // outside the window
}

// Unlike addWavelength, addSample accumulates in a per-wavelength row: two equal calls with a
// share of 1/5 give 2 * 3 * 25 / 5 = 30.
TEST(WhiteLightSums, ASampleEntersWithItsShare)
{
    Amplitudes amp;
    struct Case {
        SampleShare share;
        double factor;
    } cases[] = {{{SampleShare::Kind::DivideBy, 5}, 1.0 / 5},
                 {{SampleShare::Kind::MultiplyBy, 0.25}, 0.25},
                 {{SampleShare::Kind::None, 1}, 1.0}};
    for (const Case& c : cases) {
        Table perp(10), para(10);
        WavelengthTerm t;
        t.perWavelength = true;
        t.row = 1;
        t.spectrumWeight = 3;
        addSample(t, c.share, amp.parts(), 1, 9, perp.sums(), para.sums());
        addSample(t, c.share, amp.parts(), 1, 9, perp.sums(), para.sums());
        EXPECT_NEAR(perp(1, 4), 2 * 3 * 25 * c.factor, 1e-12);
        WavelengthTerm colours = t;
        colours.perWavelength = false;
        colours.red = 1;
        colours.wavelengthCount = 2;
        // Fresh tables keep the two samples above out of the colour sums. One sample divided by
        // the 2 wavelengths gives 3 * 25 / 5 / 2 = 7.5 for the first case.
        Table p2(10), q2(10);
        addSample(colours, c.share, amp.parts(), 1, 9, p2.sums(), q2.sums());
        EXPECT_NEAR(p2(1, 4), 3 * 25 * c.factor / 2, 1e-12);
        EXPECT_EQ(p2(2, 4), 0);
    }
}

TEST(WhiteLightSums, ARowBeyondTheTableOrAnAngleBeyondItIsNotWritten)
{
    // Four rows of six angles: row 5 would start at element 30 of 24, while row 3 at angle 5 is
    // element 23, the last one.
    std::vector<double> small(4 * 6, 0.0), small2(4 * 6, 0.0);
    WaveSums perp{small.data(), 4, 6}, para{small2.data(), 4, 6};
    Amplitudes amp;
    WavelengthTerm t;
    t.perWavelength = true;
    t.row = 5;
    addWavelength(t, amp.parts(), 1, 9, perp, para);
    t.row = 3;
    addWavelength(t, amp.parts(), 1, 9, perp, para);  // angles 6 .. 9 lie beyond the table
    for (double v : small)
        EXPECT_TRUE(v == 0 || v == 25);
    EXPECT_EQ(small[3 * 6 + 5], 25);
}

TEST(WhiteLightTotals, RowZeroSumsTheRowsAndTheMinimumComesFromTheSingleWavelengths)
{
    Table perp(10), para(10);
    for (int a = 0; a < 10; ++a) {
        perp.v[static_cast<std::size_t>(0 * 10 + a)] = 99;  // stale totals
        for (int r = 1; r <= 3; ++r) {
            perp.v[static_cast<std::size_t>(r * 10 + a)] = r + a;
            para.v[static_cast<std::size_t>(r * 10 + a)] = 2 * r + a;
        }
    }
    const TotalsMinima m = formTotals(perp.sums(), para.sums(), true, 3, 2, 7, 9, true);
    EXPECT_EQ(perp(0, 2), 1 + 2 + 3 + 3 * 2);
    EXPECT_EQ(para(0, 7), 2 + 4 + 6 + 3 * 7);
    // Angles 1 and 8 held the stale 99, so the reset reaches beyond the summed window 2 to 7.
    EXPECT_EQ(perp(0, 1), 0);  // reset, outside the window
    EXPECT_EQ(perp(0, 8), 0);
    // The total at this angle is 12; the minimum of 3 shows that single rows are compared.
    EXPECT_EQ(m.perp, 1 + 2);  // row 1 at angle 2
    EXPECT_EQ(m.par, 2 + 2);

    // Colour sums: the minimum over the totals; none gathered without "Automatic".
    const TotalsMinima c = formTotals(perp.sums(), para.sums(), false, 30, 2, 7, 9, true);
    // Rows 1 to 3 are summed although the count is 30, and the smallest total is 12, at angle 2.
    EXPECT_EQ(c.perp, 6 + 3 * 2);
    // Row 0 is rebuilt by each call; adding to the previous totals would give 30 instead of 15.
    EXPECT_EQ(perp(0, 3), 6 + 3 * 3);
    const TotalsMinima none = formTotals(perp.sums(), para.sums(), false, 30, 2, 7, 9, false);
    // With nothing gathered, both minima stay at 1e20, far above any value in the tables.
    EXPECT_EQ(none.perp, 1e20);
    EXPECT_EQ(none.par, 1e20);
}
