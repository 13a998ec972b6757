/*
 * Feeds IndexSources records to evaluate_indices and evaluate_medium, with no window involved, and
 * compares the IndexOutcome they return. The sphere is settled first, then the medium, then the
 * ratio m of the two. Warnings come along with an index, while a refusal sets refused and leaves
 * values empty. Several tests change one record step by step, so a call depends on the assignments
 * made above it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixture_reader.h"
#include "refractive/index_sources.h"
#include "refractive/water_tables.h"

using namespace refractive;

TEST(IndexSources, LaterSourcesWinAndTheRelativeIndexIsFormed)
{
    IndexSources src;
    src.sphere.vacuum = true;
    src.sphere.typed = ComplexIndex{1.5, 0.01};  // after vacuum: wins
    src.medium.vacuum = true;
    src.medium.fixed = 1.25;  // after vacuum: wins
    const IndexOutcome out = evaluate_indices(src, 0.5);
    ASSERT_TRUE(out.values);
    EXPECT_EQ(out.values->n, 1.5);
    EXPECT_EQ(out.values->k, 0.01);
    EXPECT_EQ(out.values->medium, 1.25);
    // The relative index divides both parts by the medium: 1.5 / 1.25 = 1.2 and 0.01 / 1.25 =
    // 0.008.
    EXPECT_NEAR(out.values->m.re, 1.2, 1e-15);
    EXPECT_NEAR(out.values->m.im, 0.008, 1e-17);
    EXPECT_TRUE(out.messages.empty());

    // BK7 by its Sellmeier equation; air at 15 C as the medium.
    IndexSources glass;
    // Limits of 0 and 0 stand for no stated range, so no range warning can arise here.
    glass.sphere.sellmeier = SphereSources::Sellmeier{kBk7, 0, 0, false, "BK7"};
    glass.medium.vacuum = true;
    IndexOutcome g = evaluate_indices(glass, 0.5876);
    ASSERT_TRUE(g.values);
    // The vacuum has index 1, so m is the glass's own index and can be compared with the reference
    // directly.
    EXPECT_NEAR(g.values->m.re, model_value("sellmeier_bk7", {"0.5876"}), 1e-15);
    IndexSources inAir;
    inAir.sphere.typed = ComplexIndex{1.5, 0};
    inAir.medium.airTemperature = 15.0f;
    g = evaluate_indices(inAir, 0.589);
    ASSERT_TRUE(g.values);
    EXPECT_NEAR(g.values->m.re, 1.5 / model_value("air", {"15", "0.589"}), 1e-15);
}

TEST(IndexSources, MessagesInTheOrderTheWindowShowsThem)
{
    // The Sellmeier range warning and a negative imaginary part both go with an index.
    IndexSources src;
    // The limits are 0.4 to 0.7 um and the call below asks for 0.8, which is what raises the
    // warning.
    src.sphere.sellmeier = SphereSources::Sellmeier{kBk7, 0.4, 0.7, false, "BK7"};
    // The typed index wins over the Sellmeier one, yet the Sellmeier source is still evaluated, so
    // its warning is reported, and reported first.
    src.sphere.typed = ComplexIndex{1.5, -0.01};
    src.medium.vacuum = true;
    IndexOutcome out = evaluate_indices(src, 0.8);
    ASSERT_TRUE(out.values);
    ASSERT_EQ(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[0].title, "Refractive index calculations");
    EXPECT_EQ(out.messages[0].prompt, "Wavelength is beyond the specified limits for\rthe Sellmeier equation for BK7");
    EXPECT_EQ(out.messages[1], (IndexProblem{"Imaginary part of refractive index must not be negative",
                                             "Refractive index error"}));
    EXPECT_FALSE(out.refused);

    // A refused medium after a warning of the sphere: no index, both messages, the sphere's
    // values kept as far as they went.
    src.sphere.typed.reset();
    // With the typed index gone the BK7 value stands, and the medium becomes the part that
    // refuses.
    src.medium.dielectric = -1.0;
    out = evaluate_indices(src, 0.8);
    EXPECT_FALSE(out.values);
    EXPECT_TRUE(out.refused);
    EXPECT_TRUE(out.mediumEvaluated);
    ASSERT_EQ(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[1].prompt, "The dielectric function of the medium must not be negative");
    // n keeps the sphere's BK7 index, a little above 1.51 at 0.8 um, although values is empty.
    EXPECT_GT(out.n, 1.5);

    // No sphere index at all.
    IndexSources none;
    out = evaluate_indices(none, 0.5);
    EXPECT_TRUE(out.refused);
    // The evaluation ends at the sphere, so the medium's sources are not looked at.
    EXPECT_FALSE(out.mediumEvaluated);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].title, "Refractive index error");
    // rfind with position 0 can match only at the start, so this tests the beginning of the prompt
    // and leaves the advice after it open.
    EXPECT_EQ(out.messages[0].prompt.rfind("The refractive index of the sphere is undefined at the wavelength 0.5 um", 0),
              0u);
}

// A sphere whose chosen source has no index at the wavelength is refused in words that say which
// index, which source and what it covers, the wavelength, and what to change: the box the run's
// wavelengths come from, or the menu of the sphere's sources.
TEST(IndexSources, AnUndefinedSphereIndexSaysWhereToChangeIt)
{
    const std::string menu = "the menu Advanced > Refractive index > Sphere";
    const std::string head = "The refractive index of the sphere is undefined at the wavelength ";
    // Row 0 is a placeholder and the two real rows are 0.4 and 0.9 um. With n and k zero in both,
    // interpolation at 0.5 um gives 0 as well, which counts as no index even though the wavelength
    // is covered.
    const float fileLambda[] = {0, 0.4f, 0.9f}, fileN[] = {0, 0, 0}, fileK[] = {0, 0, 0};
    // choose sets up the sphere's source, and from says where the run's wavelengths come from,
    // which decides the advice in the last sentence of the prompt. The prompt is compared whole,
    // including the \r between its sentences.
    struct Case {
        const char* what;
        // Assigning a value is what chooses the Segelstein source: the case below sets
        // segelsteinTable to false and still expects the message to name that table.
        std::function<void(SphereSources&)> choose;
        WavelengthFrom from;
        double wavelength;
        std::string prompt;
    } cases[] = {
        {"Ray table below its first row", [](SphereSources& s) { s.rayTable = true; }, WavelengthFrom::Box, 0.15,
         head + "0.15 um:\rthe Ray water table covers 0.2 to 30000 um.\rChange the wavelength box, or choose another "
                "source of the sphere's index in " + menu + "."},
        {"gold beyond its table, on a scan", [](SphereSources& s) { s.gold = true; }, WavelengthFrom::XRange, 2.5,
         head + "2.5 um:\rthe table of gold covers 0.187878 to 1.93749 um.\rChange the range of the x axis (its "
                "minimum and maximum), or choose another source of the sphere's index in " + menu + "."},
        {"silver on a map against wavelength", [](SphereSources& s) { s.silver = true; }, WavelengthFrom::MapRange,
         0.1, head + "0.1 um:\rthe table of silver covers 0.187878 to 1.93749 um.\rChange the map's range of "
                     "wavelengths (its first and last value), or choose another source of the sphere's index in " +
                     menu + "."},
        {"Segelstein under white light", [](SphereSources& s) { s.segelsteinTable = false; },
         WavelengthFrom::WhiteLight, 0.005,
         head + "0.005 um:\rthe Segelstein water table covers 0.01 to 1E+07 um.\rChange the box \"Number of "
                "wavelengths\" (1: the wavelength box's alone), or choose another source of the sphere's index in " +
                menu + "."},
        {"no file read", [](SphereSources& s) { s.file = DataFileSource{}; }, WavelengthFrom::Box, 0.5,
         head + "0.5 um:\rno data file of the sphere's index has been read.\rRead one by \"Data from file ...\" in " +
                menu + ", or choose another source there."},
        {"a file of zeros, in a pulse's band",
         [&](SphereSources& s) { s.file = DataFileSource{{fileLambda, fileN, fileK}, 2}; }, WavelengthFrom::Pulse,
         0.5, head + "0.5 um:\rthe data file read in covers 0.4 to 0.9 um and gives an index of 0 there.\rChange "
                     "the pulse's wavelength or duration (the box \"Wavelength\", the pulse's dialog), or choose "
                     "another source of the sphere's index in " + menu + "."},
        {"a typed 0", [](SphereSources& s) { s.typed = ComplexIndex{0, 0.5}; }, WavelengthFrom::Box, 0.5,
         head + "0.5 um:\rthe box \"Refractive index (sphere)\" holds n = 0, k = 0.5.\r"
                "Type a real part other than 0 in that box, or choose a source of the sphere's index in " + menu + "."},
        {"nothing chosen", [](SphereSources&) {}, WavelengthFrom::Box, 0.5,
         head + "0.5 um:\rno source of the sphere's index is chosen and no index was typed.\rChoose a source in " +
                menu + ", or type the index in the box \"Refractive index (sphere)\"."},
    };
    for (const Case& c : cases) {
        IndexSources src;
        src.rayTable = ray_table();
        src.segelsteinTable = segelstein_table();
        // The medium is kept valid, so that the one message expected can come only from the
        // sphere.
        src.medium.vacuum = true;
        src.wavelengthFrom = c.from;
        c.choose(src.sphere);
        const IndexOutcome out = evaluate_indices(src, c.wavelength);
        EXPECT_TRUE(out.refused) << c.what;
        EXPECT_FALSE(out.values) << c.what;
        ASSERT_EQ(out.messages.size(), 1u) << c.what;
        EXPECT_EQ(out.messages[0], (IndexProblem{c.prompt, "Refractive index error"})) << c.what;
    }
}

TEST(IndexSources, NoWavelengthLayeredSphereAndAMediumWithoutSource)
{
    IndexSources src;
    // The box values are used when the wavelength is 0 or negative: they replace the sources, and
    // fromBoxes records it.
    src.boxReal = 1.5;
    src.boxImag = 0.3;
    src.boxMedium = 1.2;
    IndexOutcome out = evaluate_indices(src, 0);
    ASSERT_TRUE(out.values);
    EXPECT_TRUE(out.fromBoxes);
    EXPECT_EQ(out.values->m.re, 1.5 / 1.2);
    EXPECT_EQ(out.values->m.im, 0.3 / 1.2);
    src.boxMedium = 0;
    // A wavelength of -1 is treated like 0, so the medium box of 0 is read and refused before it
    // could become a divisor.
    out = evaluate_indices(src, -1);
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.messages.at(0).prompt, "The refractive index of the medium must not be 0");

    src.layeredSphere = true;
    out = evaluate_indices(src, 0.5);
    // A layered sphere gives no values, but this is not an error: no message is added.
    EXPECT_FALSE(out.values);
    EXPECT_TRUE(out.messages.empty());

    IndexSources kept;
    kept.sphere.vacuum = true;
    // No medium source is set, so the medium index from before is taken over instead of a refusal.
    kept.medium.previous = 1.25;
    out = evaluate_indices(kept, 0.5);
    ASSERT_TRUE(out.values);
    EXPECT_EQ(out.values->medium, 1.25);
}

// Indices that are each finite but whose ratio is beyond the range of a number are refused,
// with or without a wavelength, rather than handed on as an infinite relative index.
TEST(IndexSources, RatioBeyondTheRangeIsRefused)
{
    const std::string prompt = "The refractive index of the sphere relative to the medium is too large";
    IndexSources boxes;
    // 1e300 / 1e-300 would be 1e600, while a double ends near 1.8e308.
    boxes.boxReal = 1e300;
    boxes.boxMedium = 1e-300;
    IndexOutcome out = evaluate_indices(boxes, 0);
    EXPECT_TRUE(out.refused);
    EXPECT_FALSE(out.values);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].prompt, prompt);
    EXPECT_EQ(out.messages[0].title, "Refractive index error");

    IndexSources typed;
    // Only the imaginary part overflows here: 2 / 1e-10 is 2e10, but 1e300 / 1e-10 would be 1e310.
    // Either part is enough for a refusal.
    typed.sphere.typed = ComplexIndex{2, 1e300};
    typed.medium.typed = 1e-10;
    out = evaluate_indices(typed, 0.5);
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.messages.back().prompt, prompt);
    // Over a medium of 1 the large k stays at 1e300, which is finite, so size alone is no reason
    // to refuse.
    typed.medium.typed = 1;
    EXPECT_TRUE(evaluate_indices(typed, 0.5).values);
}

// The medium of a layered sphere: its sources alone, whatever the sphere's give (gold outside
// its table, where evaluate_indices goes no further than the sphere).
TEST(IndexSources, TheMediumAloneWhateverTheSphere)
{
    IndexSources src;
    src.layeredSphere = true;
    // The gold table ends at 1.93749 um, so at 5 um the sphere would be refused if it were
    // evaluated.
    src.sphere.gold = true;
    src.medium.vacuum = true;
    src.medium.airTemperature = 15.0f;
    IndexOutcome out = evaluate_medium(src, 5.0);
    EXPECT_FALSE(out.refused);
    EXPECT_TRUE(out.mediumEvaluated);
    EXPECT_EQ(out.medium, 1);  // the vacuum comes after the air
    EXPECT_FALSE(out.values);
    // With the vacuum off, the air temperature set above takes effect.
    src.medium.vacuum = false;
    out = evaluate_medium(src, 0.589);
    EXPECT_NEAR(out.medium, model_value("air", {"15", "0.589"}), 1e-15);
    // No wavelength: the medium box; a medium of 0 is refused as for a plain sphere.
    src.boxMedium = 1.33;
    EXPECT_EQ(evaluate_medium(src, 0).medium, 1.33);
    // The fixed medium comes after the air, so its 0 replaces a usable index and is refused.
    src.medium.fixed = 0.0;
    out = evaluate_medium(src, 0.589);
    EXPECT_TRUE(out.refused);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].prompt, "The refractive index of the medium must not be 0");
}
