// The cells of colour strips and images: their place, their normalisers and their finishing.
#include <gtest/gtest.h>

#include <cmath>

#include "colour/colour_cells.h"

using namespace colour;

namespace {

// The BT.709 transfer curve on 0 .. 255, written out here.
double bt709(double v)
{
    const double l = v / 255;
    return 255 * (l > 0.018 ? 1.099 * std::pow(l, 0.45) - 0.099 : 4.5 * l);
}

} // namespace

// Cells of first .. last laid from lo to hi: the first from lo and half as wide as the others,
// the last ending at hi, each starting where the one before ended; a single cell fills the span.
TEST(ColourCells, CellsTileTheSpanWithHalfCellsAtTheEnds)
{
    struct Case {
        std::int64_t first, last;
        double lo, hi;
    };
    for (const Case c : {Case{1301, 1451, 1000, 15000}, Case{0, 10, 1000, 5000}, Case{5, 6, 3400, 9800},
                         Case{-3, 4, 0, 700}}) {
        const double pitch = cellPitch(c.first, c.last, c.lo, c.hi);
        EXPECT_DOUBLE_EQ(pitch, (c.hi - c.lo) / static_cast<double>(c.last - c.first));
        double end = c.lo;
        for (std::int64_t i = c.first; i <= c.last; ++i) {
            const Span s = cellSpan(i, c.first, c.last, c.lo, c.hi);
            EXPECT_EQ(s.from, end) << i;  // bit for bit: a redraw meets the same edges
            const double width = (i == c.first || i == c.last) ? pitch / 2 : pitch;
            EXPECT_NEAR(s.to - s.from, width, 1e-9 * (c.hi - c.lo)) << i;
            end = s.to;
        }
        EXPECT_EQ(end, c.hi);
    }
    // One cell (one angle, one column): the whole span, no division by zero.
    const Span one = cellSpan(7, 7, 7, 1000, 5000);
    EXPECT_EQ(one.from, 1000);
    EXPECT_EQ(one.to, 5000);
    EXPECT_EQ(cellPitch(7, 7, 1000, 5000), 0);
}

TEST(ColourCells, NormalisersFollowTheMenusAndTheGraph)
{
    NormaliserSettings s;
    s.maxima = {4, 2, 4, 3};
    s.frozenMaxima = {8, 9, 0, 7};
    s.dataMax = 11;
    s.mapValueMax = 13;
    struct Case {
        bool image, one, frozen, unpolByAll, columns;
        Normalisers n;
    };
    const Case cases[] = {
        // Strips of several wavelengths: the run's maxima.
        {false, false, false, false, true, {4, 4, 3}},
        {false, false, false, true, true, {4, 4, 4}},   // "Normalise unpolarised"
        {false, false, true, false, true, {9, 9, 7}},   // "Set normalisation"
        {false, false, true, true, true, {9, 9, 7}},
        // One wavelength: the data maximum, but frozen polarised strips keep the frozen scale.
        {false, true, false, false, true, {11, 11, 11}},
        {false, true, false, true, true, {11, 11, 11}},
        {false, true, true, false, true, {9, 9, 11}},
        // Image columns: "Normalised" each column by its own maxima, "Absolute" by the image's.
        {true, false, false, false, true, {4, 4, 3}},
        {true, true, true, true, true, {4, 4, 3}},
        {true, false, false, false, false, {13, 13, 13}},
    };
    for (const Case& c : cases) {
        s.image = c.image;
        s.oneWavelength = c.one;
        s.frozen = c.frozen;
        s.unpolarisedByAll = c.unpolByAll;
        s.columnByColumn = c.columns;
        const Normalisers n = stripNormalisers(s);
        EXPECT_EQ(n.perp, c.n.perp) << c.image << c.one << c.frozen << c.unpolByAll << c.columns;
        EXPECT_EQ(n.par, c.n.par) << c.image << c.one << c.frozen << c.unpolByAll << c.columns;
        EXPECT_EQ(n.unpol, c.n.unpol) << c.image << c.one << c.frozen << c.unpolByAll << c.columns;
    }
}

TEST(ColourCells, FinishingScalesLimitsAndCorrects)
{
    const ColourFinish none{Overflow::Photo, Gamma::None};
    // brightness x 255 x c / normaliser.
    EXPECT_EQ(scaledCell({1, 0.5, 0.25}, 2, 2), (Rgb{255, 127.5, 63.75}));
    // No light computed: black, whatever the brightness.
    for (const double n : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(scaledCell({1, 2, 3}, n, 5), Rgb{}) << n;
    // Components are held at single precision.
    const Rgb s = scaledCell({1, 1, 1}, 3, 1);
    EXPECT_EQ(s.red, static_cast<double>(static_cast<float>(85.0)));
    EXPECT_EQ(scaledCell({1.0 / 3, 0, 0}, 1, 1).red, static_cast<double>(static_cast<float>(85.0)));

    // Overflow only above 255, then gamma.
    EXPECT_EQ(finishedCell({2, 1, 0}, 1, 1, none), (Rgb{255, 255, 0}));
    EXPECT_EQ(finishedCell({2, 1, 0}, 1, 1, {Overflow::Freeze, Gamma::None}), (Rgb{255, 127.5, 0}));
    EXPECT_EQ(finishedCell({1, 0.5, 0}, 1, 1, {Overflow::PeakWhite, Gamma::None}), (Rgb{255, 127.5, 0}));
    const Rgb g = finishedCell({0.5, 0.01, 0}, 1, 1, {Overflow::Photo, Gamma::Individual});
    EXPECT_NEAR(g.red, bt709(127.5), 1e-4);
    EXPECT_NEAR(g.green, bt709(2.55), 1e-5);
    EXPECT_EQ(g.blue, 0);

    EXPECT_EQ(brightnessOf(-2), 2);
    EXPECT_EQ(brightnessOf(0.5), 0.5);
}
