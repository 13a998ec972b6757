// The size-distribution file: the cases of the format and the files it refuses whole.
#include <gtest/gtest.h>

#include <string>

#include "distributions/dis_file.h"
#include "platform/core/text_file.h"

using namespace distributions;

namespace {

const std::string kFree = "free\r\n" "free\r\n" "free\r\n" "free\r\n" "free\r\n" "free\r\n"
                          "free\r\n" "free\r\n" "free\r\n" "free\r\n" "free\r\n" "free\r\n";

// A version-300 file (no size-kind line) or a version-301 file with the size kind.
std::string v300(const std::string& unit, const std::string& layout, const std::string& rest)
{
    return "Arcolux 300\r\n" + kFree + unit + "\r\n" + layout + "\r\n" + rest;
}
std::string v301(const std::string& kind, const std::string& unit, const std::string& layout, const std::string& rest)
{
    return "Arcolux 301\r\n" + kFree + kind + "\r\n" + unit + "\r\n" + layout + "\r\n" + rest;
}

// The defaults keep the numbers per class and normalise them to a sum of 1. A fresh reader is made
// on each call, so a test can read the same bytes again with other options.
SizeDistResult read(const std::string& bytes, bool perMicrometre = false, bool normalise = true)
{
    TextFileReader in = TextFileReader::fromBytes(bytes);
    return readSizeDistribution(in, SizeDistOptions{perMicrometre, normalise});
}

TEST(SizeDistFile, UniformRadiiNormalisedAndActual)
{
    const std::string file = v300("um", "Uniform", "3\r\n1, 10\r\n2, 30\r\n3, 60\r\n");
    // The numbers add up to 100, so 10, 30 and 60 become 0.1, 0.3 and 0.6.
    const SizeDistResult r = read(file);
    ASSERT_EQ(r.fault, SizeDistFault::None);
    const SizeDistData& d = r.data;
    EXPECT_TRUE(d.uniform);
    EXPECT_EQ(d.count, 3);
    const float radii[] = {1, 2, 3};
    const float numbers[] = {0.1f, 0.3f, 0.6f};
    // Rows are stored from index 1, hence the i - 1 into the expected arrays. Uniform rows have no
    // class edges, so the upper and middle radii stay 0.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.radius[i], radii[i - 1]);
        EXPECT_FLOAT_EQ(d.number[i], numbers[i - 1]);
        EXPECT_EQ(d.upperRadius[i], 0.0f);
        EXPECT_EQ(d.midRadius[i], 0.0f);
    }
    EXPECT_FLOAT_EQ(d.maxNumber, 0.6f);
    // The range reaches half a spacing beyond the outer radii: with a spacing of 1, from 1 - 0.5
    // to 3 + 0.5.
    EXPECT_EQ(d.rangeMin, 0.5f);
    EXPECT_EQ(d.rangeMax, 3.5f);
    EXPECT_FALSE(r.sizeKindUnknown);

    // Without normalising, the numbers and their maximum keep the values written in the file.
    const SizeDistResult actual = read(file, false, false);
    ASSERT_EQ(actual.fault, SizeDistFault::None);
    EXPECT_EQ(actual.data.number[1], 10.0f);
    EXPECT_EQ(actual.data.number[3], 60.0f);
    EXPECT_EQ(actual.data.maxNumber, 60.0f);
}

TEST(SizeDistFile, UniformRangeThatWouldStartAtZeroOrBelow)
{
    // First radii 1 and 3: 1 - 1 is exactly 0, so the range starts at half the first radius.
    const SizeDistResult r = read(v300("um", "Uniform", "2\r\n1, 5\r\n3, 5\r\n"));
    ASSERT_EQ(r.fault, SizeDistFault::None);
    EXPECT_EQ(r.data.rangeMin, 0.5f);
    // Only the lower end is replaced; the upper one still adds half the spacing of 2, giving 3 +
    // 1.
    EXPECT_EQ(r.data.rangeMax, 4.0f);
    // First radii 1 and 5 would start at -1: likewise half the first radius.
    const SizeDistResult wide = read(v300("um", "Uniform", "2\r\n1 5\r\n5 5\r\n"));
    ASSERT_EQ(wide.fault, SizeDistFault::None);
    EXPECT_EQ(wide.data.rangeMin, 0.5f);
    EXPECT_EQ(wide.data.rangeMax, 7.0f);
}

TEST(SizeDistFile, NonUniformDiametersInMillimetres)
{
    const std::string file = v301("diameter", "mm", "Non uniform", "1\r\n2, 4, 10\r\n");
    const SizeDistResult r = read(file, false, false);
    ASSERT_EQ(r.fault, SizeDistFault::None);
    EXPECT_FALSE(r.data.uniform);
    // A diameter of 2 mm is a radius of 1 mm, or 1000 um; the upper edge of 4 mm gives 2000 um and
    // the centre lies at 1500 um.
    EXPECT_EQ(r.data.radius[1], 1000.0f);
    EXPECT_EQ(r.data.upperRadius[1], 2000.0f);
    EXPECT_EQ(r.data.midRadius[1], 1500.0f);
    EXPECT_EQ(r.data.number[1], 10.0f);
    EXPECT_EQ(r.data.rangeMin, 1000.0f);
    EXPECT_EQ(r.data.rangeMax, 2000.0f);
    // Per micrometre of radius: 10 / 1000.
    EXPECT_FLOAT_EQ(read(file, true, false).data.number[1], 0.01f);
}

TEST(SizeDistFile, NonUniformPerMicrometreNormalised)
{
    const SizeDistResult r = read(v300("um", "Non uniform", "2\r\n0.5, 1.5, 10\r\n1.5 3.5 10\r\n"), true, true);
    ASSERT_EQ(r.fault, SizeDistFault::None);
    // The division by class width comes before normalising: widths of 1 and 2 turn 10 and 10 into
    // 10 and 5, and their sum of 15 gives 2/3 and 1/3.
    EXPECT_FLOAT_EQ(r.data.number[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(r.data.number[2], 1.0f / 3);
    EXPECT_EQ(r.data.rangeMin, 0.5f);
    EXPECT_EQ(r.data.rangeMax, 3.5f);
    EXPECT_FLOAT_EQ(r.data.maxNumber, 2.0f / 3);
}

TEST(SizeDistFile, UnitsToMicrometres)
{
    // Each size is written so that it comes to a small whole number of micrometres, for example
    // 4000 nm to 4.
    for (auto [unit, size, radius] : {std::tuple{"m", "0.000001", 1.0f}, std::tuple{"mm", "0.002", 2.0f},
                                      std::tuple{"um", "3", 3.0f}, std::tuple{"nm", "4000", 4.0f}}) {
        const SizeDistResult r =
            read(v300(unit, "Uniform", std::string("2\r\n") + size + ", 1\r\n" + "100000, 1\r\n"));
        ASSERT_EQ(r.fault, SizeDistFault::None) << unit;
        EXPECT_FLOAT_EQ(r.data.radius[1], radius) << unit;
    }
}

TEST(SizeDistFile, UnknownSizeKindIsReadAsRadii)
{
    // The capital R makes the kind unknown. That sets a flag instead of refusing the file, and the
    // sizes are not halved as diameters would be.
    const SizeDistResult r = read(v301("Radius", "um", "Uniform", "2\r\n1, 1\r\n2, 1\r\n"));
    ASSERT_EQ(r.fault, SizeDistFault::None);
    EXPECT_TRUE(r.sizeKindUnknown);
    EXPECT_EQ(r.data.radius[2], 2.0f);
}

TEST(SizeDistFile, FilesRefusedWhole)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool perMicrometre;
        SizeDistFault fault;
    };
    // Valid rows, so that in the cases using them the header alone causes the refusal.
    const std::string rows = "2\r\n1, 1\r\n2, 1\r\n";
    // The expected fault tells which check catches the file. A header that breaks off counts as
    // Rows, not Unit, and so does a count of 2000000000 with one row behind it. In the
    // single-precision cases the limit is about 3.4e38: 3e32 m is 3e38 um and still fits, but half
    // the spacing, about 1.5e38, takes the range past it.
    const Case cases[] = {
        {"other version", "Arcolux 302\r\n" + kFree + "um\r\nUniform\r\n" + rows, false, SizeDistFault::FirstLine},
        {"empty file", "", false, SizeDistFault::FirstLine},
        {"unknown unit", v300("microns", "Uniform", rows), false, SizeDistFault::Unit},
        {"unknown layout", v300("um", "uniform", rows), false, SizeDistFault::Layout},
        {"header cut short", "Arcolux 300\r\nfree\r\n", false, SizeDistFault::Rows},
        {"count not a number", v300("um", "Uniform", "three\r\n1, 1\r\n"), false, SizeDistFault::Count},
        {"count not whole", v300("um", "Uniform", "2.5\r\n1, 1\r\n2, 1\r\n"), false, SizeDistFault::Count},
        {"count 0", v300("um", "Non uniform", "0\r\n"), false, SizeDistFault::Count},
        {"one uniform row", v300("um", "Uniform", "1\r\n1, 1\r\n"), false, SizeDistFault::Count},
        {"file ends early", v300("um", "Uniform", "3\r\n1, 1\r\n2, 1\r\n"), false, SizeDistFault::Rows},
        {"huge count, short file", v300("um", "Uniform", "2000000000\r\n1, 1\r\n"), false, SizeDistFault::Rows},
        {"a word for a number", v300("um", "Uniform", "2\r\n1, many\r\n2, 1\r\n"), false, SizeDistFault::Rows},
        {"a number with a tail", v300("um", "Uniform", "2\r\n1x, 1\r\n2, 1\r\n"), false, SizeDistFault::Rows},
        {"radius 0", v300("um", "Uniform", "2\r\n0, 1\r\n2, 1\r\n"), false, SizeDistFault::Radii},
        {"radii falling", v300("um", "Uniform", "2\r\n2, 1\r\n1, 1\r\n"), false, SizeDistFault::Radii},
        {"radii repeated", v300("um", "Uniform", "2\r\n2, 1\r\n2, 1\r\n"), false, SizeDistFault::Radii},
        {"class upside down", v300("um", "Non uniform", "1\r\n2, 1, 1\r\n"), false, SizeDistFault::Radii},
        {"classes falling", v300("um", "Non uniform", "2\r\n2, 3, 1\r\n1, 2, 1\r\n"), false, SizeDistFault::Radii},
        {"class of zero width per micrometre", v300("um", "Non uniform", "2\r\n1, 1, 1\r\n2, 3, 1\r\n"), true,
         SizeDistFault::ZeroWidth},
        {"single class of zero width", v300("um", "Non uniform", "1\r\n1, 1, 1\r\n"), false, SizeDistFault::Radii},
        {"numbers adding up to 0", v300("um", "Uniform", "2\r\n1, 0\r\n2, 0\r\n"), false, SizeDistFault::ZeroSum},
        {"number beyond single precision", v300("um", "Uniform", "2\r\n1, 1e300\r\n2, 1\r\n"), false,
         SizeDistFault::Rows},
        // values that are 32-bit numbers as written but not once converted
        {"radius beyond single precision in micrometres", v300("m", "Uniform", "2\r\n1e30, 1\r\n3e38, 1\r\n"),
         false, SizeDistFault::Radii},
        {"range beyond it", v300("m", "Uniform", "2\r\n1e30, 1\r\n3e32, 8\r\n"), false, SizeDistFault::Radii},
        {"upper radius beyond it", v300("mm", "Non uniform", "1\r\n1, 3e38, 1\r\n"), false, SizeDistFault::Radii},
        {"centre of a class beyond it", v300("um", "Non uniform", "1\r\n3e38, 3.4e38, 1\r\n"), false,
         SizeDistFault::Radii},
        {"number per micrometre beyond it", v300("um", "Non uniform", "2\r\n1, 1.0000001, 3e38\r\n2, 3, 1\r\n"),
         true, SizeDistFault::Numbers},
    };
    for (const Case& c : cases) {
        // Normalising stays on by default, which the case of numbers adding up to 0 needs in order
        // to be refused.
        const SizeDistResult r = read(c.bytes, c.perMicrometre);
        EXPECT_EQ(r.fault, c.fault) << c.what;
        EXPECT_FALSE(r.reason.empty()) << c.what;
    }
}

// A refusal names the line at fault and the reason, below the first line of the message.
TEST(SizeDistFile, RefusalsNameTheLineAndTheReason)
{
    struct Case {
        std::string bytes;
        // Counted from 1; 0 means that no single line is at fault, as with a sum over all rows.
        int line;
        const char* reason;
    };
    // Lines follow from the header: in a v300 file the bad second row "2, x" is on 16 + 2 = 18,
    // and a missing third row is reported on 19, just past the last line present.
    const Case cases[] = {
        {"Arcolux 3O1\r\n", 1, "the first line must read \"Arcolux 300\" or \"Arcolux 301\""},
        {v300("microns", "Uniform", "2\r\n1, 1\r\n2, 1\r\n"), 14, "the unit of the sizes must be m, mm, um or nm"},
        {v301("radius", "microns", "Uniform", "2\r\n1, 1\r\n2, 1\r\n"), 15,
         "the unit of the sizes must be m, mm, um or nm"},
        {v300("um", "uniform", "2\r\n"), 15,
         "the layout must read \"Uniform\" (rows of size and number) or \"Non uniform\" (rows of lower size, upper "
         "size and number)"},
        {v300("um", "Uniform", "1\r\n1, 1\r\n"), 16, "the number of rows must be a whole number of at least 2"},
        {v300("um", "Uniform", "3\r\n1, 1\r\n2, x\r\n3, 1\r\n"), 18,
         "a row must hold two numbers, the size and the number"},
        {v300("um", "Uniform", "3\r\n1, 1\r\n2, 1\r\n"), 19, "the file ends before row 3 of its 3 rows is complete"},
        {v300("um", "Uniform", "3\r\n1, 1\r\n2, 1\r\n2, 1\r\n"), 19,
         "the sizes must be above 0 and rise from row to row"},
        {v300("um", "Uniform", "2\r\n1, 0\r\n2, 0\r\n"), 0,
         "the numbers of the rows add up to 0, so they cannot be normalised"},
    };
    for (const Case& c : cases) {
        const SizeDistResult r = read(c.bytes);
        EXPECT_NE(r.fault, SizeDistFault::None) << c.reason;
        EXPECT_EQ(r.line, c.line) << c.reason;
        EXPECT_EQ(r.reason, c.reason);
    }
    SizeDistResult r = read(v300("um", "Uniform", "1\r\n1, 1\r\n"));
    EXPECT_EQ(sizeDistMessage(r, "C:/data/fog.dis"),
              "Error in radius distribution file: C:/data/fog.dis\r\rLine 16: the number of rows must be a whole number "
              "of at least 2.\rNothing of the file has been used.");
    r = read(v300("um", "Uniform", "2\r\n1, 0\r\n2, 0\r\n"));
    EXPECT_EQ(sizeDistMessage(r, "fog.dis"),
              "Error in radius distribution file: fog.dis\r\rThe numbers of the rows add up to 0, so they cannot be "
              "normalised.\rNothing of the file has been used.");
}

TEST(SizeDistFile, FirstClassFromZeroIsKept)
{
    // A histogram whose first class starts at 0 is a distribution; its sample is the centre.
    const SizeDistResult r = read(v300("um", "Non uniform", "2\r\n0, 1, 1\r\n1, 3, 1\r\n"), false, true);
    ASSERT_EQ(r.fault, SizeDistFault::None);
    EXPECT_EQ(r.data.rangeMin, 0.0f);
    EXPECT_EQ(r.data.midRadius[1], 0.5f);
}

} // namespace
