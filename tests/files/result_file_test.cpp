// The result file: the writer against golden files of an independent writer, the reader of
// the current and the older layouts, and the files it refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "settings/kinds.h"
#include "files/result_file.h"
#include "files/result_fixtures.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"

namespace {

using fixtures::fileOf;
using fixtures::linesOf;

using files::ResultFile;
using files::ResultFileRefusal;
using Kind = ResultFileRefusal::Kind;

files::ReadSettings settings() { return fixtures::readSettingsByMethodName(); }

std::string written(const ResultFile& r) { return fixtures::writtenBytes(r, "result.mie"); }

files::ResultFileRead readResultBytes(const std::string& bytes, const files::ReadSettings& s = settings())
{
    return files::readResultFile(bytes, s);
}

ResultFileRefusal refusal(const std::string& bytes, const files::ReadSettings& s = settings())
{
    const auto r = readResultBytes(bytes, s);
    if (const auto* refused = std::get_if<ResultFileRefusal>(&r))
        return *refused;
    ADD_FAILURE() << "the file was read";
    return {};
}


TEST(ResultFile, WriterMatchesEveryGoldenFile)
{
    for (const auto& [name, fixture] : fixtures::resultFixtures())
        EXPECT_EQ(written(fixture), fixtures::golden(name)) << name;
}

TEST(ResultFile, ReaderGivesBackEveryGoldenFile)
{
    for (const auto& [name, fixture] : fixtures::resultFixtures()) {
        SCOPED_TRACE(name);
        const auto r = readResultBytes(fixtures::golden(name));
        ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << std::get<ResultFileRefusal>(r).reason << " (line "
                                                          << std::get<ResultFileRefusal>(r).line << ")";
        const ResultFile& got = std::get<ResultFile>(r);
        EXPECT_TRUE(got == fixture);
        // What was read writes the same bytes again.
        EXPECT_EQ(written(got), fixtures::golden(name));
    }
}

// The polarisation drawn is the file's last line, after the rows and the amplitude table of
// every graph, where a reader of the layout before it stops reading; without it a file reads
// as it always did.
TEST(ResultFile, ThePolarisationIsTheLastLine)
{
    for (const auto& [name, fixture] : fixtures::resultFixtures()) {
        SCOPED_TRACE(name);
        const std::string golden = fixtures::golden(name);
        const std::string withLine = golden + "Polarisation = All 3\r\n";
        const auto r = readResultBytes(withLine);
        ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << std::get<ResultFileRefusal>(r).reason;
        ResultFile got = std::get<ResultFile>(r);
        EXPECT_EQ(got.polarisation, std::optional<std::string>("All 3"));
        EXPECT_EQ(written(got), withLine);
        got.polarisation.reset();
        EXPECT_TRUE(got == fixture);
    }
    // A line of that kind anywhere but last is no polarisation.
    const auto r = readResultBytes(fixtures::golden("angle-plane-wave.mie") + "Polarisation = All 3\r\nmore\r\n");
    ASSERT_TRUE(std::holds_alternative<ResultFile>(r));
    EXPECT_FALSE(std::get<ResultFile>(r).polarisation);
}

// Integers, singles and doubles as the file writes them: a blank before a number that is not
// negative, one after every number, no 0 before the point.
TEST(ResultFile, NumberForms)
{
    ResultFile r = fixtures::baseResult();
    r.sphereIndex = files::SphereIndexEntry{files::SphereSource::Segelstein, "", "", std::int16_t{1}, ""};
    r.userSphere = files::UserTable{"Glass", {0.65f, 1e-5f, 123456789.f, -0.5f}, {1, 1, 1, 1}};
    r.yMin = files::NumberItem{"1e-3", textValue("1e-3")};
    const auto lines = linesOf(written(r));
    auto zoned = [](std::string first, std::size_t zoneEnd) { return first.append(zoneEnd - first.size(), ' ') + " 1 "; };
    EXPECT_EQ(lines[6], zoned(" .65 ", 14));
    EXPECT_EQ(lines[7], zoned(" 1E-05 ", 14));
    EXPECT_EQ(lines[8], zoned(" 1.234568E+08 ", 28));  // a number that fills its zone moves on a whole zone
    EXPECT_EQ(lines[9], zoned("-.5 ", 14));
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1 "), lines.end());      // the complex flag
    EXPECT_NE(std::find(lines.begin(), lines.end(), " .001 "), lines.end());   // the y minimum
}

TEST(ResultFile, EveryAngleGraphIsSavedUnderOneName)
{
    ResultFile r = fixtures::baseResult();
    r.graphText = "Phase function";
    r.graph = {kinds::GraphFamily::Angle, 2};
    const auto lines = linesOf(written(r));
    EXPECT_EQ(lines[1], "Intensity v. scattering angle");
}

TEST(ResultFile, TextsWithCommasReadBackWhole)
{
    ResultFile r = fixtures::baseResult();
    r.sphereMaterial = "Glass, BK7, \"crown\"";
    EXPECT_EQ(files::unstorableText(r), r.sphereMaterial);
    r.sphereMaterial = "Glass, BK7";
    r.mediumName = "  padded ";
    r.refractImag = "";  // an empty item reads back empty
    r.sphereIndex = files::SphereIndexEntry{files::SphereSource::Other, "", "", std::nullopt, "File: Gold, pure"};
    r.spectrum = files::SpectrumSettings{files::SpectrumSource::Elevation, "4,5", "380", "700"};
    EXPECT_FALSE(files::unstorableText(r));
    const std::string bytes = written(r);
    const auto lines = linesOf(bytes);
    EXPECT_EQ(lines[2], "\"Glass, BK7\"");
    EXPECT_EQ(lines[3], "  padded ");  // written as it stands; read back without its blanks
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"Sun elevation = 4,5\""), lines.end());
    const auto back = readResultBytes(bytes);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    r.mediumName = "padded";
    EXPECT_TRUE(std::get<ResultFile>(back) == r);

    r.wavelength = "0.65\n";
    EXPECT_EQ(files::unstorableText(r), "0.65\n");
}

TEST(ResultFile, VersionLinesAndRefusals)
{
    const std::pair<const char*, std::int16_t> known[] = {
        {"Arcolux v1.0", 1},       {"Arcolux v1.01", 101},    {"Arcolux v2.00", 200},    {"Arcolux v2.01", 201},
        {"Arcolux v2.02", 202},    {"Arcolux v2.03", 203},    {"Arcolux v2.04", 204},    {"Arcolux v2.05", 205},
        {"Arcolux v3.1.02", 3102}, {"Arcolux v3.2.01", 3201}, {"Arcolux v3.2.02", 3202}, {"Arcolux v3.4.11", 3411},
        {"Arcolux v3.5.02", 3502}, {"Arcolux v4.0.00", 4000}, {"Arcolux v4.0.01", 4001}, {"Arcolux v4.0.02", 4002},
        {"Arcolux v4.0.03", 4003}, {"Arcolux v4.0.04", 4004}, {"Arcolux v4.0.05", 4005}, {"Arcolux v4.0.06", 4006},
        {"Arcolux v4.0.07", 4007}, {"Arcolux v4.0.08", 4008}, {"Arcolux v4.1.08", 4108}, {"Arcolux v4.2.00", 4200},
        {"Arcolux v4.2.01", 4201}, {"Arcolux v4.3.01", 4301}, {"Arcolux v4.3.02", 4302}, {"Arcolux v4.4.00", 4400}};
    for (const auto& [line, code] : known)
        EXPECT_EQ(files::resultFileVersionCode(line), code) << line;
    for (const char* unknown : {"Arcolux v4.3.05", "arcolux v4.4.00", "Arcolux v4.4.00 ", "Arcolux v1.00", ""})
        EXPECT_EQ(files::resultFileVersionCode(unknown), 0) << unknown;

    std::string bytes = fixtures::golden("angle-plane-wave.mie");
    auto lines = linesOf(bytes);
    lines[0] = "Arcolux v4.3.05";
    EXPECT_EQ(refusal(fileOf(lines)).kind, Kind::NewerVersion);
    lines[0] = "arcolux v4.4.00";
    EXPECT_EQ(refusal(fileOf(lines)).kind, Kind::NotAResultFile);
    EXPECT_EQ(refusal("").kind, Kind::NotAResultFile);

    lines = linesOf(bytes);
    lines[1] = "Intensity v. diameter";
    auto r = refusal(fileOf(lines));
    EXPECT_EQ(r.kind, Kind::GraphType);
    EXPECT_EQ(r.line, 2);

    lines = linesOf(bytes);
    lines[6] = "Mie scatter";
    r = refusal(fileOf(lines));
    EXPECT_EQ(r.kind, Kind::Method);
    EXPECT_EQ(r.line, 7);
}

// Every way a file can be damaged is refused, naming the line where it shows.
TEST(ResultFile, DamagedFilesAreRefusedNamingTheLine)
{
    struct Case {
        const char* fixture;
        int line;              // 1-based line to change
        const char* text;      // its new text
        int refusedAt;         // the line the refusal names
    };
    const Case cases[] = {
        {"angle-plane-wave.mie", 20, "abc", 20},               // x minimum
        {"angle-plane-wave.mie", 28, "1.5x", 28},              // data minimum
        {"angle-plane-wave.mie", 33, "abc          .5            .875", 33},  // a row
        {"angle-plane-wave.mie", 31, " 261           265 ", 33},  // one row more than the file holds
        {"angle-plane-wave.mie", 31, " 261           99999999999 ", 31},  // beyond 32 bits
        {"angle-plane-wave.mie", 31, " 264           261 ", 31},  // no range
        {"angle-plane-wave.mie", 14, "3E400", 14},             // a count beyond any number
        {"angle-plane-wave.mie", 14, "two", 14},
        {"angle-gaussian-beam.mie", 14, " 99 ", 14},           // more orders than there are
        {"angle-gaussian-beam.mie", 16, " 51 ", 16},           // an order p past 50
        {"angle-gaussian-beam.mie", 16, " 2.5 ", 16},
        {"angle-gaussian-beam.mie", 7, "1.5x", 7},             // a user-table pair
        {"angle-3-wavelengths.mie", 18, "4", 38},              // four pairs per angle: not there
        {"impulse.mie", 26, " 400 ", 36},                      // samples beyond the rows
        {"impulse.mie", 28, "-40.5x", 28},
        {"lee-diagram.mie", 32, " 200 ", 34},                  // map steps beyond the rows
        {"map.mie", 34, "300", 37},                            // the steps of the step box
        {"inhomogeneous-sphere.mie", 10, "Bumpy", 10},         // no such profile
        {"angle-plane-wave.mie", 15, "-0.65", 15},             // a wavelength that is no length
        {"angle-gaussian-beam.mie", 22, "0", 22},
        {"angle-gaussian-beam.mie", 22, "abc", 22},
        {"impulse.mie", 23, "-.65", 23},                       // the impulse block's own
        // The lines that go into the window's number boxes, judged as a run judges them.
        {"angle-plane-wave.mie", 17, "abc", 17},               // the radius
        {"angle-plane-wave.mie", 17, "-250", 17},
        {"angle-plane-wave.mie", 17, "0", 17},
        {"angle-plane-wave.mie", 17, "", 17},
        {"angle-plane-wave.mie", 18, "1e999", 18},             // the real index
        {"angle-plane-wave.mie", 18, "1.33a", 18},
        {"angle-plane-wave.mie", 19, "1e999", 19},             // the imaginary index
        {"angle-plane-wave.mie", 22, "0", 22},                 // the step
        {"angle-plane-wave.mie", 22, "fine", 22},
        {"intensity-v-wavelength.mie", 33, "abc", 33},         // the fixed angle
        {"intensity-v-wavelength.mie", 33, "200", 33},
        {"map.mie", 17, "abc", 17},                            // the angle box
        {"map.mie", 33, "ten", 33},                            // the second parameter
        {"map.mie", 36, "1e999", 36},                          // the medium's index
        {"impulse.mie", 32, "abc", 32},                        // the response's range
    };
    for (const Case& c : cases) {
        auto lines = linesOf(fixtures::golden(c.fixture));
        ASSERT_LE(static_cast<std::size_t>(c.line), lines.size()) << c.fixture;
        lines[static_cast<std::size_t>(c.line) - 1] = c.text;
        const auto r = refusal(fileOf(lines));
        EXPECT_EQ(r.kind, Kind::Damaged) << c.fixture << " line " << c.line;
        EXPECT_EQ(r.line, c.refusedAt) << c.fixture << " line " << c.line << ": " << r.reason;
        EXPECT_FALSE(r.reason.empty());
    }
}

// Boxes a window may leave empty or hold any number in, where no run reads them.
TEST(ResultFile, NumberBoxesThatNoRunNeedsMayBeEmpty)
{
    struct Case {
        const char* fixture;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {"angle-plane-wave.mie", 19, ""},     // the imaginary index
        {"map.mie", 35, ""},                  // the fixed value, which this map has not
        {"map.mie", 17, "-10"},               // the angle box, which this map does not read
    };
    for (const Case& c : cases) {
        auto lines = linesOf(fixtures::golden(c.fixture));
        lines[static_cast<std::size_t>(c.line) - 1] = c.text;
        EXPECT_TRUE(std::holds_alternative<ResultFile>(readResultBytes(fileOf(lines)))) << c.fixture << " line " << c.line;
    }
}

TEST(ResultFile, AFileCutAnywhereBeforeItsLastRowIsRefused)
{
    for (const char* name : {"angle-plane-wave.mie", "coated-sphere.mie", "impulse.mie", "lee-diagram.mie",
                             "intensity-v-wavelength.mie", "multimodal.mie"}) {
        const auto lines = linesOf(fixtures::golden(name));
        for (std::size_t keep = 1; keep < lines.size(); ++keep) {
            const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
            const auto r = readResultBytes(fileOf(cut));
            EXPECT_TRUE(std::holds_alternative<ResultFileRefusal>(r)) << name << " cut after line " << keep;
        }
    }
}

TEST(ResultFile, ARayOrderPastTheLimitIsRefused)
{
    auto lines = linesOf(fixtures::golden("angle-plane-wave.mie"));
    lines[6] = "Debye";
    lines[7] = "-100001";
    const auto r = refusal(fileOf(lines));
    EXPECT_EQ(r.kind, Kind::Damaged);
    EXPECT_EQ(r.line, 8);
    lines[7] = "-100000";
    EXPECT_TRUE(std::holds_alternative<ResultFile>(readResultBytes(fileOf(lines))));
}

TEST(ResultFile, NamedWavelengthCountsTakeTheirRowsFromTheFile)
{
    for (const auto& [name, perAngle] : {std::pair{"angle-3-wavelengths.mie", 8}, {"multimodal.mie", 7}}) {
        auto lines = linesOf(fixtures::golden(name));
        const auto count = std::find(lines.begin(), lines.end(), std::string(name[6] == '3' ? "3" : "7"));
        ASSERT_NE(count, lines.end());
        *count = "High";
        const auto r = readResultBytes(fileOf(lines));
        ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << name;
        const ResultFile& got = std::get<ResultFile>(r);
        EXPECT_EQ(got.wavelengthCount, perAngle) << name;
        EXPECT_TRUE(got.wavelengthCountFromRows);
        EXPECT_EQ(got.angleRows.wavePerp.columns, perAngle == 8 ? 3 : 7);
        EXPECT_EQ(written(got), fileOf(lines)) << name;
    }
}

TEST(ResultFile, TheAmplitudeTableIsOptionalAndAnythingElseAfterTheRowsIsLeft)
{
    std::string bytes = fixtures::golden("angle-plane-wave.mie") + "\r\nsomething else\r\n";
    const auto r = readResultBytes(bytes);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(r));
    EXPECT_FALSE(std::get<ResultFile>(r).amplitudes);

    auto lines = linesOf(fixtures::golden("angle-s1s2.mie"));
    lines.pop_back();  // one amplitude row short
    EXPECT_EQ(refusal(fileOf(lines)).kind, Kind::Damaged);
}

// Files of older versions, by the differences of their layouts.
TEST(ResultFile, OlderLayouts)
{
    const std::string common = "1\r\n0.65\r\n10\r\n";  // count, wavelength, size (no size word)
    const std::string xRange = " 130 \r\n 131 \r\n0.5\r\n";
    const std::string axes = "Automatic\r\nAutomatic\r\n 1 \r\n 2 \r\n";
    const std::string rows = " 261           262 \r\n 1 2 3\r\n 4 5 6\r\n";

    // Version 1.0: graph (older name), then the distribution entry; the method is the window's.
    files::ReadSettings s = settings();
    s.currentMethod = kinds::Method::Debye;
    auto r = readResultBytes("Arcolux v1.0\r\nLee diagram\r\nSegelstein\r\n0.65\r\n10\r\n" + xRange + axes +
                      " 261           262 \r\n 0 \r\n 100 \r\n" + " 1 2 3\r\n 4 5 6\r\n 1 2 3\r\n 4 5 6\r\n 6 6 6\r\n",
                  s);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << std::get<ResultFileRefusal>(r).reason;
    {
        const ResultFile& f = std::get<ResultFile>(r);
        EXPECT_EQ(f.graphText, "Lee diagram: radius");
        EXPECT_EQ(f.graph, (files::GraphCode{kinds::GraphFamily::LeeDiagram, 1}));
        EXPECT_EQ(f.calcMethod, kinds::Method::Debye);
        EXPECT_FALSE(f.methodText);
        EXPECT_EQ(f.sphereIndex->source, files::SphereSource::Segelstein);
        EXPECT_EQ(f.wavelengthCount, 0);  // the water model's line stood for the count
        EXPECT_FALSE(f.spectrum);
        EXPECT_FALSE(f.refractReal);
        ASSERT_TRUE(f.mapRows);
        EXPECT_EQ(f.mapRows->steps, 0);
        EXPECT_EQ(f.mapRows->stepValues(0, 2), 6.0f);
    }

    // Version 2.00: method, rays, graph; no medium entry; IAPWS with temperature and density.
    r = readResultBytes("Arcolux v2.00\r\nMie scattering\r\n3\r\nIntensity v. scattering angle\r\nIAPWS\r\n20\r\n1\r\n" +
             common + xRange + axes + rows);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << std::get<ResultFileRefusal>(r).reason;
    {
        const ResultFile& f = std::get<ResultFile>(r);
        EXPECT_EQ(f.methodText, "Mie");
        EXPECT_EQ(f.calcMethod, kinds::Method::Mie);
        EXPECT_EQ(f.sphereIndex->source, files::SphereSource::IAPWS);
        EXPECT_EQ(f.sphereIndex->first, "20");
        EXPECT_FALSE(f.sphereIndex->complexFlag);
        EXPECT_FALSE(f.mediumIndex);
        EXPECT_FALSE(f.illumination);
        EXPECT_EQ(f.angleRows.unpol, (std::vector<double>{3, 6}));
    }

    // Version 2.05: material names of the user tables (from 2.04 on), complex flags (from
    // 2.05 on), a spectrum, the index lines; no size word, no axis scale, no illumination.
    r = readResultBytes("Arcolux v2.05\r\nIntensity v. scattering angle\r\nWater\r\na vacuum\r\nUser1\r\nMy glass\r\n"
             " .4 1.5\r\n .5 1.49\r\n .6 1.48\r\n .7 1.47\r\nDefined2\r\nDebye series\r\n3\r\n"
             "IAPWS\r\n20\r\n1\r\n1\r\nVacuum2\r\n" +
             common + "1.33\r\n1E-05\r\n" + xRange + "Flat\r\n380\r\n700\r\n" + axes + rows);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << std::get<ResultFileRefusal>(r).reason;
    {
        const ResultFile& f = std::get<ResultFile>(r);
        EXPECT_EQ(f.sphereMaterial, "My glass");
        ASSERT_TRUE(f.userSphere);
        EXPECT_EQ(f.userSphere->index[3], 1.47f);
        EXPECT_EQ(f.methodText, "Debye");
        EXPECT_EQ(f.raysText, "3");
        EXPECT_FALSE(f.rayOrders);
        EXPECT_EQ(f.sphereIndex->complexFlag, std::int16_t{1});
        EXPECT_EQ(f.refractImag, "1E-05");
        EXPECT_EQ(f.spectrum->source, files::SpectrumSource::Flat);
        EXPECT_FALSE(f.logScale);
    }
}

// Version 2.05 with method 2 and "Multiple" does read the orders; 3.1.02 reads them only for
// method 2, later versions for 5 and above too.
TEST(ResultFile, RayOrdersByVersion)
{
    auto file = [](const char* version, const char* method) {
        return std::string(version) + "\r\nIntensity v. scattering angle\r\nWater\r\na vacuum\r\nDefined1\r\n" +
               "Defined2\r\n" + method + "\r\nMultiple\r\n 1 \r\n 3 \r\n" + "Vacuum1\r\nVacuum2\r\n1\r\n0.65\r\n" +
               "Radius\r\n10\r\n1.33\r\n0\r\n 130 \r\n 131 \r\n0.5\r\nFlat\r\n380\r\n700\r\n" +
               "Automatic\r\nAutomatic\r\n 1 \r\n 2 \r\nLog\r\n 261           261 \r\n 1.5 \r\n 1 2 3\r\n";
    };
    auto r = readResultBytes(file("Arcolux v4.4.00", "Airy"));
    ASSERT_TRUE(std::holds_alternative<ResultFile>(r)) << std::get<ResultFileRefusal>(r).reason;
    EXPECT_EQ(std::get<ResultFile>(r).rayOrders->orders, (std::vector<std::int16_t>{3}));
    EXPECT_EQ(std::get<ResultFile>(r).illumination->qsca, 1.5);
    // Version 3.1.02 wrote no orders for Airy: the order lines are then the next lines, which
    // do not fit ("1" is no sphere entry but "3" then stands for the medium ... and so on).
    EXPECT_TRUE(std::holds_alternative<ResultFileRefusal>(readResultBytes(file("Arcolux v3.1.02", "Airy"))));
}

TEST(ResultFile, XScanLayoutsFollowTheGraphAndTheSize)
{
    // 10/1 with a distribution: the three plotted values.
    ResultFile r = fixtures::resultFixtures()["intensity-v-wavelength.mie"];
    r.distribution = files::DistributionSettings{"Normal", "10", "10", {}};
    r.xScanRows->layout = files::XScanLayout::Plotted;
    r.xScanRows->values.resize(4, 3);
    auto back = readResultBytes(written(r));
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    EXPECT_TRUE(std::get<ResultFile>(back) == r);

    // 10/2: the stored pairs; 14/1 with logarithmic steps: the intensities.
    r = fixtures::resultFixtures()["intensity-v-wavelength.mie"];
    r.graphText = "Scattering matrix: wavelength";
    r.graph = {kinds::GraphFamily::Wavelength, 2};
    r.xScanRows->layout = files::XScanLayout::StoredPairs;
    back = readResultBytes(written(r));
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    EXPECT_TRUE(std::get<ResultFile>(back) == r);

    r.graphText = "Qext/Qsca/Qabs v. radius";
    r.graph = {kinds::GraphFamily::EfficiencyRadius, 1};
    r.xLog = true;
    r.xScanRows->layout = files::XScanLayout::Intensities;
    r.xScanRows->values.resize(4, 3);
    back = readResultBytes(written(r));
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    EXPECT_TRUE(std::get<ResultFile>(back) == r);

    // Debye analysis (10/10) stores no rows.
    r.graphText = "Debye analysis";
    r.graph = {kinds::GraphFamily::Wavelength, 10};
    r.xLog = false;
    r.xScanRows->layout = files::XScanLayout::None;
    r.xScanRows->values = {};
    back = readResultBytes(written(r));
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    EXPECT_TRUE(std::get<ResultFile>(back) == r);
}

TEST(ResultFile, TopHatBeamReadsBack)
{
    ResultFile r = fixtures::resultFixtures()["angle-gaussian-beam.mie"];
    r.illumination = files::IlluminationSettings{files::Illumination::TopHat, 0, {"1", "2", "3", "4", "5"}, false,
                                                 true, false};
    const auto back = readResultBytes(written(r));
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    EXPECT_TRUE(std::get<ResultFile>(back) == r);
}

TEST(ResultFile, LastPointOfTheVariableGraphs)
{
    EXPECT_EQ(files::xScanLastPoint(3, true, 400, 3200), 4);
    EXPECT_EQ(files::xScanLastPoint(0.1, false, 0.4, 0.7), 4);
    EXPECT_EQ(files::xScanLastPoint(0.5, false, 0, 1.25), 4);  // 3.5 to the even neighbour
    EXPECT_EQ(files::waveRowsPerAngle(30), 3);
    EXPECT_EQ(files::waveRowsPerAngle(7), 7);
    EXPECT_EQ(files::waveRowsPerAngle(0), 0);
}

} // namespace

// A coated sphere with an absorbing layer (or a layer from a data file) keeps the imaginary parts
// and the files in lines of their own; one of real layers writes what it always wrote.
TEST(ResultFile, AbsorbingCoatedLayersInLinesOfTheirOwn)
{
    const std::string golden = fixtures::golden("coated-sphere.mie");
    const auto real = readResultBytes(golden);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(real));
    ResultFile r = std::get<ResultFile>(real);
    ASSERT_TRUE(r.coatedSphere);
    EXPECT_FALSE(r.coatedSphere->absorbing);
    EXPECT_EQ(written(r), golden);

    r.coatedSphere->absorbing = true;
    r.coatedSphere->coreImag = "0.63";
    r.coatedSphere->coatingFile = "C:\\data\\ice, Warren.rix";
    const std::string bytes = written(r);
    const auto lines = linesOf(bytes);
    const auto at = std::find(lines.begin(), lines.end(), "Absorbing");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at - lines.begin(), 20);
    EXPECT_EQ(*(at + 1), "0.63");
    EXPECT_EQ(*(at + 2), "0");
    EXPECT_EQ(*(at + 4), "\"C:\\data\\ice, Warren.rix\"");
    const auto back = readResultBytes(bytes);
    ASSERT_TRUE(std::holds_alternative<ResultFile>(back));
    EXPECT_EQ(std::get<ResultFile>(back).coatedSphere, r.coatedSphere);
}
