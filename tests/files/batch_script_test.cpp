// The batch script: its items, its checks before anything acts, and the loops of stepped runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "files/batch_script.h"
#include "platform/core/text_file.h"

namespace {

using files::BatchFault;
using files::BatchHeader;
using files::BatchItem;
using files::BatchKeyword;
using files::BatchRefusal;
using files::BatchScript;
using files::StepDefinition;
using K = BatchKeyword;

files::BatchReadResult read(const std::string& bytes, BatchHeader header = BatchHeader::Required)
{
    TextFileReader in = TextFileReader::fromBytes(bytes);
    return files::readBatchScript(in, header);
}

BatchScript script(const std::string& bytes, BatchHeader header = BatchHeader::Required)
{
    auto r = read(bytes, header);
    if (auto* refusal = std::get_if<BatchRefusal>(&r)) {
        ADD_FAILURE() << "refused: " << files::batchRefusalText(*refusal, "x.min");
        return {};
    }
    return std::get<BatchScript>(r);
}

const std::string kHeader = "Arcolux 4200 batch file\r\n";

TEST(BatchScript, TheExampleScriptGivesItsItemsInOrder)
{
    // As a user writes it, with and without quotes around the texts.
    for (const std::string& bytes :
         {kHeader + "Mie\r\nIntensity v. scattering angle\r\nWavelength, 0.65\r\nRadius, 10\r\nrun\r\n"
                    "Radius, 20\r\nrun\r\nStep, Radius, 5, 15, 5\r\nrun\r\nStop\r\n",
          std::string("\"Arcolux 4200 batch file\"\r\n\"Mie\"\r\n\"Intensity v. scattering angle\"\r\n"
                      "\"Wavelength\",0.65\r\n\"Radius\",10\r\n\"run\"\r\n\"Radius\",20\r\n\"run\"\r\n"
                      "\"Step\",\"Radius\",5,15,5\r\n\"run\"\r\n\"Stop\"\r\n")}) {
        const BatchScript s = script(bytes);
        ASSERT_FALSE(s.fileList);
        ASSERT_EQ(s.items.size(), 9u);
        const std::vector<K> keywords{K::Method, K::Graph, K::Wavelength, K::Radius, K::Run,
                                      K::Radius, K::Run,   K::Step,       K::Run};
        for (std::size_t i = 0; i < keywords.size(); ++i)
            EXPECT_EQ(s.items[i].keyword, keywords[i]) << i;
        EXPECT_EQ(s.items[0].text, "Mie");
        EXPECT_EQ(s.items[1].text, "Intensity v. scattering angle");
        EXPECT_EQ(s.items[2].number, 0.65);
        EXPECT_EQ(s.items[3].number, 10);
        EXPECT_EQ(s.items[5].number, 20);
        EXPECT_EQ(s.items[7].step.parameter, "Radius");
        EXPECT_EQ(s.items[7].step.start, 5.0f);
        EXPECT_EQ(s.items[7].step.end, 15.0f);
        EXPECT_EQ(s.items[7].step.increment, 5.0f);
    }
}

TEST(BatchScript, KeywordsTheirSpellingsAndWhatTheyCarry)
{
    const BatchScript s = script(kHeader +
                                 "Lee diagram\r\nYoung mod\r\ndiameter, 2.5\r\np, 3\r\nxmin, -1e-3\r\nxmax,180\r\n"
                                 "xstep, .5\r\nangle, 140\r\nRImedium, 1\r\nRIreal, 1.5\r\nRIimag, 0.001\r\nplane\r\n"
                                 "gaussian\r\nDisperse\r\nMonodisperse\r\nNormal\r\nLog-normal\r\nSD, 10\r\n"
                                 "N, 7\r\nN, 20\r\ngaussian x0, 1\r\nGaussian y0, 2\r\ngaussian z0, 3\r\n"
                                 "Gaussian w0, 4\r\nRIcore, 1.75\r\nRIcoreImag, 0.63\r\nRIcoating, 1.33\r\n"
                                 "RIcoatingImag, 0.01\r\nstep, wavelength, 0.4, 0.7, 0.1\r\nstop\r\n");
    const std::vector<std::pair<K, double>> expected{
        {K::Graph, 0},       {K::Method, 0},       {K::Diameter, 2.5},  {K::RayOrder, 3},
        {K::XMin, -1e-3},    {K::XMax, 180},       {K::XStep, 0.5},     {K::Angle, 140},
        {K::MediumIndex, 1}, {K::RealIndex, 1.5},  {K::ImagIndex, 0.001}, {K::PlaneWave, 0},
        {K::Gaussian, 0},    {K::Disperse, 0},     {K::Monodisperse, 0}, {K::NormalDistribution, 0},
        {K::LogNormalDistribution, 0}, {K::StandardDeviation, 10}, {K::SampleCount, 10}, {K::SampleCount, 20},
        {K::BeamX0, 1},      {K::BeamY0, 2},       {K::BeamZ0, 3},      {K::BeamW0, 4},
        {K::CoreIndex, 1.75}, {K::CoreImagIndex, 0.63}, {K::CoatingIndex, 1.33}, {K::CoatingImagIndex, 0.01},
        {K::Step, 0}};
    ASSERT_EQ(s.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.items[i].keyword, expected[i].first) << i;
        EXPECT_EQ(s.items[i].number, expected[i].second) << i;
    }
    EXPECT_EQ(s.items[0].text, "Lee diagram: radius");
    EXPECT_EQ(s.items[1].text, "Young mod");
    EXPECT_EQ(s.items.back().step.parameter, "wavelength");
}

TEST(BatchScript, EmptyItemsAreSkippedOnlyWhereAKeywordIsExpected)
{
    // Blank lines between keywords; an empty number is 0; an empty parameter name stays empty.
    const BatchScript s = script(kHeader + "\r\n\r\nMie\r\n\r\nRadius\r\n\r\nStep\r\n\r\n1\r\n2\r\n1\r\n\r\nStop");
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[1].keyword, K::Radius);
    EXPECT_EQ(s.items[1].number, 0);
    EXPECT_EQ(s.items[2].step.parameter, "");
    EXPECT_EQ(s.items[2].step.start, 1.0f);
    EXPECT_EQ(s.items[2].step.increment, 1.0f);
}

TEST(BatchScript, NothingAfterTheStopIsRead)
{
    const BatchScript s = script(kHeader + "run\r\nStop\r\nnonsense, \"unclosed\r\n");
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_TRUE(script(kHeader + "Stop").items.empty());
}

TEST(BatchScript, AFileListGivesItsEntries)
{
    const BatchScript s = script(kHeader + "\r\nFileNames\r\na.min\r\n\r\nsub/b.min, c.min\r\nStop\r\nnot read\r\n");
    ASSERT_TRUE(s.fileList);
    EXPECT_EQ(s.fileNames, (std::vector<std::string>{"a.min", "sub/b.min", "c.min"}));
    const BatchScript empty = script(kHeader + "FileNames\r\nstop\r\n");
    EXPECT_TRUE(empty.fileList);
    EXPECT_TRUE(empty.fileNames.empty());
}

// The message of a refusal in three parts: the fault as Arcolux has always named it, then
// where it lies and what was expected there.
struct Message {
    std::string head, where, expected;
};
Message partsOf(const std::string& text)
{
    const auto gap = text.find("\r\r");
    const auto colon = text.find(": ", gap == std::string::npos ? 0 : gap);
    if (gap == std::string::npos || colon == std::string::npos)
        return {text, {}, {}};
    return {text.substr(0, gap), text.substr(gap + 2, colon + 2 - gap - 2), text.substr(colon + 2)};
}

TEST(BatchScript, AListedFileTakesAnyFirstItemAsItsHeaderAndHoldsNoList)
{
    const BatchScript s = script("whatever this is\r\nMie\r\nrun\r\nStop\r\n", BatchHeader::AnyItem);
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_EQ(script("\r\nStop\r\n", BatchHeader::AnyItem).items.size(), 0u);
    // A list is only read from the file the user chose.
    auto r = read(kHeader + "FileNames\r\na.min\r\nStop\r\n", BatchHeader::AnyItem);
    ASSERT_TRUE(std::holds_alternative<BatchRefusal>(r));
    const Message m = partsOf(files::batchRefusalText(std::get<BatchRefusal>(r), "a.min"));
    EXPECT_EQ(m.head, "FileNames is not a valid parameter");
    EXPECT_EQ(m.where, "Line 2 of a.min: ");
    EXPECT_EQ(m.expected,
              "a batch file named in a list holds keywords, not a further list.\rNothing of the batch has been run.");
}

// Each refusal names the item at fault as it always has, then the line it stands on and what
// the file should hold there.
TEST(BatchScript, ARefusedScriptNamesItsFirstFaultItsLineAndWhatWasExpected)
{
    struct Case {
        std::string bytes;
        std::string head;      // for a file named x.min
        std::string where;     // "Line N of x.min: ", or "x.min: " for the end of the file
        std::string expected;  // the start of what was expected
    };
    const std::string end = "x.min: ";
    const std::string header = "the first line must be the header \"Arcolux 4200 batch file\"";
    const std::string keyword = "a keyword was expected";
    const std::string number = "\"Radius\" must be followed by a number";
    const std::string increment = "the increment of \"Step\" must lead from the first value to the last";
    const std::string stepForm = "\"Step\" must be followed by the name of its parameter, then its first value, its "
                                 "last value and its increment, each a number";
    const std::string single = "the values of \"Step\" are single-precision numbers";
    const std::string entry = "each entry of the list is the name of a batch file ending in \".min\"";
    const std::vector<Case> cases{
        {"", "x.min is not a valid batch file", end, "the file ends where the header \"Arcolux 4200 batch file\""},
        {"\r\n" + kHeader + "Stop\r\n", "x.min is not a valid batch file", "Line 1 of x.min: ", header},
        {"arcolux 4200 batch file\r\nStop\r\n", "x.min is not a valid batch file", "Line 1 of x.min: ", header},
        {"Arcolux 4300 batch file\r\nStop\r\n", "x.min is not a valid batch file", "Line 1 of x.min: ", header},
        {kHeader, "x.min is not a valid batch file", end, "the file ends where a keyword or the final \"Stop\""},
        {kHeader + "Mie\r\nrun\r\n", "x.min is not a valid batch file", end,
         "the file ends where a keyword or the final \"Stop\" was expected"},
        {kHeader + "Mie\r\nRadius\r\n", "x.min is not a valid batch file", end,
         "the file ends where the number after \"Radius\" was expected"},
        {kHeader + "Step, Radius, 1, 2\r\n", "x.min is not a valid batch file", end,
         "the file ends where the increment of \"Step\" was expected"},
        {kHeader + "Step\r\n", "x.min is not a valid batch file", end,
         "the file ends where the name of the parameter after \"Step\" was expected"},
        {kHeader + "\"Mie\r\nStop\r\n", "x.min is not a valid batch file", "Line 2 of x.min: ",
         "an item in quotes has no closing quote"},
        {kHeader + "Mie\r\n\"Radius, 10\r\nStop\r\n", "x.min is not a valid batch file", "Line 3 of x.min: ",
         "an item in quotes has no closing quote"},
        {kHeader + "mie\r\nStop\r\n", "mie is not a valid parameter", "Line 2 of x.min: ", keyword},
        {kHeader + "Mie\r\nMIE\r\nmie\r\nStop\r\n", "MIE is not a valid parameter", "Line 3 of x.min: ", keyword},
        {kHeader + "Radius\r\n\r\n10\r\nStop\r\n", "10 is not a valid parameter", "Line 4 of x.min: ", keyword},
        {kHeader + "Mie\r\nFileNames\r\na.min\r\nStop\r\n", "FileNames is not a valid parameter",
         "Line 3 of x.min: ", "a list of batch files (FileNames) must follow the header directly"},
        {kHeader + "Radius, ten\r\nStop\r\n", "ten is not a valid parameter", "Line 2 of x.min: ", number},
        {kHeader + "\r\n\r\nRadius, 10um\r\nStop\r\n", "10um is not a valid parameter", "Line 4 of x.min: ", number},
        {kHeader + "Wavelength, 1e999\r\nStop\r\n", "1e999 is not a valid parameter", "Line 2 of x.min: ",
         "\"Wavelength\" must be followed by a number"},
        {kHeader + "Step, Radius, 1e39, 2, 1\r\nStop\r\n", "1e39 is not a valid parameter", "Line 2 of x.min: ",
         single},
        {kHeader + "Step, Radius, 1, x, 1\r\nStop\r\n", "x is not a valid parameter", "Line 2 of x.min: ", stepForm},
        {kHeader + "Mie\r\nStep, Radius, 5, 15, 0\r\nStop\r\n", "0 is not a valid parameter", "Line 3 of x.min: ",
         increment},
        {kHeader + "Step, Radius, 1e8, 2e8, 1\r\nStop\r\n", "1 is not a valid parameter", "Line 2 of x.min: ",
         increment},
        {kHeader + "Step, Radius, 0, 3e38\r\n3e38\r\nStop\r\n", "3e38 is not a valid parameter",
         "Line 3 of x.min: ", increment},
        {kHeader + "FileNames\r\na.min\r\nb.MIN\r\nStop\r\n", "b.MIN is not a valid file name",
         "Line 4 of x.min: ", entry},
        {kHeader + "FileNames\r\nmin\r\nStop\r\n", "min is not a valid file name", "Line 3 of x.min: ", entry},
        {kHeader + "FileNames\r\na.min\r\n", "x.min is not a valid batch file", end,
         "the file ends where a file name or the \"Stop\" that ends the list was expected"},
    };
    for (const Case& c : cases) {
        auto r = read(c.bytes);
        ASSERT_TRUE(std::holds_alternative<BatchRefusal>(r)) << c.bytes;
        const std::string text = files::batchRefusalText(std::get<BatchRefusal>(r), "x.min");
        const Message m = partsOf(text);
        EXPECT_EQ(m.head, c.head) << c.bytes;
        EXPECT_EQ(m.where, c.where) << c.bytes;
        EXPECT_EQ(m.expected.rfind(c.expected, 0), 0u) << c.bytes << "\n" << text;
        EXPECT_EQ(text.substr(text.size() - 36), ".\rNothing of the batch has been run.") << text;
    }
}

TEST(BatchScript, AListedFilesOutputIsNamedAfterIt)
{
    EXPECT_EQ(files::listedOutputName("a.min"), "a.mut");
    EXPECT_EQ(files::listedOutputName("run 2.min"), "run 2.mut");
    EXPECT_EQ(files::listedOutputName("sub/b.min"), "sub/b.mut");
}

std::vector<float> loop(const StepDefinition& d)
{
    std::vector<float> values;
    files::StepValues steps(d);
    for (float v; steps.next(v);)
        values.push_back(v);
    return values;
}

std::string eightDigits(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(v));
    return text;
}

TEST(StepValues, ARadiusStepsDownFromTenToOne)
{
    const std::vector<float> v = loop({"Radius", 10, 1, -1});
    EXPECT_EQ(v, (std::vector<float>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(loop({"Radius", 5, 15, 5}), (std::vector<float>{5, 10, 15}));
}

TEST(StepValues, WavelengthSumsDriftButTheLimitIsHalfAStepBeyondTheEnd)
{
    const std::vector<float> v = loop({"Wavelength", 0.4f, 0.7f, 0.1f});
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(eightDigits(v[0]), "0.40000001");
    EXPECT_EQ(eightDigits(v[1]), "0.5");
    EXPECT_EQ(eightDigits(v[2]), "0.60000002");
    EXPECT_EQ(eightDigits(v[3]), "0.70000005");
    EXPECT_EQ(0.7f + 0.1f / 2.0f, 0.75f);
}

TEST(StepValues, AStartBeyondTheLimitRunsNothing)
{
    EXPECT_TRUE(loop({"Radius", 10, 1, 1}).empty());
    EXPECT_TRUE(files::stepLoopEnds({"Radius", 1e10f, 0, 1}));
    EXPECT_EQ(loop({"Radius", 3, 3, 1}), (std::vector<float>{3}));
}

// The loop run as Arcolux runs it, up to `cap` values: the count, or nothing when a value
// stopped moving before the loop ended.
std::optional<long> runsUntilStall(const StepDefinition& d, long cap)
{
    const float limit = d.end + d.increment / 2.0f;
    float v = d.start;
    long n = 0;
    while (d.increment >= 0 ? v <= limit : v >= limit) {
        if (++n > cap)
            return n;
        const float next = v + d.increment;
        if (next == v)
            return std::nullopt;
        v = next;
    }
    return n;
}

TEST(StepValues, ALoopIsAcceptedExactlyWhenEveryValueMoves)
{
    // Next to the single-precision spacing: 2^24 has neighbours 2 apart, so an increment of 1
    // stops there (16777216 + 1 rounds back to 16777216), while 1.5 moves it.
    struct Case {
        StepDefinition d;
        bool ends;
    };
    const std::vector<Case> cases{
        {{"", 0, 16777216, 1}, false},
        {{"", 0, 16777215, 1}, false},  // the limit 16777215.5 rounds up to 2^24
        {{"", 0, 16777214, 1}, true},
        {{"", 16777216, 20000000, 1.5f}, true},
        {{"", -16777216, 0, 1}, true},     // towards zero the neighbours are 1 apart
        {{"", -16777220, 0, 1}, false},    // -16777219 rounds back to -16777220
        {{"", 16777216, 0, -1}, true},
        {{"", -16777214, -20000000, -1}, false},
        {{"", 1, 0.5f, -1e-9f}, false},
        {{"", 1, 0.99f, -1e-7f}, true},
        {{"", 0, 1e-38f, 1e-45f}, true},   // the smallest values are all 1e-45 apart
        {{"", 0, 1e-30f, 1e-45f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::stepLoopEnds(c.d), c.ends) << c.d.start << " " << c.d.end << " " << c.d.increment;
        const auto runs = runsUntilStall(c.d, 1L << 26);
        if (c.ends)
            EXPECT_TRUE(runs && *runs <= (1L << 26)) << c.d.start << " " << c.d.end;
        else
            EXPECT_FALSE(runs) << c.d.start << " " << c.d.end;
    }
    // An increment of exactly half the gap is refused even where the tie happens to round on.
    EXPECT_FALSE(files::stepLoopEnds({"", -16777218, 0, 1}));
    EXPECT_FALSE(files::stepLoopEnds({"", 0, 1, 0}));
    EXPECT_FALSE(files::stepLoopEnds({"", 0, 3e38f, 3e38f}));  // the limit is beyond the single range
}

} // namespace

TEST(BatchScript, TheCoatedSpheresMethodAndRadii)
{
    const BatchScript s = script(kHeader + "Core radius, 0.6\r\nParticle radius, 1\r\nCoated sphere\r\nStop\r\n");
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[0].keyword, K::CoreRadius);
    EXPECT_EQ(s.items[0].number, 0.6);
    EXPECT_EQ(s.items[1].keyword, K::ParticleRadius);
    EXPECT_EQ(s.items[1].number, 1);
    EXPECT_EQ(s.items[2].keyword, K::Method);
    EXPECT_EQ(s.items[2].text, "Coated sphere");
    // The radii carry a number, as every keyword of a box does.
    EXPECT_TRUE(std::holds_alternative<BatchRefusal>(read(kHeader + "Core radius\r\nx\r\nStop\r\n")));
}

namespace {

// The graphs of the lists beside the intensity's, the other methods of the method list and the
// beam's convergence maps, each by its spelling: the keyword it reads as and the list entry it
// selects, typed here as the lists and the menu show them.
TEST(BatchScript, TheOtherGraphsMethodsAndConvergenceMapsByTheirSpellings)
{
    struct Case {
        const char* spelling;
        K keyword;
        const char* text;  // the entry selected (Graph and Method)
    };
    const Case cases[] = {
        {"Phase function", K::Graph, "Phase function"},
        {"Watts/sq. m. v. scattering angle", K::Graph, "Watts/sq. m. v. scattering angle"},
        {"Scattering matrix", K::Graph, "Scattering matrix"},
        {"Scattering matrix: wavelength", K::Graph, "Scattering matrix: wavelength"},
        {"CPDF", K::Graph, "CPDF"},
        {"Differential cross-section v. angle", K::Graph, "Differential cross-section v. angle"},
        {"Contour 2-angle", K::Graph, "Contour 2-angle"},
        {"Map: Q1 v. RI and size x", K::Graph, "Map: Q1 v. RI and size x"},
        {"Young + Airy", K::Method, "Young + Airy"},
        {"Surface wave", K::Method, "Surface wave"},
        {"Diffraction new", K::Method, "Diffraction new"},
        {"Heiligenschein", K::Method, "Heiligenschein"},
        {"van de Hulst", K::Method, "van de Hulst"},
        {"Convergence (Gaussian) L v M", K::ConvergenceTermsMap, ""},
        {"Convergence (Gaussian) Angle v M", K::ConvergenceAnglesMap, ""},
    };
    std::string bytes = kHeader;
    for (const Case& c : cases)
        bytes += std::string("\"") + c.spelling + "\"\r\n";
    const BatchScript s = script(bytes + "Stop\r\n");
    ASSERT_EQ(s.items.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(s.items[i].keyword, cases[i].keyword) << cases[i].spelling;
        EXPECT_EQ(s.items[i].text, cases[i].text) << cases[i].spelling;
        EXPECT_EQ(s.items[i].line, static_cast<int>(i) + 2) << cases[i].spelling;
    }
}

// A spelling near one of those is no keyword: the script is refused at its line, saying a keyword
// was expected, and nothing of it is used.
TEST(BatchScript, ANearSpellingOfTheOtherGraphsMethodsAndMapsIsRefusedAtItsLine)
{
    for (const char* near : {"phase function", "Phase Function", "Scattering matrix:wavelength", "cpdf",
                             "Contour 2 angle", "Map: Q1 v. RI & size x", "Young+Airy", "surface wave",
                             "Van de Hulst", "Burgeroid", "Huygens", "Convergence (Gaussian) L v m",
                             "convergence (gaussian) angle v M", "Convergence L v M"}) {
        auto r = read(kHeader + "Mie\r\n" + near + "\r\nrun\r\nStop\r\n");
        ASSERT_TRUE(std::holds_alternative<BatchRefusal>(r)) << near;
        const BatchRefusal& refusal = std::get<BatchRefusal>(r);
        EXPECT_EQ(refusal.fault, BatchFault::Parameter) << near;
        EXPECT_EQ(refusal.line, 3) << near;
        EXPECT_EQ(refusal.item, near);
        EXPECT_EQ(files::batchRefusalText(refusal, "x.min"),
                  std::string(near) + " is not a valid parameter\r\rLine 3 of x.min: a keyword was expected (the "
                                      "help page on batch runs lists them; capitals count).\rNothing of the batch has been run.");
    }
}

} // namespace
