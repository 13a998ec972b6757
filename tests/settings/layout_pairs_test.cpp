// The layout of pairs of choices: every graph of the lists with each value of every other choice
// (method, count of wavelengths, illumination and beams, single sizes or each distribution, the
// expert mode and the Special menu, the size unit, the fixed indices), and every method with each
// of the others. The expectations are hand tables, one per choice, typed from what the graph-type,
// method, size-distribution and wavelength layouts write: which size units a graph's menu offers,
// which graphs show the light source and the drop-size box, which boxes each distribution reads,
// what a method hides or shows. None is computed by the layout or kinds code it checks; the
// choices are only put together here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "layout_cases.h"
#include "settings/kinds_rows.h"
#include "settings/layout_of.h"

using namespace window_layout;
using kinds::Graph;
using kinds::Method;
using enum ControlId;
using enum MenuId;

namespace layout_pairs {

const std::string kMu = "\u00B5";

// ---- Per graph: what the other choices meet.

// The size-unit menu as a graph leaves it: the parent item (shown and enabled, shown but greyed,
// hidden) and which of its three items are shown. `RadiusXForOne`: the size parameter is offered
// while one wavelength is chosen.
enum class Parent { Offered, Greyed, Hidden };
struct Units {
    Parent parent;
    bool radius, diameter;
    enum { No, Yes, ForOne } sizeParameter;
};
constexpr Units kRD{Parent::Offered, true, true, Units::No};

struct GraphPairs {
    Graph graph;
    Units units;
    // The light source's frame is seen; the sun may be chosen in it.
    bool lightSource, sunOffered;
    // The layout offers the distribution (optDisp shown and enabled in a frame that is seen).
    bool offersDistribution;
};

// The unit menus: every choice starts from radius and diameter offered under their parent; the
// intensity, phase function and irradiance against angle offer the size parameter for one
// wavelength, the index graph always; the graphs against size keep the item of their own axis;
// the efficiencies against the size parameter hide the parent and offer the size parameter, and
// against radius or diameter hide the diameter; the asymmetry, albedo, the Lee diagrams and the
// maps (and the contour, which takes a map's layout) hide the parent; the power greys it.
// The light source: the graphs over angle that take the sun's disc (not the contour), the
// impulse response (a point source: the sun greyed), the Lee diagrams and the angle maps.
// The distribution: the curves over angle but the contour, the intensity against wavelength, the
// index graph, the efficiencies against wavelength and the impulse response.
const std::vector<GraphPairs>& graphTable()
{
    const Units forOne{Parent::Offered, true, true, Units::ForOne};
    const Units radiusAxis{Parent::Offered, true, false, Units::No};
    const Units sizeAxis{Parent::Offered, false, false, Units::Yes};
    const Units diameterAxis{Parent::Offered, false, true, Units::No};
    const Units qSize{Parent::Hidden, false, true, Units::Yes};
    const Units noParent{Parent::Hidden, true, true, Units::No};
    const Units all{Parent::Offered, true, true, Units::Yes};
    const Units greyed{Parent::Greyed, true, true, Units::No};
    static const std::vector<GraphPairs> t = {
        {Graph::IntensityAngle, forOne, true, true, true},
        {Graph::PhaseFunction, forOne, true, true, true},
        {Graph::WattsAngle, forOne, true, true, true},
        {Graph::CrossSectionAngle, kRD, true, true, true},
        {Graph::Contour2Angle, noParent, false, true, false},
        {Graph::ScatteringMatrix, kRD, true, true, true},
        {Graph::Cpdf, kRD, true, true, true},
        {Graph::IntensityWavelength, kRD, false, true, true},
        {Graph::ScatteringMatrixWavelength, kRD, false, true, false},
        {Graph::IntensityRadius, radiusAxis, false, true, false},
        {Graph::IntensitySizeParameter, sizeAxis, false, true, false},
        {Graph::IntensityDiameter, diameterAxis, false, true, false},
        {Graph::IntensityRefractiveIndex, all, false, true, true},
        {Graph::Convergence, kRD, false, true, false},
        {Graph::QRadius, radiusAxis, false, true, false},
        {Graph::CRadius, radiusAxis, false, true, false},
        {Graph::QSize, qSize, false, true, false},
        {Graph::CSize, qSize, false, true, false},
        {Graph::QDiameter, radiusAxis, false, true, false},
        {Graph::CDiameter, radiusAxis, false, true, false},
        {Graph::QbackRadius, radiusAxis, false, true, false},
        {Graph::QbackDiameter, radiusAxis, false, true, false},
        {Graph::QbackSize, qSize, false, true, false},
        {Graph::QradarRadius, radiusAxis, false, true, false},
        {Graph::QradarDiameter, radiusAxis, false, true, false},
        {Graph::QradarSize, qSize, false, true, false},
        {Graph::QWavelength, kRD, false, true, true},
        {Graph::CWavelength, kRD, false, true, true},
        {Graph::QbackWavelength, kRD, false, true, true},
        {Graph::QradarWavelength, kRD, false, true, true},
        {Graph::QImpulseResponse, kRD, false, true, true},
        {Graph::AsymmetryRadius, noParent, false, true, false},
        {Graph::AsymmetrySize, noParent, false, true, false},
        {Graph::AsymmetryWavelength, noParent, false, true, false},
        {Graph::AlbedoRadius, noParent, false, true, false},
        {Graph::AlbedoSize, noParent, false, true, false},
        {Graph::AlbedoWavelength, noParent, false, true, false},
        {Graph::PowerRadius, greyed, false, true, false},
        {Graph::PowerDiameter, greyed, false, true, false},
        {Graph::PowerWavelength, greyed, false, true, false},
        {Graph::ImpulseResponse, kRD, true, false, true},
        {Graph::LeeRadius, noParent, true, true, false},
        {Graph::LeeRefractiveIndex, noParent, true, true, false},
        {Graph::MapAngleSphereIndex, noParent, true, true, false},
        {Graph::MapAngleMediumIndex, noParent, true, true, false},
        {Graph::MapAngleImaginaryIndex, noParent, true, true, false},
        {Graph::MapAngleRadius, noParent, true, true, false},
        {Graph::MapAngleWavelength, noParent, true, true, false},
        {Graph::MapQIndexSize, noParent, false, true, false},
        {Graph::MapQ1IndexSize, noParent, false, true, false},
        {Graph::MapIndexSize, noParent, false, true, false},
        {Graph::MapQImaginarySize, noParent, false, true, false},
        {Graph::MapQRealImaginary, noParent, false, true, false},
        {Graph::MapRealImaginary, noParent, false, true, false},
    };
    return t;
}

bool below20(Graph g) { return kinds::codeOf(kinds::rowOf(g).family) < 20; }

// Shown, and in a frame that is shown.
bool seen(const WindowLayout& l, ControlId id)
{
    const ControlLayout& c = l[id];
    if (!c.visible)
        return false;
    const auto frame = frameOf(c.container);
    return !frame || seen(l, *frame);
}

// ---- Per method: what it shows and hides whatever the graph.

struct MethodPairs {
    Method method;
    bool rays;           // the ray-order list
    bool illumination;   // the Illumination menu
    bool topHat;         // its top-hat item
    bool sizeBoxHidden;  // the drop-size box and its caption (the coated sphere's dialog holds its radii)
    bool sphereIndexHidden, mediumIndexHidden;
};

// The ray methods show the order list; Mie, Debye, the surface wave, Young mod and Young + Airy
// offer beams, the last two the top hat too; the coated sphere's dialog holds its radii and
// indices, the inhomogeneous sphere's the sphere's indices.
const std::vector<MethodPairs>& methodTable()
{
    static const std::vector<MethodPairs> t = {
        {Method::Mie, false, true, false, false, false, false},
        {Method::Debye, true, true, false, false, false, false},
        {Method::Rayleigh, false, false, false, false, false, false},
        {Method::Airy, true, false, false, false, false, false},
        {Method::Diffraction, false, false, false, false, false, false},
        {Method::Descartes, true, false, false, false, false, false},
        {Method::Young, true, false, false, false, false, false},
        {Method::YoungMod, true, true, true, false, false, false},
        {Method::YoungAiry, true, true, true, false, false, false},
        {Method::SurfaceWave, true, true, false, false, false, false},
        {Method::CoatedSphere, false, false, false, true, true, true},
        {Method::Aperture, true, false, false, false, false, false},
        {Method::Huygens, true, false, false, false, false, false},
        {Method::VanDeHulst, false, false, false, false, false, false},
        {Method::Burgeroid, false, false, false, false, false, false},
        {Method::Heiligenschein, false, false, false, false, false, false},
        {Method::Inhomogeneous, false, false, false, false, true, false},
    };
    return t;
}

// ---- Per distribution: the boxes it reads (with "Disperse" chosen).

struct DistributionBoxes {
    const char* name;
    bool sizeBox;   // the radius box and its caption: the median or scale radius
    bool spread;    // the standard deviation (or the gamma's shape) and its caption
    bool samples;   // the sample count and its caption
    const char* spreadCaption;
};

const std::vector<DistributionBoxes>& distributionTable()
{
    static const std::vector<DistributionBoxes> t = {
        {"Normal", true, true, true, "Std Dev %"},
        {"Log-normal", true, true, true, "Std Dev %"},
        {"Multimodal", false, false, true, "Std Dev %"},
        {"Gamma", true, true, true, "Gamma"},
        {"Cumulus cloud", false, false, true, "Std Dev %"},
        {"Haze", false, false, true, "Std Dev %"},
        // Read from a file: its rows bring the sizes and their number.
        {"Special", false, false, false, "Std Dev %"},
    };
    return t;
}

const char* unitCaptionOf(SizeUnit u)
{
    static const std::string radius = "Radius (" + kMu + "m)", diameter = "Diameter (" + kMu + "m)";
    switch (u) {
    case SizeUnit::Radius: return radius.c_str();
    case SizeUnit::Diameter: return diameter.c_str();
    case SizeUnit::SizeParameter: return "Size parameter x";
    }
    return "";
}

// The graph's own rules, which no other choice changes but where named.
void expectTheGraphsRules(const Choices& c, const GraphPairs& g, const MethodPairs& m, const WindowLayout& l)
{
    // The size unit's menu.
    const bool parentShown = g.units.parent != Parent::Hidden;
    EXPECT_EQ(l[mnuRadiusDiameter].visible, parentShown) << "unit menu";
    if (parentShown) {
        EXPECT_EQ(l[mnuRadiusDiameter].enabled, g.units.parent == Parent::Offered) << "unit menu";
    }
    EXPECT_EQ(l[mnuRadius].visible, g.units.radius) << "radius item";
    EXPECT_EQ(l[mnuDiameter].visible, g.units.diameter) << "diameter item";
    EXPECT_EQ(l[mnuRadiusX].visible,
              g.units.sizeParameter == Units::Yes || (g.units.sizeParameter == Units::ForOne && c.waves == "1"))
        << "size parameter item";
    // The light source.
    EXPECT_EQ(seen(l, Frame5), g.lightSource) << "light source";
    if (g.lightSource) {
        EXPECT_EQ(l[optSun].enabled, g.sunOffered) << "sun";
    }
    // The drop-size box of the graphs on axes: its caption names the unit, unless the method's
    // dialog holds the radii.
    if (below20(c.graph)) {
        EXPECT_EQ(l[Label7].caption, unitCaptionOf(c.sizeUnit)) << "size box's caption";
        EXPECT_EQ(l[Label7].place.left, 120);
        EXPECT_EQ(l[Label7].place.top, 350);
        EXPECT_EQ(l[txtRadius].place.left, 120);
        EXPECT_EQ(l[txtRadius].place.top, 600);
        EXPECT_EQ(l[txtRadius].place.width, 855);
        // The second parameter's boxes of the Lee diagrams are gone.
        for (ControlId id : {txtRmax, txtRstep, Label24, Label25, Label26, cboLee})
            EXPECT_FALSE(l[id].visible) << nameOf(id);
    }
    if (m.sizeBoxHidden) {
        // With the indices, the wavelength's caption and swatch go too; the wavelength box stays.
        for (ControlId id : {txtRadius, Label7, Label4, Label6})
            EXPECT_FALSE(l[id].visible) << nameOf(id) << " under " << kinds::rowOf(m.method).name;
    }
}

void expectTheMethodsRules(const MethodPairs& m, const Choices& c, const WindowLayout& l)
{
    EXPECT_EQ(l[cboRays].visible, m.rays) << "ray orders";
    EXPECT_EQ(l[mnuIllumination].visible, m.illumination) << "illumination";
    EXPECT_EQ(l[mnuTopHat].visible, m.topHat || (c.special && m.method == Method::SurfaceWave)) << "top hat";
    if (c.special && m.method == Method::SurfaceWave) {
        EXPECT_TRUE(l[mnuGaussian].visible);
        EXPECT_TRUE(l[mnuCentralBeam].visible);
    }
    if (m.sphereIndexHidden) {
        for (ControlId id : {txtRefractReal, txtRefractImag, Label8, Label9, Label10})
            EXPECT_FALSE(l[id].visible) << nameOf(id);
    }
    if (m.mediumIndexHidden) {
        for (ControlId id : {txtRefractMedium, Label14})
            EXPECT_FALSE(l[id].visible) << nameOf(id);
    }
}

const MethodPairs& methodRowOf(Method m)
{
    return *std::find_if(methodTable().begin(), methodTable().end(), [&](const MethodPairs& r) { return r.method == m; });
}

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
                expectTheGraphsRules(c, g, m, l);
                expectTheMethodsRules(m, c, l);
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
