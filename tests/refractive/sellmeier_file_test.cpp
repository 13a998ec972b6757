// The materials file the program ships, and the ways a materials file can be broken.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/core/text_file.h"
#include "refractive/sellmeier_file.h"
#include "support/scratch.h"

namespace {

std::string shipped() { return std::string(ARCOLUX_DATA_DIR) + "/Dispersion.rxi"; }

TEST(SellmeierFile, ShippedMaterialsGiveTheirCataloguedIndices)
{
    const auto file = refractive::readSellmeierFile(shipped());
    ASSERT_TRUE(file.ok);
    // Refractive index at the helium d line, 587.56 nm, as catalogued for each material.
    struct Case {
        const char* name;
        double nd;
    };
    const Case cases[] = {{"Schott BK7", 1.5168},   {"Fused silica", 1.4585},
                          {"Schott SF11", 1.78472}, {"Schott F2", 1.62004},
                          {"Sapphire (ordinary ray)", 1.7682}, {"Calcium fluoride", 1.43385},
                          {"Magnesium fluoride (ordinary ray)", 1.3777}};
    ASSERT_EQ(file.materials.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& m = file.materials[i];
        EXPECT_EQ(m.name, cases[i].name);
        const auto n = refractive::sellmeier_index(m.coefficients, 0.5875618);
        ASSERT_TRUE(n.has_value()) << m.name;
        EXPECT_NEAR(*n, cases[i].nd, 2e-4) << m.name;
        EXPECT_GT(m.lambdaMax, m.lambdaMin);
    }
}

TEST(SellmeierFile, BackupHoldsTheSameMaterials)
{
    const auto a = refractive::readSellmeierFile(shipped());
    const auto b = refractive::readSellmeierFile(std::string(ARCOLUX_DATA_DIR) + "/DispersionBackup.rxi");
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(a.materials.size(), b.materials.size());
    for (std::size_t i = 0; i < a.materials.size(); ++i)
        EXPECT_EQ(a.materials[i].name, b.materials[i].name);
}

class BrokenFiles : public ::testing::Test {
protected:
    std::string path = scratchPath("materials.rxi");
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(BrokenFiles, RefusedWholeOrAcceptedWhole)
{
    const std::string head = "Arcolux: Coefficients for Sellmeier equation\r\n**** Machine-generated file\r\n";
    struct Case {
        std::string text;
        bool ok;
        std::size_t materials;
    };
    const Case cases[] = {
        {head + "4000\r\n1\r\n\r\nA\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0.3\r\n2.5\r\n", true, 1},
        {head + "4000\r\n0\r\n", true, 0},
        {head + "3999\r\n1\r\n\r\nA\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0\r\n0\r\n", false, 0},
        {"arcolux: coefficients for sellmeier equation\r\nx\r\n4000\r\n0\r\n", false, 0},
        {head + "4000\r\n2\r\n\r\nA\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0\r\n0\r\n", false, 0}, // short
        {head + "4000\r\n40000\r\n", false, 0},
        {head + "4000\r\n-1\r\n", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        write(c.text);
        const auto file = refractive::readSellmeierFile(path);
        EXPECT_EQ(file.ok, c.ok) << c.text;
        EXPECT_EQ(file.materials.size(), c.materials) << c.text;
    }
}

TEST_F(BrokenFiles, MissingFileIsRefused)
{
    std::filesystem::remove(path);
    EXPECT_FALSE(refractive::readSellmeierFile(path).ok);
}

TEST(SellmeierNames, ThoseThatReadBackAsWritten)
{
    const std::pair<const char*, bool> cases[] = {
        {"Schott BK7", true},     {"Glass (n = 1.5)", true},  {"Flint; dense", true},
        {"It's \"quoted\" inside", true}, {"", true},           {"Glass, new", false},
        {"\"Crown\"", false},     {"  \"Crown", false},        {"Line one\nLine two", false},
        {"Line one\r\n\"x", false}, {"One\rtwo", false},        {"  Padded  ", false},
        {"Padded ", false},       {"\tTabbed", false},         {"Inner\ttab", true},
        {"Glas \u03B1", false},   {"Verre \u00E9tir\u00E9 \u20AC", true}, {"\xFF broken", false}};
    for (const auto& [name, storable] : cases)
        EXPECT_EQ(refractive::sellmeierNameStorable(name), storable) << name;
}

// What a file may hold that a rewrite could not give back: such a file is refused whole, as
// a broken one is, so that Add item and Remove item never write it damaged.
TEST(SellmeierFile, RefusesWhatCouldNotBeWrittenBack)
{
    const std::string head =
        "Arcolux: Coefficients for Sellmeier equation\r\n**** Machine-generated file\r\n4000\r\n1\r\n\r\n";
    const std::pair<std::string, bool> cases[] = {
        {"A\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0.3\r\n2.5\r\n", true},
        {"\"A, B\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0.3\r\n2.5\r\n", false},  // a quoted comma
        {"\"Quoted\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0.3\r\n2.5\r\n", true},  // read as Quoted
        {"A\r\n1e39\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0.3\r\n2.5\r\n", false},        // infinite at 32 bits
        {"A\r\n1\r\n2\r\n3\r\n4\r\n5\r\n-1e300\r\n0.3\r\n2.5\r\n", false},
        {"A\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0.3\r\n3.4e38\r\n", true},
    };
    for (const auto& [record, ok] : cases) {
        auto in = TextFileReader::fromBytes(head + record);
        const auto file = refractive::readSellmeierFile(in);
        EXPECT_EQ(file.ok, ok) << record;
        EXPECT_EQ(file.materials.size(), ok ? 1u : 0u) << record;
    }
}

TEST_F(BrokenFiles, RewrittenFileReadsBackAt32Bits)
{
    const std::vector<refractive::SellmeierMaterial> materials = {
        {"First", {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653}, 0.3, 2.5},
        {"Second", {0.5, 0, 0, 1e-7, 0, 0}, 0, 0}};
    ASSERT_TRUE(refractive::writeSellmeierFile(path, materials));
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Arcolux: Coefficients for Sellmeier equation\r\n**** Machine-generated file: do NOT edit\r\n"
                    "4000\r\n2\r\n\r\n"
                    "First\r\n1.039612\r\n0.2317923\r\n1.010469\r\n0.006000699\r\n0.02001791\r\n103.5607\r\n"
                    "0.3\r\n2.5\r\n\r\n"
                    "Second\r\n0.5\r\n0\r\n0\r\n1E-07\r\n0\r\n0\r\n0\r\n0\r\n\r\n");
    const auto back = refractive::readSellmeierFile(path);
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.materials.size(), 2u);
    EXPECT_EQ(back.materials[1].name, "Second");
    // Seven digits: what reads back is the number as written, not always the 32-bit value.
    EXPECT_EQ(back.materials[0].coefficients.C3, 103.5607);
    EXPECT_EQ(static_cast<float>(back.materials[1].coefficients.C1), 1e-7f);
}

TEST_F(BrokenFiles, AFailedRewriteLeavesTheOldFile)
{
    write("old");
    // A name that would not read back, and a folder that cannot hold the temporary file.
    EXPECT_FALSE(refractive::writeSellmeierFile(path, {{"A, B", {}, 0, 0}}));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "old");
    const std::string nowhere = (std::filesystem::path(scratchPath("no-such-folder")) / "x.rxi").string();
    EXPECT_FALSE(refractive::writeSellmeierFile(nowhere, {{"A", {}, 0, 0}}));
    EXPECT_FALSE(std::filesystem::exists(nowhere + ".new"));
}

} // namespace
