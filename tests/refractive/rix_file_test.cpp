/*
 * Feeds read_rix fixture files and texts built in memory, then checks which alternative of the
 * returned variant comes back. A RixTable holds 32-bit values with wavelengths in micrometres and
 * is compared value by value; a RixError carries the fault and the row, and rix_error_message
 * turns it into the wording compared here. The input is a run of items split at line ends and
 * commas, sixteen of them before the first row, so an extra comma shifts items against lines.
 */
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include "platform/core/text_file.h"
#include "refractive/rix_file.h"

using namespace refractive;

namespace {

std::string fixture_path(const std::string& name)
{
    return std::string(ARCOLUX_FIXTURES) + "/refractive/" + name;
}

std::variant<RixTable, RixError> read_fixture(const std::string& name)
{
    TextFileReader file(fixture_path(name));
    return read_rix(file);
}

}  // namespace

TEST(RixFile, GoodFiles)
{
    const struct {
        const char* file;
        const char* material;
        int count;
        // Compared exactly, so the expected wavelengths repeat the conversion: a 32-bit number
        // times a double factor, narrowed once. Writing 0.5f for 5e-7f * 1e6 could miss by a last
        // bit, because the rounding error of 5e-7f is scaled up too.
        float lambda1, lambdaN, n1, kN;
    } cases[] = {
        {"good-nm.rix", "Test water", 2, static_cast<float>(400.0f * 0.001), static_cast<float>(700.0f * 0.001), 1.33f, 0.0f},
        {"good-real-um.rix", "Glass X", 4, 0.4f, 0.7f, 1.52f, 0.0f},
        {"good-complex-m.rix", "Metal film", 3, static_cast<float>(5e-7f * 1e6), static_cast<float>(7e-7f * 1e6), 0.5f, 4.0f},
    };
    for (const auto& c : cases) {
        const auto result = read_fixture(c.file);
        // Must stop the test here, since std::get throws when the variant holds the other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<RixTable>(result)) << c.file;
        const auto& t = std::get<RixTable>(result);
        EXPECT_EQ(t.material, c.material);
        EXPECT_EQ(t.count, c.count);
        // Rows are numbered from 1, so the vectors have one element more than count and the last
        // row sits at index count.
        ASSERT_EQ(t.lambda.size(), size_t(c.count + 1));
        EXPECT_EQ(t.lambda[1], c.lambda1) << c.file;
        EXPECT_EQ(t.lambda[c.count], c.lambdaN) << c.file;
        EXPECT_EQ(t.lambda_min, c.lambda1);
        EXPECT_EQ(t.lambda_max, c.lambdaN);
        EXPECT_EQ(t.n[1], c.n1);
        EXPECT_EQ(t.k[c.count], c.kN);
    }
    // Nanometres: 400 and 700 become 0.4 and 0.7 um (as 32-bit values).
    const auto read_nm = read_fixture("good-nm.rix");
    // The reference points into read_nm, so the variant has to stay a named variable; std::get on
    // the temporary result would leave it dangling.
    const auto& nm = std::get<RixTable>(read_nm);
    // The single nearest 0.4 is about 6e-9 away from the double 0.4, so an exact comparison with
    // the double would fail.
    EXPECT_NEAR(nm.lambda_min, 0.4, 1e-7);
    EXPECT_NEAR(nm.lambda_max, 0.7, 1e-7);
}

TEST(RixFile, BadFilesAreRefusedWithTheirMessage)
{
    // Messages break lines with a bare \r, and two of them set the detail apart from the path.
    const std::string head = "Error in refractive index data file: /data/x.rix\r\r";
    const struct {
        const char* file;
        RixFault fault;
        std::string message;
    } cases[] = {
        {"bad-first-item.rix", RixFault::FirstItem,
         head + "The first line of this file should be \"Arcolux 300\"\rbut it reads \"Arcolux 200\""},
        {"bad-unit.rix", RixFault::Unit, head + "Line 14 must specify the units of wavelength (m or mm or um or nm)"},
        {"bad-kind.rix", RixFault::Kind, head + "Line 15 must indicate whether the data is Complex or Real"},
        {"bad-count-zero.rix", RixFault::Count, head + "Line 16 must give the number of rows of data (1 to 32767)"},
        {"bad-count-large.rix", RixFault::Count, head + "Line 16 must give the number of rows of data (1 to 32767)"},
        {"bad-short.rix", RixFault::Rows, head + "The file ends in row 3 of its 3 rows of data."},
        // A refused row names the file's line: a comment with a comma moves the rows a line up.
        {"bad-not-number.rix", RixFault::Rows, head + "Line 18: row 2 holds \"n/a\", which is not a number."},
        {"bad-text-row.rix", RixFault::Rows, head + "Line 17: row 2 holds \"0.1 to 0.2\", which is not a number."},
        {"bad-not-ascending.rix", RixFault::NotAscending,
         head + "Line 19: the wavelength of row 3 is not above the one before it: the wavelengths must be in "
                "ascending order."},
    };
    for (const auto& c : cases) {
        const auto result = read_fixture(c.file);
        ASSERT_TRUE(std::holds_alternative<RixError>(result)) << c.file;
        const auto& e = std::get<RixError>(result);
        EXPECT_EQ(e.fault, c.fault) << c.file;
        EXPECT_EQ(rix_error_message(e, "/data/x.rix", false), c.message) << c.file;
    }
    // The medium's reader words a wrong first item in one line.
    const auto read_bad = read_fixture("bad-first-item.rix");
    const auto& e = std::get<RixError>(read_bad);
    EXPECT_EQ(rix_error_message(e, "/data/x.rix", true), "Error in refractive index data file: /data/x.rix");
}

TEST(RixFile, RealFileReadsTwoNumbersPerRowAndACommentCommaCountsTwice)
{
    // The comment "Measured by, the lab" is items 2 and 3; the name is still item 13.
    const auto read = read_fixture("good-real-um.rix");
    const auto& t = std::get<RixTable>(read);
    EXPECT_EQ(t.material, "Glass X");
    // A Real file has no k column, yet k is still filled, with zeros, for rows 1 to count.
    for (int r = 1; r <= t.count; ++r)
        EXPECT_EQ(t.k[r], 0.0f);
    EXPECT_EQ(t.n[4], 1.507f);
}

namespace {

std::variant<RixTable, RixError> read_text(const std::string& unit, const std::string& rows, int count = 2)
{
    std::string text = "Arcolux 300\r\n";
    for (int i = 2; i <= 12; ++i)
        text += "c\r\n";
    text += "Stuff\r\n" + unit + "\r\nComplex\r\n" + std::to_string(count) + "\r\n" + rows;
    auto file = TextFileReader::fromBytes(text);
    return read_rix(file);
}

}  // namespace

// Each value is judged as the table holds it (32 bits, after the unit factor): values that
// are finite as doubles but not as singles, and wavelengths of 0 or less, refuse the file.
TEST(RixFile, ValuesAreJudgedAsStored)
{
    // The largest single is about 3.4028e38, so 3.4e32 m, stored as 3.4e38 um, just fits. At the
    // other end 1e-60 nm becomes 1e-63 um, below the smallest single of about 1.4e-45, and turns
    // into 0. The pair -0.5 and 0.6 is ascending, so the order check alone would let it through.
    const struct {
        const char* unit;
        const char* rows;
        int refusedRow; // 0: read
    } cases[] = {
        {"um", "0.5, 1.33, 0\r\n0.6, 1.33, 0\r\n", 0},
        {"um", "0.5, 1e39, 0\r\n0.6, 1.33, 0\r\n", 1},       // n infinite as a single
        {"um", "0.5, 1.33, 0\r\n0.6, 1.33, -1e39\r\n", 2},   // k
        {"m", "0.5, 1.33, 0\r\n7e38, 1.33, 0\r\n", 2},       // 7e38 m is 7e44 um
        {"um", "1e39, 1.33, 0\r\n2e39, 1.33, 0\r\n", 1},     // the wavelength itself
        {"um", "0, 1.33, 0\r\n0.6, 1.33, 0\r\n", 1},
        {"um", "-0.5, 1.33, 0\r\n0.6, 1.33, 0\r\n", 1},
        {"nm", "1e-60, 1.33, 0\r\n0.6, 1.33, 0\r\n", 1},     // 0 once stored
        {"m", "3e32, 1.33, 0\r\n3.4e32, 1.33, 0\r\n", 0},    // 3.4e38 um is still a single
    };
    for (const auto& c : cases) {
        const auto result = read_text(c.unit, c.rows);
        if (c.refusedRow == 0) {
            EXPECT_TRUE(std::holds_alternative<RixTable>(result)) << c.rows;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<RixError>(result)) << c.rows;
        const RixError& e = std::get<RixError>(result);
        EXPECT_EQ(e.fault, RixFault::Values) << c.rows;
        EXPECT_EQ(e.row, c.refusedRow) << c.rows;
    }
    const auto refused = read_text("um", "0.5, 1.33, 0\r\n0.6, 1e39, 0\r\n");
    // Passing true shortens the message for a wrong first item, but a refused row keeps its
    // detail.
    EXPECT_EQ(rix_error_message(std::get<RixError>(refused), "/d/x.rix", true),
              "Error in refractive index data file: /d/x.rix\r\rLine 18: row 2 holds a wavelength of 0 or less, or a "
              "number too large to be stored.");
}

// A file whose first item is a long line is quoted to a few dozen characters.
TEST(RixFile, LongFirstItemIsCutInTheMessage)
{
    // The byte CE comes out as the character U+00CE, encoded C3 8E. It is the fortieth character
    // and the last one quoted, so the cut leaves no half character before the dots.
    const std::string item = std::string(39, 'x') + "\xCE\xB1" + std::string(5'000'000, 'y');
    auto file = TextFileReader::fromBytes(item + "\r\n");
    const auto result = read_rix(file);
    ASSERT_TRUE(std::holds_alternative<RixError>(result));
    const std::string message = rix_error_message(std::get<RixError>(result), "/d/x.rix", false);
    EXPECT_EQ(message, "Error in refractive index data file: /d/x.rix\r\rThe first line of this file should be "
                       "\"Arcolux 300\"\rbut it reads \"" + std::string(39, 'x') + "\xC3\x8E...\"");
    RixError shortItem{.fault = RixFault::FirstItem, .first_item = "Arcolux 200"};
    // The search text includes both quotation marks, so an item of 11 characters has to appear
    // whole, with no dots before the closing mark.
    EXPECT_NE(rix_error_message(shortItem, "p", false).find("\"Arcolux 200\""), std::string::npos);
}
