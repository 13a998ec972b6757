/*
 * Checks how graph type texts turn into family and variant codes, which rows the startup list and
 * the expert mode offer, how the information labels are laid out per family, and how physical
 * scaling agrees with stored reference numbers. The text checks walk a hand-written list of
 * expected codes, while the scaling checks read their rows from a fixture file. The tests share no
 * state.
 */
#include "mainwindow/graph_type_codes.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "mainwindow/selection_lists.h"
#include "numeric/fixture_table.h"
#include "mainwindow/graph_type_expectations.h"
#include "settings/kinds_rows.h"

using namespace selection;
using graph_type_expectations::Expected;
using graph_type_expectations::kExpected;


TEST(GraphTypeCodes, EveryTextGivesItsCodes)
{
    for (const Expected& e : kExpected) {
        kinds::GraphFamily type = kinds::GraphFamily::None;
        // 77 is no subtype in the expected list, so it shows whether the call wrote the variable.
        // "Phase function" must replace it with 2, while "Convergence", listed with -1, must leave
        // 77 standing.
        std::int16_t subtype = 77;
        EXPECT_TRUE(kinds::applyGraphText(e.text, type, subtype)) << e.text;
        EXPECT_EQ(kinds::codeOf(type), e.type) << e.text;
        EXPECT_EQ(subtype, e.subtype < 0 ? 77 : e.subtype) << e.text;
    }
}

TEST(GraphTypeCodes, UnknownOrMisspelledTextKeepsBothCodes)
{
    // Near misses of real rows: the empty text, a lower-case first letter, a trailing space, a
    // bare prefix, and "and" where the row has "&". Matching must therefore be exact.
    for (const char* text : {"", "phase function", "Phase function ", "Lee diagram", "Map: Q v. RI and size x"}) {
        kinds::GraphFamily type = kinds::GraphFamily::EfficiencyRadius;
        std::int16_t subtype = 5;
        EXPECT_FALSE(kinds::applyGraphText(text, type, subtype)) << text;
        EXPECT_EQ(type, kinds::GraphFamily::EfficiencyRadius);
        EXPECT_EQ(subtype, 5);
    }
}

TEST(GraphTypeCodes, StartupListAndExpertEntriesAreTheOfferedRows)
{
    // Sets compare membership only, so neither the order of the lists nor a repeated entry matters
    // here.
    std::set<std::string> startup, expert, fromList(lists::graphTypes().begin(), lists::graphTypes().end());
    for (const kinds::GraphRow& r : kinds::graphRows()) {
        if (r.offered == kinds::Offered::Startup)
            startup.insert(std::string(r.text));
        if (r.offered == kinds::Offered::Expert)
            expert.insert(std::string(r.text));
    }
    EXPECT_EQ(startup, fromList);
    std::set<std::string> appended;
    for (std::string_view g : kinds::textsOf(kinds::expertGraphs()))
        appended.insert(std::string(g));
    EXPECT_EQ(expert, appended);
}

TEST(GraphTypeCodes, InformationLabelsMoveUpForColourImages)
{
    for (int type : {19, 20, 28, 33}) {
        // The result of familyOfCode is dereferenced unchecked, so each code in the loop must
        // belong to a known family.
        const InformationLayout l = informationLayout(*kinds::familyOfCode(std::int16_t(type)));
        EXPECT_EQ(l.cubicTop, 720);
        EXPECT_EQ(l.debyeRaysHeight, 200);
        EXPECT_EQ(l.frameHeight, 1800);
    }
    // The averaging in the spectrum's row; the calculation's caption has four lines.
    for (int type : {1, 12, 18}) {
        // These rows lie 240 apart, from averageTop at 720 to debyeRaysTop at 1680. The frame ends
        // 150 below the last label: 1680 + 945 + 150 = 2775.
        const InformationLayout l = informationLayout(*kinds::familyOfCode(std::int16_t(type)));
        EXPECT_EQ(l.cubicTop, 960);
        EXPECT_EQ(l.averageTop, 720);
        EXPECT_EQ(l.wattsTop, 1200);
        EXPECT_EQ(l.distanceTop, 1440);
        EXPECT_EQ(l.debyeRaysTop, 1680);
        EXPECT_EQ(l.debyeRaysHeight, 945);
        EXPECT_EQ(l.frameHeight, 2775);
    }
}

TEST(PhysicalScaling, AgreesWithReferenceValues)
{
    for (const auto& row : ReadFixtureTable("mainwindow/physical_scaling.txt")) {
        const auto s = physicalScaling(row[0], row[1], row[2]);
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->sizeParameter);
        // The tolerance is relative, so the expected columns must be positive.
        EXPECT_NEAR(*s->sizeParameter, row[3], 1e-13 * row[3]);
        EXPECT_NEAR(s->mediumWaveNumber, row[4], 1e-13 * row[4]);
        EXPECT_NEAR(s->mediumWaveNumberSq, row[5], 1e-13 * row[5]);
        // Without a radius only the size parameter is missing. The wave number must match exactly,
        // as it does not depend on the radius.
        const auto noRadius = physicalScaling(std::nullopt, row[1], row[2]);
        ASSERT_TRUE(noRadius);
        EXPECT_FALSE(noRadius->sizeParameter);
        EXPECT_EQ(noRadius->mediumWaveNumber, s->mediumWaveNumber);
    }
}

TEST(PhysicalScaling, NoWavelengthGivesNothingToWrite)
{
    // A zero or infinite wavelength must give an empty result, not a number.
    EXPECT_FALSE(physicalScaling(10.0, 0.0, 1.0));
    EXPECT_FALSE(physicalScaling(10.0, std::numeric_limits<double>::infinity(), 1.0));
    EXPECT_FALSE(sizeParameter(10.0, 0.0, 1.0));
}
