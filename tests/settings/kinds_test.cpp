// The kinds of choice against the codes our result files carry and the texts the lists show.
#include <gtest/gtest.h>

#include <set>

#include "settings/kinds.h"

using namespace kinds;

TEST(Kinds, EveryGraphRoundTripsThroughItsTextAndCodes)
{
    std::set<std::string_view> texts;
    for (const GraphRow& r : graphRows()) {
        EXPECT_TRUE(texts.insert(r.text).second) << r.text;
        EXPECT_EQ(graphOfText(r.text), r.graph) << r.text;
        EXPECT_EQ(familyOfCode(codeOf(r.family)), r.family) << r.text;
        EXPECT_EQ(graphOfCodes(codeOf(r.family), r.variant.value_or(0)), r.graph) << r.text;
    }
    EXPECT_FALSE(graphOfText("Intensity v. scattering angle "));
    EXPECT_FALSE(graphOfCodes(21, 1));
    EXPECT_FALSE(familyOfCode(21));
}

TEST(Kinds, GraphRowsCarryTheCodesOfOurResultFiles)
{
    struct Case {
        std::string_view text;
        std::int16_t family, variant;
    };
    // Codes as result files of earlier versions of Arcolux store them.
    const Case cases[] = {{"Intensity v. scattering angle", 1, 1},   {"CPDF", 1, 7},
                          {"Debye analysis", 10, 10},                {"Qback v. wavelength", 15, 9},
                          {"Qext/Qsca/Qabs impulse response", 15, 13}, {"Impulse response", 19, 1},
                          {"Lee diagram: refractive index", 20, 2},  {"Map: RI v. size x", 26, 4},
                          {"Map: real RI v. imag RI", 28, 3}};
    for (const Case& c : cases) {
        const auto g = graphOfText(c.text);
        ASSERT_TRUE(g) << c.text;
        EXPECT_EQ(codeOf(rowOf(*g).family), c.family) << c.text;
        EXPECT_EQ(rowOf(*g).variant, c.variant) << c.text;
    }
    EXPECT_EQ(graphOfCodes(12, 5), Graph::IntensityRefractiveIndex);
}

TEST(Kinds, EveryMethodNameHasItsCode)
{
    const std::pair<const char*, int> table[] = {
        {"Mie", 1},           {"Debye", 2},           {"Rayleigh", 3},
        {"Diffraction", 4},   {"Diffraction new", 4}, {"Airy", 5},
        {"Descartes", 6},     {"Young", 7},           {"Young mod", 8},
        {"Huygens", 9},       {"Aperture", 10},       {"Surface wave", 11},
        {"van de Hulst", 12}, {"Coated sphere", 13},  {"Young + Airy", 14},
        {"Burgeroid", 15},    {"Heiligenschein", 16}, {"Inhomogeneous sphere", 17}};
    for (const auto& [name, code] : table) {
        const auto m = methodOfName(name);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(codeOf(m->method), code) << name;
    }
    for (const char* name : {"", "mie", "Mie ", " Mie", "MIE", "Young+Airy", "Diffraction New"})
        EXPECT_FALSE(methodOfName(name)) << '"' << name << '"';
    for (auto name : kStartupMethodNames)
        EXPECT_TRUE(methodOfName(name)) << name;
}

TEST(Kinds, MethodNamesAndCodes)
{
    EXPECT_EQ(methodOfName("Coated sphere")->method, Method::CoatedSphere);
    EXPECT_EQ(codeOf(Method::CoatedSphere), 13);
    EXPECT_EQ(methodOfName("Diffraction new")->variant, 1);
    EXPECT_EQ(methodOfName("Diffraction")->variant, 0);
    EXPECT_FALSE(methodOfName("Mie")->variant);
    EXPECT_FALSE(methodOfName("mie"));
    for (std::int16_t c = 1; c <= 17; ++c)
        EXPECT_EQ(codeOf(*methodOfCode(c)), c);
    EXPECT_FALSE(methodOfCode(0));
    EXPECT_FALSE(methodOfCode(18));
}

TEST(Kinds, WavelengthCountsOfTheList)
{
    EXPECT_TRUE(wavelengthCountOfText("1")->single());
    EXPECT_EQ(wavelengthCountOfText("30")->count, 30);
    EXPECT_EQ(wavelengthCountOfText("RGB")->set, WavelengthSet::Rgb);
    EXPECT_FALSE(wavelengthCountOfText("RGB")->single());
    EXPECT_EQ(wavelengthCountOfText("Med.")->set, WavelengthSet::Medium);
    EXPECT_FALSE(wavelengthCountOfText("1expt"));
    EXPECT_FALSE(wavelengthCountOfText("4"));
}
