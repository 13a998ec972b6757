// The batch record, byte for byte against the golden records of an independent writer
// (tools/make_batch_fixtures.py, which lists the same values), and the rows it is made of.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "files/batch_record.h"
#include "files/result_file.h"
#include "files/result_fixtures.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"
#include "support/kind_codes.h"

namespace {

using files::BatchRecord;
using files::BatchVariableRow;

// Points are counted from 1 and element n holds point n, so element 0 is not read by a plain row.
// The values are tiny, large and negative to try the number formatting.
const std::vector<double> kPerp{9, 0.5, 1e-7, 123456.789, -0.25, 2};
const std::vector<double> kPara{8, 1, 2, 3, 4, 5};
// The unpolarised column is written as stored, not worked out from the other two: at point 3 it is
// 61729.7695, while the mean of 123456.789 and 3 would be 61729.8945.
const std::vector<double> kUnpol{7, 0.75, 1.0000001, 61729.7695, 1.875, 3.5};
// Unlike the three arrays above, this table starts at point 1, hence the n - 1 where it is read.
const std::array<std::array<double, 4>, 4> kAmplitudes{{
    {0.5, -0.5, 1, 1},
    {0, 0, -0.5, 0},
    {-1, 1e-3, 0, -2},
    {2, 0, 3e-6, 4},
}};
// One row of three values for each x value, so a record built by variableRecord can have four x
// values at most.
const std::array<std::array<double, 3>, 4> kValues{{
    {0.5, 1.5, 1.0},
    {2e-20, 3e-20, 2.5e-20},
    {123.456, 654.321, 388.8885},
    {-1, 0, 7},
}};
const std::array<std::array<double, 2>, 4> kIndices{{{1.339, 1e-9}, {1.331, 0}, {1.3289, 2.5e-6}, {1.3199, 1.5e-4}}};

// The fixed time keeps the output the same on each run; with the current time the bytes could
// never match the golden file.
BatchRecord header(const char* graphName, std::int16_t type, std::int16_t subtype)
{
    BatchRecord r;
    r.header = {fixtures::kFixedTime, "Mie scattering", "Water", "a vacuum"};
    r.graphName = graphName;
    r.graphType = testkinds::family(type);
    r.graphSubtype = subtype;
    return r;
}

BatchRecord angleGraph(bool diameter)
{
    BatchRecord r = header("Intensity v. scattering angle", 1, 1);
    r.refractReal = "1.333";
    r.refractImag = "0";
    r.refractMedium = "1";
    r.wavelength = "0.65";
    // The flag changes only how the size is written. The radius below stays 10 in both forms, and
    // the diameter form reads back as radius 10.
    r.diameter = diameter;
    r.radius = 10;
    // Has more digits than the file keeps: the record reads back as 96.6644.
    r.sizeParameter = 96.66439;
    return r;
}

// The spans refer to the constants above and copy nothing; a row can be built from them at any
// time because the constants last as long as the program.
files::BatchAngleValues stored()
{
    return {std::span<const double>(kPerp), std::span<const double>(kPara), std::span<const double>(kUnpol)};
}

BatchRecord angleRecord()
{
    BatchRecord r = angleGraph(false);
    const files::BatchAngleValues v = stored();
    // Points run from 1 while angles start at 0, so points 1 to 4 stand at 0, 0.1, 0.2 and 0.3.
    for (int n = 1; n <= 4; ++n) {
        r.angleRows.push_back(files::batchAngleRow(v, n, (n - 1) * 0.1));
        const auto& a = kAmplitudes[static_cast<std::size_t>(n - 1)];
        r.amplitudeRows.push_back({(n - 1) * 0.1, a[0], a[1], a[2], a[3]});
    }
    r.amplitudeTable = true;
    return r;
}

BatchRecord weightedRecord()
{
    BatchRecord r = angleGraph(true);
    const std::vector<double> weights{0, 0.8, 0.6};
    colour::SunDisc disc;
    disc.steps = 2;
    disc.weights = weights;
    // The centre has weight 1 and each further weight counts twice, once for either side: 1 + 2 *
    // (0.8 + 0.6) = 3.8. The entry at index 0 takes no part in the sum.
    disc.weightSum = 1 + 2 * (0.8 + 0.6);
    disc.anglePoints = 5;
    files::BatchAngleValues v = stored();
    // A pointer to a local object, so the rows have to be worked out before this function returns.
    // The record keeps the finished rows only.
    v.disc = &disc;
    v.spectrum = 0.9;
    // The arguments repeat as numbers the medium index "1" and wavelength "0.65" that angleGraph
    // stores as text; change them together.
    const double k = files::batchWaveNumber(1, 0.65);
    v.waveNumberSq = k * k;
    for (int n = 1; n <= 5; ++n)
        r.angleRows.push_back(files::batchAngleRow(v, n, (n - 1) * 0.25));
    return r;
}

// With several wavelengths the record has lines of two numbers and no angle rows.
BatchRecord wavelengthsRecord()
{
    BatchRecord r = angleGraph(false);
    r.wavelengthCount = 3;
    r.waveLines = {{1, 2}, {0.5, -0.25}, {1e-5, 3e15}, {4, 5}, {6, 7}, {8, 9}};
    return r;
}

// Builds one row for each x value and takes the other columns from kValues and kIndices by
// position, so xs must not be longer than those tables.
BatchRecord variableRecord(const char* graphName, std::int16_t type, std::int16_t subtype,
                           const std::vector<double>& xs)
{
    BatchRecord r = header(graphName, type, subtype);
    r.refractReal = "1.5";
    r.refractImag = ".001";
    r.refractMedium = "1.33";
    r.wavelength = "0.5";
    r.radius = 2.5;
    r.sizeParameter = 31.4159;
    r.diameter = true;  // the radius form all the same for graph type 12
    r.fixedAngle = "140";
    // Only some graphs have the two refractive index columns. For the others the optional fields
    // stay empty.
    const bool index = files::batchRowsCarryIndex(testkinds::family(type), subtype);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        BatchVariableRow row{xs[i], std::nullopt, std::nullopt, kValues[i][0], kValues[i][1], kValues[i][2]};
        if (index) {
            row.indexRe = kIndices[i][0];
            row.indexIm = kIndices[i][1];
        }
        r.variableRows.push_back(row);
    }
    return r;
}

// Rows are counted from 1, and last is itself a row, so the loop includes it.
std::vector<double> xValues(const files::BatchXAxis& axis)
{
    std::vector<double> xs;
    for (std::int32_t n = 1; n <= axis.last; ++n)
        xs.push_back(files::batchXValue(axis, n));
    return xs;
}

TEST(BatchRecord, RecordsOfEveryLayoutMatchTheGoldenFile)
{
    // On a log axis the 3 is the number of steps between the ends, which makes 4 points. From 400
    // to 3200 each step multiplies by 2: 400, 800, 1600, 3200.
    const std::int32_t logRows = files::xScanLastPoint(3, true, 400, 3200);
    ASSERT_EQ(logRows, 4);
    // On a linear axis the first argument is the step itself: (20 - 5) / 2.5 = 6 steps, so 7
    // points.
    const std::int32_t linearRows = files::xScanLastPoint(2.5, false, 5, 20);
    ASSERT_EQ(linearRows, 7);
    std::vector<double> linear = xValues({false, 5, 2.5, 20, linearRows});
    // Keeps 5, 7.5 and 10. All seven would run past the four rows of kValues.
    linear.resize(3);

    // The order is that of the golden file and cannot be changed on one side alone. The x value
    // 0.3 * 3 falls just short of 0.9 in double precision, so it also tries the rounding on
    // output.
    const std::vector<BatchRecord> records{
        angleRecord(),
        weightedRecord(),
        wavelengthsRecord(),
        variableRecord("Intensity v. wavelength", 10, 1, xValues({true, 400, 3, 3200, logRows})),
        variableRecord("Intensity v. diameter", 11, 3, linear),
        variableRecord("Intensity v. refractive index", 12, 1, {1.1}),
        variableRecord("Extinction cross-section", 14, 2, {0.3 * 3}),
        variableRecord("Efficiencies v. size parameter x", 14, 3, {1}),
        variableRecord("Efficiencies v. wavelength", 15, 1, {400}),
        variableRecord("Cross sections v. wavelength", 15, 2, {400}),
        variableRecord("Qback v. wavelength", 15, 3, {400}),
        variableRecord("Asymmetry v. radius", 16, 1, {1}),
        variableRecord("Albedo v. wavelength", 17, 3, {1}),
        variableRecord("Power v. diameter", 18, 2, {1}),
        variableRecord("Polarisation v. wavelength", 10, 2, {1}),
        variableRecord("Impulse response", 19, 1, {1}),
        header("Lee diagram: radius", 20, 1),
    };
    const std::string path = scratchPath("records.mut");
    {
        TextFileWriter out(path);
        for (const BatchRecord& r : records)
            files::writeBatchRecord(out, r);
        // Closing by hand lets a failed write show up here with its reason, before the bytes are
        // compared.
        ASSERT_TRUE(out.close()) << out.error();
    }
    const std::string written = fixtures::bytesOf(path);
    std::filesystem::remove(path);
    const std::string golden = fixtures::golden("batch-records.mut");
    // With an empty golden file the loop below would compare no lines and could not say where the
    // difference lies.
    ASSERT_FALSE(golden.empty());
    // Line by line first, so that a difference names its line.
    const auto a = fixtures::linesOf(written), b = fixtures::linesOf(golden);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
    // Catches what the loop cannot: lines left over in the longer file, and differences outside
    // the text of the lines.
    EXPECT_EQ(written, golden);
}

TEST(BatchRecord, TheHeaderRowsOfTheGraphsAgainstAVariable)
{
    using Names = std::vector<std::string>;
    using kinds::GraphFamily;
    // The subtype settles both the x column and the quantity. For this one family, 7 and 12 give
    // the same cross sections against radius and size parameter, 5 gives them against diameter,
    // and 1 gives efficiencies.
    EXPECT_EQ(files::batchColumnNames(GraphFamily::EfficiencyRadius, 7),
              (Names{"Radius", "Cext m^2", "Csca m^2", "Cabs m^2"}));
    EXPECT_EQ(files::batchColumnNames(GraphFamily::EfficiencyRadius, 12),
              (Names{"Size parameter x", "Cext m^2", "Csca m^2", "Cabs m^2"}));
    EXPECT_EQ(files::batchColumnNames(GraphFamily::EfficiencyRadius, 1), (Names{"Radius", "Qext", "Qsca", "Qabs"}));
    EXPECT_EQ(files::batchColumnNames(GraphFamily::EfficiencyRadius, 5),
              (Names{"Diameter", "Cext m^2", "Csca m^2", "Cabs m^2"}));
    EXPECT_EQ(files::batchColumnNames(GraphFamily::Radius, 2),
              (Names{"Size parameter x", "Perpendicular |S1|^2", "Parallel |S2|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"}));
    // Intensity against wavelength divided by k^2: areas.
    EXPECT_EQ(files::batchColumnNames(GraphFamily::Wavelength, 1,
                                      files::intensityQuantity(GraphFamily::Wavelength, 1, kinds::Method::Mie, true, false)),
              (Names{"Wavelength", "Ref Index (real)", "Ref Index (imaginary)", "Perpendicular |S1|^2/k^2 (m^2)",
                     "Parallel |S2|^2/k^2 (m^2)", "Unpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)"}));
    EXPECT_EQ(files::batchColumnNames(GraphFamily::Asymmetry, 3), (Names{"Wavelength", "Asymmetry g"}));
    EXPECT_EQ(files::batchColumnNames(GraphFamily::ScatteredPower, 1),
              (Names{"Radius", "Perpendicular", "Parallel", "Unpolarised"}));
    // Pairs of type and subtype that have no row of column names; the result is empty, which is
    // different from a row without names.
    for (const auto& [type, subtype] : std::vector<std::pair<int, int>>{{10, 2}, {13, 1}, {15, 3}, {19, 1}, {14, 13},
                                                                        {11, 4}, {1, 1}, {20, 1}})
        EXPECT_FALSE(files::batchColumnNames(testkinds::family(type), subtype)) << type << "/" << subtype;
}

TEST(BatchRecord, XValuesNeverDivideByZero)
{
    // One row with log steps: the ratio is not needed.
    EXPECT_EQ(files::batchXValue({true, 400, 0, 3200, 1}, 1), 400);
    // A step of 0 does no harm on a linear axis either, as the first row is the minimum itself.
    EXPECT_EQ(files::batchXValue({false, 400, 0, 3200, 1}, 1), 400);
    // The log step ratio from the calculation's x maximum.
    EXPECT_DOUBLE_EQ(files::batchXValue({true, 400, 3, 3200, 4}, 4), 3200);
}

TEST(BatchRecord, TheSunsDiscStaysInsideTheStoredRows)
{
    // Rows near 0 and 180 degrees mirror their neighbours back into the grid; a grid larger
    // than what is stored reads 0 beyond the arrays instead of past them.
    const std::vector<double> weights{0, 1, 1};
    // The centre counts 1 and the weights at index 1 and 2 count on both sides, so the sum set
    // below is 1 + 2 * (1 + 1) = 5.
    colour::SunDisc disc;
    disc.steps = 2;
    disc.weights = weights;
    disc.weightSum = 5;
    disc.anglePoints = 9;  // beyond the six stored points
    files::BatchAngleValues v = stored();
    v.disc = &disc;
    // Point 1: itself, then 2 and 3 (mirrored from 0 and -1) on both sides.
    EXPECT_DOUBLE_EQ(files::batchAngleRow(v, 1, 0).b, (1 + 2 * 2 + 2 * 3) / 5.0);
    // Point 5: 3, 4, 6 (not stored: 0), 7 (not stored: 0).
    EXPECT_DOUBLE_EQ(files::batchAngleRow(v, 5, 0).b, (5 + 4 + 0 + 3 + 0) / 5.0);
}

} // namespace
