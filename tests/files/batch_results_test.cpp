// Reading a batch's record file back: every record of the golden file of the writer
// (tools/make_batch_fixtures.py), its header and columns; a damaged line refuses the file; the
// records written before the unpolarised column named the mean read the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "arcolux_paths.h"
#include "files/batch_results.h"

namespace {

std::string golden()
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/files/batch-records.mut", std::ios::binary);
    EXPECT_TRUE(in.good());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<files::BatchResult> recordsOf(const std::string& bytes)
{
    const files::BatchResultsRead read = files::readBatchResults(bytes);
    if (const auto* refused = std::get_if<files::BatchResultsRefusal>(&read)) {
        ADD_FAILURE() << "line " << refused->line << ": " << refused->reason;
        return {};
    }
    return std::get<std::vector<files::BatchResult>>(read);
}

} // namespace

TEST(BatchResults, EveryRecordOfTheWritersFileReadsBack)
{
    const std::string bytes = golden();
    ASSERT_TRUE(files::isBatchResultFile(bytes));
    const auto records = recordsOf(bytes);
    ASSERT_EQ(records.size(), 17u);

    const files::BatchResult& angle = records[0];
    EXPECT_EQ(angle.firstLine, 1);
    EXPECT_EQ(angle.dateTime, "2024-05-06 07:08:09");
    EXPECT_EQ(angle.methodCaption, "Mie scattering");
    EXPECT_EQ(angle.sphere, "Water");
    EXPECT_EQ(angle.medium, "a vacuum");
    EXPECT_EQ(angle.refractReal, "1.333");
    EXPECT_EQ(angle.refractImag, "0");
    EXPECT_EQ(angle.refractMedium, "1");
    EXPECT_EQ(angle.wavelength, "0.65");
    EXPECT_EQ(angle.radius, 10);
    EXPECT_FALSE(angle.diameter);
    EXPECT_EQ(angle.sizeParameter, 96.6644);
    EXPECT_EQ(angle.graphName, "Intensity v. scattering angle");
    EXPECT_EQ(angle.xName, "Angle");
    EXPECT_EQ(angle.columnNames, (std::vector<std::string>{"Perpendicular", "Parallel", "Unpolarised"}));
    EXPECT_EQ(angle.x, (std::vector<double>{0, 0.1, 0.2, 0.3}));
    EXPECT_EQ(angle.values[0], (std::vector<double>{0.5, 1e-7, 123456.789, -0.25}));
    EXPECT_EQ(angle.values[1], (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(angle.values[2], (std::vector<double>{0.75, 1.0000001, 61729.7695, 1.875}));
    EXPECT_EQ(angle.amplitudeRows, 4u);
    EXPECT_TRUE(angle.drawable());
    EXPECT_EQ(files::batchResultSummary(angle),
              "Intensity v. scattering angle | r = 10 um | 0.65 um | m = 1.333");

    // A diameter gives half of it as the radius.
    EXPECT_TRUE(records[1].diameter);
    EXPECT_EQ(records[1].radius, 10);
    EXPECT_EQ(records[1].x.size(), 5u);
    // Several wavelengths: lines of two numbers and no angles.
    EXPECT_EQ(records[2].waveLines, 6u);
    EXPECT_FALSE(records[2].drawable());

    // Against wavelength: the size alone, the fixed angle, the index columns passed over.
    const files::BatchResult& scan = records[3];
    EXPECT_EQ(scan.graphName, "Intensity v. wavelength");
    EXPECT_EQ(scan.radius, 2.5);
    EXPECT_EQ(scan.fixedAngle, "140");
    EXPECT_EQ(scan.xName, "Wavelength");
    // The columns name their quantity as the writer of the fixture wrote them.
    EXPECT_EQ(scan.columnNames, (std::vector<std::string>{"Perpendicular |S1|^2", "Parallel |S2|^2",
                                                          "Unpolarised (|S1|^2 + |S2|^2)/2"}));
    EXPECT_EQ(scan.x, (std::vector<double>{400, 800, 1600, 3200}));
    EXPECT_EQ(scan.values[0], (std::vector<double>{0.5, 2e-20, 123.456, -1}));
    EXPECT_EQ(scan.values[2], (std::vector<double>{1, 2.5e-20, 388.8885, 7}));

    // A Lee diagram holds no columns.
    EXPECT_EQ(records.back().graphName, "Lee diagram: radius");
    EXPECT_FALSE(records.back().drawable());
}

TEST(BatchResults, RecordsThatNamedTheMeanAsASumReadTheSame)
{
    std::string before = golden();
    const std::string now = "((S1(theta))^2 + (S2(theta))^2)/2";
    for (std::size_t at; (at = before.find(now)) != std::string::npos;)
        before.replace(at, now.size(), "(S1(theta))^2 + (S2(theta))^2");
    const auto a = recordsOf(golden()), b = recordsOf(before);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].x, b[k].x);
        EXPECT_EQ(a[k].values, b[k].values);
    }
}

// A coated sphere's record names its layers before the size and index block; it reads back with
// its layers, and the size and index lines stay the particle's.
TEST(BatchResults, ACoatedRecordReadsBackWithItsLayers)
{
    std::string bytes = golden();
    const std::string layers = "Radius of core: \t7.5\t um\r\n"
                               "Refractive index (core) \tReal part: \t1.75\tImaginary part: \t0.63\r\n"
                               "Total radius: \t10\t um\r\n"
                               "Refractive index (coating) \tReal part: \t1.333\tImaginary part: \t0.002\r\n\r\n";
    bytes.insert(bytes.find("Refractive index (sphere)"), layers);
    const auto records = recordsOf(bytes);
    ASSERT_EQ(records.size(), 17u);
    const files::BatchResult& coated = records[0];
    ASSERT_TRUE(coated.layers);
    EXPECT_EQ(coated.layers->coreRadius, 7.5);
    EXPECT_EQ(coated.layers->overallRadius, 10);
    EXPECT_EQ(coated.layers->coreReal, "1.75");
    EXPECT_EQ(coated.layers->coreImag, "0.63");
    EXPECT_EQ(coated.layers->coatingReal, "1.333");
    EXPECT_EQ(coated.layers->coatingImag, "0.002");
    EXPECT_EQ(coated.refractReal, "1.333");
    EXPECT_EQ(coated.refractImag, "0");
    EXPECT_EQ(coated.radius, 10);
    EXPECT_EQ(coated.x.size(), 4u);
    EXPECT_FALSE(records[1].layers);
    // The list of records tells the coated sphere by its layers, not by the whole particle alone.
    EXPECT_EQ(files::batchResultSummary(coated), "Intensity v. scattering angle | core r = 7.5 um, m = 1.75 + 0.63i | "
                                                 "coating to r = 10 um, m = 1.333 + 0.002i | 0.65 um");
    // A layer's radius that is no number refuses the file at its line.
    std::string damaged = bytes;
    damaged.replace(damaged.find("\t7.5\t"), 5, "\tseven\t");
    const files::BatchResultsRead read = files::readBatchResults(damaged);
    ASSERT_TRUE(std::holds_alternative<files::BatchResultsRefusal>(read));
    EXPECT_EQ(std::get<files::BatchResultsRefusal>(read).line, 10);
}

TEST(BatchResults, ADamagedLineRefusesTheFileWithItsLine)
{
    const struct {
        const char* from;
        const char* to;
        int line;
    } cases[] = {
        {" .2 \t 123456.789 ", " .2 \t 12345x6.789 ", 24},        // a number that is none
        {" 1             2 ", " 1             2     3 ", 83},   // three numbers where two stand
        {"Graph type: \tIntensity v. diameter", "Graph: \tIntensity v. diameter", 129},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string bytes = golden();
        const std::size_t at = bytes.find(c.from);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, std::string(c.from).size(), c.to);
        const files::BatchResultsRead read = files::readBatchResults(bytes);
        const auto* refused = std::get_if<files::BatchResultsRefusal>(&read);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->line, c.line) << refused->reason;
    }
    // A result file of the window is no batch's record file.
    EXPECT_FALSE(files::isBatchResultFile("Arcolux v4.4.00\r\nIntensity v. scattering angle\r\n"));
    EXPECT_TRUE(std::holds_alternative<files::BatchResultsRefusal>(files::readBatchResults("")));
}

// A Debye analysis' record (the batch's own, tests/fixtures/fuzz/batch_results): the Mie series'
// entry, then each order; an order no count can hold refuses the file at its line.
TEST(BatchResults, ADebyeAnalysisRecordReadsItsEntriesAndRefusesAnOrderPastTheCount)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/fuzz/batch_results/debye-analysis.mut", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto records = recordsOf(bytes);
    ASSERT_EQ(records.size(), 1u);
    const auto& entries = records[0].debyeEntries;
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_FALSE(entries[0].order);
    EXPECT_EQ(entries[0].s1Re, -.32720564247197);
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(entries[static_cast<std::size_t>(p) + 1].order, p);
    std::string damaged = bytes;
    damaged.replace(damaged.find("\r\n 4 \t") + 2, 3, " 1e300 ");
    const files::BatchResultsRead read = files::readBatchResults(damaged);
    const auto* refused = std::get_if<files::BatchResultsRefusal>(&read);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->line, 25) << refused->reason;
}
