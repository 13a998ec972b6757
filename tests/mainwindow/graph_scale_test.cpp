#include "mainwindow/graph_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "settings/kinds_rows.h"
#include "settings/values_aside.h"
#include "support/drop_roads.h"
#include "support/random_cases.h"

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

// Choosing a graph gives back the user's values the graph on show hid where the new one is of
// another family or axis, and so writes other defaults or none; the same family and axis writes
// the same and keeps them hidden. A batch or a result file leaves the graph on show whatever it
// names.
TEST(GraphScale, AGraphOfAnotherFamilyOrAxisGivesBackWhatTheGraphOnShowHid)
{
    const struct {
        Graph now, before;
        Why why;
        bool givesBack;
    } cases[] = {
        {Graph::WattsAngle, Graph::Contour2Angle, Why::User, true},
        {Graph::Contour2Angle, Graph::IntensityAngle, Why::User, true},
        {Graph::PhaseFunction, Graph::IntensityAngle, Why::User, false},
        {Graph::QbackRadius, Graph::QRadius, Why::User, false},
        {Graph::QSize, Graph::QRadius, Why::User, true},
        {Graph::LeeRefractiveIndex, Graph::LeeRadius, Why::User, true},
        {Graph::IntensityAngle, Graph::LeeRadius, Why::User, true},
        {Graph::LeeRadius, Graph::LeeRadius, Why::User, false},
        {Graph::LeeRadius, Graph::LeeRadius, Why::Batch, true},
        {Graph::PhaseFunction, Graph::IntensityAngle, Why::ResultFile, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selection::givesBackWhatTheGraphHid(c.now, c.before, c.why), c.givesBack)
            << kinds::rowOf(c.before).text << " -> " << kinds::rowOf(c.now).text;
}

// Random roads of a user's drop, graph choices and methods through the rule above and the values
// held aside, in the window's order: on a choice of graph what the graph before hid comes back
// where the rule says so, then the graph writes its drop, if it has one. Against the model of
// support/drop_roads.h, which knows nothing of the rule: the drop on show is that of the graph on
// show where it writes one, whichever graph of its family came before, and where it writes none
// the user's or the method's, as after leaving the graph. The graphs of one family and axis write
// the same drop, as the window's write the same defaults.
TEST(GraphScale, RandomGraphChoicesShowTheUsersDropWhereTheGraphOnShowWritesNone)
{
    const struct {
        Graph graph;
        const char* drop;  // the drop its defaults write, or none
    } graphs[] = {
        {Graph::IntensityAngle, nullptr}, {Graph::PhaseFunction, nullptr}, {Graph::WattsAngle, nullptr},
        {Graph::Contour2Angle, "1"},      {Graph::QRadius, "100"},         {Graph::QbackRadius, "100"},
        {Graph::QSize, "1"},              {Graph::LeeRadius, "5"},         {Graph::LeeRefractiveIndex, "1"},
    };
    using DropOver = DropRoad::Over;
    forEachSeed("ARCOLUX_ASIDE_SEEDS", 2000, [&graphs](std::mt19937& random) {
        const char* const drops[] = {"5", "10", "50", "1", "100"};
        DropRoad road;
        std::size_t onShow = 0;
        for (int step = 0, steps = 2 + static_cast<int>(random() % 12); step < steps; ++step) {
            switch (random() % 4) {
            case 0: road.type(drops[random() % std::size(drops)]); break;
            case 1: {
                const std::size_t chosen = random() % std::size(graphs);
                const char* const drop = graphs[chosen].drop;
                road.steps += " graph \"" + std::string(kinds::rowOf(graphs[chosen].graph).text) + "\"";
                if (selection::givesBackWhatTheGraphHid(graphs[chosen].graph, graphs[onShow].graph, Why::User)) {
                    road.v = road.aside.leave(road.v, settings::Hider::Graph);
                    // A method's drop over the graph's stays, over the user's.
                    if (road.over == DropOver::MethodOverGraph)
                        road.over = DropOver::Method;
                }
                onShow = chosen;
                const settings::WindowValues given = road.v;
                if (drop)
                    road.v.radius = drop;
                road.aside.displaced(given, road.v, settings::Hider::Graph, settings::kGraphHides);
                if (road.over == DropOver::MethodOverGraph) {
                    // The graph's drop takes the method's place over the user's.
                    if (drop && drop != road.shown) {
                        road.over = DropOver::Graph;
                        road.shown = drop;
                    }
                } else if (!drop) {
                    if (road.over == DropOver::Graph) {
                        road.shown = road.users;
                        road.over = DropOver::Nothing;
                    }
                } else {
                    if (road.over == DropOver::Method)
                        road.over = drop == road.shown ? DropOver::Method : DropOver::Graph;
                    else
                        road.over = drop == road.users ? DropOver::Nothing : DropOver::Graph;
                    road.shown = drop;
                }
                break;
            }
            case 2: road.writes(random() % 2 ? "1" : "100", settings::Hider::Method); break;
            default: road.leaves(settings::Hider::Method); break;
            }
            ASSERT_EQ(road.v.radius, road.shown) << road.steps;
        }
    });
}
