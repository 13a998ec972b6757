// The layout of pairs of choices: every graph of the lists with each value of every other choice
// (method, count of wavelengths, illumination and beams, single sizes or each distribution, the
// expert mode and the Special menu, the size unit, the fixed indices), and every method with each
// of the others, held against the hand tables of layout_pairs_table.h. None of the expectations
// is computed by the layout or kinds code it checks; the choices are only put together here.
#include <gtest/gtest.h>

#include <functional>

#include "layout_cases.h"
#include "layout_pairs_table.h"

namespace layout_pairs {

std::string describe(const Choices& c)
{
    std::string s = std::string(kinds::rowOf(c.graph).text) + ", " + std::string(kinds::rowOf(c.method).name) + ", " +
                     c.waves + " wavelength(s)";
    if (c.illumination != kinds::Illumination::PlaneWave)
        s += c.illumination == kinds::Illumination::Gaussian ? ", Gaussian beam" : ", top-hat beam";
    if (c.multipleBeams)
        s += ", multiple beams";
    if (c.centralBeam)
        s += ", central beam";
    if (c.disperse)
        s += ", disperse " + c.distribution;
    if (c.sizeUnit != SizeUnit::Radius)
        s += c.sizeUnit == SizeUnit::Diameter ? ", diameter" : ", size parameter";
    if (c.expert)
        s += ", expert";
    if (c.special)
        s += ", Special menu";
    if (c.sizesFromDistribution)
        s += ", sizes from a distribution";
    if (c.sphereFixed)
        s += ", sphere fixed";
    if (c.mediumFixed)
        s += ", medium fixed";
    return s;
}

// Each other choice's values, one at a time on top of a graph as chosen with a method.
std::vector<std::function<void(Choices&)>> otherChoices()
{
    std::vector<std::function<void(Choices&)>> v;
    v.push_back([](Choices&) {});
    for (const std::string& w : layout_cases::waveCounts())
        v.push_back([w](Choices& c) { c.waves = w; });
    for (kinds::Illumination light : layout_cases::illuminations())
        v.push_back([light](Choices& c) { c.illumination = light; });
    v.push_back([](Choices& c) { c.multipleBeams = true; });
    v.push_back([](Choices& c) { c.centralBeam = true; });
    for (const DistributionBoxes& d : distributionTable())
        v.push_back([d](Choices& c) {
            c.disperse = true;
            c.distribution = d.name;
        });
    for (SizeUnit u : {SizeUnit::Radius, SizeUnit::Diameter, SizeUnit::SizeParameter})
        v.push_back([u](Choices& c) { c.sizeUnit = u; });
    v.push_back([](Choices& c) { c.expert = true; });
    v.push_back([](Choices& c) {
        c.expert = true;
        c.special = true;
        c.specialItemsShown = true;
    });
    v.push_back([](Choices& c) { c.sphereFixed = true; });
    v.push_back([](Choices& c) { c.mediumFixed = true; });
    return v;
}

// Every graph with every method, and each of them with each value of every other choice.
TEST(LayoutPairs, EveryGraphAndMethodWithEachOtherChoiceKeepTheirRules)
{
    int pairs = 0;
    const auto others = otherChoices();
    for (const GraphPairs& g : graphTable())
        for (const layout_cases::MethodCase& method : layout_cases::methodCases())
            for (const auto& change : others) {
                Choices c = layout_cases::plain(g.graph);
                c.method = method.method;
                c.expert = c.expert || method.expert;
                change(c);
                SCOPED_TRACE(describe(c));
                const MethodPairs& m = methodRowOf(c.method);
                const WindowLayout l = layoutOf(c);
                expectTheGraphsRules(c, g, m, LayoutView{l});
                expectTheMethodsRules(m, c, LayoutView{l});
                ++pairs;
                if (::testing::Test::HasFailure())
                    return;
            }
    EXPECT_GT(pairs, 30000);
}

// Every graph of the lists has its row, every method its row.
TEST(LayoutPairs, TheTablesNameEveryGraphAndMethodOfTheLists)
{
    for (const kinds::GraphRow& r : kinds::graphRows()) {
        if (r.offered == kinds::Offered::None)
            continue;
        EXPECT_EQ(std::count_if(graphTable().begin(), graphTable().end(),
                                [&](const GraphPairs& g) { return g.graph == r.graph; }),
                  1)
            << r.text;
    }
    for (const layout_cases::MethodCase& m : layout_cases::methodCases())
        EXPECT_EQ(std::count_if(methodTable().begin(), methodTable().end(),
                                [&](const MethodPairs& r) { return r.method == m.method; }),
                  1)
            << kinds::rowOf(m.method).name;
}

// The graphs that offer a distribution, with single sizes and with each distribution: the boxes
// each reads, the sample count wherever a distribution is chosen but the file's, and the list
// itself while "Disperse" is chosen; the graphs against size (chosen right after the hidden
// keys) take the mean size from their axis, so their size box goes.
TEST(LayoutPairs, EachDistributionOnEveryGraphThatOffersOne)
{
    int cases = 0;
    for (const GraphPairs& g : graphTable()) {
        const bool againstSize = kinds::rowOf(g.graph).family == kinds::GraphFamily::Radius;
        if (!g.offersDistribution && !againstSize)
            continue;
        std::vector<std::pair<bool, const DistributionBoxes*>> modes = {{false, &distributionTable()[0]}};
        for (const DistributionBoxes& d : distributionTable())
            modes.push_back({true, &d});
        for (const auto& [disperse, d] : modes)
            for (const layout_cases::MethodCase& method : layout_cases::methodCases()) {
                Choices c = layout_cases::plain(g.graph);
                c.method = method.method;
                c.expert = c.expert || method.expert || againstSize;
                c.sizesFromDistribution = againstSize;
                c.disperse = disperse;
                c.distribution = d->name;
                SCOPED_TRACE(describe(c));
                const WindowLayout l = layoutOf(c);
                // The plain layout of these graphs offers both size modes.
                EXPECT_TRUE(seen(l, optMono));
                EXPECT_TRUE(seen(l, optDisp));
                EXPECT_EQ(l[cboDistrib].visible, disperse);
                EXPECT_EQ(l[cboDistrib].enabled, disperse);
                const bool sizeBox = (!disperse || d->sizeBox) && !againstSize && !methodRowOf(c.method).sizeBoxHidden;
                EXPECT_EQ(l[txtRadius].visible, sizeBox) << "size box";
                EXPECT_EQ(l[Label7].visible, sizeBox) << "size box's caption";
                EXPECT_EQ(l[cboSD].visible, disperse && d->spread) << "spread";
                EXPECT_EQ(l[Label11].visible, disperse && d->spread) << "spread's caption";
                if (disperse) {
                    EXPECT_EQ(l[Label11].caption, d->spreadCaption);
                }
                EXPECT_EQ(l[cboN].visible, disperse && d->samples) << "samples";
                EXPECT_EQ(l[Label13].visible, disperse && d->samples) << "samples' caption";
                ++cases;
                if (::testing::Test::HasFailure())
                    return;
            }
    }
    EXPECT_GT(cases, 1000);
}

// A Lee diagram reads its radii from its own three boxes and takes no sample count.
TEST(LayoutPairs, ALeeDiagramTakesNoSampleCountWhateverTheDistribution)
{
    for (Graph g : {Graph::LeeRadius, Graph::LeeRefractiveIndex})
        for (const DistributionBoxes& d : distributionTable()) {
            Choices c = layout_cases::plain(g);
            c.disperse = true;
            c.distribution = d.name;
            SCOPED_TRACE(describe(c));
            const WindowLayout l = layoutOf(c);
            EXPECT_FALSE(l[cboN].visible);
            EXPECT_FALSE(l[Label13].visible);
            EXPECT_FALSE(l[optDisp].visible);
            EXPECT_TRUE(l[txtRmax].visible);
            EXPECT_TRUE(l[txtRstep].visible);
        }
}

// The light of a method (a plane wave, a Gaussian or top-hat beam, several beams, a central one)
// is set in its own dialog and menu: the main window is laid out alike for each, whatever the
// graph and method.
TEST(LayoutPairs, TheBeamChangesNoControlOfTheWindow)
{
    for (const GraphPairs& g : graphTable())
        for (const layout_cases::MethodCase& m : layout_cases::methodCases()) {
            Choices c = layout_cases::plain(g.graph);
            c.method = m.method;
            c.expert = c.expert || m.expert;
            const WindowLayout plane = layoutOf(c);
            for (kinds::Illumination light : {kinds::Illumination::Gaussian, kinds::Illumination::TopHat}) {
                Choices b = c;
                b.illumination = light;
                b.multipleBeams = true;
                b.centralBeam = true;
                EXPECT_TRUE(layoutOf(b) == plane) << describe(b);
            }
        }
}

// On the graphs not against wavelength the index boxes follow the graph, not whether an index is
// fixed: a fixed index is typed in the boxes the graph shows anyway.
TEST(LayoutPairs, AFixedIndexChangesOnlyTheGraphsAgainstWavelength)
{
    for (const GraphPairs& g : graphTable()) {
        const auto& row = kinds::rowOf(g.graph);
        const int code = kinds::codeOf(row.family);
        const bool againstWavelength = code == 10 || code == 15 || code == 25 ||
                                       ((code == 16 || code == 17 || code == 18) && row.variant == 3);
        if (againstWavelength)
            continue;
        Choices c = layout_cases::plain(g.graph);
        const WindowLayout plain = layoutOf(c);
        for (bool sphere : {false, true})
            for (bool medium : {false, true}) {
                Choices f = c;
                f.sphereFixed = sphere;
                f.mediumFixed = medium;
                SCOPED_TRACE(describe(f));
                const WindowLayout l = layoutOf(f);
                for (ControlId id : {txtRefractReal, txtRefractImag, Label8, Label9, Label10, txtRefractMedium, Label14})
                    EXPECT_EQ(l[id].visible, plain[id].visible) << nameOf(id);
            }
    }
}

} // namespace layout_pairs
