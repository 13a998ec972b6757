// The Information lines of a coated sphere as one function of the dialog's value: radii as
// typed, indices to six decimals with their imaginary part, materials named where the index
// changes along a run of several wavelengths.
#include <gtest/gtest.h>

#include "settings/coated_paths.h"
#include "settings/coated_values.h"

#include <tuple>

using layered::CoatedCaptions;
using layered::CoatedValues;

namespace {

const std::string kMicro = "\xC2\xB5";

struct Layer {
    const char *material, *real, *imag;
};

CoatedValues valuesOf(const char* core, Layer c, const char* overall, Layer s)
{
    CoatedValues v;
    v.coreRadius = core;
    v.overallRadius = overall;
    v.core.material = c.material;
    v.core.real = c.real;
    v.core.imag = c.imag;
    v.coating.material = s.material;
    v.coating.real = s.real;
    v.coating.imag = s.imag;
    return v;
}

} // namespace

TEST(CoatedCaptions, DefaultsAsTheDialogStarts)
{
    const auto lines = CoatedCaptions(CoatedValues{}, true);
    EXPECT_EQ(lines.core, "Core: r1 = 7.5 " + kMicro + "m, n1 = 1.5");
    EXPECT_EQ(lines.coating, "Coating: r2 = 10 " + kMicro + "m, n2 = 1.3333");
}

TEST(CoatedCaptions, IndicesRadiiAndMaterials)
{
    const struct {
        bool oneWavelength;
        CoatedValues v;
        std::string core, coating;
    } cases[] = {
        // Six decimals, rounded; an imaginary part that rounds to 0 is not shown.
        {true, valuesOf("0.1", {"Fixed", "1.33333333", "0.0100004"}, "0.15", {"Fixed", "1.5000004", "0.0000004"}),
         "Core: r1 = 0.1 " + kMicro + "m, n1 = 1.333333 + 0.01i", "Coating: r2 = 0.15 " + kMicro + "m, n2 = 1.5"},
        // A material's index at one wavelength is shown as its number.
        {true, valuesOf("0.2", {"Gold", "0.18344", "3.4332"}, "0.3", {"Water", "1.331705", "0"}),
         "Core: r1 = 0.2 " + kMicro + "m, n1 = 0.18344 + 3.4332i", "Coating: r2 = 0.3 " + kMicro + "m, n2 = 1.331705"},
        // Several wavelengths: a material by its name, a fixed index still as its number.
        {false, valuesOf("2", {"Water", "1.33", "0"}, "3", {"Fixed", "1.45", "0.001"}),
         "Core: r1 = 2 " + kMicro + "m, Water", "Coating: r2 = 3 " + kMicro + "m, n2 = 1.45 + 0.001i"},
        {false, valuesOf("2", {"Fixed", "1.5", "0"}, "3", {"File: Soot", "1.7", "0.6"}),
         "Core: r1 = 2 " + kMicro + "m, n1 = 1.5", "Coating: r2 = 3 " + kMicro + "m, File: Soot"},
    };
    for (const auto& c : cases) {
        const auto lines = CoatedCaptions(c.v, c.oneWavelength);
        EXPECT_EQ(lines.core, c.core);
        EXPECT_EQ(lines.coating, c.coating);
    }
}

// The layers' indices are taken relative to the medium: a medium other than a vacuum is named
// on the coating's line, without a comma (a result file's reader splits the line at commas).
TEST(CoatedCaptions, AMediumOtherThanAVacuumIsNamed)
{
    const struct {
        const char* medium;
        std::string coating;
    } cases[] = {{"1", "Coating: r2 = 10 " + kMicro + "m, n2 = 1.3333"},
                 {"1.0000001", "Coating: r2 = 10 " + kMicro + "m, n2 = 1.3333"},
                 {"1.33", "Coating: r2 = 10 " + kMicro + "m, n2 = 1.3333 in medium n = 1.33"},
                 {"1.3325674", "Coating: r2 = 10 " + kMicro + "m, n2 = 1.3333 in medium n = 1.332567"}};
    for (const auto& c : cases) {
        CoatedValues v;
        v.mediumIndex = c.medium;
        const auto lines = CoatedCaptions(v, true);
        EXPECT_EQ(lines.coating, c.coating) << c.medium;
        EXPECT_EQ(lines.coating.find(','), lines.coating.rfind(',')) << c.medium;
        EXPECT_EQ(lines.core, "Core: r1 = 7.5 " + kMicro + "m, n1 = 1.5");
    }
}

// The count of ray paths a class N-A-B stands for, by hand from its meetings with the core
// (k = A / 2) and passages through it (m = (B - N - 1) / 2 + k): C(k, m) C(B - 1, m - 1). The
// lists' texts as written: a text that is no plain numeral names no class.
TEST(CoatedPaths, ACountedPathIsItsNumberOfEquivalentRayPaths)
{
    const struct {
        const char *n, *a, *b, *count;
    } cases[] = {
        {"1", "4", "2", "1"},  // one path: N below 2
        {"3", "4", "2", "2"},  // k = 2, m = 1: C(2, 1) C(1, 0)
        {"4", "6", "3", "6"},  // k = 3, m = 2: C(3, 2) C(2, 1)
        {"4", "4", "3", "2"},  // k = 2, m = 1: C(2, 1) C(2, 0)
        {"4", "8", "3", "4"},  // k = 4, m = 3: C(4, 3) C(2, 2)
        {"2", "4", "1", "2"},  // N = 2, A = 4: 2 whatever B
        {"2", "4", "x", "2"},
        {"04", "6", "3", "1"},
        {"4", "6.0", "3", "1"},
        {"4", "10", "3", "1"}, // A above 2N: one path
    };
    for (const auto& c : cases)
        EXPECT_EQ(layered::pathCount(c.n, c.a, c.b), c.count) << c.n << "-" << c.a << "-" << c.b;
}

// Typing N, A or B chooses the N, A, B way and ticks Debye?; the count follows the three texts.
TEST(CoatedPaths, TypingAPathChoosesItAndTheWholeSeriesClearsIt)
{
    CoatedValues v;
    v.way = layered::CoatedPathWay::PQ;
    v = layered::withTypedPath(v, 0, "3");
    EXPECT_EQ(v.debye, 1);
    EXPECT_EQ(v.way, layered::CoatedPathWay::NAB);
    v = layered::withTypedPath(layered::withTypedPath(v, 1, "4"), 2, "2");
    EXPECT_EQ(std::tuple(v.pathN, v.pathA, v.pathB, v.degeneracy), std::tuple("3", "4", "2", "2"));
    v = layered::withWholeSeries(v);
    EXPECT_EQ(v.debye, 0);
    EXPECT_EQ(v.pathN, "3");
}
