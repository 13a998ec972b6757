/*
 * Checks the wording that names a scattered intensity and its unit in column headings and on the
 * axis. The first test passes graph and method codes through intensityQuantity and gives the
 * result to polarisationHeading; the second fills the two flags itself and calls axisQuantity.
 * Whole strings are compared, so a changed space or unit fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/intensity_quantity.h"
#include "support/kind_codes.h"

namespace {

// The integers are codes that testkinds turns into the program's enums. inverseWavelength is only
// a request: a row may set it and still expect a heading without k.
struct Case {
    int type, subtype, method;
    bool inverseWavelength, amplitude;
    const char* perpendicular;
    const char* unpolarised;
};

// What each graph lists, by the menus: divided by k^2 the intensity is an area (m^2), divided
// by k the modulus a length (m); the graphs against radius, diameter and index, and the coated
// sphere, are never divided.
TEST(IntensityQuantity, HeadingsSayTheQuantityAndItsUnit)
{
    // Type 11 shows the subtype deciding: with inverseWavelength set, subtype 2 is divided and 1
    // and 3 are not. Subtype 3 still turns to moduli, as amplitude applies without the division.
    const Case cases[] = {
        {1, 1, 1, false, false, "Perpendicular |S1|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"},
        {1, 1, 1, true, false, "Perpendicular |S1|^2/k^2 (m^2)", "Unpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)"},
        {1, 1, 1, true, true, "Perpendicular |S1|/k (m)", "Unpolarised (|S1| + |S2|)/2k (m)"},
        {1, 1, 13, true, false, "Perpendicular |S1|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"},
        {10, 1, 1, true, false, "Perpendicular |S1|^2/k^2 (m^2)", "Unpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)"},
        {10, 1, 2, false, false, "Perpendicular |S1|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"},
        {11, 2, 1, true, false, "Perpendicular |S1|^2/k^2 (m^2)", "Unpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)"},
        {11, 1, 1, true, false, "Perpendicular |S1|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"},
        {11, 3, 1, true, true, "Perpendicular |S1|", "Unpolarised (|S1| + |S2|)/2"},
        {12, 0, 1, true, false, "Perpendicular |S1|^2", "Unpolarised (|S1|^2 + |S2|^2)/2"},
    };
    for (const Case& c : cases) {
        const files::IntensityQuantity q =
            files::intensityQuantity(testkinds::family(c.type), c.subtype, testkinds::method(c.method),
                                     c.inverseWavelength, c.amplitude);
        EXPECT_EQ(files::polarisationHeading(q, 1), c.perpendicular) << c.type << "/" << c.subtype;
        EXPECT_EQ(files::polarisationHeading(q, 0), c.unpolarised) << c.type << "/" << c.subtype;
    }
    // Polarisation 2, the parallel one, has no column in the table, so one divided case covers it
    // here.
    const files::IntensityQuantity area = files::intensityQuantity(kinds::GraphFamily::Wavelength, 1, kinds::Method::Mie, true, false);
    EXPECT_EQ(files::polarisationHeading(area, 2), "Parallel |S2|^2/k^2 (m^2)");
}

// The axis names the same quantity with superscript twos.
TEST(IntensityQuantity, AxisNamesTheQuantityAndItsUnit)
{
    const std::string two = "\u00B2";
    struct AxisCase {
        bool moduli, perWaveNumber;
        std::string text;
    };
    const AxisCase cases[] = {
        {false, false, "|S|" + two},
        {false, true, "|S|" + two + "/k" + two + " (m" + two + ")"},
        {true, false, "|S|"},
        {true, true, "|S|/k (m)"},
    };
    // The braces fill the flags by position, moduli first; exchanging them would still compile,
    // but the two middle rows would fail.
    for (const AxisCase& c : cases)
        EXPECT_EQ(files::axisQuantity({c.moduli, c.perWaveNumber}), c.text) << c.moduli << c.perWaveNumber;
}

} // namespace
