#pragma once
// Hand tables of the layout of pairs of choices, typed from what the graph-type, method,
// size-distribution and wavelength layouts write: which size units a graph's menu offers, which
// graphs show the light source and offer a distribution, which boxes each distribution reads, what
// each method shows and hides. The rules take a view of a window's layout (the layout function's
// value, or the real window's controls) so that the same expectations judge both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/kinds_rows.h"
#include "settings/layout_of.h"

namespace layout_pairs {

using namespace window_layout;
using kinds::Graph;
using kinds::Method;
using enum ControlId;
using enum MenuId;


inline const std::string kMu = "\u00B5";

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
inline const std::vector<GraphPairs>& graphTable()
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

inline bool below20(Graph g) { return kinds::codeOf(kinds::rowOf(g).family) < 20; }

// Shown, and in a frame that is shown.
inline bool seen(const WindowLayout& l, ControlId id)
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
inline const std::vector<MethodPairs>& methodTable()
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

inline const std::vector<DistributionBoxes>& distributionTable()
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

inline const char* unitCaptionOf(SizeUnit u)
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
template <class View>
void expectTheGraphsRules(const Choices& c, const GraphPairs& g, const MethodPairs& m, const View& l)
{
    // The size unit's menu.
    const bool parentShown = g.units.parent != Parent::Hidden;
    EXPECT_EQ(l.visible(mnuRadiusDiameter), parentShown) << "unit menu";
    if (parentShown) {
        EXPECT_EQ(l.enabled(mnuRadiusDiameter), g.units.parent == Parent::Offered) << "unit menu";
    }
    EXPECT_EQ(l.visible(mnuRadius), g.units.radius) << "radius item";
    EXPECT_EQ(l.visible(mnuDiameter), g.units.diameter) << "diameter item";
    EXPECT_EQ(l.visible(mnuRadiusX),
              g.units.sizeParameter == Units::Yes || (g.units.sizeParameter == Units::ForOne && c.waves == "1"))
        << "size parameter item";
    // The light source.
    EXPECT_EQ(l.seen(Frame5), g.lightSource) << "light source";
    if (g.lightSource) {
        EXPECT_EQ(l.enabled(optSun), g.sunOffered) << "sun";
    }
    // The drop-size box of the graphs on axes: its caption names the unit, unless the method's
    // dialog holds the radii.
    if (below20(c.graph)) {
        EXPECT_EQ(l.caption(Label7), unitCaptionOf(c.sizeUnit)) << "size box's caption";
        EXPECT_EQ(l.left(Label7), 120);
        EXPECT_EQ(l.top(Label7), 350);
        EXPECT_EQ(l.left(txtRadius), 120);
        EXPECT_EQ(l.top(txtRadius), 600);
        EXPECT_EQ(l.width(txtRadius), 855);
        // The second parameter's boxes of the Lee diagrams are gone.
        for (ControlId id : {txtRmax, txtRstep, Label24, Label25, Label26, cboLee})
            EXPECT_FALSE(l.visible(id)) << nameOf(id);
    }
    if (m.sizeBoxHidden) {
        // With the indices, the wavelength's caption and swatch go too; the wavelength box stays.
        for (ControlId id : {txtRadius, Label7, Label4, Label6})
            EXPECT_FALSE(l.visible(id)) << nameOf(id) << " under " << kinds::rowOf(m.method).name;
    }
}

template <class View>
void expectTheMethodsRules(const MethodPairs& m, const Choices& c, const View& l)
{
    EXPECT_EQ(l.visible(cboRays), m.rays) << "ray orders";
    EXPECT_EQ(l.visible(mnuIllumination), m.illumination) << "illumination";
    EXPECT_EQ(l.visible(mnuTopHat), m.topHat || (c.special && m.method == Method::SurfaceWave)) << "top hat";
    if (c.special && m.method == Method::SurfaceWave) {
        EXPECT_TRUE(l.visible(mnuGaussian));
        EXPECT_TRUE(l.visible(mnuCentralBeam));
    }
    if (m.sphereIndexHidden) {
        for (ControlId id : {txtRefractReal, txtRefractImag, Label8, Label9, Label10})
            EXPECT_FALSE(l.visible(id)) << nameOf(id);
    }
    if (m.mediumIndexHidden) {
        for (ControlId id : {txtRefractMedium, Label14})
            EXPECT_FALSE(l.visible(id)) << nameOf(id);
    }
}

inline const MethodPairs& methodRowOf(Method m)
{
    return *std::find_if(methodTable().begin(), methodTable().end(), [&](const MethodPairs& r) { return r.method == m; });
}


// The view of the layout function's value.
struct LayoutView {
    const WindowLayout& l;
    bool visible(ControlId id) const { return l[id].visible; }
    bool enabled(ControlId id) const { return l[id].enabled; }
    bool seen(ControlId id) const { return layout_pairs::seen(l, id); }
    std::string caption(ControlId id) const { return l[id].caption; }
    double left(ControlId id) const { return l[id].place.left; }
    double top(ControlId id) const { return l[id].place.top; }
    double width(ControlId id) const { return l[id].place.width; }
    bool visible(MenuId id) const { return l[id].visible; }
    bool enabled(MenuId id) const { return l[id].enabled; }
};

} // namespace layout_pairs
