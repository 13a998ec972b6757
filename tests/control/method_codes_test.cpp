/*
 * Looks up a table of method names, some near misses and the start-up list through
 * methodCodeFromName, and checks that each gives the right code and variant, or nothing.
 */
#include <gtest/gtest.h>

#include "control/method_codes.h"

using control::methodCodeFromName;

TEST(MethodCodes, EveryNameHasItsCode)
{
    // Both Diffraction names share code 4, so the code alone cannot tell them apart; the variant
    // does.
    const std::pair<const char*, int> table[] = {
        {"Mie", 1},           {"Debye", 2},          {"Rayleigh", 3},     {"Diffraction", 4},
        {"Diffraction new", 4}, {"Airy", 5},         {"Descartes", 6},    {"Young", 7},
        {"Young mod", 8},     {"Huygens", 9},        {"Aperture", 10},    {"Surface wave", 11},
        {"van de Hulst", 12}, {"Coated sphere", 13}, {"Young + Airy", 14}, {"Burgeroid", 15},
        {"Heiligenschein", 16}, {"Inhomogeneous sphere", 17}};
    for (const auto& [name, code] : table) {
        const auto m = methodCodeFromName(name);
        // Stops at an unknown name, since the next line reads through the optional.
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(m->code, code) << name;
    }
}

TEST(MethodCodes, OnlyTheDiffractionNamesCarryAVariant)
{
    // Variant 0 is a real value, distinct from the absent variant of Mie.
    EXPECT_EQ(methodCodeFromName("Diffraction")->variant, 0);
    EXPECT_EQ(methodCodeFromName("Diffraction new")->variant, 1);
    EXPECT_FALSE(methodCodeFromName("Mie")->variant.has_value());
}

TEST(MethodCodes, NamesCompareCharacterForCharacter)
{
    for (const char* name : {"", "mie", "Mie ", " Mie", "MIE", "Young+Airy", "Diffraction New"})
        EXPECT_FALSE(methodCodeFromName(name)) << '"' << name << '"';
}

TEST(MethodCodes, EveryStartupNameIsKnown)
{
    for (auto name : control::kStartupMethodNames)
        EXPECT_TRUE(methodCodeFromName(name)) << name;
}
