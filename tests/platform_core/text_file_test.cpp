// Sequential text files: exact bytes written, items read back, failures with a position.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/codepage.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

// Writes text files through TextFileWriter, compares their exact bytes, and reads them back item
// by item or line by line with TextFileReader. The fixture gives each of its tests a scratch
// folder and removes it afterwards; tests of pure reading use bytes in memory instead. Program
// text is UTF-8 while the files hold Windows-1252 bytes, so the last tests check that conversion
// against a table and with broken input. Reader and writer keep their first failure as state,
// which callers query after the calls.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("files");
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    static std::string bytesOf(const std::string& p)
    {
        // Binary mode keeps the carriage returns that the tests compare.
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path dir_;
};

TEST_F(TextFileTest, PrintStatementsGiveTheseBytes)
{
    {
        // A number is its signed text plus one blank, and zones are 14 columns wide. " 5 "
        // therefore takes 11 more blanks to reach the next zone, and a text of exactly 14
        // characters skips a whole zone, which puts y after 14 blanks.
        TextFileWriter w(path("a.mie"));
        w.line("Arcolux 430");
        w.number(2.5).text("x").endLine();                 // " 2.5 x"
        w.number(std::int16_t{5}).zone().number(-3.0).zone().number(0.65f).endLine();
        w.text("12345678901234").zone().text("y").endLine();  // a full zone is skipped
        w.zone().text("z").endLine();
        w.text("Radius (\u00B5m) 20\u00B0 \u00D8").endLine();
        w.endLine();
        w.text("\t").number(0.5).text("\t");  // left open ...
        w.number(1e-5f).endLine();            // ... and continued
        ASSERT_TRUE(w.close()) << w.error();
    }
    const std::string expected =
        std::string("Arcolux 430\r\n")
        + " 2.5 x\r\n"
        + " 5 " + std::string(11, ' ') + "-3 " + std::string(11, ' ') + " .65 \r\n"
        "12345678901234              y\r\n"
        "              z\r\n"
        "Radius (\xB5m) 20\xB0 \xD8\r\n"
        "\r\n"
        "\t .5 \t 1E-05 \r\n";
    EXPECT_EQ(bytesOf(path("a.mie")), expected);
}

TEST_F(TextFileTest, ItemsReadBackAsWritten)
{
    {
        // The inner block ends the writer before the reader opens the file.
        TextFileWriter w(path("b.txt"));
        w.line("Arcolux 300");
        w.text("Header, with comma").endLine();
        // Quotes keep the comma inside one item; the unquoted header above splits at its comma
        // into two.
        w.quotedLine({"Water, 20 \u00B0C", 1.0 / 3.0, 0.1f, std::int32_t{-7}, ""});
        w.number(1.33).zone().number(1e-9).zone().number(-1e20).zone().number(std::int32_t{18001}).endLine();
        w.text("  padded  ").endLine();
        w.endLine();
        w.text("6.000699E-03").endLine();
        w.text("0.5 deg").endLine();
    }
    TextFileReader r(path("b.txt"));
    EXPECT_EQ(r.readText(), "Arcolux 300");
    EXPECT_EQ(r.readText(), "Header");
    EXPECT_EQ(r.readText(), "with comma");
    EXPECT_EQ(r.readText(), "Water, 20 \u00B0C");
    EXPECT_EQ(r.readNumber(), 0.333333333333333);
    EXPECT_EQ(static_cast<float>(r.readNumber()), 0.1f);
    EXPECT_EQ(r.readNumber(), -7);
    EXPECT_EQ(r.readText(), "");
    EXPECT_EQ(r.readNumber(), 1.33);
    EXPECT_EQ(r.readNumber(), 1e-9);
    EXPECT_EQ(r.readNumber(), -1e20);
    EXPECT_EQ(r.readNumber(), 18001);
    EXPECT_EQ(r.readText(), "padded");
    EXPECT_EQ(r.readText(), "");  // an empty line is an empty item
    EXPECT_EQ(r.readNumber(), 6.000699e-3);
    // A number ends at a blank and leaves the rest of the line as the next item, whereas an
    // unquoted text runs on to a comma or the line end.
    EXPECT_EQ(r.readNumber(), 0.5);
    EXPECT_EQ(r.readText(), "deg");
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(r.ok()) << r.error().text();
}

TEST_F(TextFileTest, FileReadAndWrittenAgainIsTheSameByteForByte)
{
    // Every byte value but the line-end ones, in a line read whole and written back.
    std::string original = "first line\r\n";
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r')
            original.push_back(static_cast<char>(b));
    // A lone carriage return belongs to its line. The text must end with a line end, because the
    // writer adds one to each line and the copy would otherwise be longer.
    original += "\r\nlone \r inside\r\n\r\nlast\r\n";
    {
        std::ofstream(path("in.txt"), std::ios::binary) << original;
    }
    TextFileReader r(path("in.txt"));
    {
        TextFileWriter w(path("out.txt"));
        while (!r.atEnd())
            w.line(r.readLine());
    }
    ASSERT_TRUE(r.ok()) << r.error().text();
    EXPECT_EQ(bytesOf(path("out.txt")), original);
}

TEST(TextFileReading, LineFeedAloneEndsALineToo)
{
    // Reading the last item of a line also takes its line end, so readLine gives "last" and not an
    // empty remainder.
    for (const char* bytes : {"a, 1.5\r\n\"q,r\"\r\nlast", "a, 1.5\n\"q,r\"\nlast"}) {
        TextFileReader r = TextFileReader::fromBytes(bytes);
        EXPECT_EQ(r.readText(), "a");
        EXPECT_EQ(r.readNumber(), 1.5);
        EXPECT_EQ(r.readText(), "q,r");
        EXPECT_EQ(r.readLine(), "last");
        EXPECT_TRUE(r.atEnd());
        EXPECT_TRUE(r.ok());
    }
}

TEST(TextFileReading, FailuresReportWhereTheyHappened)
{
    // The position is the start of the failing item, with columns counted from 1 in characters: in
    // the last row the micro sign is one column, so 1E+400 starts at column 5. An empty line or a
    // text without a number reads as 0 and is no failure.
    const struct {
        const char* bytes;
        int reads;  // items read before the failing one, by readNumber
        int line, column;
        const char* message;
    } cases[] = {
        {"1\r\n2\r\n", 2, 3, 1, "input past the end of the file"},
        {"", 0, 1, 1, "input past the end of the file"},
        {"1, 2\r\n  \"open, 3\r\n4\r\n", 2, 2, 3, "missing closing quote"},
        {"1\n\n 2 1e999\n", 3, 3, 4, "number out of range"},
        {"\xB5m, 1E+400", 1, 1, 5, "number out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TextFileReader r = TextFileReader::fromBytes(c.bytes);
        for (int i = 0; i < c.reads; ++i)
            r.readNumber();
        EXPECT_TRUE(r.ok()) << r.error().text();
        EXPECT_EQ(r.readNumber(), 0.0);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error().line, c.line);
        EXPECT_EQ(r.error().column, c.column);
        EXPECT_EQ(r.error().message, c.message);
        // The failure stays: later reads give nothing and keep the first position.
        EXPECT_EQ(r.readText(), "");
        EXPECT_EQ(r.readLine(), "");
        EXPECT_EQ(r.error().line, c.line);
    }
}

TEST_F(TextFileTest, MissingFileAndUnwritableFolderFailCleanly)
{
    TextFileReader r(path("none.txt"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.readText(), "");
    TextFileWriter w(path("no/such/folder/x.txt"));
    // Writing after a failed open is harmless, and close still reports the failure.
    w.line("x");
    EXPECT_FALSE(w.ok());
    EXPECT_FALSE(w.close());
}

TEST_F(TextFileTest, AppendKeepsWhatIsThere)
{
    // Each temporary writer ends with its statement, so its line is in the file before the next
    // one opens it. The default mode discards the old content.
    TextFileWriter(path("c.mut")).line("one");
    TextFileWriter(path("c.mut"), TextFileWriter::Mode::Append).line("two");
    EXPECT_EQ(bytesOf(path("c.mut")), "one\r\ntwo\r\n");
    TextFileWriter(path("c.mut")).line("new");
    EXPECT_EQ(bytesOf(path("c.mut")), "new\r\n");
}

TEST(CodePage, EveryByteHasTheCharacterOfTheCodePage)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/cp1252.txt");
    ASSERT_TRUE(in);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        unsigned byte = 0, code = 0;
        fields >> std::hex >> byte >> code;
        std::string utf8;
        // Encodes the code point by hand, independently of the functions under test: B5 becomes C2
        // B5, and 20AC becomes E2 82 AC. There is no one-byte branch, so the table must start at
        // code 80.
        if (code < 0x800) {
            utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
        }
        const std::string b(1, static_cast<char>(byte));
        EXPECT_EQ(windows1252ToUtf8(b), utf8) << line;
        EXPECT_EQ(utf8ToWindows1252(utf8), b) << line;
        ++rows;
    }
    // Without the count, a table that is empty or cut short would pass.
    EXPECT_EQ(rows, 128);
}

TEST(CodePage, CharactersOutsideItAndBrokenTextBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToWindows1252("\u00B5 \u00B0 \u00D8 \u20AC"), "\xB5 \xB0 \xD8 \x80");
    // A valid character outside the code page gives one question mark, however many bytes it has.
    EXPECT_EQ(utf8ToWindows1252("\u03BB=\U0001F600."), "?=?.");
    EXPECT_EQ(utf8ToWindows1252("a\xC3"), "a?");        // cut short
    EXPECT_EQ(utf8ToWindows1252("\xB5x"), "?x");        // a file byte, not UTF-8
    // Longer forms than a character needs are no UTF-8: a quote or a line feed stays out.
    EXPECT_EQ(utf8ToWindows1252("a\xC0\xA2" "b"), "a??b");
    // In a malformed sequence each byte gives its own question mark. These three would otherwise
    // decode to a line feed, and the four below to a quote.
    EXPECT_EQ(utf8ToWindows1252("\xE0\x80\x8A"), "???");
    EXPECT_EQ(utf8ToWindows1252("\xF0\x80\x80\xA2"), "????");
    // U+0081 is kept as byte 81, which lets that byte survive reading and writing.
    EXPECT_EQ(utf8ToWindows1252("\xC2\x81\xE2\x82\xAC"), "\x81\x80"); // U+0081, then the euro sign
    // Length is in characters: the micro sign takes two bytes, so 7 bytes count as 6.
    EXPECT_EQ(utf8Length("R (\u00B5m)"), 6u);
}

}  // namespace
