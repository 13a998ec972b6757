// The picture of a distribution as drawing steps: axis ranges, bars, outlines and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "distributions/panel_layout.h"
#include "graph/axis_layout.h"

using namespace distributions;

namespace {

AxisSteps gridSteps(double min, double max)
{
    const graph::TickSteps t = graph::GridxStep(min, max);
    return {t.step, t.labelStep};
}

std::vector<PanelStep> texts(const Panel& p)
{
    std::vector<PanelStep> out;
    for (const PanelStep& s : p.steps)
        if (s.kind == PanelStep::Kind::Text)
            out.push_back(s);
    return out;
}

bool hasText(const Panel& p, const std::string& t)
{
    const auto all = texts(p);
    return std::any_of(all.begin(), all.end(), [&](const PanelStep& s) { return s.text == t; });
}

int count(const Panel& p, PanelStep::Kind kind, Ink ink)
{
    return static_cast<int>(
        std::count_if(p.steps.begin(), p.steps.end(), [&](const PanelStep& s) { return s.kind == kind && s.ink == ink; }));
}

PanelInput normalInput(double r, float s, int n)
{
    PanelInput in;
    in.shape = Shape::Normal;
    in.median = r;
    in.relativeSD = s;
    in.count = n;
    fillOffsets(n, in.offsets);
    in.countText = std::to_string(n);
    in.shapeText = "Normal";
    return in;
}

TEST(DistributionPanel, NormalAxisRanges)
{
    struct Case {
        double r;
        float s;
        double h, min, max;
        int d;
    };
    const Case cases[] = {
        {10, 0.1f, 3, 7, 13, 1},
        {10, 0.5f, 20, 0, 30, 0},
        {1, 0.01f, 0.03, 0.97, 1.03, 3},
        {10, 0.3f, 9, 1, 19, 1},      // 30 per cent: 3 s R
        {10, 0.31f, 12.4, 0, 22, 0},  // above: 4 s R
    };
    for (const Case& c : cases) {
        const NormalAxis a = normalAxis(c.r, c.s);
        EXPECT_NEAR(a.halfRange, c.h, 1e-6) << c.r << " " << c.s;
        EXPECT_EQ(a.decimals, c.d) << c.r << " " << c.s;
        EXPECT_NEAR(a.min, c.min, 1e-12) << c.r << " " << c.s;
        EXPECT_NEAR(a.max, c.max, 1e-12) << c.r << " " << c.s;
    }
    // No spread: no axis to draw, and no endless grid.
    const Panel p = distributionPanel(normalInput(10, 0.0f, 5), gridSteps);
    EXPECT_EQ(count(p, PanelStep::Kind::Line, Ink::Curve), 0);
}

TEST(DistributionPanel, NormalCurveMarksAndTexts)
{
    const Panel p = distributionPanel(normalInput(10, 0.1f, 5), gridSteps);
    EXPECT_TRUE(p.axisSet);
    EXPECT_EQ(p.axisMin, 7);
    EXPECT_EQ(p.axisMax, 13);
    EXPECT_EQ(count(p, PanelStep::Kind::Line, Ink::Mark), 5);
    EXPECT_EQ(count(p, PanelStep::Kind::Line, Ink::Curve), 99);  // the point on the right edge is left out
    EXPECT_TRUE(hasText(p, "5-point approximation of Normal distribution"));
    EXPECT_TRUE(hasText(p, "Radius (\xC2\xB5m)"));
    // Labels at every second grid line (1 um), left of their tick by 50 twips a character less 30.
    for (const PanelStep& t : texts(p)) {
        if (t.text == " 8 ") {
            EXPECT_NEAR(t.x1, kPlotLeft + 2800.0 / 6 + 30 - 100, 1e-9);
        }
    }
    EXPECT_TRUE(hasText(p, " 8 "));
    // The mark of the median is in the middle.
    bool middle = false;
    for (const PanelStep& s : p.steps)
        middle = middle || (s.ink == Ink::Mark && std::abs(s.x1 - (kPlotLeft + 1400)) < 1e-6);
    EXPECT_TRUE(middle);
    EXPECT_NEAR(p.smallestRadius, 10 * (1 - 0.1 * 1.463362), 1e-5);

    // A Lee diagram over the refractive index: the other title, no count, no marks.
    PanelInput lee = normalInput(10, 0.1f, 5);
    lee.graphType = kinds::GraphFamily::LeeDiagram;
    lee.graphSubtype = 2;
    const Panel l = distributionPanel(lee, gridSteps);
    EXPECT_TRUE(hasText(l, "Normal distribution"));
    EXPECT_TRUE(hasText(l, "Refractive index"));
    EXPECT_EQ(count(l, PanelStep::Kind::Line, Ink::Mark), 0);
}

TEST(DistributionPanel, GammaBarsAreBoxesOrAStepOutline)
{
    for (int n : {20, 50}) {
        PanelInput in;
        in.shape = Shape::Gamma;
        in.samples = gammaSamples(2, 1, n);
        const Panel p = distributionPanel(in, gridSteps);
        // The range from 0.032 to 17.4 um is drawn from 0.
        EXPECT_EQ(p.axisMin, 0);
        EXPECT_EQ(p.axisMax, in.samples.rangeMax);
        const double scale = 2800.0 / in.samples.rangeMax;
        std::vector<const PanelStep*> fills;
        for (const PanelStep& s : p.steps)
            if (s.kind == PanelStep::Kind::FillBox && s.ink == Ink::ButtonFace && s.y2 == kAxisY)
                fills.push_back(&s);
        ASSERT_EQ(static_cast<int>(fills.size()), n);
        EXPECT_NEAR(fills[0]->x2 - fills[0]->x1, scale * in.samples.stepWidth, 1e-9);
        EXPECT_NEAR(fills[0]->x2, kPlotLeft + scale * in.samples.radius[1], 1e-9);
        // 140 twips: box outlines; 56: the top and left edge of each bar.
        const int boxes = count(p, PanelStep::Kind::Box, Ink::Black) - 2;  // less the two frames
        EXPECT_EQ(boxes, n == 20 ? 20 : 0) << n;
        // The tallest bar reaches the top of the plot.
        const double top = std::min_element(fills.begin(), fills.end(), [](auto a, auto b) { return a->y1 < b->y1; })[0]->y1;
        EXPECT_NEAR(top, kPlotTop, 1e-9);
    }
}

TEST(DistributionPanel, AxisStartsAtZeroForWideRangesNearIt)
{
    double a = 1, b = 10;
    widenToZero(a, b);
    EXPECT_EQ(a, 0);
    a = 6;
    widenToZero(a, 10);
    EXPECT_EQ(a, 6);
    a = 5;
    widenToZero(a, 100);
    EXPECT_EQ(a, 5);

    // Bars stay on the widened axis: a gamma range from 1 um drawn from 0.
    PanelInput in;
    in.shape = Shape::Gamma;
    in.samples = gammaSamples(2, 1, 10);
    in.samples.rangeMin = 1;  // as if the range were 1 to 10 um
    in.samples.rangeMax = 10;
    in.samples.stepWidth = 0.9;
    for (int i = 1; i <= 10; ++i)
        in.samples.radius[static_cast<std::size_t>(i)] = 1 + 0.9 * i;
    const Panel p = distributionPanel(in, gridSteps);
    EXPECT_EQ(p.axisMin, 0);
    double previousRight = kPlotLeft;
    for (const PanelStep& s : p.steps)
        if (s.kind == PanelStep::Kind::FillBox && s.ink == Ink::ButtonFace && s.y2 == kAxisY) {
            EXPECT_GE(s.x1, previousRight - 1e-9);  // no bar over another
            previousRight = s.x2;
        }
    EXPECT_NEAR(previousRight, kPlotRight, 1e-9);
}

TEST(DistributionPanel, CloudOnALogarithmicAxis)
{
    PanelInput in;
    in.shape = Shape::CumulusCloud;
    in.samples = cumulusCloudSamples(10);
    const Panel p = distributionPanel(in, gridSteps);
    EXPECT_EQ(p.axisMin, 0.5);
    EXPECT_EQ(p.axisMax, 20);
    EXPECT_TRUE(hasText(p, " 1 "));
    EXPECT_TRUE(hasText(p, " 10 "));
    EXPECT_TRUE(hasText(p, " .5 "));
    EXPECT_TRUE(hasText(p, " 20 "));
    // Ten bars filling the axis.
    int bars = 0;
    for (const PanelStep& s : p.steps)
        if (s.kind == PanelStep::Kind::FillBox && s.ink == Ink::ButtonFace && s.y2 == kAxisY) {
            EXPECT_NEAR(s.x2 - s.x1, 280, 1e-6);
            ++bars;
        }
    EXPECT_EQ(bars, 10);
}

PanelInput fileInput(bool uniform, std::vector<float> radius, std::vector<float> upper, float min, float max, bool log)
{
    PanelInput in;
    in.shape = Shape::Special;
    in.fileUniform = uniform;
    in.fileRadius = std::move(radius);
    in.fileUpperRadius = std::move(upper);
    in.fileNumber.assign(in.fileRadius.size(), 1.0f);
    in.fileNumber[0] = 0;
    in.fileMaxNumber = 1;
    in.fileMin = min;
    in.fileMax = max;
    in.fileLogAxis = log;
    in.fileName = "C:/data/drops.dis";
    return in;
}

TEST(DistributionPanel, FileHistogramAxes)
{
    // Classes from 0 on a logarithmic axis: the axis starts at a tenth of the second edge.
    const Panel log = distributionPanel(fileInput(false, {0, 0, 2}, {0, 2, 4}, 0, 4, true), gridSteps);
    EXPECT_TRUE(log.fileStartMoved);
    EXPECT_FLOAT_EQ(log.fileStart, 0.2f);
    EXPECT_TRUE(hasText(log, "Histogram from file: C:/data/drops.dis"));
    // The caption ends inside the picture: a long path gives up its start, not its head.
    for (const PanelStep& s : texts(log))
        if (s.text.rfind("Histogram from file: ", 0) == 0) {
            EXPECT_GT(s.right, s.x1);
            EXPECT_LE(s.right, kPanelPaintRight);
            EXPECT_EQ(s.kept, std::string("Histogram from file: ").size());
        }

    // A linear axis below 1 um: its two ends instead of whole micrometres.
    const Panel small = distributionPanel(fileInput(true, {0, 0.2f, 0.4f}, {0, 0, 0}, 0.1f, 0.5f, false), gridSteps);
    int ticks = 0;
    for (const PanelStep& s : small.steps)
        ticks += s.kind == PanelStep::Kind::Line && s.y1 == kAxisY && s.y2 == 2140;
    EXPECT_EQ(ticks, 0);
    const auto t = texts(small);
    const auto ends = std::count_if(t.begin(), t.end(), [](const PanelStep& s) { return s.centred; });
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(hasText(small, " .1 "));
    EXPECT_TRUE(hasText(small, " .5 "));

    // Uniform rows on a linear axis: bars centred on the radii, 2800 / N wide.
    const Panel uniform = distributionPanel(fileInput(true, {0, 1, 2, 3}, {0, 0, 0, 0}, 0.5f, 3.5f, false), gridSteps);
    int bars = 0;
    for (const PanelStep& s : uniform.steps)
        if (s.kind == PanelStep::Kind::FillBox && s.ink == Ink::ButtonFace && s.y2 == kAxisY) {
            EXPECT_NEAR(s.x2 - s.x1, 2800.0 / 3, 1e-9);
            ++bars;
        }
    EXPECT_EQ(bars, 3);
    EXPECT_TRUE(hasText(uniform, " 1 "));
    EXPECT_TRUE(hasText(uniform, " 3 "));
}

} // namespace
