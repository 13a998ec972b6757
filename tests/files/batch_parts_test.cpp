// A batch cut into parts: the runs a script counts, the shares of the parts, the part files'
// names, and the join that gives back the whole batch's record file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/batch_parts.h"
#include "files/batch_record.h"
#include "platform/core/text_file.h"
#include "files/result_fixtures.h"
#include "support/scratch.h"

namespace {

using files::PartFile;

const std::string kPartsHeader = "Arcolux 4200 batch file\r\n";

files::BatchScript scriptOf(const std::string& body)
{
    TextFileReader in = TextFileReader::fromBytes(kPartsHeader + body + "Stop\r\n");
    auto r = files::readBatchScript(in, files::BatchHeader::Required);
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        ADD_FAILURE() << files::batchRefusalText(*refusal, "x.min");
        return {};
    }
    return std::get<files::BatchScript>(r);
}

TEST(BatchParts, RunsAreCountedAsTheBatchRunsThem)
{
    // The values of the steps, worked out by hand: single-precision sums up to the last value
    // plus half an increment.
    const struct {
        const char* body;
        std::int64_t runs;
    } cases[] = {
        {"Mie\r\n", 0},
        {"run\r\nRadius, 20\r\nrun\r\n", 2},
        {"Step, Radius, 1, 10, 1\r\nrun\r\n", 10},
        {"run\r\nStep, Radius, 5, 15, 5\r\nrun\r\nrun\r\n", 1 + 3 + 3},
        {"Step, Radius, 10, 1, -3\r\nrun\r\n", 4},                    // 10, 7, 4, 1
        {"Step, Wavelength, 0.4, 0.7, 0.1\r\nrun\r\n", 4},            // 0.4 ... 0.70000005
        {"Step, Radius, 1, 2, 5\r\nrun\r\nStep, Angle, 3, 1, 1\r\nrun\r\n", 1 + 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::batchRunCount(scriptOf(c.body)), c.runs) << c.body;
}

TEST(BatchParts, SharesAreContiguousTakeEveryRunOnceAndDifferByOneAtMost)
{
    EXPECT_EQ(files::partShare(10, 1, 3).first, 0);
    EXPECT_EQ(files::partShare(10, 1, 3).end, 3);
    EXPECT_EQ(files::partShare(10, 2, 3).end, 6);
    EXPECT_EQ(files::partShare(10, 3, 3).end, 10);
    for (std::int64_t runs = 0; runs <= 25; ++runs)
        for (int parts = 1; parts <= 8; ++parts) {
            std::int64_t next = 0, smallest = runs, largest = 0;
            for (int k = 1; k <= parts; ++k) {
                const files::RunShare s = files::partShare(runs, k, parts);
                EXPECT_EQ(s.first, next) << runs << " runs, part " << k << " of " << parts;
                next = s.end;
                smallest = std::min(smallest, s.end - s.first);
                largest = std::max(largest, s.end - s.first);
            }
            EXPECT_EQ(next, runs);
            EXPECT_LE(largest - smallest, 1) << runs << " runs in " << parts << " parts";
        }
}

TEST(BatchParts, PartFilesAreNamedWithTheirNumbersAndListInOrder)
{
    EXPECT_EQ(files::partFileName("radii.mut", 3, 10), "radii-part03of10.mut");
    EXPECT_EQ(files::partFileName("radii.mut", 1, 1), "radii-part1of1.mut");
    EXPECT_EQ(files::partFileName("a.b", 7, 120), "a.b-part007of120.mut");
    EXPECT_LT(files::partFileName("r.mut", 9, 10), files::partFileName("r.mut", 10, 10));
    for (int parts : {1, 9, 10, 11, 100})
        for (int k = 1; k <= parts; ++k) {
            const auto n = files::partOfFileName(files::partFileName("x-part2of3.mut", k, parts));
            ASSERT_TRUE(n) << k << " of " << parts;
            EXPECT_EQ(n->base, "x-part2of3");
            EXPECT_EQ(n->part, k);
            EXPECT_EQ(n->parts, parts);
        }
    for (const char* name : {"radii.mut", "radii-part3of10.mut", "radii-part11of10.mut", "radii-part00of10.mut",
                             "radii-part01of10.txt", "radii-part+1of1.mut", "radii-part1of.mut", "radii-partof1.mut",
                             "radii-part1of0.mut", "radii-part 1of1.mut"})
        EXPECT_FALSE(files::partOfFileName(name)) << name;
}

// The bytes of a batch record file of one angle record per radius.
std::string records(std::initializer_list<double> radii)
{
    const std::string path = scratchPath("records.mut");
    {
        TextFileWriter out(path);
        for (double radius : radii) {
            files::BatchRecord r;
            r.header = {"2000-01-01 00:00:00", "Mie scattering", "Water", "a vacuum"};
            r.graphName = "Intensity v. scattering angle";
            r.refractReal = "1.333";
            r.refractImag = "0";
            r.refractMedium = "1";
            r.wavelength = "0.65";
            r.radius = radius;
            r.sizeParameter = radius;
            r.angleRows = {{0, 1, 2, 1.5}, {1, 3, 4, 3.5}};
            files::writeBatchRecord(out, r);
        }
    }
    return fixtures::bytesOf(path);
}

TEST(BatchParts, JoinedPartsAreTheWholeRecordFileInTheOrderOfTheirNumbers)
{
    const std::string whole = records({1, 2, 3, 4, 5});
    ASSERT_EQ(whole.substr(0, records({1, 2}).size()), records({1, 2}));
    // Given in the order a shell lists them, or any other; a part that recorded nothing.
    const files::JoinedParts joined = files::joinBatchParts({{"r-part3of4.mut", records({4, 5})},
                                                             {"r-part1of4.mut", records({1, 2})},
                                                             {"r-part4of4.mut", ""},
                                                             {"r-part2of4.mut", records({3})}});
    EXPECT_EQ(joined.refusal, "");
    EXPECT_EQ(joined.bytes, whole);
}

TEST(BatchParts, AJoinOfPartsThatDoNotMakeOneBatchIsRefused)
{
    const std::string r = records({1});
    const struct {
        std::vector<PartFile> parts;
        const char* reason;
    } cases[] = {
        {{{"r-part1of2.mut", r}}, "part 2 of 2 (r-part2of2.mut) is missing"},
        {{{"r-part1of2.mut", r}, {"r-part1of2.mut", r}}, "part 1 of 2 is given twice"},
        {{{"r-part1of2.mut", r}, {"r-part2of3.mut", r}}, "r-part2of3.mut is not a part of the same batch as r-part1of2.mut"},
        {{{"r-part1of2.mut", r}, {"s-part2of2.mut", r}}, "s-part2of2.mut is not a part of the same batch as r-part1of2.mut"},
        {{{"r.mut", r}}, "r.mut is not the name of a part file (NAME-partKofN.mut)"},
        {{{"r-part1of1.mut", "Arcolux 4200 batch file\r\nrun\r\n"}}, "r-part1of1.mut is not a batch record file"},
        {{{"r-part1of2.mut", ""}, {"r-part2of2.mut", ""}}, "no part holds a record: no run of the batch completed"},
        {{}, "no part file was given"},
    };
    for (const auto& c : cases) {
        const files::JoinedParts joined = files::joinBatchParts(c.parts);
        EXPECT_EQ(joined.refusal, c.reason);
        EXPECT_EQ(joined.bytes, "");
    }
    // A damaged record names its line.
    std::string damaged = records({1, 2});
    damaged.replace(damaged.rfind(" 3 "), 3, " x ");
    EXPECT_NE(files::joinBatchParts({{"r-part1of1.mut", damaged}}).refusal.find("r-part1of1.mut, line "),
              std::string::npos);
}

TEST(BatchParts, ARefusalIsOneLineNamingTheFileAndTheLine)
{
    TextFileReader in = TextFileReader::fromBytes(kPartsHeader + "Mie\r\nRaduis, 10\r\nrun\r\nStop\r\n");
    const auto r = files::readBatchScript(in, files::BatchHeader::Required);
    ASSERT_TRUE(std::holds_alternative<files::BatchRefusal>(r));
    EXPECT_EQ(files::batchRefusalLine(std::get<files::BatchRefusal>(r), "dir/bad.min"),
              "dir/bad.min, line 3: Raduis is not a valid parameter (a keyword was expected (the help page on batch "
              "runs lists them; capitals count))");
}

} // namespace
