// The worked examples of the help's page on batch runs, run as they stand there: each script is
// taken from the page, run as arcolux --batch runs it (without a window where the engine computes
// every run, else in a window never shown), and its records checked against closed forms (the
// efficiencies of a sphere much smaller than the wavelength, to the first order in which each
// appears: Qabs = 4 x Im K, Qsca = 8/3 x^4 |K|^2, the radar efficiency 4 x^4 |K|^2,
// K = (m^2 - 1)/(m^2 + 2); Bohren and Huffman, Absorption and Scattering of Light by Small
// Particles, 5.2 and 4.6; Qback is the radar efficiency over 4 pi, as the help's definitions say).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "arcolux_paths.h"
#include "batch/run_batch.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/batch_results.h"
#include "files/batch_script.h"
#include "files/ui/batch_run.h"
#include "graph/dlogIncident.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

const std::complex<double> kIndex{1.5, 0.1};
constexpr double kPi = 3.14159265358979323846;

std::string fileText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The script of the example `id` of the page, as a batch file (CR LF lines).
std::string exampleScript(const std::string& id)
{
    const std::string html = fileText(fs::path(ARCOLUX_DATA_DIR) / "help" / "batch-runs.html");
    const std::string open = "<pre class=\"example\" id=\"" + id + "\">";
    const std::size_t from = html.find(open);
    if (from == std::string::npos)
        return {};
    const std::size_t start = from + open.size(), end = html.find("</pre>", start);
    std::istringstream lines(html.substr(start, end - start));
    std::string script;
    for (std::string l; std::getline(lines, l);)
        if (!l.empty())
            script += l + "\r\n";
    return script;
}

// A record of the file: its graph's name and its rows of numbers.
struct Record {
    std::string graph;
    std::vector<std::vector<double>> rows;
};

std::vector<Record> recordsOf(const std::string& text)
{
    std::vector<Record> records(1);
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.rfind("Graph type: \t", 0) == 0)
            records.back().graph = l.substr(13);
        else if (l == std::string(42, '*'))
            records.emplace_back();
        else if (!records.back().graph.empty() && !l.empty() && (l[0] == ' ' || l[0] == '-') &&
                 l.find('\t') != std::string::npos) {
            std::vector<double> row;
            std::istringstream items(l);
            for (std::string item; std::getline(items, item, '\t');)
                row.push_back(std::stod(item));
            records.back().rows.push_back(row);
        }
    }
    records.pop_back();
    return records;
}

// The text of the records the last example wrote.
std::string& lastRecordsText()
{
    static std::string text;
    return text;
}

// Runs the example as arcolux --batch runs it: its records.
std::vector<Record> runExample(const std::string& id)
{
    const fs::path dir = scratchPath("helpexamples");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string script = exampleScript(id);
    EXPECT_FALSE(script.empty()) << id;
    const fs::path file = dir / (id + ".min");
    std::ofstream(file, std::ios::binary) << script;
    TextFileReader in = TextFileReader::fromBytes(script);
    const files::BatchReadResult read = files::readBatchScript(in, files::BatchHeader::Required);
    EXPECT_TRUE(std::holds_alternative<files::BatchScript>(read)) << id;
    if (!std::holds_alternative<files::BatchScript>(read))
        return {};
    const BatchCommand c{file.string(), dir.string(), 0, 0, true, true, false, {}};
    std::ostringstream out, err;
    const int status = batch::windowReason(std::get<files::BatchScript>(read)) ? runBatchCommand(c, out, err)
                                                                               : batch::runBatchWithoutWindow(c, out, err);
    tk::useUnattendedUi({});
    EXPECT_EQ(status, 0) << err.str();
    lastRecordsText() = fileText(dir / (id + ".mut"));
    const std::vector<Record> records = recordsOf(lastRecordsText());
    fs::remove_all(dir);
    return records;
}

class HelpBatchExamples : public UiTest {
protected:
    void TearDown() override
    {
        tk::useUnattendedUi({});
        UiTest::TearDown();
    }
};

struct Small {
    double qabs, qsca, qradar;
};
Small smallSphere(double x)
{
    const std::complex<double> m2 = kIndex * kIndex;
    const std::complex<double> k = (m2 - 1.0) / (m2 + 2.0);
    return {4 * x * k.imag(), 8.0 / 3.0 * std::pow(x, 4) * std::norm(k), 4 * std::pow(x, 4) * std::norm(k)};
}

void near(double value, double expected, double relative, const std::string& what)
{
    EXPECT_NEAR(value, expected, relative * std::abs(expected)) << what;
}

TEST_F(HelpBatchExamples, EfficienciesOfSmallSpheresAgainstTheirSize)
{
    const std::vector<Record> records = runExample("efficiencies");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].graph, "Qext/Qsca/Qabs v. size x");
    EXPECT_EQ(records[1].graph, "Qback v. size x");
    EXPECT_EQ(records[2].graph, "Qradar v. size x");
    for (const Record& r : records)
        ASSERT_EQ(r.rows.size(), 5u) << r.graph;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::vector<double>& q = records[0].rows[i];
        // Four logarithmic steps from 0.01 to 0.05; the record rounds x to four decimals.
        const double x = 0.01 * std::pow(5.0, static_cast<double>(i) / 4);
        ASSERT_EQ(q.size(), 4u);
        EXPECT_NEAR(q[0], x, 0.5e-4);
        const Small s = smallSphere(x);
        // The first corrections are of the order x^2 (Qabs) and x (Qsca).
        near(q[3], s.qabs, 0.02, "Qabs at x = " + std::to_string(x));
        near(q[2], s.qsca, 0.1, "Qsca at x = " + std::to_string(x));
        near(q[1], s.qabs + s.qsca, 0.02, "Qext at x = " + std::to_string(x));
        near(records[1].rows[i][1], s.qradar / (4 * kPi), 0.1, "Qback at x = " + std::to_string(x));
        near(records[2].rows[i][1], s.qradar, 0.1, "Qradar at x = " + std::to_string(x));
    }
}

TEST_F(HelpBatchExamples, EfficienciesAndAlbedoOfASmallSphereAgainstWavelength)
{
    const std::vector<Record> records = runExample("wavelength");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].graph, "Qext/Qsca/Qabs v. wavelength");
    EXPECT_EQ(records[1].graph, "Albedo v. wavelength");
    ASSERT_EQ(records[0].rows.size(), 4u);
    ASSERT_EQ(records[1].rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::vector<double>& q = records[0].rows[i];
        // Three logarithmic steps from 400 to 700 nm.
        const double nm = 400 * std::pow(700.0 / 400.0, static_cast<double>(i) / 3);
        ASSERT_EQ(q.size(), 6u);
        EXPECT_NEAR(q[0], nm, 0.5e-4);
        // The relative index at the row's wavelength: the one typed, in a vacuum.
        EXPECT_EQ(q[1], 1.5);
        EXPECT_EQ(q[2], 0.1);
        const double x = 2 * kPi * 0.005 / (nm / 1000);
        const Small s = smallSphere(x);
        near(q[5], s.qabs, 0.03, "Qabs at " + std::to_string(nm) + " nm");
        near(q[4], s.qsca, 0.2, "Qsca at " + std::to_string(nm) + " nm");
        near(records[1].rows[i][1], s.qsca / (s.qabs + s.qsca), 0.2, "albedo at " + std::to_string(nm) + " nm");
    }
}

// A sphere much smaller than the wavelength scatters |S1|^2 alike at every angle and |S2|^2 as
// cos^2 theta: over 90 to 180 degrees the perpendicular power is 3/4 of Csca, the parallel 1/4
// and the unpolarised half (1 W/m^2 incident), with corrections of the order x^2.
TEST_F(HelpBatchExamples, PowerThatSmallSpheresScatterBackwards)
{
    const std::vector<Record> records = runExample("power");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].graph, "Scattered power v. radius");
    ASSERT_EQ(records[0].rows.size(), 5u);
    const double m2 = 1.5 * 1.5, k = (m2 - 1) / (m2 + 2);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::vector<double>& p = records[0].rows[i];
        const double radius = 0.01 * std::pow(5.0, static_cast<double>(i) / 4);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_NEAR(p[0], radius, 0.5e-4);
        const double x = 2 * kPi * radius / 0.5;
        const double csca = 8.0 / 3.0 * std::pow(x, 4) * k * k * kPi * std::pow(radius * 1e-6, 2);
        const std::string at = " at r = " + std::to_string(radius);
        near(p[1], 0.75 * csca, x * x, "perpendicular" + at);
        near(p[2], 0.25 * csca, x * x, "parallel" + at);
        near(p[3], 0.5 * csca, x * x, "unpolarised" + at);
    }
}

// The rows of `record` are those of `reference`: the same x, each value within `relative` of
// the largest of its column in the reference (the forward peak of an angle graph).
void expectSameRows(const Record& record, const Record& reference, double relative)
{
    ASSERT_EQ(record.rows.size(), reference.rows.size());
    for (std::size_t i = 0; i < reference.rows.size(); ++i) {
        ASSERT_EQ(record.rows[i].size(), reference.rows[i].size()) << "row " << i;
        EXPECT_EQ(record.rows[i][0], reference.rows[i][0]) << "row " << i;
        for (std::size_t c = 1; c < reference.rows[i].size(); ++c) {
            double largest = 0;
            for (const auto& row : reference.rows)
                if (row.size() == reference.rows[i].size())
                    largest = std::max(largest, std::abs(row[c]));
            EXPECT_NEAR(record.rows[i][c], reference.rows[i][c], relative * largest) << "row " << i << ", column " << c;
        }
    }
}

// A core in a coating of its own index is the homogeneous sphere of the particle's radius: the
// coated sphere's series (its own recursions through both surfaces) gives the intensities and
// amplitudes that the homogeneous sphere's series gives, at every angle.
TEST_F(HelpBatchExamples, ACoatingOfTheCoresIndexIsTheHomogeneousSphere)
{
    const std::vector<Record> records = runExample("coated");
    ASSERT_EQ(records.size(), 2u);
    // 181 angles, each with its intensities and its amplitudes.
    ASSERT_EQ(records[0].rows.size(), 2u * 181);
    expectSameRows(records[1], records[0], 1e-11);
}

// A Gaussian beam 10^5 wavelengths wide with its waist on the sphere: over the drop its beam-shape
// coefficients exp(-s^2 (n + 1/2)^2), s = 1/(k w0), differ from the plane wave's 1 by below 1e-9
// for the few tens of partial waves of the sphere, so the beam's record is the plane wave's.
TEST_F(HelpBatchExamples, AWideBeamIsThePlaneWave)
{
    const std::vector<Record> records = runExample("beam");
    ASSERT_EQ(records.size(), 2u);
    // 180 angles from 1 degree, each with its intensities and its amplitudes.
    ASSERT_EQ(records[0].rows.size(), 2u * 180);
    EXPECT_EQ(records[1].rows.front().front(), 1);
    expectSameRows(records[1], records[0], 1e-8);
}

// Whether the example runs without a window.
bool withoutWindow(const std::string& id)
{
    TextFileReader in = TextFileReader::fromBytes(exampleScript(id));
    const files::BatchReadResult read = files::readBatchScript(in, files::BatchHeader::Required);
    return std::holds_alternative<files::BatchScript>(read) &&
           !batch::windowReason(std::get<files::BatchScript>(read));
}

// A top-hat beam on the axis, of half-width 150 um, over a drop of 100 um: every ray the drop
// takes lies within the hat, where the beam's amplitude is the plane wave's 1, so Young mod's ray
// sums are the plane wave's at every angle.
TEST_F(HelpBatchExamples, ATopHatWiderThanTheDropIsThePlaneWave)
{
    EXPECT_TRUE(withoutWindow("tophat"));
    const std::vector<Record> records = runExample("tophat");
    ASSERT_EQ(records.size(), 2u);
    // 201 angles from 130 degrees, each with its intensities and its amplitudes.
    ASSERT_EQ(records[0].rows.size(), 2u * 201);
    EXPECT_EQ(records[1].rows.front().front(), 130);
    expectSameRows(records[1], records[0], 1e-12);
}

// A beam on the axis mirrored through the axis is the same beam: the multiple beams add it to
// itself, each amplitude twice the one beam's (its phase the same) and each intensity four times.
TEST_F(HelpBatchExamples, TheMultipleBeamsOfABeamOnTheAxisAreItTwice)
{
    EXPECT_TRUE(withoutWindow("multiple"));
    const std::vector<Record> records = runExample("multiple");
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[0].rows.size(), 2u * 181);
    // The intensities' rows (angle and three intensities) four times, the amplitudes' rows (angle,
    // then of S1 and of S2 the real and imaginary parts, the magnitude and the phase) twice, each
    // phase the same.
    Record twice = records[0];
    for (std::vector<double>& row : twice.rows)
        for (std::size_t c = 1; c < row.size(); ++c)
            if (row.size() == 4)
                row[c] *= 4;
            else if (c % 4 != 0)
                row[c] *= 2;
    expectSameRows(records[1], twice, 1e-12);
}

// A core in a coating of its own index is the homogeneous sphere: the path N = 1, A = 4, B = 2
// (one reflection inside, each chord through the core, whose surface is none) is the homogeneous
// sphere's Debye term p = 2, which the Debye series computes alone.
TEST_F(HelpBatchExamples, ACoatingOfTheCoresIndexGivesTheHomogeneousSpheresDebyeTerm)
{
    EXPECT_TRUE(withoutWindow("coatedpath"));
    const std::vector<Record> records = runExample("coatedpath");
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[0].rows.size(), 2u * 181);
    expectSameRows(records[1], records[0], 1e-9);
}

// The impulse response's example runs without a window: a record for each drop, its heading and
// the angle box's angle alone.
TEST_F(HelpBatchExamples, TheImpulseResponseExampleRunsWithoutAWindow)
{
    EXPECT_TRUE(withoutWindow("impulse"));
    const std::vector<Record> records = runExample("impulse");
    ASSERT_EQ(records.size(), 2u);
    for (const Record& r : records) {
        EXPECT_EQ(r.graph, "Impulse response");
        EXPECT_TRUE(r.rows.empty());
    }
}

// The Lee diagram's example runs without a window: one record, its heading alone.
TEST_F(HelpBatchExamples, TheLeeDiagramExampleRunsWithoutAWindow)
{
    const std::string script = exampleScript("lee");
    TextFileReader in = TextFileReader::fromBytes(script);
    const files::BatchReadResult read = files::readBatchScript(in, files::BatchHeader::Required);
    ASSERT_TRUE(std::holds_alternative<files::BatchScript>(read));
    EXPECT_EQ(batch::windowReason(std::get<files::BatchScript>(read)), std::nullopt);
    const std::vector<Record> records = runExample("lee");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].graph, "Lee diagram: radius");
    EXPECT_TRUE(records[0].rows.empty());
}

} // namespace

namespace {

// The inhomogeneous sphere's example runs without a window: 64 layers of one index are the
// homogeneous sphere of Mie theory, two layers meeting at half the radius the coated sphere of
// that core (the coated sphere's own series, not the layers' recursion, computes it).
TEST_F(HelpBatchExamples, LayersOfOneIndexAreTheSphereAndTwoLayersTheCoatedSphere)
{
    const std::vector<Record> records = runExample("layered");
    EXPECT_TRUE(withoutWindow("layered"));
    ASSERT_EQ(records.size(), 4u);
    // 181 angles, each with its intensities and its amplitudes; each layered sphere after the
    // sphere it is.
    for (const std::size_t layered : {1u, 3u}) {
        ASSERT_EQ(records[layered - 1].rows.size(), 2u * 181);
        EXPECT_EQ(records[layered].graph, records[layered - 1].graph);
        expectSameRows(records[layered], records[layered - 1], 1e-9);
    }
}

} // namespace

namespace {

// The convergence graph's example: the series summed over every term is the series, so the last
// row of the convergence graph holds the intensities of the intensity graph's row at the same
// angle (140 degrees), each polarisation.
TEST_F(HelpBatchExamples, TheConvergenceGraphEndsAtTheIntensityGraphsValue)
{
    EXPECT_TRUE(withoutWindow("convergence"));
    const std::vector<Record> records = runExample("convergence");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].graph, "Convergence");
    ASSERT_GT(records[0].rows.size(), 10u);
    // The terms are numbered from 1, one row each.
    for (std::size_t i = 0; i < records[0].rows.size(); ++i)
        ASSERT_EQ(records[0].rows[i][0], static_cast<double>(i + 1));
    const std::vector<double>& last = records[0].rows.back();
    const auto at140 = std::find_if(records[1].rows.begin(), records[1].rows.end(), [](const std::vector<double>& r) {
        return r.size() == 4 && r[0] == 140;
    });
    ASSERT_NE(at140, records[1].rows.end());
    for (std::size_t c = 1; c < 4; ++c)
        near(last[c], (*at140)[c], 1e-9, "column " + std::to_string(c));
}

// The impulse response of the efficiencies' example against the engine's own run of the request
// made from a settings value written by hand (no script, no window): the graph, the drop, the fixed
// index and the pulse the program starts with about the graph's carrier give the same responses
// at the same times; and a drop without absorption absorbs nothing at any time.
TEST_F(HelpBatchExamples, TheEfficienciesImpulseResponseIsTheEnginesForTheSameDrop)
{
    EXPECT_TRUE(withoutWindow("efficiencyimpulse"));
    const std::vector<Record> records = runExample("efficiencyimpulse");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].graph, "Qext/Qsca/Qabs impulse response");

    settings::Settings s;
    s.window.graph = "Qext/Qsca/Qabs impulse response";
    s.window.radius = "2";
    s.window.lambda = "0.65";
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = "1.33";
    s.window.refractImag = "0";
    s.impulse.wavelength = "0.65";
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request) << made.reason;
    const engine::RunResult result = engine::run(*made.request);
    ASSERT_TRUE(result.complete()) << result.reason;
    const engine::EfficiencyImpulse& e = result.efficiencyImpulse;
    ASSERT_GT(e.n, 0);
    ASSERT_EQ(records[0].rows.size(), static_cast<std::size_t>(e.n));
    double largest = 0;
    for (double v : e.extinction)
        largest = std::max(largest, v);
    for (std::int32_t k = 0; k < e.n; ++k) {
        const std::vector<double>& row = records[0].rows[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(k);
        ASSERT_EQ(row.size(), 4u);
        EXPECT_NEAR(row[0], (k - e.n / 2) * static_cast<double>(e.sampleIntervalFs), 1e-4) << k;
        EXPECT_NEAR(row[1], e.extinction[i], 1e-12 * largest) << k;
        EXPECT_NEAR(row[2], e.scattering[i], 1e-12 * largest) << k;
        EXPECT_NEAR(row[3], e.absorption[i], 1e-12 * largest) << k;
        // Without absorption: extinction is scattering, and nothing is absorbed.
        EXPECT_NEAR(row[1], row[2], 1e-5 * largest) << k;
        EXPECT_LT(row[3], 1e-5 * largest) << k;
    }
}

} // namespace

namespace {

// The Debye analysis' example: the orders of the Debye series add up to the Mie series, which its
// own series computes; the "Mie" row is read by the records reader, the orders' rows as numbers.
TEST_F(HelpBatchExamples, TheDebyeAnalysisOrdersSumToTheMieSeries)
{
    EXPECT_TRUE(withoutWindow("debyeanalysis"));
    const std::vector<Record> records = runExample("debyeanalysis");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].graph, "Debye analysis");
    ASSERT_EQ(records[0].rows.size(), 1001u);
    std::complex<double> s1, s2;
    for (std::size_t p = 0; p < records[0].rows.size(); ++p) {
        const std::vector<double>& row = records[0].rows[p];
        ASSERT_EQ(row.size(), 7u);
        ASSERT_EQ(row[0], static_cast<double>(p));
        s1 += std::complex<double>(row[1], row[2]);
        s2 += std::complex<double>(row[3], row[4]);
    }
    const files::BatchResultsRead read = files::readBatchResults(lastRecordsText());
    ASSERT_TRUE(std::holds_alternative<std::vector<files::BatchResult>>(read));
    const files::BatchResult& r = std::get<std::vector<files::BatchResult>>(read).front();
    ASSERT_EQ(r.debyeEntries.size(), 1002u);
    ASSERT_FALSE(r.debyeEntries[0].order);
    const std::complex<double> mie1(r.debyeEntries[0].s1Re, r.debyeEntries[0].s1Im);
    const std::complex<double> mie2(r.debyeEntries[0].s2Re, r.debyeEntries[0].s2Im);
    EXPECT_LE(std::abs(s1 - mie1), 1e-9 * std::abs(mie1)) << s1 << " " << mie1;
    EXPECT_LE(std::abs(s2 - mie2), 1e-9 * std::abs(mie2)) << s2 << " " << mie2;
}

} // namespace

namespace {

// The layered sphere's series length: two layers meeting at half the radius are the coated
// sphere of that core (its own series computes it), which both codes' records give to about seven
// digits; the old code, which stops at the rule of the whole sphere's x short of the dense core's
// argument, gives a record of its own.
TEST_F(HelpBatchExamples, BothCodesOfTheLayeredSphereGiveTheCoatedSphere)
{
    const std::vector<Record> records = runExample("layercode");
    EXPECT_TRUE(withoutWindow("layercode"));
    ASSERT_EQ(records.size(), 3u);
    ASSERT_EQ(records[0].rows.size(), 2u * 181);
    for (const std::size_t layered : {1u, 2u}) {
        EXPECT_EQ(records[layered].graph, records[0].graph);
        expectSameRows(records[layered], records[0], 1e-7);
    }
    // The written values of the two codes differ: the old code's series is shorter.
    double apart = 0;
    for (std::size_t k = 0; k < records[1].rows.size(); ++k)
        for (std::size_t c = 1; c < records[1].rows[k].size(); ++c)
            apart = std::max(apart, std::abs(records[1].rows[k][c] - records[2].rows[k][c]) /
                                        std::max(std::abs(records[1].rows[k][c]), 1e-300));
    EXPECT_GT(apart, 1e-12);
    EXPECT_LT(apart, 1e-7);
}

} // namespace

namespace {

// The examples of the graphs, methods and maps a script reaches beside the intensity's, each
// also run through the window's Batch file.
class HelpBatchExamplesInBoth : public HelpBatchExamples {
protected:
    // The example's records as the window's Batch file writes them, from a fresh start on the same
    // date as the runner's: `powerDialogs` the times it asks for the incident power density (each
    // answered with the value it shows), `dialogs` the further dialogs it shows, by name in order
    // (each closed as it stands).
    std::string windowRecordsOf(const std::string& id, int powerDialogs, const std::vector<QString>& dialogs = {})
    {
        const fs::path dir = scratchPath("helpexampleswindow");
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / (id + ".min");
        std::ofstream(file, std::ios::binary) << exampleScript(id);
        auto f = startedWindow(1024, 768);
        EXPECT_NE(f, nullptr);
        script().expectOpenFile(QString::fromStdString(file.string()));
        script().expectSaveFile(QString::fromStdString((dir / "window").string()));
        for (int n = 0; n < powerDialogs; ++n)
            script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
        for (const QString& name : dialogs)
            script().expectDialog(name, [](QWidget& d) { d.hide(); });
        // File > Batch file, as its click runs it.
        mnuBatchFile_Click(*f);
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
        script().clear();
        const std::string records = fileText(dir / "window.mut");
        fs::remove_all(dir);
        return records;
    }

    // The example run without a window, and its records byte for byte the window's Batch file's.
    std::vector<Record> runAlikeInBoth(const std::string& id, int powerDialogs, const std::vector<QString>& dialogs = {})
    {
        EXPECT_TRUE(withoutWindow(id)) << id;
        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        std::vector<Record> records = runExample(id);
        const std::string runner = lastRecordsText();
        EXPECT_FALSE(runner.empty()) << id;
        EXPECT_TRUE(windowRecordsOf(id, powerDialogs, dialogs) == runner) << id << ": the window's records differ";
        return records;
    }
};

// The rows of an angle graph's intensities (angle and three values), or of its amplitudes.
std::vector<std::vector<double>> rowsOfWidth(const Record& r, std::size_t width)
{
    std::vector<std::vector<double>> rows;
    for (const std::vector<double>& row : r.rows)
        if (row.size() == width)
            rows.push_back(row);
    return rows;
}

constexpr double kDegree = kPi / 180;

// A sphere much smaller than the wavelength: |S1|^2 the same at every angle and |S2|^2 as cos^2
// theta, so its phase function (normalised to 1 over 4 pi) is 3/2, 3/2 cos^2 theta and their mean,
// and the share of each polarisation's power up to theta is (1 - cos theta)/2 and
// (1 - cos^3 theta)/2: 1/2 at 90 degrees, 1 at 180 (the grid's sums within half a step).
TEST_F(HelpBatchExamplesInBoth, ThePhaseFunctionAndTheShareOfASmallSpheresPower)
{
    const std::vector<Record> records = runAlikeInBoth("anglegraphs", 1);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].graph, "Phase function");
    EXPECT_EQ(records[1].graph, "CPDF");
    EXPECT_EQ(records[2].graph, "Differential cross-section v. angle");
    EXPECT_EQ(records[3].graph, "Watts/sq. m. v. scattering angle");
    const auto phase = rowsOfWidth(records[0], 4), share = rowsOfWidth(records[1], 4);
    // The phase function's range is the script's; the CPDF, a graph of another type after a run,
    // takes its own, here the same (0 to 180 degrees in steps of 0.1).
    ASSERT_EQ(phase.size(), 1801u);
    ASSERT_EQ(share.size(), 1801u);
    for (const auto& row : phase) {
        const double c = std::cos(row[0] * kDegree);
        // Normalised over the grid's angles: within a part in a thousand of the integral's norm.
        near(row[1], 1.5, 1e-3, "perpendicular at " + std::to_string(row[0]));
        EXPECT_NEAR(row[2], 1.5 * c * c, 2e-3) << row[0];
        EXPECT_NEAR(row[3], 0.75 * (1 + c * c), 2e-3) << row[0];
    }
    for (const auto& row : share) {
        const double c = std::cos(row[0] * kDegree);
        // The grid's sums are within a step of the integral.
        const double step = 0.1 * kDegree;
        EXPECT_NEAR(row[1], (1 - c) / 2, step) << row[0];
        EXPECT_NEAR(row[2], (1 - c * c * c) / 2, step) << row[0];
    }
    EXPECT_EQ(share[900][0], 90);
    EXPECT_NEAR(share[900][1], 0.5, 0.001);
    EXPECT_NEAR(share[900][2], 0.5, 0.001);
    EXPECT_EQ(share.back()[3], 1);
}

// The same sphere's degree of polarisation, sin^2 theta / (1 + cos^2 theta), and at 90 degrees
// against wavelength |S1|^2 = x^6 |K|^2, |S2|^2 nothing.
TEST_F(HelpBatchExamplesInBoth, TheScatteringMatrixOfASmallSphere)
{
    const std::vector<Record> records = runAlikeInBoth("matrix", 0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].graph, "Scattering matrix");
    EXPECT_EQ(records[1].graph, "Scattering matrix: wavelength");
    const auto matrix = rowsOfWidth(records[0], 4);
    ASSERT_EQ(matrix.size(), 7u);
    for (const auto& row : matrix) {
        const double s = std::sin(row[0] * kDegree), c = std::cos(row[0] * kDegree);
        EXPECT_NEAR(row[1], s * s / (1 + c * c), 1e-4) << row[0];
    }
    ASSERT_EQ(records[1].rows.size(), 4u);
    const double k = (1.5 * 1.5 - 1) / (1.5 * 1.5 + 2);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::vector<double>& row = records[1].rows[i];
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0], 400 + 100 * static_cast<double>(i));
        const double x = 2 * kPi * 0.001 / (row[0] / 1000);
        near(row[1], std::pow(x, 6) * k * k, 1e-3, "|S1|^2 at " + std::to_string(row[0]) + " nm");
        EXPECT_LT(row[2], 1e-6 * row[1]);
    }
}

// The two-angle contour (its dialog shown as it is chosen) and the reduced efficiency's map: their
// records are their headings.
TEST_F(HelpBatchExamplesInBoth, TheContourAndTheReducedEfficiencyMapRecordTheirHeadings)
{
    const std::vector<Record> records = runAlikeInBoth("contour", 1, {"dlogTwoAngle"});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].graph, "Contour 2-angle");
    EXPECT_EQ(records[1].graph, "Map: Q1 v. RI and size x");
    for (const Record& r : records)
        EXPECT_TRUE(r.rows.empty()) << r.graph;
}

// The other methods: both diffractions give a shadow's forward intensity x^4 / 4; the rest as
// the window computes them.
TEST_F(HelpBatchExamplesInBoth, TheOtherMethodsAsTheWindowComputesThem)
{
    const std::vector<Record> records = runAlikeInBoth("methods", 0);
    ASSERT_EQ(records.size(), 6u);
    const double x = 2 * kPi * 10 / 0.5;
    for (const std::size_t diffraction : {0u, 1u}) {
        const auto rows = rowsOfWidth(records[diffraction], 4);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0][0], 0);
        near(rows[0][3], std::pow(x, 4) / 4, 1e-4, "forward intensity of record " + std::to_string(diffraction));
    }
    for (std::size_t r = 2; r < 6; ++r)
        EXPECT_FALSE(rowsOfWidth(records[r], 4).empty()) << r;
}

// The convergence maps ticked: the records are the beam's intensities as without them; "L v M"
// put the step at 10 degrees, and "Angle v M" unticked it, so the third record has the first's
// rows at 10 and 20 degrees.
TEST_F(HelpBatchExamplesInBoth, TheConvergenceMapsRecordTheBeamsIntensities)
{
    const std::vector<Record> records = runAlikeInBoth("convergencemaps", 0);
    ASSERT_EQ(records.size(), 3u);
    const auto plain = rowsOfWidth(records[0], 4);
    ASSERT_EQ(plain.size(), 11u);
    EXPECT_EQ(rowsOfWidth(records[1], 4), plain);
    EXPECT_EQ(rowsOfWidth(records[1], 9), rowsOfWidth(records[0], 9));
    const auto stepped = rowsOfWidth(records[2], 4);
    ASSERT_EQ(stepped.size(), 2u);
    EXPECT_EQ(stepped[0], plain[0]);
    EXPECT_EQ(stepped[1], plain[10]);
}

} // namespace
