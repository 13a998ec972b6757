// The text export: its files byte for byte against the golden files of an independent writer,
// and the examples of its layout.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/export/text_export.h"
#include "files/export_fixtures.h"
#include "files/listing_fixtures.h"
#include "files/result_fixtures.h"
#include "platform/core/text_file.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/interpolation.h"
#include "support/scratch.h"

using namespace exportfixtures;
using textexport::TextExport;

namespace {

struct Written {
    std::string bytes;
    textexport::ExportOutcome outcome;
};

Written exported(const TextExport& s)
{
    const std::string path = scratchPath("export.txt");
    Written w;
    {
        TextFileWriter out(path);
        w.outcome = textexport::writeTextExport(out, s);
        EXPECT_TRUE(out.close()) << out.error();
    }
    w.bytes = fixtures::bytesOf(path);
    std::filesystem::remove(path);
    return w;
}

std::string exportGolden(const std::string& name)
{
    return fixtures::bytesOf(std::string(ARCOLUX_FIXTURES) + "/export/" + name + ".txt");
}

std::vector<std::string> linesOf(const TextExport& s) { return fixtures::linesOf(exported(s).bytes); }

// The lines from the first that begins with `head` to the end.
std::vector<std::string> from(const std::vector<std::string>& lines, const std::string& head)
{
    auto i = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    return {i, lines.end()};
}

// The TAB-separated fields of a line.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        f.push_back(line.substr(start, tab - start));
    f.push_back(line.substr(start));
    return f;
}

std::size_t count(const std::string& line, char c) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), c)); }

} // namespace

TEST(TextExport, EveryHeaderVariantAndTableFamilyMatchesItsGoldenFile)
{
    for (const std::string& name : goldenNames()) {
        SCOPED_TRACE(name);
        Fixture x;
        golden(x, name);
        EXPECT_EQ(exported(x.s).bytes, exportGolden(name));
    }
}

TEST(TextExport, RadiusLineOfAnAngleGraph)
{
    Fixture x;
    base(x);
    const auto lines = linesOf(x.s);
    EXPECT_EQ(lines.at(6), "Radius: \t 10 \t um\tSize parameter x: \t 125.663706 ");
    EXPECT_EQ(lines.at(4), "Calculation Method:         Mie scattering");  // the caption at column 29
}

TEST(TextExport, AngleMapWithFourStepsOfTheSecondParameter)
{
    Fixture x;
    golden(x, "map-23");
    const auto lines = from(linesOf(x.s), "\tIntensity: perpendicular");
    const std::string& captions = lines.at(0);
    const auto parallel = captions.find("Intensity: parallel");
    const auto unpolarised = captions.find("Intensity: unpolarised");
    EXPECT_EQ(count(captions.substr(0, parallel), '\t'), 7u);  // the leading TAB and 6 between
    EXPECT_EQ(count(captions.substr(parallel, unpolarised - parallel), '\t'), 6u);
    EXPECT_EQ(fieldsOf(lines.at(2)).size(), 3u * 6 + 1);  // "Angle" and 5 values, three times; a TAB last
    for (int r = 3; r <= 5; ++r) {
        const std::string& row = lines.at(static_cast<std::size_t>(r));
        EXPECT_EQ(count(row, '\t'), 19u);  // 18 numbers each followed by a TAB, and one more
        EXPECT_EQ(row.substr(row.size() - 2), "\t\t");
    }
    EXPECT_EQ(lines.at(6), "");
}

TEST(TextExport, MapOfQWithTenColumnsAndTwentyRows)
{
    Fixture x;
    golden(x, "map-27");
    x.s.mapParamSteps = 10;
    x.s.calcStep = 20;
    x.s.mapPerp = x.gridF(0, 21, 11);
    x.s.mapPara = x.gridF(1, 21, 11);
    const auto lines = from(linesOf(x.s), "\tQext");
    EXPECT_EQ(lines.at(0), "\tQext" + std::string(12, '\t') + "Qsca" + std::string(12, '\t') + "Qabs");
    EXPECT_EQ(fieldsOf(lines.at(2)).size(), 3u * 12 + 1);
    for (int r = 3; r < 3 + 21; ++r)
        EXPECT_EQ(count(lines.at(static_cast<std::size_t>(r)), '\t'), 37u);
    EXPECT_EQ(lines.size(), 3u + 21);
    EXPECT_EQ(fieldsOf(lines.at(3)).at(0), " 100 ");  // the rows descend from the top of the range
    EXPECT_NEAR(std::stod(fieldsOf(lines.at(23)).at(0)), 1, 1e-14);
}

TEST(TextExport, PlaneWaveAnglesCountFromZeroDegrees)
{
    Fixture x;
    base(x);
    x.s.calcStep = 0.05;
    anglePoints(x, 2801, 2803);
    x.s.calcXMin = 139;  // the x minimum plays no part under a plane wave
    const auto lines = from(linesOf(x.s), "theta");
    EXPECT_EQ(fieldsOf(lines.at(1)).at(0), " 140 ");
    EXPECT_EQ(fieldsOf(lines.at(3)).at(0), " 140.1 ");
}

TEST(TextExport, PointRangeOfTheScans)
{
    Fixture x;
    base(x);
    x.s.graphType = kinds::GraphFamily::EfficiencyRadius;
    x.s.graphSubtype = 1;
    x.s.calcLogSteps = true;
    x.s.calcXMin = 1;
    x.s.calcXMax = 100;
    x.s.calcStep = 50;
    auto out = exported(x.s).outcome;
    EXPECT_EQ(out.firstPoint, 1);
    EXPECT_EQ(out.lastPoint, 51);
    // Equal steps; a step of 0 leaves one point.
    x.s.calcLogSteps = false;
    x.s.calcXMin = 400;
    x.s.calcXMax = 700;
    x.s.calcStep = 7;
    EXPECT_EQ(exported(x.s).outcome.lastPoint, 44);
    x.s.calcStep = 0;
    EXPECT_EQ(exported(x.s).outcome.lastPoint, 1);
    x.s.graphType = kinds::GraphFamily::Angle;
    EXPECT_FALSE(exported(x.s).outcome.lastPoint);
}

TEST(TextExport, WavelengthRowsAndTheirIndices)
{
    struct Case {
        double step;
        std::size_t rows;
        const char* lastFirstItem;
    } cases[] = {{10, 31, " 700 "}, {7, 44, " 701 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Fixture x;
        base(x);
        x.s.graphType = kinds::GraphFamily::Wavelength;
        x.s.calcXMin = 400;
        x.s.calcXMax = 700;
        x.s.calcStep = c.step;
        anglePoints(x, 1, 60);
        // The sphere's index by a user table rising with the wavelength, so each row shows the
        // index at its own wavelength (0.4 um gives 1.4, 0.7 um gives 1.7).
        x.s.indexSources.sphere.user = refractive::UserTable{{0.4f, 0.5f, 0.6f, 0.7f}, {1.4f, 1.5f, 1.6f, 1.7f}};
        const auto lines = from(linesOf(x.s), "Wavelength (nm)");
        const auto end = std::find(lines.begin(), lines.end(), "");
        ASSERT_EQ(static_cast<std::size_t>(end - lines.begin()) - 1, c.rows);
        EXPECT_EQ(fieldsOf(lines.at(1)).at(0), " 400 ");
        EXPECT_NEAR(std::stod(fieldsOf(lines.at(1)).at(1)), 1.4, 1e-6);
        EXPECT_EQ(fieldsOf(lines.at(c.rows)).at(0), c.lastFirstItem);
        if (c.step == 10) {
            EXPECT_NEAR(std::stod(fieldsOf(lines.at(c.rows)).at(1)), 1.7, 1e-6);
        }
    }
}

TEST(TextExport, LogarithmicStepsOfTheScannedValue)
{
    Fixture x;
    base(x);
    x.s.graphType = kinds::GraphFamily::Wavelength;
    x.s.calcLogSteps = true;
    x.s.calcXMin = 400;
    x.s.calcXMax = 800;
    x.s.calcStep = 2;
    anglePoints(x, 1, 3);
    amplitudes(x, &TextExport::storedPairA, &TextExport::storedPairB);
    auto lines = from(linesOf(x.s), "Wavelength (nm)");
    EXPECT_EQ(fieldsOf(lines.at(1)).at(0), " 400 ");
    EXPECT_EQ(fieldsOf(lines.at(2)).at(0), " 565.6854 ");
    EXPECT_EQ(fieldsOf(lines.at(3)).at(0), " 800 ");
    // The amplitudes of the same points carry the scanned value unrounded: 1, 2 and 4 over 1 .. 4.
    x.s.calcXMin = 1;
    x.s.calcXMax = 4;
    lines = from(linesOf(x.s), "Wavelength (nm)\tS1 Real");
    EXPECT_EQ(fieldsOf(lines.at(1)).at(0), " 1 ");
    EXPECT_EQ(fieldsOf(lines.at(2)).at(0), " 2 ");
    EXPECT_EQ(fieldsOf(lines.at(3)).at(0), " 4 ");
}

TEST(TextExport, AmplitudePhasesAsTheListingWritesThem)
{
    EXPECT_EQ(ComplexPhase(3, 4), 53.13010235415603);
    EXPECT_EQ(ComplexPhase(1, -1), 314.99999999999994);
    EXPECT_EQ(ComplexPhase(-1, 0), 180);
    EXPECT_EQ(ComplexPhase(0, -2), 270);
    EXPECT_EQ(ComplexPhase(0, 0), 90);
    Fixture x;
    golden(x, "angle-one-wavelength");
    const auto lines = from(linesOf(x.s), "Angle\tS1 Real");
    const std::vector<std::string> phases{" 53.130102354156 ", " 315 ", " 180 ", " 270 ", " 90 "};
    for (std::size_t i = 0; i < phases.size(); ++i)
        EXPECT_EQ(fieldsOf(lines.at(i + 1)).at(4), phases[i]);
    EXPECT_EQ(fieldsOf(lines.at(1)).at(3), " 5 ");
}

TEST(TextExport, DebyeAnalysisEndsTheFile)
{
    Fixture x;
    golden(x, "scan-debye");
    auto lines = linesOf(x.s);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[lines.size() - 6], "");
    EXPECT_EQ(fieldsOf(lines[lines.size() - 4]).at(0), "Mie");
    EXPECT_EQ(fieldsOf(lines[lines.size() - 3]).at(0), " 2 ");
    EXPECT_EQ(fieldsOf(lines.back()).at(0), " 4 ");
    EXPECT_EQ(fieldsOf(lines.back()).at(4), " 222.27 ");  // phases of the orders to 2 decimals
    // N1 above N2: the Mie row alone. Orders the analysis did not compute are not listed.
    x.s.debyeN1 = 5;
    x.s.debyeN2 = 3;
    EXPECT_EQ(fieldsOf(linesOf(x.s).back()).at(0), "Mie");
    x.s.debyeN1 = -3;
    x.s.debyeN2 = 50;
    lines = linesOf(x.s);
    EXPECT_EQ(fieldsOf(lines.back()).at(0), " 5 ");  // index 6, the last stored
    EXPECT_EQ(fieldsOf(lines[lines.size() - 6]).at(0), " 0 ");
    EXPECT_EQ(fieldsOf(lines[lines.size() - 7]).at(0), "Mie");
}

TEST(TextExport, SeriesListingsAreTheStoredOrdersUpTo117)
{
    Fixture x;
    golden(x, "series-listings");
    auto blockLines = [&] {
        const auto lines = linesOf(x.s);
        const auto x0 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("x = ", 0) == 0; });
        return static_cast<std::size_t>(lines.end() - x0) + 1;  // with the blank line before "x = "
    };
    // 150 stored orders: 0 .. 117 of each.
    x.s.jnx = x.column(0, 150);
    x.s.ynx = x.column(1, 150);
    for (Grid<double>* g : {&x.s.jnnx, &x.s.ynnx, &x.s.zeta1x, &x.s.dzeta1x, &x.s.zeta2x, &x.s.dzeta2x,
                            &x.s.zeta1nx, &x.s.dzeta1nx, &x.s.zeta2nx, &x.s.dzeta2nx, &x.s.r11e, &x.s.r22e,
                            &x.s.r11m, &x.s.r22m, &x.s.t12e, &x.s.t21e, &x.s.t12m, &x.s.t21m, &x.s.an2, &x.s.bn2})
        *g = x.grid(2, 151, 3);
    EXPECT_EQ(blockLines(), 1324u);
    // No Debye calculation yet: the captions alone.
    for (Grid<double>* g : {&x.s.jnnx, &x.s.an2})
        *g = Grid<double>{};
    x.s.jnx = Column<double>{};
    EXPECT_EQ(blockLines(), 1324u - 118 * 3);
    // Another method, or the menu not checked: nothing.
    x.s.calcMethod = kinds::Method::Mie;
    const auto lines = linesOf(x.s);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("x = ", 0) == 0; }), 0);
}

TEST(TextExport, SunDiscUsesTheComputedNeighboursBeyondTheLastPoint)
{
    Fixture x;
    golden(x, "angle-sun");
    x.s.lastPointIndex = 2;
    x.s.sunDisc.anglePoints = 10;  // the grid goes on to 180 degrees at index 10
    const auto lines = from(linesOf(x.s), "theta");
    const Column<double>& perp = x.s.intensityPerp;
    // Point 2 reads 3 and 4 above it (computed), not 1 and 0 mirrored about the last point.
    const double expected = (perp[2] + 0.9165 * (perp[3] + perp[1]) + 0.6 * (perp[4] + perp[2])) / 4.033;
    EXPECT_NEAR(std::stod(fieldsOf(lines.at(2)).at(1)), expected, 1e-14);
}

TEST(TextExport, ReadsStayInsideTheStoredArrays)
{
    // Point ranges and step counts beyond what was stored: the rows and columns the arrays hold.
    Fixture x;
    golden(x, "angle-one-wavelength");
    x.s.lastPointIndex = 1000;
    auto lines = from(linesOf(x.s), "theta");
    EXPECT_EQ(fieldsOf(lines.at(5)).at(0), " 2 ");  // point 5, the last stored
    EXPECT_EQ(lines.at(6), "");

    Fixture m;
    golden(m, "map-23");
    m.s.mapParamSteps = 9;  // the map holds 5 columns
    m.s.lastPointIndex = 400;
    lines = from(linesOf(m.s), "Angle");
    EXPECT_EQ(fieldsOf(lines.at(0)).size(), 3u * 6 + 1);
    EXPECT_EQ(lines.size(), 1u + 4 + 1);  // rows a = 1 .. 4 of the 5 stored
}

TEST(TextExport, ZeroDivisorsGiveNoInfiniteOrUndefinedNumbers)
{
    for (const char* name : {"map-27", "map-26-3", "map-26-4", "map-28-1", "map-23", "scan-14-3-log",
                                    "scan-10-1"}) {
        SCOPED_TRACE(name);
        Fixture x;
        golden(x, name);
        x.s.calcStep = 0;
        x.s.calcXMin = 0;
        x.s.mapParamSteps = 0;
        x.s.mapLastRow = 0;
        const std::string bytes = exported(x.s).bytes;
        EXPECT_EQ(bytes.find("Infinity"), std::string::npos);
        EXPECT_EQ(bytes.find("NaN"), std::string::npos);
    }
    // Logarithmic steps over one point, or from 0.
    Fixture x;
    golden(x, "scan-14-3-log");
    x.s.calcStep = 0;
    auto lines = from(linesOf(x.s), "Size parameter x");
    EXPECT_EQ(fieldsOf(lines.at(1)).at(0), " .1 ");
    x.s.calcStep = 4;
    x.s.calcXMin = 0;
    lines = from(linesOf(x.s), "Size parameter x");
    EXPECT_EQ(fieldsOf(lines.at(2)).at(0), " 2.5 ");
}

TEST(TextExport, OneMessageForTheIndicesOfAllRows)
{
    Fixture x;
    golden(x, "scan-10-1");
    x.s.indexSources.sphere.typed = refractive::ComplexIndex{1.33, -0.01};  // negative imaginary part
    auto out = exported(x.s);
    ASSERT_TRUE(out.outcome.indexProblem);
    EXPECT_EQ(out.outcome.indexProblem->prompt, "Imaginary part of refractive index must not be negative");
    // No index at all: the rows keep their columns, with the index fields empty.
    x.s.indexSources.sphere.typed.reset();
    out = exported(x.s);
    ASSERT_TRUE(out.outcome.indexProblem);
    EXPECT_EQ(out.outcome.indexProblem->prompt.rfind("The refractive index of the sphere is undefined at the wavelength ", 0),
              0u);
    EXPECT_NE(out.outcome.indexProblem->prompt.find("no source of the sphere's index is chosen"), std::string::npos);
    const auto lines = from(fixtures::linesOf(out.bytes), "Wavelength (nm)");
    EXPECT_EQ(fieldsOf(lines.at(1)).size(), 6u);
    EXPECT_EQ(fieldsOf(lines.at(1)).at(1), "");
}

TEST(TextExport, ImpulsePlotFile)
{
    std::vector<float> perp, para;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 9; ++k) {
            perp.push_back(static_cast<float>(value2(0, i, k)));
            para.push_back(static_cast<float>(value2(1, i, k)));
        }
    textexport::ImpulsePlotFile f;
    f.dateTime = kFixedTime;
    f.methodCaption = "Mie scattering";
    f.wavelengthText = "0.5";
    f.pulseShapeText = "Gaussian";
    f.durationText = "10";
    f.limitText = "-30";
    f.fftText = "8";
    f.angleText = "140";
    f.angleRow = 1;
    f.fftPoints = 8;
    f.sampleInterval = 0.41666666f;
    f.perp = {perp.data(), 3, 9};
    f.para = {para.data(), 3, 9};
    const std::string path = scratchPath("impulse.txt");
    {
        TextFileWriter out(path);
        textexport::writeImpulsePlotFile(out, f);
        ASSERT_TRUE(out.close());
    }
    const auto lines = fixtures::linesOf(fixtures::bytesOf(path));
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "Arcolux v4.4.00");
    EXPECT_EQ(lines[4], "Calculation Method:         Mie scattering");
    EXPECT_EQ(lines[6], "Wavelength: 0.5 um");
    EXPECT_EQ(lines[8], "PulseShape: Gaussian");
    EXPECT_EQ(lines[10], "PulseDuration: 10 fs");
    EXPECT_EQ(lines[12], "Limit: -30 dB");
    EXPECT_EQ(lines[14], "Number of points in FFT: 8");
    EXPECT_EQ(lines[16], "Impulse response as a function of time at scattering angle = 140 degrees");
    EXPECT_EQ(lines[17], "Time (fs)\tPerpendicular\tParallel");
    const char* times[] = {" 0 ", " .417 ", " .833 ", " 1.25 ", " 1.667 ", " 2.083 "};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(fieldsOf(lines[static_cast<std::size_t>(18 + k)]).at(0), times[k]);
    EXPECT_EQ(lines[18], " 0 \t .2428571 \t .3428572 ");  // row 1 of the maps
}

// ---- The impulse response and the method listings.

namespace {

// The lines of an export from the first that begins with `head`, or after the last one.
std::vector<std::string> listing(const TextExport& s, const std::string& head)
{
    return from(linesOf(s), head);
}

double field(const std::string& line, std::size_t i) { return std::stod(fieldsOf(line).at(i)); }

// A map of rows x 17 samples (16 a period) from a function of (row, sample).
Grid<float> smallMap(Fixture& x, int rows, const std::function<float(int, int)>& f)
{
    return listingfixtures::mapGrid(x, rows, f);
}

// An impulse response whose maps hold `rows` angles 1 .. rows (computed and shown alike).
void impulseOf(Fixture& x, int rows, const std::function<float(int, int)>& perp,
               const std::function<float(int, int)>& para)
{
    listingfixtures::golden(x, "impulse-maps");
    x.s.firstPointIndex = x.s.firstCalcIndex = 1;
    x.s.lastPointIndex = x.s.lastCalcIndex = rows;
    x.s.impulse.perp = smallMap(x, rows + 1, perp);
    x.s.impulse.para = smallMap(x, rows + 1, para);
    x.s.impulse.timeMin = 0;
    x.s.impulse.timeMax = 3.5;  // samples 0 .. 14
}

} // namespace

TEST(TextExportListings, EveryListingMatchesItsGoldenFile)
{
    for (const std::string& name : listingfixtures::goldenNames()) {
        SCOPED_TRACE(name);
        Fixture x;
        listingfixtures::golden(x, name);
        EXPECT_EQ(exported(x.s).bytes, exportGolden(name));
    }
}

TEST(TextExportListings, PulseHeaderOfSevenLines)
{
    Fixture x;
    listingfixtures::golden(x, "impulse-maps");
    x.s.radiusText = "";
    const std::string bytes = exported(x.s).bytes;
    const auto lines = from(fixtures::linesOf(bytes), "Nominal wavelength");
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Nominal wavelength = 0.5 \xB5m");  // the micro sign is byte 181
    EXPECT_EQ(lines[1], "Pulse shape = Gaussian");
    EXPECT_EQ(lines[2], "Pulse duration = 10 femtoseconds");
    EXPECT_EQ(lines[3], "Spectrum truncated at -20 dB");
    EXPECT_EQ(lines[4], "Wavelength limits:  .5368 - .8238  \xB5m");
    EXPECT_EQ(lines[5], "Number of samples =  64  Sampling factor = 1");
    EXPECT_EQ(lines[6], "Radius =  \xB5m");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "Perpendicular polarisation: intensity as a function of scattering angle and time");
}

TEST(TextExportListings, SpectrumListingOverItsOwnBand)
{
    // Bins 20 to 44 of a 128-point spectrum stand above -30 dB: the carrier at bin 32.
    Fixture x;
    listingfixtures::golden(x, "impulse-band");
    textexport::ImpulseResponse& p = x.s.impulse;
    std::vector<double>& re = x.doubles.emplace_back();
    std::vector<double>& im = x.doubles.emplace_back();
    for (int k = 0; k <= 128; ++k) {
        re.push_back(k >= 20 && k <= 44 ? 1.0 : 0.01);
        im.push_back(0);
    }
    p.fftPoints = 128;
    p.spectrumReal = {re};
    p.spectrumImag = {im};
    p.cutOffText = "-30";
    p.cutOffDb = -30;
    const auto out = exported(x.s);
    EXPECT_FALSE(out.outcome.bandProblem);
    const auto lines = from(fixtures::linesOf(out.bytes), "Limit = ");
    EXPECT_EQ(lines.at(0), "Limit = -30 dB");
    EXPECT_EQ(lines.at(1), "Maximum wavelength =  .8 ");      // 0.5 x 32 / 20
    EXPECT_EQ(lines.at(2), "Minimum wavelength =  .3636364 ");  // 0.5 x 32 / 44
    EXPECT_EQ(lines.at(3), "");
    EXPECT_EQ(lines.at(4), "");
    ASSERT_EQ(lines.size(), 5u + 25 + 1);
    EXPECT_EQ(lines.back(), "");
    for (int n = 20; n <= 44; ++n) {
        const std::string& row = lines.at(static_cast<std::size_t>(5 + n - 20));
        const double lambda = 0.5 * 32 / n;
        EXPECT_NEAR(field(row, 0), lambda, 1e-14);
        EXPECT_NEAR(field(row, 1), 0.3 / lambda, 1e-13);  // the row's own frequency, 10^15 Hz
        EXPECT_EQ(field(row, 2), 1.0);
        EXPECT_EQ(field(row, 3), 1.33);  // the sphere's index at the row's wavelength
        EXPECT_EQ(field(row, 4), 0.001);
    }
    EXPECT_NEAR(field(lines.at(5), 0), 0.8, 1e-7);
    EXPECT_NEAR(field(lines.at(29), 0), 0.3636364, 1e-7);
}

TEST(TextExportListings, SpectrumBelowItsCutOff)
{
    // 0 dB: no bin can stand above the peak. The message, and the window's band for the rows.
    Fixture x;
    listingfixtures::golden(x, "impulse-band");
    x.s.impulse.cutOffText = "0";
    x.s.impulse.cutOffDb = 0;
    auto out = exported(x.s);
    ASSERT_TRUE(out.outcome.bandProblem);
    EXPECT_EQ(out.outcome.bandProblem->prompt, "Cut-off of 0dB is too low for this pulse shape");
    EXPECT_EQ(out.outcome.bandProblem->title, "Pulse shape");
    auto lines = from(fixtures::linesOf(out.bytes), "Limit = ");
    EXPECT_EQ(lines.at(1), "Maximum wavelength =  .8238 ");
    EXPECT_EQ(lines.at(2), "Minimum wavelength =  .5368 ");
    ASSERT_EQ(lines.size(), 5u + 11 + 1);  // bins 10 to 20
    EXPECT_NEAR(field(lines.at(5), 0), 0.5 * 16 / 10, 1e-14);

    // No band ever found: no rows (bin 0 has no wavelength).
    x.s.impulse.bandFirst = 0;
    lines = from(linesOf(x.s), "Limit = ");
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.at(5), "");
    // A band left from before that runs backwards: no rows either.
    x.s.impulse.bandFirst = 30;
    EXPECT_EQ(from(linesOf(x.s), "Limit = ").size(), 6u);
    // Bins beyond the spectrum held are not read.
    x.s.impulse.bandFirst = 60;
    x.s.impulse.bandLast = 200;
    EXPECT_EQ(from(linesOf(x.s), "Limit = ").size(), 6u + 5);
}

TEST(TextExportListings, SpectrumIndexOfALayeredSphereIsTheWindows)
{
    Fixture x;
    listingfixtures::golden(x, "impulse-band");
    x.s.calcMethod = kinds::Method::CoatedSphere;
    x.s.indexSources.layeredSphere = true;
    const auto lines = from(linesOf(x.s), "Limit = ");
    EXPECT_EQ(field(lines.at(5), 3), 1.25);
    EXPECT_EQ(field(lines.at(5), 4), 0.5);
}

TEST(TextExportListings, TimeMapRows)
{
    Fixture x;
    listingfixtures::golden(x, "impulse-maps");
    // Times -1 .. 3.5 fs: samples -4 .. 14; a negative time reads from the end of the period.
    auto lines = listing(x.s, "Perpendicular polarisation");
    // The row of angles is named above its first angle, as the angle maps name the row of their
    // parameter: the first column's "Time (fs)" names the times down it.
    EXPECT_EQ(lines.at(1), "\tScattering angle (degrees)");
    EXPECT_EQ(lines.at(2), "Time (fs)\t 1 \t 1.5 \t 2 ");  // indices 3 to 5 at 0.5 degrees
    EXPECT_EQ(fieldsOf(lines.at(3)).at(0), "-1 ");
    const Grid<float>& perp = x.s.impulse.perp;
    EXPECT_NEAR(field(lines.at(3), 1), perp(2, 12), 1e-6);  // index 3 is row 2
    EXPECT_NEAR(field(lines.at(7), 3), perp(4, 0), 1e-6);
    EXPECT_EQ(lines.at(3 + 19), "");

    // A first time after the last: caption, the two header rows and the blank line.
    x.s.impulse.timeMin = 3;
    x.s.impulse.timeMax = 1;
    lines = listing(x.s, "Perpendicular polarisation");
    EXPECT_EQ(lines.at(3), "");
    EXPECT_EQ(lines.at(4), "Parallel polarisation: intensity as a function of scattering angle and time");
    EXPECT_EQ(lines.at(5), "\tScattering angle (degrees)");
    EXPECT_EQ(lines.at(7), "");
    EXPECT_EQ(lines.at(8), "Local maxima");
}

TEST(TextExportListings, EditedBoxesReadOnlyWhatTheMapsHold)
{
    // Times beyond a period either way, angles beyond the rows: one period either side of 0,
    // the rows the maps hold; a spacing of 0 gives no times at all.
    Fixture x;
    listingfixtures::golden(x, "impulse-maps");
    x.s.impulse.timeMin = -1000;
    x.s.impulse.timeMax = 1000;
    x.s.lastPointIndex = 400;
    auto lines = listing(x.s, "Perpendicular polarisation");
    EXPECT_EQ(fieldsOf(lines.at(2)).size(), 1u + 5);  // indices 3 .. 7 (rows 2 .. 6)
    EXPECT_EQ(fieldsOf(lines.at(3)).at(0), "-4 ");
    EXPECT_EQ(lines.at(3 + 33), "");                     // samples -16 .. 16
    EXPECT_EQ(fieldsOf(lines.at(3 + 32)).at(0), " 4 ");
    lines = listing(x.s, "Angle");
    EXPECT_EQ(lines.size(), 1u + 5 + 4);

    for (float dt : {0.0f, -0.25f}) {
        x.s.impulse.sampleInterval = dt;
        lines = listing(x.s, "Perpendicular polarisation");
        EXPECT_EQ(lines.at(3), "");
        EXPECT_EQ(listing(x.s, "Angle").size(), 1u);
    }
    x.s.impulse.sampleInterval = 0.25f;
    x.s.firstPointIndex = 9;  // past the rows: nothing to list
    EXPECT_EQ(listing(x.s, "Angle").size(), 1u);
}

TEST(TextExportListings, MaximaHeaderAndEmptyRows)
{
    Fixture x;
    impulseOf(x, 2, [](int, int) { return 1.0f; }, [](int, int) { return 1.0f; });
    const auto lines = listing(x.s, "Local maxima");
    EXPECT_EQ(lines.at(1),
              "\tUnprocessed values\t\tCubic interpolation\t\tUnprocessed values\t\tCubic interpolation");
    EXPECT_EQ(lines.at(2), "Angle\tt1\tI1 max\tt1\tI1 max\tt2\tI2 max\tt2\tI2 max");
    // Level maps have no maximum: the angle and eight TABs; two passes, the last angle once.
    ASSERT_EQ(lines.size(), 3u + 2 + 1);
    EXPECT_EQ(lines.at(3), " 0 \t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines.at(4), " .5 \t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines.at(5), " 0 \t\t\t\t\t\t\t\t");
}

TEST(TextExportListings, ReferenceAngleOfTheRayOrder)
{
    // Row 0 peaks most at sample 9, row 1 at sample 3; both peak at 3 and at 9.
    auto peaks = [](int r, int k) {
        const float high = 2, low = 1;
        if (k == 3)
            return r == 0 ? low : high;
        if (k == 9)
            return r == 0 ? high : low;
        return 0.1f;
    };
    struct Case {
        double order;
        double firstT1;  // the first row's perpendicular maximum (fs)
    };
    for (const Case& c : {Case{0, 9 * 0.25}, Case{2, 3 * 0.25}, Case{1, 3 * 0.25}, Case{5, 3 * 0.25},
                          Case{3, 9 * 0.25}}) {
        SCOPED_TRACE(c.order);
        Fixture x;
        impulseOf(x, 2, peaks, peaks);
        x.s.impulse.rayOrder = c.order;  // "Multiple" is 0: the first angle
        const auto lines = listing(x.s, "Angle");
        EXPECT_EQ(field(lines.at(1), 1), c.firstT1);
        EXPECT_EQ(field(lines.at(1), 5), c.firstT1);
    }
}

TEST(TextExportListings, WindowSearchAndRefinement)
{
    struct Case {
        const char* what;
        std::vector<float> y;  // samples 0 .. ; the rest 0
        int maximum;           // 0: none
        int fourFrom;          // first of the four samples of the cubic
    };
    const Case cases[] = {
        {"flat top is no maximum", {0, 1, 2, 2, 1, 0}, 0, 0},
        {"the higher of two", {0, 1, 0, 3, 0, 2, 0}, 3, 2},
        {"the earlier of equal", {0, 2, 0, 0, 2, 0}, 1, 0},
        {"higher left neighbour", {0, 0.5f, 3, 4, 1, 0}, 3, 1},
        {"higher right neighbour", {0, 0.5f, 1, 4, 3, 0}, 3, 2},
        {"at sample 1 from sample 0", {2, 3, 1, 0.5f}, 1, 0},
        {"sample 0 is none", {5, 1, 0.5f}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto y = [&](int, int k) { return k < static_cast<int>(c.y.size()) ? c.y[static_cast<std::size_t>(k)] : 0.0f; };
        Fixture x;
        impulseOf(x, 1, y, [](int, int) { return 0.0f; });
        x.s.impulse.rayOrder = 0;
        // The reference is the strongest sample: a window 0 .. it, and the rest in the second pass.
        const auto lines = listing(x.s, "Angle");
        ASSERT_EQ(lines.size(), 2u);
        const auto f = fieldsOf(lines.at(1));
        if (c.maximum == 0) {
            EXPECT_EQ(lines.at(1), " 0 \t\t\t\t\t\t\t\t");
            continue;
        }
        const auto at = [&](int k) { return static_cast<double>(c.y.at(static_cast<std::size_t>(k))); };
        double pos = 0, value = 0;
        const int w = c.fourFrom;
        CubicExtremum(at(w), at(w + 1), at(w + 2), at(w + 3), pos, value);
        EXPECT_EQ(std::stod(f.at(1)), c.maximum * 0.25);
        EXPECT_EQ(std::stod(f.at(2)), at(c.maximum));
        EXPECT_NEAR(std::stod(f.at(3)), (w + 1 + pos) * 0.25, 1e-14);
        EXPECT_NEAR(std::stod(f.at(4)), value, 1e-14);
        EXPECT_EQ(f.at(5), "");  // the parallel block is empty: four TABs, then three
        EXPECT_EQ(f.size(), 9u);
    }
}

TEST(TextExportListings, PeaksOfAKnownCubicRefineToItsMaximum)
{
    // p(t) = 5 - (t - tm)^2 + 0.01 (t - tm)^3 has its maximum 5 at tm; sampled at the whole t it
    // is the cubic through any four samples.
    for (double tm : {5.3, 6.5, 6.95, 7.02}) {
        SCOPED_TRACE(tm);
        auto p = [tm](int, int k) {
            const double d = k - tm;
            return static_cast<float>(5 - d * d + 0.01 * d * d * d);
        };
        Fixture x;
        impulseOf(x, 1, p, p);
        x.s.impulse.rayOrder = 0;
        const auto f = fieldsOf(listing(x.s, "Angle").at(1));
        EXPECT_NEAR(std::stod(f.at(3)) / 0.25, tm, 1e-5);
        EXPECT_NEAR(std::stod(f.at(4)), 5, 1e-5);
        EXPECT_NEAR(std::stod(f.at(7)) / 0.25, tm, 1e-5);
    }
}

TEST(TextExportListings, CoatedSphereTimeScan)
{
    // A peak at sample 6 that rises over five samples and falls over five.
    auto peak = [](int, int k) {
        const int d = std::abs(k - 6);
        return static_cast<float>(d <= 6 ? 10 - d : 1);
    };
    struct Case {
        double tmin, tmax;
        std::vector<std::string> times;
    };
    const Case cases[] = {
        {0, 3.5, {" 1.25 ", " 1.5 "}},                        // samples 5, 6
        {0.25, 3.5, {" 1.5 "}},                               // the maximum first
        {0, 2.25, {}},                                        // fewer than eleven samples
        {-2, 3.5, {"-.75 ", "-.5 ", "-.25 ", " 0 ", " .25 ", " .5 ", " .75 ", " 1 ", " 1.25 ", " 1.5 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmin);
        Fixture x;
        impulseOf(x, 2, peak, peak);
        x.s.calcMethod = kinds::Method::CoatedSphere;
        x.s.impulse.timeMin = c.tmin;
        x.s.impulse.timeMax = c.tmax;
        const auto lines = listing(x.s, "Angle");
        ASSERT_EQ(lines.size(), 3u);  // one pass
        for (std::size_t row = 1; row <= 2; ++row) {
            auto f = fieldsOf(lines.at(row));
            ASSERT_EQ(f.size(), 9u);
            // The times stand side by side, and the perpendicular block follows them at once:
            // the maximum at sample 6 (1.5 fs), searched over the whole time window.
            std::string times;
            for (const std::string& t : c.times)
                times += t;
            EXPECT_EQ(f.at(1), times + " 1.5 ");
            EXPECT_EQ(std::stod(f.at(2)), 10);
            EXPECT_EQ(std::stod(f.at(5)), 1.5);
        }
    }
    // A level map: the times of every sample from k0 + 5 to k1 - 5, and empty blocks.
    Fixture x;
    impulseOf(x, 1, [](int, int) { return 1.0f; }, [](int, int) { return 1.0f; });
    x.s.calcMethod = kinds::Method::CoatedSphere;
    x.s.impulse.timeMax = 3.75;  // samples 0 .. 15
    EXPECT_EQ(listing(x.s, "Angle").at(1), " 0 \t 1.25  1.5  1.75  2  2.25  2.5 \t\t\t\t\t\t\t");
}

TEST(TextExportListings, HuygensWavefront)
{
    Fixture x;
    listingfixtures::golden(x, "huygens");
    auto lines = fixtures::linesOf(exported(x.s).bytes);
    ASSERT_GE(lines.size(), 6u);
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    // The columns are named above the rows.
    EXPECT_EQ(fieldsOf(*(lines.end() - 6)),
              (std::vector<std::string>{"Position", "Amplitude (perp.)", "Phase (perp., rad)", "Amplitude (para.)",
                                        "Phase (para., rad)", "Exit x (um)", "Exit y (um)", "Wavefront x (um)",
                                        "Wavefront y (um)", "Deviation (rad)"}));
    const char* first[] = {" 0 ", " .25 ", " .5 ", " .75 ", " 1 "};
    for (std::size_t n = 0; n < 5; ++n) {
        EXPECT_EQ(fieldsOf(tail[n]).at(0), first[n]);
        EXPECT_EQ(fieldsOf(tail[n]).size(), 10u);
    }
    // Whatever the graph and the expert mode.
    x.s.graphType = kinds::GraphFamily::ImpulseResponse;
    x.s.heiligenschein.expertMode = true;
    lines = fixtures::linesOf(exported(x.s).bytes);
    EXPECT_EQ(fieldsOf(lines.back()).at(0), " 1 ");
    // No run filled the arrays (the method came from a result file): nothing.
    Fixture none;
    exportfixtures::base(none);
    const std::string plain = exported(none.s).bytes;
    none.s.calcMethod = kinds::Method::Huygens;
    EXPECT_EQ(exported(none.s).bytes, plain);
}

TEST(TextExportListings, HeiligenscheinTables)
{
    Fixture x;
    listingfixtures::golden(x, "heiligenschein-isotropic");
    auto lines = from(linesOf(x.s), "\t\t 120 ");
    ASSERT_EQ(lines.size(), 1u + 11 + 1 + 1 + 11);
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(field(lines.at(static_cast<std::size_t>(1 + n)), 0), n);
        EXPECT_NEAR(field(lines.at(static_cast<std::size_t>(1 + n)), 1), -1 + 0.2 * n, 1e-14);
        EXPECT_EQ(fieldsOf(lines.at(static_cast<std::size_t>(1 + n))).size(), 2u + 121 + 1);
    }
    EXPECT_EQ(lines.at(12), "");
    EXPECT_EQ(lines.at(13), "\t\t .5 \t 1 \t 1.5 \t");  // indices 1 to 3 at 0.5, headed J x step
    // The auxiliary arrays: 101 lines of three zeros before the tables.
    const auto all = linesOf(x.s);
    const auto head = std::find(all.begin(), all.end(), lines.at(0));
    ASSERT_GE(head - all.begin(), 101);
    for (auto l = head - 101; l != head; ++l)
        EXPECT_EQ(*l, " 0 \t 0 \t 0 ");
    EXPECT_NE(*(head - 102), " 0 \t 0 \t 0 ");

    // Another reflection: the auxiliary listing ends the file; without the expert mode nothing.
    listingfixtures::golden(x, "heiligenschein-mirror");
    EXPECT_EQ(linesOf(x.s).back(), " 0 \t 0 \t 0 ");
    x.s.heiligenschein.expertMode = false;
    Fixture plain;
    exportfixtures::base(plain);
    plain.s.calcMethod = kinds::Method::Heiligenschein;
    plain.s.methodCaption = "Heiligenschein";
    EXPECT_EQ(exported(x.s).bytes, exported(plain.s).bytes);
    // Tables no run filled: nothing.
    plain.s.heiligenschein.expertMode = plain.s.heiligenschein.semiIsotropic = true;
    plain.s.heiligenschein.n = 10;
    x.s.heiligenschein.expertMode = false;
    EXPECT_EQ(exported(plain.s).bytes, exported(x.s).bytes);
}
