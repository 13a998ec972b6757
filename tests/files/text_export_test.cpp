// The text export: its files byte for byte against the golden files of an independent writer,
// and the examples of its layout.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/export/text_export.h"
#include "files/export_fixtures.h"
#include "files/result_fixtures.h"
#include "platform/core/text_file.h"
#include "numeric/complex_arithmetic.h"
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
    x.s.graphType = 14;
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
    x.s.graphType = 1;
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
        x.s.graphType = 10;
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
    x.s.graphType = 10;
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
    x.s.calcMethod = 1;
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
    EXPECT_EQ(out.outcome.indexProblem->prompt, "Help! RI of sphere undefined");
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
    EXPECT_EQ(lines[0], "Arcolux v4.2.00");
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
