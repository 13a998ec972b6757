// The display options as the layout computes them from the choices and the window's state: the
// minor grids, the Fourier display beside the two-panel layouts, the data window's item on a
// small screen and the Information panel's rows of the interpolation and the average. Each table
// row is what the window must show for its choices.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/kind_traits.h"
#include "settings/layout_of.h"

using namespace window_layout;
using kinds::Graph;
using enum ControlId;
using enum MenuId;

TEST(LayoutDisplay, AMinorGridIsOfferedOnALogarithmicAxisOnly)
{
    struct Case {
        bool logX, logY;
        bool minorX, minorY;
    };
    for (const Case& k : {Case{false, true, false, true}, Case{true, false, true, false}, Case{true, true, true, true},
                          Case{false, false, false, false}}) {
        Choices c;
        c.logX = k.logX;
        c.logY = k.logY;
        const WindowLayout l = layoutOf(c);
        EXPECT_EQ(l[mnuMinorGridX].enabled, k.minorX) << k.logX;
        EXPECT_EQ(l[mnuMinorGridY].enabled, k.minorY) << k.logY;
        EXPECT_TRUE(l[mnuMinorGridX].decided & kEnabled);
        EXPECT_TRUE(l[mnuMinorGridY].decided & kEnabled);
    }
}

TEST(LayoutDisplay, TheFourierDisplayGivesWayToATwoPanelLayout)
{
    struct Case {
        Graph graph;
        const char* waves;
        bool phase, polarisation;
        bool offered;
    };
    // A two-panel tick counts only where the graph offers the two-panel layouts (the angle curves
    // of one wavelength, the intensity against wavelength, the graphs against size): elsewhere the
    // layout takes the tick away with the item.
    for (const Case& k : {Case{Graph::IntensityAngle, "1", false, false, true},
                          Case{Graph::IntensityAngle, "1", true, false, false},
                          Case{Graph::IntensityAngle, "1", false, true, false},
                          Case{Graph::IntensityAngle, "30", true, false, true},
                          Case{Graph::IntensityWavelength, "1", true, false, false},
                          Case{Graph::QSize, "1", true, false, true},
                          Case{Graph::MapAngleRadius, "1", false, true, true}}) {
        Choices c;
        c.graph = k.graph;
        c.waves = k.waves;
        c.intensityPhase = k.phase;
        c.intensityPolarisation = k.polarisation;
        const WindowLayout l = layoutOf(c);
        EXPECT_EQ(l[mnuFFT].visible, k.offered) << kinds::rowOf(k.graph).text << " " << k.waves;
        EXPECT_EQ(l[mnuFFT].enabled, k.offered) << kinds::rowOf(k.graph).text << " " << k.waves;
        EXPECT_EQ(l[mnuFFT].decided & (kVisible | kEnabled), kVisible | kEnabled);
    }
}

TEST(LayoutDisplay, ASmallButUsableScreenHasNoDataWindowItem)
{
    struct Case {
        int width, height;
        bool item;
    };
    // Below 1024 pixels the window warns; below 800 x 600 it says the screen is not usable and
    // leaves the menu as designed.
    for (const Case& k : {Case{1024, 768, true}, Case{1280, 1024, true}, Case{1000, 700, false}, Case{800, 600, false},
                          Case{799, 600, true}, Case{900, 599, true}}) {
        Choices c;
        c.screenWidthPx = k.width;
        LayoutState s;
        s.screenHeightPx = k.height;
        const WindowLayout l = layoutOf(c, s);
        EXPECT_EQ(l[mnuDataVisible].visible, k.item) << k.width << " x " << k.height;
        EXPECT_TRUE(l[mnuDataVisible].decided & kVisible);
    }
}

TEST(LayoutDisplay, TheInformationRowsNameTheInterpolationAndTheAverageOnceUsed)
{
    struct Case {
        bool interpolation, interpolationNamed;
        OptionRow average;
        std::string width;
        std::optional<std::string> cubicRow, averageRow;  // empty: left as it is
        std::string averageItem;
    };
    const Case cases[] = {
        // A fresh window: both rows free (a Gaussian beam's note may stand in them).
        {false, false, OptionRow::Unnamed, "", std::nullopt, std::nullopt, "Average  5"},
        {true, true, OptionRow::Unnamed, "", "Cubic interpolation ON", std::nullopt, "Average  5"},
        {false, true, OptionRow::On, "7", "Cubic interpolation OFF", "Average ON:  7", "Average over 7 units"},
        {true, false, OptionRow::Off, "2.5", std::nullopt, "Average OFF", "Average over 2.5 units"},
    };
    for (const Case& k : cases) {
        Choices c;
        c.interpolation = k.interpolation;
        LayoutState s;
        s.interpolationNamed = k.interpolationNamed;
        s.average = k.average;
        s.averageWidth = k.width;
        const WindowLayout l = layoutOf(c, s);
        EXPECT_EQ(bool(l[lblCubic].decided & kCaption), k.cubicRow.has_value());
        if (k.cubicRow) {
            EXPECT_EQ(l[lblCubic].caption, *k.cubicRow);
        }
        EXPECT_EQ(bool(l[lblAverage].decided & kCaption), k.averageRow.has_value());
        if (k.averageRow) {
            EXPECT_EQ(l[lblAverage].caption, *k.averageRow);
        }
        EXPECT_EQ(l[mnuAverage].caption, k.averageItem);
        EXPECT_TRUE(l[mnuAverage].decided & kCaption);
    }
}

TEST(LayoutDisplay, TheCommandRowShowsWhatTheWindowOffers)
{
    // Replot and Overplot follow the offer one property each; New plot is not the offer's: it is
    // offered whatever the offer (only the lock of a run greys it).
    for (int bits = 0; bits < 16; ++bits) {
        LayoutState s;
        s.commands = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        const WindowLayout l = layoutOf(Choices{}, s);
        EXPECT_EQ(l[cmdReplot].visible, s.commands.replotShown) << bits;
        EXPECT_EQ(l[cmdReplot].enabled, s.commands.replotEnabled) << bits;
        EXPECT_EQ(l[cmdOverPlot].visible, s.commands.overplotShown) << bits;
        EXPECT_EQ(l[cmdOverPlot].enabled, s.commands.overplotEnabled) << bits;
        EXPECT_TRUE(l[cmdNewPlot].visible && l[cmdNewPlot].enabled) << bits;
    }
    // A fresh window offers neither: nothing is drawn yet.
    const WindowLayout fresh = layoutOf(Choices{});
    EXPECT_FALSE(fresh[cmdReplot].visible || fresh[cmdReplot].enabled || fresh[cmdOverPlot].visible ||
                 fresh[cmdOverPlot].enabled);
}

TEST(LayoutDisplay, TheColourSwatchNamesTheBandOutsideTheVisible)
{
    struct Case {
        std::optional<double> wavelength;
        std::optional<std::string> caption;  // empty: left as it is
    };
    const Case cases[] = {{std::nullopt, std::nullopt}, {0.2, "Ultra-violet"}, {0.3799, "Ultra-violet"}, {0.38, "     "},
                          {0.65, "     "},          {0.7, "     "},         {0.7001, "Infra-red"},   {1.9, "Infra-red"}};
    for (const Case& k : cases) {
        LayoutState s;
        s.swatchWavelength = k.wavelength;
        const WindowLayout l = layoutOf(Choices{}, s);
        EXPECT_EQ(bool(l[Label4].decided & kCaption), k.caption.has_value()) << k.wavelength.value_or(0);
        if (k.caption) {
            EXPECT_EQ(l[Label4].caption, *k.caption) << *k.wavelength;
        }
    }
}

TEST(LayoutDisplay, TheSourceCaptionsAreWhatTheStateNames)
{
    // None named: the layout still decides the captions, as designed (a start-up names nothing,
    // and a window given back a state that names nothing shows the design's captions again).
    const WindowLayout fresh = layoutOf(Choices{});
    for (ControlId c : {lblSphere, lblRI_Medium})
        EXPECT_NE(fresh[c].decided & kCaption, 0);
    for (MenuId m : {mnuRI_Air1, mnuRI_Air2, mnuRI_IAPWS, mnuRI_IAPWS2, mnuRI_Segelstein, mnuRI_Ray})
        EXPECT_NE(fresh[m].decided & kCaption, 0);
    EXPECT_EQ(fresh[lblSphere].caption, "Sphere: Water (IAPWS 5C Complex)");
    EXPECT_EQ(fresh[mnuRI_IAPWS].caption, "IAPWS 5C Complex");

    LayoutState s;
    s.sources.sphere = "Sphere: Gold";
    s.sources.medium = "";  // the inhomogeneous sphere's empty second row
    s.sources.mediumAir = "Air 15C";
    s.sources.ray = "Ray (Complex)";
    const WindowLayout l = layoutOf(Choices{}, s);
    EXPECT_EQ(l[lblSphere].caption, "Sphere: Gold");
    EXPECT_EQ(l[lblRI_Medium].caption, "");
    EXPECT_TRUE(l[lblRI_Medium].decided & kCaption);
    EXPECT_EQ(l[mnuRI_Air2].caption, "Air 15C");
    EXPECT_EQ(l[mnuRI_Ray].caption, "Ray (Complex)");
    EXPECT_NE(l[mnuRI_Air1].decided & kCaption, 0); // not named: the design's caption, decided
    EXPECT_EQ(l[mnuRI_Air1].caption, "Air");
}

// The rows of the Information panel that routines name (the light source and its band, the pulse
// or the incident intensity, the samples or the distance, the method), and a beam's forward note
// in the first of the distance's and the interpolation's rows left free.
TEST(LayoutDisplay, TheInformationRowsAreWhatTheStateNames)
{
    // None named: the rows as designed, decided so (a state given back that names none shows them).
    const WindowLayout fresh = layoutOf(Choices{});
    for (ControlId c : {lblSpectrum, lblSpectrumBand, lblWatts, lblDebyeRays})
        EXPECT_NE(fresh[c].decided & kCaption, 0);
    EXPECT_EQ(fresh[lblDebyeRays].caption, "Mie (plane wave)");
    EXPECT_EQ(fresh[lblSpectrumBand].caption, "380 - 700 nm band");

    LayoutState s;
    s.rows.spectrum = "Sun elevation = 5\u00B0";
    s.rows.band = "400 - 650 nm band";
    s.rows.watts = "Incident intensity = 1000 Watts/sq m";
    s.rows.method = "Debye p = 2";
    const WindowLayout l = layoutOf(Choices{}, s);
    EXPECT_EQ(l[lblSpectrum].caption, "Sun elevation = 5\u00B0");
    EXPECT_EQ(l[lblSpectrumBand].caption, "400 - 650 nm band");
    EXPECT_EQ(l[mnuSpectrumBand].caption, "400 - 650 nm band");
    EXPECT_EQ(l[lblWatts].caption, "Incident intensity = 1000 Watts/sq m");
    EXPECT_EQ(l[lblDebyeRays].caption, "Debye p = 2");
    for (ControlId c : {lblSpectrum, lblSpectrumBand, lblWatts, lblDebyeRays})
        EXPECT_TRUE(l[c].decided & kCaption);

    struct Case {
        std::optional<std::string> distance;
        bool interpolationNamed;
        std::optional<std::string> note;
        std::string distanceRow, cubicRow;
    };
    const std::string note = "Incident beam within 1.5\u00B0 of 0\u00B0";
    const Case cases[] = {
        {std::nullopt, false, std::nullopt, "", ""},
        {std::nullopt, false, note, note, ""},
        {"Distance = 2 m", false, note, "Distance = 2 m", note},
        {"Distance = 2 m", true, note, "Distance = 2 m", "Cubic interpolation OFF"},
        {"", true, note, note, "Cubic interpolation OFF"},
        {"Number of samples: 1024", false, std::nullopt, "Number of samples: 1024", ""},
    };
    for (const Case& k : cases) {
        LayoutState r;
        r.rows.distance = k.distance;
        r.rows.forwardNote = k.note;
        r.interpolationNamed = k.interpolationNamed;
        const WindowLayout m = layoutOf(Choices{}, r);
        EXPECT_EQ(m[lblDistance].caption, k.distanceRow) << k.distance.value_or("-") << " " << k.note.value_or("-");
        EXPECT_EQ(m[lblCubic].caption, k.cubicRow) << k.distance.value_or("-") << " " << k.note.value_or("-");
    }
}

// The intensity scale is put away while a question is asked over the window, whatever the graph.
TEST(LayoutDisplay, TheIntensityScaleIsAwayWhileAQuestionIsAsked)
{
    for (const Graph g : {Graph::IntensityAngle, Graph::PowerRadius}) {
        Choices c;
        c.graph = g;
        LayoutState s;
        EXPECT_TRUE(layoutOf(c, s)[Frame1].visible) << kinds::rowOf(g).text;
        s.intensityScaleAway = true;
        EXPECT_FALSE(layoutOf(c, s)[Frame1].visible) << kinds::rowOf(g).text;
        EXPECT_TRUE(layoutOf(c, s)[Frame1].decided & kVisible);
    }
}

// The black body's item names its temperature once one was confirmed.
TEST(LayoutDisplay, TheBlackBodyItemNamesItsTemperature)
{
    EXPECT_EQ(layoutOf(Choices{})[mnuBlackBody].caption, "Black body 6000 K"); // as designed
    LayoutState s;
    s.sources.blackBody = "Black body 5500K";
    const WindowLayout l = layoutOf(Choices{}, s);
    EXPECT_EQ(l[mnuBlackBody].caption, "Black body 5500K");
    EXPECT_TRUE(l[mnuBlackBody].decided & kCaption);
}
