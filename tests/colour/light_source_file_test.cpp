// The spectrum file: what is read, and every way a file is refused whole.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "colour/light_source_file.h"
#include "platform/core/text_file.h"

using namespace colour;

namespace {

// Takes the whole file as text held in memory, so a test can state its exact bytes, line ends
// included. It ends in the same readSpectrumFile call as readFixture, so what is proved here about
// the rules holds for files on disk too.
std::variant<SpectrumSamples, SpectrumFileRefusal> readBytes(const std::string& text)
{
    TextFileReader file = TextFileReader::fromBytes(text);
    return readSpectrumFile(file);
}

std::variant<SpectrumSamples, SpectrumFileRefusal> readFixture(const std::string& name)
{
    // ARCOLUX_FIXTURES is a string literal, and two literals cannot be joined with +, so the first
    // one is made a std::string. A missing file is not checked for here: it must come back as a
    // refusal from the read.
    TextFileReader file(std::string(ARCOLUX_FIXTURES) + "/colour/" + name);
    return readSpectrumFile(file);
}

// The nine leading items with a minimum, maximum and step-or-count, then the pairs.
std::string file(const std::string& kind, const std::string& min, const std::string& max, const std::string& step,
                 const std::string& pairs, const std::string& magic = "Arcolux")
{
    return magic + "\r\n\"free, with a comma\"\r\n" + kind + "\r\nfree\r\n" + min + "\r\n" + max + "\r\n" + step +
           "\r\nfree\r\nfree\r\n" + pairs;
}

SpectrumFileRefusal refusalOf(const std::variant<SpectrumSamples, SpectrumFileRefusal>& r)
{
    // EXPECT records the failure but lets the function go on; ASSERT cannot be used in a function
    // that returns a value. The next line therefore tests again, because std::get on an accepted
    // file would throw. An empty refusal is returned instead.
    EXPECT_TRUE(std::holds_alternative<SpectrumFileRefusal>(r));
    return std::holds_alternative<SpectrumFileRefusal>(r) ? std::get<SpectrumFileRefusal>(r) : SpectrumFileRefusal{};
}

SpectrumFileFault faultOf(const std::variant<SpectrumSamples, SpectrumFileRefusal>& r)
{
    const SpectrumFileRefusal refusal = refusalOf(r);
    // Every refusal that passes through here must also carry a reason, so a case with the right
    // fault but no explanation still fails.
    EXPECT_FALSE(refusal.reason.empty());
    return refusal.fault;
}

} // namespace

TEST(SpectrumFile, UniformFileOf65Pairs)
{
    const auto r = readFixture("uniform_380_700.spe");
    // Must stop the test here, since std::get below throws when the file was refused.
    ASSERT_TRUE(std::holds_alternative<SpectrumSamples>(r));
    const auto& s = std::get<SpectrumSamples>(r);
    EXPECT_FALSE(s.nonUniform);
    EXPECT_EQ(s.minimum, 380.0f);
    EXPECT_EQ(s.maximum, 700.0f);
    // From 380 to 700 nm in steps of 5 there are 320 / 5 + 1 = 65 samples, both ends included. The
    // size is asserted because index 64, the last sample, is read below.
    ASSERT_EQ(s.wavelengths.size(), 65u);
    ASSERT_EQ(s.values.size(), 65u);
    EXPECT_EQ(s.wavelengths[64], 700);
    // The second sample lies at 385 nm, and the fixture's values are 1 + wavelength / 1000.
    EXPECT_DOUBLE_EQ(s.values[1], 1.385);
}

TEST(SpectrumFile, NonUniformFileTakesItsCountOfPairs)
{
    const auto r = readFixture("non_uniform_4.spe");
    ASSERT_TRUE(std::holds_alternative<SpectrumSamples>(r));
    const auto& s = std::get<SpectrumSamples>(r);
    EXPECT_TRUE(s.nonUniform);
    // Exact comparison is sound here: 450.5 and the whole numbers have exact binary forms.
    EXPECT_EQ(s.wavelengths, (std::vector<double>{400, 450.5, 600, 650}));
    EXPECT_EQ(s.values, (std::vector<double>{1, 2, 3, 4}));
    // The count is rounded halves to even: 4.5 pairs are 4.
    EXPECT_TRUE(std::holds_alternative<SpectrumSamples>(
        readBytes(file("non-uniform", "1", "4", "4.5", "1,0\r\n2,1\r\n3,0\r\n4,0\r\n"))));
}

// Near 380, neighbouring single-precision values lie about 0.00003 apart, so 380.00001 rounds to
// 380. Compared as doubles, the two would differ and the file would be refused.
TEST(SpectrumFile, EndsAreComparedInSinglePrecision)
{
    // 380.00001 and 380 are the same single-precision value.
    EXPECT_TRUE(std::holds_alternative<SpectrumSamples>(
        readBytes(file("uniform", "380", "390", "5", "380.00001,1\r\n385,1\r\n390,1\r\n"))));
    // A single sample must be both ends; the minimum is judged first.
    EXPECT_TRUE(std::holds_alternative<SpectrumSamples>(readBytes(file("uniform", "500", "500", "5", "500,1\r\n"))));
    // The only sample, 600, does match the maximum, so this refusal can come only from comparing
    // that same sample with the minimum.
    EXPECT_EQ(faultOf(readBytes(file("non-uniform", "500", "600", "1", "600,1\r\n"))), SpectrumFileFault::Minimum);
}

// Each text is meant to break one rule while the rest looks right. With a step of 5 from 380 to
// 390 the reader needs 10 / 5 + 1 = 3 pairs, so two pairs end early. The negative step also works
// out at -10 / -5 + 1 = 3 with both ends matching, which leaves only its sign to refuse it.
// Likewise 380, 395, 390 has correct ends and fails only on its order.
TEST(SpectrumFile, RefusedFiles)
{
    using F = SpectrumFileFault;
    struct Case {
        const char* why;
        // Owns its text, because file() returns a temporary; a pointer into it would dangle once
        // the table is built.
        std::string text;
        SpectrumFileFault fault;
    } cases[] = {
        {"magic in another case", file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n390,1\r\n", "ARCOLUX"), F::Format},
        {"first wavelength", file("uniform", "380", "390", "5", "381,1\r\n385,1\r\n390,1\r\n"), F::Minimum},
        {"last wavelength", file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n389,1\r\n"), F::Maximum},
        {"ends early", file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n"), F::Format},
        {"ends inside a pair", file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n390\r\n"), F::Format},
        {"a word for a value", file("uniform", "380", "390", "5", "380,1\r\n385,abc\r\n390,1\r\n"), F::Format},
        {"a number and more", file("uniform", "380", "390", "5", "380,1\r\n385,2x\r\n390,1\r\n"), F::Format},
        {"a word for the minimum", file("uniform", "low", "390", "5", "380,1\r\n"), F::Format},
        {"step 0", file("uniform", "380", "390", "0", "380,1\r\n"), F::Format},
        {"negative step", file("uniform", "390", "380", "-5", "390,1\r\n385,1\r\n380,1\r\n"), F::Format},
        {"no pairs", file("non-uniform", "380", "390", "0", ""), F::Format},
        {"count beyond 16 bits", file("non-uniform", "380", "390", "40000", "380,1\r\n390,1\r\n"), F::Format},
        {"a huge number", file("uniform", "380", "390", "5", "380,1\r\n385,1e999\r\n390,1\r\n"), F::Format},
        // the weights are kept in 32 bits
        {"a value beyond 32 bits", file("uniform", "380", "390", "5", "380,1\r\n385,1e39\r\n390,1\r\n"), F::Format},
        {"a negative one", file("uniform", "380", "390", "5", "380,-4e38\r\n385,1\r\n390,1\r\n"), F::Format},
        // a light source gives no negative power, and a spectrum without light draws black
        {"a small negative power", file("uniform", "380", "390", "5", "380,1\r\n385,-0.001\r\n390,1\r\n"), F::Format},
        {"every power 0", file("uniform", "380", "390", "5", "380,0\r\n385,0\r\n390,0\r\n"), F::NoLight},
        {"one sample of 0", file("uniform", "500", "500", "5", "500,0\r\n"), F::NoLight},
        {"powers lost in 32 bits", file("uniform", "380", "390", "5", "380,1e-50\r\n385,0\r\n390,-0\r\n"), F::NoLight},
        {"wavelengths fall", file("non-uniform", "380", "390", "3", "380,1\r\n395,1\r\n390,1\r\n"), F::Format},
        {"wavelength repeated", file("non-uniform", "380", "390", "3", "380,1\r\n380,1\r\n390,1\r\n"), F::Format},
        {"empty file", "", F::Format},
    };
    // The case's description is printed on failure, as the fault alone would not tell the many
    // Format rows apart.
    for (const auto& c : cases)
        EXPECT_EQ(faultOf(readBytes(c.text)), c.fault) << c.why;
    // The fixture's last wavelength is 699 nm where its header says 700.
    EXPECT_EQ(faultOf(readFixture("wrong_maximum.spe")), F::Maximum);
    // Zero powers beside light are a spectrum with gaps, and -0 is 0.
    for (const char* pairs : {"380,0\r\n385,0\r\n390,1e-30\r\n", "380,-0\r\n385,2\r\n390,0\r\n"})
        EXPECT_TRUE(std::holds_alternative<SpectrumSamples>(readBytes(file("uniform", "380", "390", "5", pairs))))
            << pairs;
    // A file that is not there is refused as one that cannot be read, with the system's reason.
    EXPECT_EQ(faultOf(readFixture("no_such_file.spe")), F::Unreadable);
}

// Each message keeps its first line and adds the line at fault and the reason.
TEST(SpectrumFile, Messages)
{
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n390,1\r\n", "ARCOLUX"),
         "Error in spectrum data file\r\rLine 1: the first line must read \"Arcolux\"."},
        {file("uniform", "low", "390", "5", "380,1\r\n"),
         "Error in spectrum data file\r\rLine 5: the minimum wavelength (nm) must be a number."},
        {file("uniform", "380", "390", "0", "380,1\r\n"),
         "Error in spectrum data file\r\rLine 7: the step between samples must be above 0 nm."},
        {file("non-uniform", "380", "390", "40000", "380,1\r\n"),
         "Error in spectrum data file\r\rLine 7: the number of samples must be from 1 to 32767."},
        {file("uniform", "380", "390", "5", "380,1\r\n385,abc\r\n390,1\r\n"),
         "Error in spectrum data file\r\rLine 11: a sample must hold two numbers, the wavelength (nm) and the "
         "relative power."},
        {file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n"),
         "Error in spectrum data file\r\rLine 12: the file ends before sample 3 of 3."},
        {file("non-uniform", "380", "390", "3", "380,1\r\n395,1\r\n390,1\r\n"),
         "Error in spectrum data file\r\rLine 12: the wavelengths must rise from sample to sample."},
        {file("uniform", "380", "390", "5", "381,1\r\n385,1\r\n390,1\r\n"),
         "Error in spectrum data file: minimum wavelength incorrect\r\rLine 10: the first wavelength, 381 nm, is not "
         "the minimum, 380 nm."},
        {file("uniform", "380", "390", "5", "380,1\r\n385,1\r\n389.5,1\r\n"),
         "Error in spectrum data file: maximum wavelength incorrect\r\rLine 12: the last wavelength, 389.5 nm, is not "
         "the maximum, 390 nm."},
        {file("non-uniform", "380", "390", "3", "380,1\r\n385, -2.5\r\n390,1\r\n"),
         "Error in spectrum data file\r\rLine 11: the relative power, -2.5, must not be negative."},
        {file("uniform", "380", "390", "5", "380,0\r\n385,0\r\n390,0\r\n"),
         "Error in spectrum data file: no light\r\rEvery relative power is 0: the spectrum holds no light."},
    };
    // The closing sentence is common to every refusal, so it is added here and not repeated in the
    // table. The whole refusal is passed on, not just its fault, because the message also needs
    // the line and the reason.
    for (const Case& c : cases)
        EXPECT_EQ(spectrumFileMessage(refusalOf(readBytes(c.text))),
                  std::string(c.message) + "\rNothing of the file has been used.");
}
