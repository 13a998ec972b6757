#include "mainwindow/graph_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/kinds_rows.h"

using kinds::Graph;
using selection::DefaultsRule;
using selection::Why;
using selection::YScale;
using settings::Scale;

namespace {

const YScale kLog{Scale::Log, "Automatic", "Automatic"};
const YScale kLinear{Scale::Linear, "0", "Automatic"};
const YScale kProbability{Scale::Linear, "0", "1"};

window_layout::Choices of(Graph g)
{
    window_layout::Choices c;
    c.graph = g;
    return c;
}

std::optional<YScale> chosen(Graph now, Graph before, Why why, bool keep, bool changed)
{
    const DefaultsRule rule = selection::defaultsRule(of(now), of(before), why, keep, changed);
    return selection::scaleChosen(of(now), of(before), rule);
}

std::string describe(const std::optional<YScale>& s)
{
    if (!s)
        return "kept";
    return std::string(s->scale == Scale::Log ? "log " : "linear ") + s->ymin + " .. " + s->ymax;
}

} // namespace

// Each graph's own scale, as its family's defaults give it: linear from 0 where the quantity starts
// at zero, logarithmic where it spans decades, the probability from 0 to 1.
TEST(GraphScale, EachGraphHasTheScaleOfItsQuantity)
{
    const struct {
        Graph graph;
        YScale scale;
    } cases[] = {
        {Graph::IntensityAngle, kLog},       {Graph::PhaseFunction, kLog},
        {Graph::ScatteringMatrix, kLog},     {Graph::Cpdf, kProbability},
        {Graph::IntensityWavelength, kLinear}, {Graph::ScatteringMatrixWavelength, kLinear},
        {Graph::DebyeAnalysis, kLinear},     {Graph::IntensityRadius, kLinear},
        {Graph::IntensityDiameter, kLinear}, {Graph::IntensityRefractiveIndex, kLinear},
        {Graph::Convergence, kLog},          {Graph::QRadius, kLinear},
        {Graph::CRadius, kLog},              {Graph::QbackSize, kLinear},
        {Graph::QWavelength, kLinear},       {Graph::CWavelength, kLinear},
        {Graph::QImpulseResponse, kLog},     {Graph::AsymmetryWavelength, kLinear},
        {Graph::AlbedoSize, kLinear},        {Graph::PowerRadius, kLog},
        {Graph::PowerWavelength, kLinear},   {Graph::ImpulseResponse, kLog},
        {Graph::LeeRadius, kLog},            {Graph::MapAngleRadius, kLog},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(selection::graphScale(c.graph)), describe(c.scale)) << kinds::rowOf(c.graph).text;
}

// What a choice writes, from the graph before it and why it is chosen.
TEST(GraphScale, AChoiceWritesTheScaleByOneRule)
{
    const struct {
        Graph now, before;
        Why why;
        bool keep, changed;
        std::optional<YScale> written;
    } cases[] = {
        // The graphs against wavelength write theirs on every choice of the user or a batch.
        {Graph::IntensityWavelength, Graph::ScatteringMatrixWavelength, Why::User, false, true, kLinear},
        {Graph::ScatteringMatrixWavelength, Graph::IntensityWavelength, Why::User, false, true, kLinear},
        {Graph::IntensityWavelength, Graph::IntensityAngle, Why::Batch, false, true, kLinear},
        // ... but not over kept parameters or a file's.
        {Graph::ScatteringMatrixWavelength, Graph::IntensityWavelength, Why::User, true, true, std::nullopt},
        {Graph::ScatteringMatrixWavelength, Graph::IntensityWavelength, Why::ResultFile, false, true, std::nullopt},
        // Another scale than the graph's before is written whatever is kept or read.
        {Graph::IntensityWavelength, Graph::PhaseFunction, Why::User, true, true, kLinear},
        {Graph::PhaseFunction, Graph::Cpdf, Why::User, false, false, kLog},
        {Graph::IntensityAngle, Graph::IntensityWavelength, Why::ResultFile, false, true, kLog},
        {Graph::LeeRadius, Graph::IntensityWavelength, Why::User, false, true, kLog},
        {Graph::CRadius, Graph::QRadius, Why::User, false, true, kLog},
        {Graph::QRadius, Graph::CRadius, Why::User, true, true, kLinear},
        // The probability's 0 to 1 is written whenever it is chosen.
        {Graph::Cpdf, Graph::IntensityAngle, Why::User, false, false, kProbability},
        {Graph::Cpdf, Graph::IntensityAngle, Why::ResultFile, true, true, kProbability},
        // The angle graphs write theirs on entering the family and after a changed input.
        {Graph::PhaseFunction, Graph::IntensityAngle, Why::User, false, false, std::nullopt},
        {Graph::PhaseFunction, Graph::IntensityAngle, Why::User, true, true, kLog},
        {Graph::IntensityAngle, Graph::Convergence, Why::User, true, true, kLog},
        {Graph::IntensityAngle, Graph::IntensityAngle, Why::Start, false, false, kLog},
        {Graph::IntensityAngle, Graph::LeeRadius, Why::ResultFile, false, true, std::nullopt},
        // The efficiencies against size on entering their family.
        {Graph::QDiameter, Graph::QRadius, Why::User, false, true, std::nullopt},
        {Graph::QRadius, Graph::IntensityRadius, Why::User, true, true, kLinear},
        // The families that write theirs on every choice.
        {Graph::IntensityDiameter, Graph::IntensityRadius, Why::User, true, true, kLinear},
        {Graph::Convergence, Graph::Convergence, Why::ResultFile, false, true, kLog},
        {Graph::PowerDiameter, Graph::PowerRadius, Why::User, true, true, kLog},
        // The colour images draw no vertical scale: one of the same scale stays.
        {Graph::MapAngleRadius, Graph::LeeRadius, Why::User, false, true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(chosen(c.now, c.before, c.why, c.keep, c.changed)), describe(c.written))
            << kinds::rowOf(c.now).text << " after " << kinds::rowOf(c.before).text;
}

// Two graphs of one family share the horizontal axis when they scan the same quantity: a choice
// between them keeps the range on screen; a graph of another quantity, a colour image or the
// contour starts from its own.
TEST(GraphScale, GraphsOfOneQuantityShareTheirAxis)
{
    const struct {
        Graph a, b;
        bool same;
    } cases[] = {
        {Graph::IntensityAngle, Graph::PhaseFunction, true},
        {Graph::IntensityAngle, Graph::Contour2Angle, false},
        {Graph::IntensityWavelength, Graph::ScatteringMatrixWavelength, true},
        {Graph::IntensityWavelength, Graph::DebyeAnalysis, true},
        {Graph::IntensityRadius, Graph::IntensityDiameter, false},
        {Graph::IntensityRadius, Graph::IntensitySizeParameter, false},
        {Graph::QRadius, Graph::QbackRadius, true},
        {Graph::QSize, Graph::QradarSize, true},
        {Graph::CDiameter, Graph::QradarDiameter, true},
        {Graph::QRadius, Graph::QSize, false},
        {Graph::QWavelength, Graph::QradarWavelength, true},
        {Graph::QWavelength, Graph::QImpulseResponse, false},
        {Graph::AsymmetryRadius, Graph::AsymmetryWavelength, false},
        {Graph::AlbedoSize, Graph::AlbedoRadius, false},
        {Graph::PowerDiameter, Graph::PowerWavelength, false},
        {Graph::QRadius, Graph::AsymmetryRadius, false},
        {Graph::LeeRadius, Graph::LeeRefractiveIndex, false},
        {Graph::LeeRadius, Graph::LeeRadius, true},
        {Graph::MapAngleSphereIndex, Graph::MapAngleMediumIndex, false},
        {Graph::MapQIndexSize, Graph::MapIndexSize, false},
        {Graph::VolumeX, Graph::VolumeX, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selection::sameAxis(c.a, c.b), c.same) << kinds::rowOf(c.a).text << " / " << kinds::rowOf(c.b).text;
        EXPECT_EQ(selection::sameAxis(c.b, c.a), c.same) << kinds::rowOf(c.b).text << " / " << kinds::rowOf(c.a).text;
    }
    // The efficiencies against size write the range of their axis on entering the family.
    EXPECT_EQ(selection::axisOf(Graph::QbackSize), selection::Axis::SizeParameter);
    EXPECT_EQ(selection::axisOf(Graph::CDiameter), selection::Axis::Diameter);
    EXPECT_EQ(selection::axisOf(Graph::QradarRadius), selection::Axis::Radius);
}
