// Axis titles by graph type.

#include <gtest/gtest.h>

#include "graph/axis_titles.h"
#include "support/kind_codes.h"

using namespace graph;

// Each row holds a graph type number, a subtype, the Fourier flag and the title expected;
// testkinds::family turns the number into the GraphFamily that xAxisTitle takes. The flag alone
// does not give a frequency title: 11/2 and 12/1 are asked with it set and still expect "Size
// parameter x" and "Refractive index".
TEST(GraphTitles, XTitleLastMatchingRowWins)
{
    struct Case {
        int type, sub;
        bool fourier;
        const char* title;
    };
    // The micro sign is written as its two UTF-8 bytes, C2 B5. The hex escape ends at the m
    // because m is no hex digit; a unit beginning with a to f would be swallowed by it.
    const Case cases[] = {
        {1, 1, false, "Scattering angle (deg.)"},
        {1, 1, true, "Frequency (1/deg.)"},
        {1, 5, false, "Power in angle range 1 (W)"},  // the two-angle square: powers on both axes
        {10, 1, false, "Wavelength (nm)"},
        {15, 3, true, "Frequency (1/nm)"},
        {15, 13, false, "Time (femtoseconds)"},
        {11, 1, false, "Radius (\xC2\xB5m)"},
        {11, 2, true, "Size parameter x"},
        {11, 3, true, "Frequency (1/\xC2\xB5m)"},
        {12, 1, true, "Refractive index"},
        {13, 1, false, "Convergence"},
        {14, 1, false, "Radius (\xC2\xB5m)"},
        {14, 7, false, "Radius (\xC2\xB5m)"},
        {14, 12, false, "Size parameter x"},
        {14, 8, false, "Diameter (\xC2\xB5m)"},
        {16, 3, false, "Wavelength (nm)"},
        {18, 2, false, "Diameter (\xC2\xB5m)"},
        {20, 1, false, ""},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed type and subtype
    // tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(xAxisTitle(testkinds::family(c.type), c.sub, c.fourier), c.title) << c.type << "/" << c.sub;
}

TEST(GraphTitles, YTitlesWithTheirPlaces)
{
    // The places expected below belong to these two edges: 6600 is the middle, (3400 + 9800) / 2,
    // and 2800 lies 600 above the top, since y grows downwards.
    const double top = 3400, bottom = 9800;
    auto t = yAxisTitle(kinds::GraphFamily::EfficiencyRadius, 7, top, bottom, {});
    // An assertion, not an expectation: the next lines index t[0], which an empty result does not
    // have.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Qback");
    EXPECT_TRUE(t[0].bold);
    EXPECT_EQ(t[0].x, 30);
    EXPECT_EQ(t[0].y, 6600);
    EXPECT_TRUE(yAxisTitle(kinds::GraphFamily::EfficiencyRadius, 1, top, bottom, {}).empty());

    t = yAxisTitle(kinds::GraphFamily::Angle, 1, top, bottom, {});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, " Intensity");
    EXPECT_TRUE(t[0].newLineFirst);
    EXPECT_EQ(t[0].y, 2800);

    // The quantity on the line under the title, at the same left edge; the lower panel of a
    // two-panel display has its own title and no quantity.
    YTitleOptions named;
    named.quantity = "|S|\u00B2/k\u00B2 (m\u00B2)";
    using kinds::GraphFamily;
    // Only the quantity is set here, so the four families are compared under the same options.
    // GraphFamily is cast to int for the failure text.
    for (const GraphFamily type :
         {GraphFamily::Angle, GraphFamily::Wavelength, GraphFamily::Radius, GraphFamily::RefractiveIndex}) {
        t = yAxisTitle(type, 1, top, bottom, named);
        ASSERT_EQ(t.size(), 2u) << static_cast<int>(type);
        EXPECT_EQ(t[0].text, " Intensity");
        EXPECT_EQ(t[1].text, " |S|\u00B2/k\u00B2 (m\u00B2)");
        EXPECT_TRUE(t[1].nextLine);
        EXPECT_FALSE(t[1].newLineFirst);
        EXPECT_EQ(t[1].x, 50);
        EXPECT_LT(t[1].y, 0);  // drawn up a little, clear of the axis's top label
        EXPECT_EQ(t[1].font, "Small Fonts");
    }
    named.amplitude = true;
    named.quantity = "|S|";
    t = yAxisTitle(GraphFamily::Angle, 1, top, bottom, named);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, " Amplitude");
    EXPECT_EQ(t[1].text, " |S|");
    // The options add up on the same object: the amplitude flag and the quantity are still set,
    // yet the lower panel gives one title.
    named.keepYLimits = true;
    named.ampPhase = true;
    t = yAxisTitle(GraphFamily::Angle, 1, top, bottom, named);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Phase angle");
    // Graphs whose title names its quantity already take none.
    named = {};
    // Emptied first, or the panel flags set above would still choose the title.
    named.quantity = "|S|\u00B2";
    EXPECT_TRUE(yAxisTitle(GraphFamily::EfficiencyRadius, 1, top, bottom, named).empty());
    EXPECT_EQ(yAxisTitle(GraphFamily::Albedo, 1, top, bottom, named).size(), 1u);

    YTitleOptions lower;
    lower.keepYLimits = true;
    lower.ampPhase = true;
    t = yAxisTitle(kinds::GraphFamily::Angle, 1, top, bottom, lower);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Phase angle");
    // 350 above the top edge, so lower than the 2800 of the upper title.
    EXPECT_EQ(t[0].y, 3050);

    t = yAxisTitle(kinds::GraphFamily::Asymmetry, 1, top, bottom, {});
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].y, 2880);  // below the command buttons
    EXPECT_EQ(t[1].text, "Parameter");
    EXPECT_EQ(t[1].y, 3080);
    EXPECT_EQ(yAxisTitle(kinds::GraphFamily::Albedo, 1, top, bottom, {})[0].y, 2880);
    EXPECT_EQ(yAxisTitle(kinds::GraphFamily::ScatteredPower, 1, top, bottom, {})[0].y, 2880);

    t = yAxisTitle(kinds::GraphFamily::Angle, 5, top, bottom, {});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Power in angle range 2 (W)");
    EXPECT_EQ(t[0].y, 2880);

    t = yAxisTitle(kinds::GraphFamily::Angle, 3, top, bottom, {});
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "Watts/m");
    EXPECT_EQ(t[1].font, "Small Fonts");
    EXPECT_EQ(t[1].x, 770);
    EXPECT_EQ(t[1].y, 2870);
}
