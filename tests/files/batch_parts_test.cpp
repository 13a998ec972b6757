// A batch cut into parts: the runs a script counts, the shares of the parts, the part files'
// names, and the join that gives back the whole batch's record file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/batch_parts.h"
#include "files/batch_record.h"
#include "files/batch_results.h"
#include "platform/core/text_file.h"
#include "files/result_fixtures.h"
#include "support/scratch.h"

namespace {

using files::PartFile;

const std::string kPartsHeader = "Arcolux 4200 batch file\r\n";

// Puts the body between the header line and a closing Stop. The body must be empty or end in \r\n,
// or its last line would run into Stop.
files::BatchScript scriptOf(const std::string& body)
{
    TextFileReader in = TextFileReader::fromBytes(kPartsHeader + body + "Stop\r\n");
    auto r = files::readBatchScript(in, files::BatchHeader::Required);
    // ADD_FAILURE marks the test failed without leaving the function, which an ASSERT could not do
    // here because the helper returns a value. The empty script that follows lets the caller go on
    // to its next case.
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        ADD_FAILURE() << files::batchRefusalText(*refusal, "x.min");
        return {};
    }
    return std::get<files::BatchScript>(r);
}

// A run line counts once for each value of the step in force where it stands, so the same line
// weighs differently before and after a Step. In the fourth case the first run counts 1, and the
// two after the step over 5, 10 and 15 count 3 each, 7 in all.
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
    // The bound of half an increment decides the edge cases. From 0.4 by 0.1 the fourth sum is
    // 0.70000005, past 0.7 but under 0.75, so it counts. Radius from 1 to 2 by 5 gives only 1, as
    // 6 is past 4.5. Angle from 3 to 1 by +1 starts beyond its end and gives no run at all.
    for (const auto& c : cases)
        EXPECT_EQ(files::batchRunCount(scriptOf(c.body)), c.runs) << c.body;
}

// Parts are numbered from 1, while a share counts runs from 0 and is half open: first is its first
// run, end is one past its last. Ten runs in three parts are 0 to 3, 3 to 6 and 6 to 10, that is
// 3, 3 and 4 runs.
TEST(BatchParts, SharesAreContiguousTakeEveryRunOnceAndDifferByOneAtMost)
{
    EXPECT_EQ(files::partShare(10, 1, 3).first, 0);
    EXPECT_EQ(files::partShare(10, 1, 3).end, 3);
    EXPECT_EQ(files::partShare(10, 2, 3).end, 6);
    EXPECT_EQ(files::partShare(10, 3, 3).end, 10);
    // The ranges include no runs at all and more parts than runs, where some shares must be empty
    // (first equal to end) and still keep their place in the chain.
    for (std::int64_t runs = 0; runs <= 25; ++runs)
        for (int parts = 1; parts <= 8; ++parts) {
            // The starting values are the extremes a share can have, so the first share replaces
            // them: none is larger than runs or smaller than 0.
            std::int64_t next = 0, smallest = runs, largest = 0;
            for (int k = 1; k <= parts; ++k) {
                const files::RunShare s = files::partShare(runs, k, parts);
                // Each share has to begin where the one before ended, which rules out gaps and
                // overlaps. With the check after the loop that the last end equals runs, each run
                // belongs to exactly one part.
                EXPECT_EQ(s.first, next) << runs << " runs, part " << k << " of " << parts;
                next = s.end;
                smallest = std::min(smallest, s.end - s.first);
                largest = std::max(largest, s.end - s.first);
            }
            EXPECT_EQ(next, runs);
            EXPECT_LE(largest - smallest, 1) << runs << " runs in " << parts << " parts";
        }
}

// The part number is padded with zeros to the width of the count, so that a plain sort of the
// names gives the order of the parts.
TEST(BatchParts, PartFilesAreNamedWithTheirNumbersAndListInOrder)
{
    EXPECT_EQ(files::partFileName("radii.mut", 3, 10), "radii-part03of10.mut");
    EXPECT_EQ(files::partFileName("radii.mut", 1, 1), "radii-part1of1.mut");
    // Only a closing .mut is taken off before the part is added. A name without it, such as a.b,
    // is kept whole and still gets .mut at the end.
    EXPECT_EQ(files::partFileName("a.b", 7, 120), "a.b-part007of120.mut");
    // Compares the names as text: "09" sorts before "10", where an unpadded "9" would sort after
    // it.
    EXPECT_LT(files::partFileName("r.mut", 9, 10), files::partFileName("r.mut", 10, 10));
    for (int parts : {1, 9, 10, 11, 100})
        for (int k = 1; k <= parts; ++k) {
            // The base name itself ends like a part, so reading the name back must take the last
            // "-partKofN" and leave the earlier one in the base. The counts 9, 10, 11 and 100 lie
            // on both sides of a change in padding width.
            const auto n = files::partOfFileName(files::partFileName("x-part2of3.mut", k, parts));
            ASSERT_TRUE(n) << k << " of " << parts;
            EXPECT_EQ(n->base, "x-part2of3");
            EXPECT_EQ(n->part, k);
            EXPECT_EQ(n->parts, parts);
        }
    // Names that must not be read as parts: no part at all, a number without its padding (3 of
    // 10), a part above the count or numbered 0, another extension, a sign or a space before the
    // number, a missing number, and a count of 0.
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
        // The inner block ends the writer's life before the file is read back below.
        TextFileWriter out(path);
        for (double radius : radii) {
            files::BatchRecord r;
            r.header = {"2000-01-01 00:00:00", "Mie scattering", "Water", "a vacuum"};
            r.graphName = "Intensity v. scattering angle";
            r.refractReal = "1.333";
            r.refractImag = "0";
            r.refractMedium = "1";
            r.wavelength = "0.65";
            // Only the radius and the size parameter differ from record to record; the time and
            // the rest are fixed. The same radii therefore give the same bytes on each call, which
            // the comparisons of joined files depend on.
            r.radius = radius;
            r.sizeParameter = radius;
            // Each row is an angle and its three values. The 3 in the second row is what the
            // refusal test later overwrites to damage a record.
            r.angleRows = {{0, 1, 2, 1.5}, {1, 3, 4, 3.5}};
            files::writeBatchRecord(out, r);
        }
    }
    return fixtures::bytesOf(path);
}

// The lines a part file holds of its own, written here as the format has them.
const std::string kId = "0123456789abcdef";
// The part is given as "2 of 3" and the runs as "2-3 of 5", "1 of 2" or "none of 2", counted from
// 1. Spelling the line out here, without the code under test, makes a change of the format fail
// the tests.
std::string partLine(const std::string& part, const std::string& runs, const std::string& id = kId)
{
    return "Batch part: " + part + "\tRuns: " + runs + "\tBatch identity: " + id + "\r\n";
}
// The two counts are what the join holds against the records and failure lines it finds in the
// part.
std::string endLine(const std::string& part, int records, int failed)
{
    return "End of batch part: " + part + "\tRecords: " + std::to_string(records) + "\tFailed runs: " +
           std::to_string(failed) + "\r\n";
}
// A part as the batch writes it: its line, its records, its last line.
std::string part(const std::string& number, const std::string& runs, const std::string& body, int records,
                 int failed = 0, const std::string& id = kId)
{
    // The counts come from the caller and are not taken from the body, so a test can write a part
    // whose last line disagrees with what it holds.
    return partLine(number, runs, id) + body + endLine(number, records, failed);
}

// The identity depends on the bytes alone, so parts computed from one unchanged script carry the
// same value, and the join can tell apart two batches that share a name.
TEST(BatchParts, ABatchIsKnownByAHashOfItsFileBytes)
{
    // The published test values of 64-bit FNV-1a.
    EXPECT_EQ(files::batchIdentity(""), "cbf29ce484222325");
    EXPECT_EQ(files::batchIdentity("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(files::batchIdentity("foobar"), "85944171f73967e8");
}

TEST(BatchParts, APartFileSaysWhatItHoldsInLinesOfItsOwn)
{
    const std::string path = scratchPath("part.mut");
    {
        TextFileWriter out(path);
        // Part 2 of 3 in a batch of 5 runs. Its share is first 1, end 3, which the file's first
        // line shows as runs 2-3.
        files::PartFileLines lines({kId, 2, 3, 5, files::partShare(5, 2, 3)});
        lines.begin(out);
        lines.completed();
        out.line("(a record)");
        // The run is passed counted from 0 and written counted from 1, so 2 appears as "3 of 5".
        // Unlike a completed run, a failed one has its line written by this call.
        lines.failed(out, 2, "refused");
        lines.end(out);
    }
    EXPECT_EQ(fixtures::bytesOf(path), partLine("2 of 3", "2-3 of 5") + "(a record)\r\n" +
                                           "Batch run failed: 3 of 5\trefused\r\n" + endLine("2 of 3", 1, 1));
    // An empty share reads "none", and a share of one run gives a single number in place of a
    // range: 4 to 5, half open, is run 5.
    EXPECT_EQ(files::runsText({0, 0}), "none");
    EXPECT_EQ(files::runsText({4, 5}), "5");
    for (const char* line : {"Batch part: 1 of 1", "Batch run failed: 1 of 2\tstopped", "End of batch part: 1 of 1"})
        EXPECT_TRUE(files::isPartLine(line)) << line;
    // The match includes the colon, so "Batch part 1" is an ordinary line, as is an empty one.
    for (const char* line : {"Batch part 1", "Arcolux v4.4.00", ""})
        EXPECT_FALSE(files::isPartLine(line)) << line;
}

TEST(BatchParts, JoinedPartsAreTheWholeRecordFileInTheOrderOfTheirNumbers)
{
    const std::string whole = records({1, 2, 3, 4, 5});
    // Checks that a record file is simply its records one after another, with nothing before or
    // between them. The joins below are compared on that footing.
    ASSERT_EQ(whole.substr(0, records({1, 2}).size()), records({1, 2}));
    // Given in the order a shell lists them, or any other. Five runs in three parts: 1, 2-3, 4-5.
    files::JoinedParts joined = files::joinBatchParts({{"r-part3of3.mut", part("3 of 3", "4-5 of 5", records({4, 5}), 2)},
                                                       {"r-part1of3.mut", part("1 of 3", "1 of 5", records({1}), 1)},
                                                       {"r-part2of3.mut", part("2 of 3", "2-3 of 5", records({2, 3}), 2)}});
    EXPECT_EQ(joined.refusal, "");
    EXPECT_EQ(joined.bytes, whole);
    EXPECT_TRUE(joined.failedRuns.empty());

    // A run that failed is recorded in its place: the joined file lacks its record as the whole
    // batch's file does, and the join names it. More parts than runs: a part with none.
    joined = files::joinBatchParts(
        {{"r-part1of3.mut", part("1 of 3", "none of 2", "", 0)},
         {"r-part2of3.mut", part("2 of 3", "1 of 2", "Batch run failed: 1 of 2\tstopped\r\n", 0, 1)},
         {"r-part3of3.mut", part("3 of 3", "2 of 2", records({2}), 1)}});
    EXPECT_EQ(joined.refusal, "");
    // The joined file keeps none of the parts' own lines: the failure line is taken out of the
    // bytes and comes back only as text in failedRuns.
    EXPECT_EQ(joined.bytes, records({2}));
    EXPECT_EQ(joined.failedRuns, std::vector<std::string>{"run 1 of 2 (part 2 of 3): stopped"});

    // The batch file the parts were computed from, as it is now: two runs.
    const std::string script = kPartsHeader + "Radius, 1\r\nrun\r\nRadius, 2\r\nrun\r\nStop\r\n";
    // The parts must carry the hash of this very script; with the default kId the join would
    // refuse them as computed from another file.
    const std::string id = files::batchIdentity(script);
    joined = files::joinBatchParts({{"r-part1of2.mut", part("1 of 2", "1 of 2", records({1}), 1, 0, id)},
                                    {"r-part2of2.mut", part("2 of 2", "2 of 2", records({2}), 1, 0, id)}},
                                   files::JoinScript{"r.min", script});
    EXPECT_EQ(joined.refusal, "");
    EXPECT_EQ(joined.bytes, records({1, 2}));
}

TEST(BatchParts, APartOpensAsTheRecordFileOfItsRuns)
{
    // Runs 2-4 are not the share the join would expect of part 2 of 3 (2-3), but reading a single
    // part's records does not hold it to that.
    const std::string alone = part("2 of 3", "2-4 of 5", records({2}) + "Batch run failed: 3 of 5\trefused\r\n" + records({4}),
                                   2, 1);
    // Runs that failed before the first record.
    std::string failedFirst = part("1 of 1", "1-41 of 41", "", 1, 40);
    // Each line goes in right after the part's first line and pushes the earlier ones down, so
    // counting from 40 to 1 leaves them in rising order.
    for (int run = 40; run >= 1; --run)
        failedFirst.insert(failedFirst.find("\r\n") + 2, "Batch run failed: " + std::to_string(run) + " of 41\tstopped\r\n");
    failedFirst.insert(failedFirst.find("End of batch part"), records({41}));
    EXPECT_TRUE(files::isBatchResultFile(failedFirst));
    ASSERT_TRUE(files::isBatchResultFile(alone));
    const auto read = files::readBatchResults(alone);
    ASSERT_TRUE(std::holds_alternative<std::vector<files::BatchResult>>(read));
    const auto& found = std::get<std::vector<files::BatchResult>>(read);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].radius, 2);
    EXPECT_EQ(found[1].radius, 4);
    EXPECT_EQ(found[0].firstLine, 2);
}

TEST(BatchParts, AJoinOfPartsThatDoNotMakeOneBatchIsRefused)
{
    const std::string r = records({1});
    const std::string one = part("1 of 2", "1 of 2", r, 1), two = part("2 of 2", "2 of 2", r, 1);
    // The ending added where computing one part again is the cure. Missing, repeated or misnamed
    // parts, and parts of different batches, are refused without it.
    const std::string again1 = "; compute part 1 of 2 again", again2 = "; compute part 2 of 2 again";
    const std::string cutInside = two.substr(0, two.find("Angle\t"));
    // This part holds two records for a share of one run, yet the refusal expected is for the
    // damaged row: a record that cannot be read is reported before the counts are compared.
    std::string damaged = part("2 of 2", "2 of 2", records({1, 2}), 2);
    // The last " 3 " stands in the second angle row of the last record. The replacement has the
    // same length, so nothing else moves.
    damaged.replace(damaged.rfind(" 3 "), 3, " x ");
    // The expected line is the number of line ends before the damage, plus one, so it follows any
    // change in the record's layout.
    const auto damagedLine = std::count(damaged.begin(), damaged.begin() + static_cast<long>(damaged.rfind(" x ")), '\n') + 1;
    const struct {
        std::vector<PartFile> parts;
        std::string reason;
    } cases[] = {
        {{{"r-part1of2.mut", one}}, "part 2 of 2 (r-part2of2.mut) is missing"},
        {{{"r-part1of2.mut", one}, {"r-part1of2.mut", one}}, "part 1 of 2 is given twice"},
        {{{"r-part1of2.mut", one}, {"r-part2of3.mut", two}}, "r-part2of3.mut is not a part of the same batch as r-part1of2.mut"},
        {{{"r-part1of2.mut", one}, {"s-part2of2.mut", two}}, "s-part2of2.mut is not a part of the same batch as r-part1of2.mut"},
        {{{"r.mut", r}}, "r.mut is not the name of a part file (NAME-partKofN.mut)"},
        {{}, "no part file was given"},
        // A part of another batch of the same name (left from an earlier batch).
        {{{"r-part1of2.mut", one}, {"r-part2of2.mut", part("2 of 2", "2 of 2", r, 1, 0, "fedcba9876543210")}},
         "r-part2of2.mut is a part of another batch than r-part1of2.mut (batch fedcba9876543210 of 2 runs, not "
         "0123456789abcdef of 2 runs): a part left from an earlier batch of the same name, or a batch file changed "
         "between its parts; compute the parts of one batch file again"},
        {{{"r-part1of2.mut", one}, {"r-part2of2.mut", part("2 of 2", "3 of 3", r, 1)}},
         "r-part2of2.mut holds runs 3 of 3, not part 2 of 2's share (2-3)" + again2},
        // Empty, cut short at a record boundary or inside a record, damaged inside a record.
        {{{"r-part1of2.mut", one}, {"r-part2of2.mut", ""}},
         "r-part2of2.mut is empty (0 bytes): its part was never written whole" + again2},
        {{{"r-part1of2.mut", partLine("1 of 2", "1 of 2") + r}, {"r-part2of2.mut", two}},
         "r-part1of2.mut ends before its last line (\"End of batch part\"): it was cut short" + again1},
        {{{"r-part1of2.mut", one}, {"r-part2of2.mut", cutInside}},
         "r-part2of2.mut ends before its last line (\"End of batch part\"): it was cut short" + again2},
        {{{"r-part1of2.mut", one}, {"r-part2of2.mut", damaged}},
         "r-part2of2.mut, line " + std::to_string(damagedLine) + ": a row of 4 numbers was expected" + again2},
        // A record less, or more, than its last line says; lines after the last.
        {{{"r-part1of2.mut", part("1 of 2", "1 of 2", "", 1)}, {"r-part2of2.mut", two}},
         "r-part1of2.mut holds 0 records and 0 failed runs where its share has 1 runs and its last line says 1 and 0" +
             again1},
        {{{"r-part1of2.mut", part("1 of 2", "1 of 2", records({1, 2}), 1)}, {"r-part2of2.mut", two}},
         "r-part1of2.mut holds 2 records and 0 failed runs where its share has 1 runs and its last line says 1 and 0" +
             again1},
        {{{"r-part1of2.mut", one + r}, {"r-part2of2.mut", two}},
         "r-part1of2.mut goes on after its last line (\"End of batch part\")" + again1},
        // No part's line: a plain record file renamed, or a part of a version before parts said
        // what they hold; a part renamed.
        {{{"r-part1of2.mut", r}, {"r-part2of2.mut", two}},
         "r-part1of2.mut does not begin with a part's line (\"Batch part: 1 of 2 ...\"): it is no part of a batch, "
         "or one written before parts said what they hold" + again1},
        {{{"r-part1of2.mut", two}, {"r-part2of2.mut", two}}, "r-part1of2.mut says it is part 2 of 2: it was renamed" + again1},
        {{{"r-part1of2.mut", part("1 of 2", "1 of 2", "Batch run failed: 1 of 2\trefused\r\n", 0, 1)},
          {"r-part2of2.mut", part("2 of 2", "2 of 2", "Batch run failed: 2 of 2\trefused\r\n", 0, 1)}},
         "no part holds a record: no run of the batch completed"},
    };
    for (const auto& c : cases) {
        const files::JoinedParts joined = files::joinBatchParts(c.parts);
        EXPECT_EQ(joined.refusal, c.reason);
        // A refused join gives back no bytes, not even those of the parts that were in order.
        EXPECT_EQ(joined.bytes, "");
    }
    // Against the batch file as it is now: parts of the file before it was changed.
    const std::string script = kPartsHeader + "Radius, 1\r\nrun\r\nRadius, 2\r\nrun\r\nStop\r\n";
    // Both parts carry kId, which is not this script's hash. They agree with each other, so only
    // the comparison with the script finds them out, and the first part is the one named.
    EXPECT_EQ(files::joinBatchParts({{"r-part1of2.mut", one}, {"r-part2of2.mut", two}}, files::JoinScript{"r.min", script})
                  .refusal,
              "r-part1of2.mut was not computed from r.min as it is now (batch 0123456789abcdef, not " +
                  files::batchIdentity(script) + ")" + again1);
    // A script that cannot be read is refused with its own name and line, and no part is blamed.
    EXPECT_EQ(files::joinBatchParts({{"r-part1of2.mut", one}, {"r-part2of2.mut", two}},
                                    files::JoinScript{"r.min", kPartsHeader + "Raduis, 1\r\nrun\r\nStop\r\n"})
                  .refusal,
              "r.min:2: Raduis is not a valid parameter (a keyword was expected (the help page on batch runs lists "
              "them; capitals count))");
}

TEST(BatchParts, ARefusalIsOneLineNamingTheFileAndTheLine)
{
    TextFileReader in = TextFileReader::fromBytes(kPartsHeader + "Mie\r\nRaduis, 10\r\nrun\r\nStop\r\n");
    const auto r = files::readBatchScript(in, files::BatchHeader::Required);
    ASSERT_TRUE(std::holds_alternative<files::BatchRefusal>(r));
    EXPECT_EQ(files::batchRefusalLine(std::get<files::BatchRefusal>(r), "dir/bad.min"),
              "dir/bad.min:3: Raduis is not a valid parameter (a keyword was expected (the help page on batch "
              "runs lists them; capitals count))");
}

} // namespace
