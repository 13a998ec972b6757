/*
 * Feeds hand-set counters to progressStep and partsProgress and compares the percentage, text, bar
 * position and redraw decision with worked figures. progressStep picks its formula from the
 * method, the graph type and the counters in use, and says whether the change is worth drawing. It
 * learns what is on screen through shownPercent, so a caller has to carry the returned shown value
 * into the next call. partsProgress needs just the parts done, their count and the seconds spent.
 */
#include <gtest/gtest.h>

#include "control/progress_kernel.h"
#include "support/kind_codes.h"

using control::ProgressCounters;
using control::progressStep;

namespace {

ProgressCounters mieTerms(int n, int count)
{
    ProgressCounters c;
    c.calcMethod = kinds::Method::Mie;
    c.loopIndexN = n;
    c.termCount = count;
    return c;
}

} // namespace

TEST(Progress, FirstRedrawAtTwoPercentThenEveryTwoPoints)
{
    float shown = 0;
    std::vector<int> redrawnAt;
    for (int n = 0; n <= 10; ++n) {
        auto c = mieTerms(n, 100);
        c.shownPercent = shown;
        const auto s = progressStep(c);
        if (s.redraw)
            redrawnAt.push_back(n);
        // At n = 1 nothing is redrawn and shown has to stay at 0, or n = 2 would be one point away
        // and be skipped.
        shown = s.shown;
    }
    EXPECT_EQ(redrawnAt, (std::vector<int>{2, 4, 6, 8, 10}));
}

TEST(Progress, TextAndBar)
{
    auto s = progressStep(mieTerms(45, 100));
    ASSERT_TRUE(s.redraw);
    EXPECT_EQ(s.text, "45% complete");
    // The bar starts at 12000 and grows 30 units a point, so 45% ends at 13350.
    EXPECT_DOUBLE_EQ(s.barRight, 12000 + 30 * 45);

    ProgressCounters debye;
    debye.calcMethod = kinds::Method::Debye;
    debye.progressDone = 1;
    debye.progressTotal = 400;
    // A quarter of a point is enough for a redraw here and keeps its decimals; the two-point step
    // of the Mie terms does not apply.
    s = progressStep(debye);
    ASSERT_TRUE(s.redraw);
    EXPECT_EQ(s.text, "0.25% complete");
    EXPECT_DOUBLE_EQ(s.barRight, 12007.5);
}

TEST(Progress, OneRadiusNeverShowsMoreThanAHundred)
{
    // The limit belongs to the term counters: 101 of 100 terms is not drawn, while an x scan at
    // 1.2 is drawn as 120%.
    auto c = mieTerms(101, 100);
    EXPECT_FALSE(progressStep(c).redraw);
    ProgressCounters scan;
    scan.graphType = kinds::GraphFamily::Radius;
    scan.xScanFraction = 1.2f;
    scan.shownPercent = 100;
    const auto s = progressStep(scan);
    EXPECT_TRUE(s.redraw);
    EXPECT_EQ(s.text, "120% complete");
}

TEST(Progress, PercentageByRow)
{
    struct Row {
        const char* what;
        ProgressCounters c;
        float percent;
    };
    auto make = [](auto f) {
        ProgressCounters c;
        f(c);
        return c;
    };
    const Row rows[] = {
        {"x scan", make([](auto& c) {
             c.graphType = kinds::GraphFamily::EfficiencyRadius;
             c.xScanFraction = 0.257f;
         }),
         25},
        {"distribution, Mie", make([](auto& c) {
             // Terms nest in samples and samples in wavelengths: (2 + 50/100) / 5 is half of the
             // second wavelength, and (1 + 0.5) / 2 gives 75%.
             c.sizeDistribution = true;
             c.numberSamples = 5;
             c.sampleIndex = 3;
             c.loopIndexN = 50;
             c.termCount = 100;
             c.wavelengthIndex = 2;
             c.wavelengthCount = 2;
         }),
         75},
        {"distribution, other", make([](auto& c) {
             // The current sample counts as done: 50/50 completes the last wavelength, so (1999 +
             // 1) / 2000 is 100%.
             c.calcMethod = kinds::Method::Airy;
             c.sizeDistribution = true;
             c.numberSamples = 50;
             c.sampleIndex = 50;
             c.wavelengthIndex = 2000;
             c.wavelengthCount = 2000;
         }),
         100},
        {"done steps, one wavelength", make([](auto& c) {
             c.calcMethod = kinds::Method::Descartes;
             c.progressDone = 1;
             c.progressTotal = 3;
         }),
         100.0f / 3.0f},
        {"done steps, wavelengths", make([](auto& c) {
             // One wavelength is finished and half of the next: (1 + 1/2) / 4 is 37.5%, fraction
             // kept.
             c.calcMethod = kinds::Method::Airy;
             c.progressDone = 1;
             c.progressTotal = 2;
             c.wavelengthIndex = 2;
             c.wavelengthCount = 4;
         }),
         37.5f},
        {"Mie, wavelengths", make([](auto& c) {
             // (2 + 0.5) / 4 is 62.5%, cut to 62: Mie terms give whole points, unlike the done
             // steps above.
             c.loopIndexN = 50;
             c.termCount = 100;
             c.wavelengthIndex = 3;
             c.wavelengthCount = 4;
         }),
         62},
        {"Mie, beam", make([](auto& c) {
             c.gaussianBeam = true;
             c.angleIndex = 90;
             c.angleCountFull = 181;
         }),
         49},
        {"inhomogeneous", make([](auto& c) {
             // progressDone is measured against termCount here, not progressTotal: 30 of 40.
             c.calcMethod = kinds::Method::Inhomogeneous;
             c.progressDone = 30;
             c.termCount = 40;
         }),
         75},
        {"no counters", make([](auto& c) {
             c.calcMethod = kinds::Method::Rayleigh;
             c.previousPercent = 12;
         }),
         12},
    };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(progressStep(row.c).percent, row.percent) << row.what;
}

TEST(Progress, PicturesDrawTheirOwnProgress)
{
    for (int gt : {19, 22, 26}) {
        ProgressCounters c = mieTerms(50, 100);
        c.graphType = testkinds::family(gt);
        // The terms alone would give 50%; getting 7 back shows that these graph types bypass the
        // counters.
        c.previousPercent = 7;
        const auto s = progressStep(c);
        EXPECT_FALSE(s.computed) << gt;
        EXPECT_FALSE(s.redraw) << gt;
        EXPECT_EQ(s.percent, 7.0f) << gt;
    }
}

// A run of equal parts: the percentage of the parts done, rounded down (never 100 while one
// remains), and the time left at the pace so far, in seconds, minutes or hours.
TEST(Progress, PartsDoneGiveThePercentageAndTheTimeLeft)
{
    struct Case {
        std::int64_t done, count;
        double seconds;
        float percent;
        const char* text;
    };
    // The time left is seconds x (count - done) / done, rounded up: 2 x 399 / 1 = 798 s, or 13.3
    // min, reads 14 min. It is left out when nothing is done yet (no pace), when all is done, and
    // when the count is 0, which must not be divided by.
    const Case cases[] = {
        {0, 400, 3, 0, "0% complete"},
        {1, 400, 2, 0, "0% complete, about 14 min left"},
        {100, 400, 10, 25, "25% complete, about 30 s left"},
        {399, 400, 399, 99, "99% complete, about 1 s left"},
        {999999, 1000000, 5, 99, "99% complete, about 1 s left"},
        {10, 100, 60, 10, "10% complete, about 9 min left"},
        {1, 100, 3600, 1, "1% complete, about 99 h left"},
        {400, 400, 40, 100, "100% complete"},
        {5, 0, 1, 0, "0% complete"},
    };
    for (const Case& c : cases) {
        const control::PartsProgress p = control::partsProgress(c.done, c.count, c.seconds);
        EXPECT_EQ(p.percent, c.percent) << c.done << " of " << c.count;
        EXPECT_EQ(p.text, c.text) << c.done << " of " << c.count;
    }
}
