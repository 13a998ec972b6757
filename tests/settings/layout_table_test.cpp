// The layout of the main window as a table: every graph the lists offer, with every method, every
// number of wavelengths, every illumination, in the expert mode and outside it, laid out by the
// function of the choices and held against what the graph-type, method and wavelength layouts
// prescribe. The expectations are written here from those descriptions, row by row and rule by
// rule; where the window lays a control out otherwise on purpose, the row says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "arcolux_paths.h"
#include "layout_cases.h"
#include "layout_pairs_table.h"
#include "settings/kind_traits.h"
#include "settings/layout_of.h"

using namespace window_layout;
using kinds::Graph;
using kinds::Method;
using enum ControlId;
using enum MenuId;
using layout_cases::plain;

namespace {

const std::string kTableMicro = "\u00B5";
const std::string kMin = "Minimum (" + kTableMicro + "m)";
const std::string kMax = "Maximum (" + kTableMicro + "m)";

enum Count { Hidden, Disabled, Offered };
enum Steps { Away, Greyed, On };

// A graph as it is laid out for Mie, a plane wave, single sizes of the radius, the indices by
// wavelength and the count its choice sets (three wavelengths for the Lee diagrams, one for the
// rest).
struct Row {
    Graph graph;
    const char* range;  // the caption of the horizontal range frame; nullptr: the frame is hidden
    std::string minimum, maximum;
    const char* angleBox;  // the caption of the fixed angle box; nullptr: the box is hidden
    Count count;
    bool dropSize, lightSource, horizontalScale, intensityScale;
    const char* secondParameter;  // the caption of the second-parameter frame; nullptr: hidden
    bool light, wavelength, polarisation;
    Steps steps;  // "Logarithmic steps"
};

const char* const kAngle = "Angle scale";
const char* const kFixedAngle = "Scattering angle";
const std::string kRadiusBox = "Radius (" + kTableMicro + "m):";

const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        // Against scattering angle: the angle range, the boxes of the light and the drop, the
        // count offered; "Logarithmic steps" shown but not offered.
        {Graph::IntensityAngle, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, true, nullptr, true, true, true, Greyed},
        {Graph::PhaseFunction, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, true, nullptr, true, true, true, Greyed},
        {Graph::WattsAngle, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, true, nullptr, true, true, true, Greyed},
        {Graph::CrossSectionAngle, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, true, nullptr, true, true, true, Greyed},
        // The scattering matrix shows every polarisation at once.
        {Graph::ScatteringMatrix, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, true, nullptr, true, true, false, Greyed},
        {Graph::Cpdf, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, true, nullptr, true, true, true, Greyed},
        // The contour ends with the layout of the map against the imaginary index. Its ranges
        // of angle, index and radius come from its own dialog, so the window hides the range
        // frame, and it computes at the window's wavelength, so the wavelength box stays; the
        // drop-size frame would lie under the second parameter's frame and goes.
        // The second parameter's frame goes again, and the intensity scale comes back, with the
        // steps every graph on axes ends with.
        {Graph::Contour2Angle, nullptr, "", "", nullptr, Disabled, false, false, false, true, nullptr, true, true, false, Away},

        // Against wavelength: the wavelength and indices vary along the axis.
        {Graph::IntensityWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", kFixedAngle, Hidden, true, false, true, true, nullptr, true, false, true, On},
        {Graph::ScatteringMatrixWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", kFixedAngle, Hidden, true, false, true, true, nullptr, true, false, false, On},
        // Against size: single sizes only (the drop-size frame hidden).
        {Graph::IntensityRadius, "Radius of sphere", kMin, kMax, kFixedAngle, Disabled, false, false, true, true, nullptr, true, true, true, On},
        {Graph::IntensitySizeParameter, "Size parameter x", "Minimum", "Maximum", kFixedAngle, Disabled, false, false, true, true, nullptr, true, true, true, On},
        {Graph::IntensityDiameter, "Diameter of sphere", kMin, kMax, kFixedAngle, Disabled, false, false, true, true, nullptr, true, true, true, On},
        {Graph::IntensityRefractiveIndex, "Refractive index scale", "Minimum", "Maximum", kFixedAngle, Disabled, true, false, false, true, nullptr, true, true, true, Greyed},
        // The iterations are counted one by one: logarithmic steps are not offered.
        {Graph::Convergence, "Iterations", "Minimum", "Maximum", kFixedAngle, Disabled, true, false, false, true, nullptr, true, true, true, Greyed},

        // Efficiencies against size: logarithmic steps on, the drop size is the axis.
        {Graph::QRadius, "Radius", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::CRadius, "Radius", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QSize, "Size parameter x", "Minimum", "Maximum", nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::CSize, "Size parameter x", "Minimum", "Maximum", nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QDiameter, "Diameter", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::CDiameter, "Diameter", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QbackRadius, "Radius", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QbackDiameter, "Diameter", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QbackSize, "Size parameter x", "Minimum", "Maximum", nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QradarRadius, "Radius", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QradarDiameter, "Diameter", kMin, kMax, nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        {Graph::QradarSize, "Size parameter x", "Minimum", "Maximum", nullptr, Disabled, false, false, true, true, nullptr, true, true, false, On},
        // Efficiencies against wavelength: no light frame.
        {Graph::QWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", nullptr, Hidden, true, false, true, true, nullptr, false, false, false, On},
        {Graph::CWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", nullptr, Hidden, true, false, true, true, nullptr, false, false, false, On},
        {Graph::QbackWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", nullptr, Hidden, true, false, true, true, nullptr, false, false, false, On},
        {Graph::QradarWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", nullptr, Hidden, true, false, true, true, nullptr, false, false, false, On},
        // Their impulse response: the time axis instead of the range; the horizontal scale of
        // time is linear, with negative values, so the window offers no choice of it.
        {Graph::QImpulseResponse, nullptr, "", "", nullptr, Hidden, true, false, false, true, "Time axis", false, false, false, On},
        {Graph::AsymmetryRadius, "Radius", kMin, kMax, nullptr, Hidden, false, false, true, true, nullptr, true, true, false, On},
        {Graph::AsymmetrySize, "Size parameter x", "Minimum", "Maximum", nullptr, Hidden, false, false, true, true, nullptr, true, true, false, On},
        {Graph::AsymmetryWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", nullptr, Hidden, true, false, true, true, nullptr, false, false, false, On},
        {Graph::AlbedoRadius, "Radius", kMin, kMax, nullptr, Hidden, false, false, true, true, nullptr, true, true, false, On},
        {Graph::AlbedoSize, "Size parameter x", "Minimum", "Maximum", nullptr, Hidden, false, false, true, true, nullptr, true, true, false, On},
        {Graph::AlbedoWavelength, "Wavelength scale", "Minimum (nm)", "Maximum (nm)", nullptr, Hidden, true, false, true, true, nullptr, false, false, false, On},

        // The scattered power: collected over the angles of the second-parameter frame (the
        // intensity scale, hidden for it, comes back with the steps every graph on axes ends with).
        {Graph::PowerRadius, "Radius", kMin, kMax, nullptr, Disabled, false, false, true, true, "Scattering angle", true, true, true, On},
        {Graph::PowerDiameter, "Diameter", kMin, kMax, nullptr, Disabled, false, false, true, true, "Scattering angle", true, true, true, On},
        {Graph::PowerWavelength, "Wavelength", "Minimum (nm)", "Maximum (nm)", kRadiusBox.c_str(), Disabled, false, false, true, true, "Scattering angle", true, false, true, On},
        // The impulse response: the time axis stands where the intensity scale would, which a
        // map drawn in the colours of its colour scale has no use for.
        {Graph::ImpulseResponse, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, false, "Time axis", true, true, false, Greyed},

        // Lee diagrams, of three wavelengths: no intensity scale.
        {Graph::LeeRadius, kAngle, "Minimum angle", "Maximum angle", nullptr, Offered, true, true, false, false, nullptr, true, false, false, Greyed},
        {Graph::LeeRefractiveIndex, kAngle, "Minimum angle", "Maximum angle", "Radius (\u00B5m)", Offered, true, true, false, false, nullptr, true, false, false, Greyed},

        // Angle maps: the drop's radius in the angle box (but for the map against radius); the
        // second parameter's frame stands where the drop-size frame would.
        {Graph::MapAngleSphereIndex, kAngle, "Minimum angle", "Maximum angle", kRadiusBox.c_str(), Disabled, false, true, false, false, "Refractive index sphere", true, true, false, On},
        {Graph::MapAngleMediumIndex, kAngle, "Minimum angle", "Maximum angle", kRadiusBox.c_str(), Disabled, false, true, false, false, "Refractive index medium", true, true, false, On},
        {Graph::MapAngleImaginaryIndex, kAngle, "Minimum angle", "Maximum angle", kRadiusBox.c_str(), Disabled, false, true, false, false, "Refractive index sphere", true, true, false, On},
        {Graph::MapAngleRadius, kAngle, "Minimum angle", "Maximum angle", nullptr, Disabled, false, true, false, false, "Radius", true, true, false, On},
        {Graph::MapAngleWavelength, kAngle, "Minimum angle", "Maximum angle", kRadiusBox.c_str(), Disabled, false, true, false, false, "Wavelength (nm)", true, false, false, On},
        // Particle maps over size and index.
        {Graph::MapQIndexSize, "Size parameter x", "Minimum value", "Maximum value", nullptr, Disabled, false, false, false, false, "Refractive index sphere", true, false, false, Away},
        {Graph::MapQ1IndexSize, "Size parameter x", "Minimum value", "Maximum value", nullptr, Disabled, false, false, false, false, "Refractive index sphere", true, false, false, Away},
        {Graph::MapIndexSize, "Size parameter x", "Minimum value", "Maximum value", kFixedAngle, Disabled, false, false, true, false, "Refractive index sphere", true, false, false, Away},
        {Graph::MapQImaginarySize, "Size parameter x", "Minimum value", "Maximum value", nullptr, Disabled, false, false, false, false, "Refractive index sphere", true, false, false, Away},
        {Graph::MapQRealImaginary, "Refractive index (imag)", "Minimum value", "Maximum value", nullptr, Disabled, false, false, false, false, "Particle", true, true, false, Away},
        {Graph::MapRealImaginary, "Refractive index (imag)", "Minimum value", "Maximum value", kFixedAngle, Disabled, false, false, false, false, "Particle", true, true, false, Away},
    };
    return r;
}

bool shown(const WindowLayout& l, ControlId id) { return l[id].visible; }
// Shown, and in a frame that is shown.
bool seenInFrames(const WindowLayout& l, ControlId id)
{
    const ControlLayout& c = l[id];
    if (!c.visible)
        return false;
    const auto frame = frameOf(c.container);
    return !frame || seenInFrames(l, *frame);
}

TEST(LayoutTable, EveryGraphAsItsLayoutDescribesIt)
{
    for (const Row& r : rows()) {
        SCOPED_TRACE(std::string(kinds::rowOf(r.graph).text));
        const WindowLayout l = layoutOf(plain(r.graph));
        EXPECT_EQ(shown(l, Frame2), r.range != nullptr);
        if (r.range) {
            EXPECT_EQ(l[Frame2].caption, r.range);
            EXPECT_EQ(l[Label3].caption, r.minimum);
            EXPECT_EQ(l[Label2].caption, r.maximum);
        }
        EXPECT_EQ(seenInFrames(l, txtAngle), r.angleBox != nullptr);
        EXPECT_EQ(seenInFrames(l, Label19), r.angleBox != nullptr);
        if (r.angleBox) {
            EXPECT_EQ(l[Label19].caption, r.angleBox);
        }
        EXPECT_EQ(seenInFrames(l, cboWave), r.count != Hidden);
        if (r.count != Hidden) {
            EXPECT_EQ(l[cboWave].enabled, r.count == Offered);
        }
        EXPECT_EQ(shown(l, Frame3), r.dropSize) << "drop size";
        EXPECT_EQ(seenInFrames(l, Frame5), r.lightSource) << "light source";
        EXPECT_EQ(shown(l, Frame8), r.horizontalScale) << "horizontal scale";
        EXPECT_EQ(shown(l, Frame1), r.intensityScale) << "intensity scale";
        EXPECT_EQ(shown(l, Frame9), r.secondParameter != nullptr) << "second parameter";
        if (r.secondParameter) {
            EXPECT_EQ(l[Frame9].caption, r.secondParameter);
        }
        EXPECT_EQ(shown(l, Frame4), r.light) << "light";
        EXPECT_EQ(seenInFrames(l, txtLambda), r.wavelength) << "wavelength";
        EXPECT_EQ(seenInFrames(l, cboPol), r.polarisation) << "polarisation";
        EXPECT_EQ(seenInFrames(l, Label12), r.polarisation) << "polarisation's caption";
        const MenuLayout& steps = l[mnuXStepLog];
        EXPECT_EQ(steps.visible, r.steps != Away) << "logarithmic steps";
        if (r.steps != Away) {
            EXPECT_EQ(steps.enabled, r.steps == On) << "logarithmic steps";
        }
    }
}

TEST(LayoutTable, EveryGraphOfTheListsHasARow)
{
    std::map<Graph, int> seenRows;
    for (const Row& r : rows())
        ++seenRows[r.graph];
    for (const kinds::GraphRow& g : kinds::graphRows()) {
        if (g.offered == kinds::Offered::None)
            continue;
        EXPECT_EQ(seenRows[g.graph], 1) << g.text;
    }
}

// ---- The rules every combination of the lists keeps.

bool oneOf(Method m, std::initializer_list<Method> set)
{
    for (Method x : set)
        if (x == m)
            return true;
    return false;
}

using F = kinds::GraphFamily;

// The graphs whose layout offers the count of wavelengths.
bool offersTheCount(Graph g)
{
    const F f = kinds::rowOf(g).family;
    return (f == F::Angle && g != Graph::Contour2Angle) || f == F::ImpulseResponse || f == F::LeeDiagram;
}

// `computed`: laid out as after the run of the choices (the graph on show computed with them);
// otherwise with the start-up's graph on show (one wavelength, Mie), as a choice alone leaves it.
void expectTheRules(const Choices& c, const WindowLayout& l, bool computed)
{
    const Method m = c.method;
    const F family = kinds::rowOf(c.graph).family;
    const int code = kinds::codeOf(family);
    const int variant = kinds::rowOf(c.graph).variant.value_or(0);

    // The methods that work per ray order show the order list.
    EXPECT_EQ(l[cboRays].visible,
              oneOf(m, {Method::Debye, Method::Airy, Method::Descartes, Method::Young, Method::YoungMod,
                        Method::Huygens, Method::Aperture, Method::SurfaceWave, Method::YoungAiry}));
    // The beams: the illumination menu for the methods that take them, the top hat for the ray
    // methods of Young (and for the surface wave in the Special menu).
    EXPECT_EQ(l[mnuIllumination].visible,
              oneOf(m, {Method::Mie, Method::Debye, Method::YoungMod, Method::SurfaceWave, Method::YoungAiry}));
    EXPECT_EQ(l[mnuTopHat].visible,
              oneOf(m, {Method::YoungMod, Method::YoungAiry}) || (c.special && m == Method::SurfaceWave));
    // The surface wave's orders and factor; the van de Hulst coefficients in the same boxes.
    const bool orders = m == Method::SurfaceWave || m == Method::VanDeHulst;
    EXPECT_EQ(l[cboQmin].visible, orders);
    EXPECT_EQ(l[cboQmax].visible, orders);
    EXPECT_EQ(l[txtSWAmp].visible, m == Method::SurfaceWave);
    EXPECT_EQ(l[lblSWFactor].visible, m == Method::SurfaceWave);
    EXPECT_EQ(l[mnuSurfaceWave].visible, m == Method::SurfaceWave);
    if (orders) {
        EXPECT_EQ(l[lblQminQmax].caption, m == Method::SurfaceWave ? "Jmin" : "A");
    }
    // The coated sphere's dialog holds its radii and indices; the inhomogeneous sphere's dialog
    // its indices.
    if (m == Method::CoatedSphere) {
        for (ControlId id : {txtRadius, Label7, txtRefractReal, txtRefractImag, txtRefractMedium, Label8, Label9,
                             Label10, Label14})
            EXPECT_FALSE(l[id].visible) << nameOf(id);
    }
    if (m == Method::Inhomogeneous) {
        for (ControlId id : {txtRefractReal, txtRefractImag, Label8, Label9, Label10})
            EXPECT_FALSE(l[id].visible) << nameOf(id);
    }
    // Huygens and the aperture hold their number of points in the angle box of the angle graphs
    // and the impulse response.
    if (oneOf(m, {Method::Huygens, Method::Aperture}) && (family == F::Angle || family == F::ImpulseResponse)) {
        EXPECT_TRUE(l[txtAngle].visible);
    }

    // The polar plot for the intensity, phase function and watts against angle; the amplitude
    // menus for one wavelength against angle, the intensity against wavelength and against size.
    EXPECT_EQ(l[mnuPolarPlot].visible, family == F::Angle && variant <= 3);
    if (!l[mnuPolarPlot].visible) {
        EXPECT_EQ(l[mnuPolarPlot].checked, false);
    }
    const bool amplitude =
        (family == F::Angle && c.waves == "1") || c.graph == Graph::IntensityWavelength || family == F::Radius;
    EXPECT_EQ(l[mnuAmpPhase].visible, amplitude);
    EXPECT_EQ(l[mnuIntPol].visible, amplitude);
    if (!amplitude) {
        EXPECT_EQ(l[mnuAmpPhase].checked, false);
        EXPECT_EQ(l[mnuIntPol].checked, false);
    }
    // Grid lines and batch runs belong to the graphs on axes.
    const bool image = code >= kinds::codeOf(F::LeeDiagram) && code <= kinds::codeOf(F::MapRealImaginary);
    for (MenuId id : {mnuMajorGridX, mnuMinorGridX, mnuMajorGridY, mnuMinorGridY, mnuBatchFile})
        EXPECT_EQ(l[id].visible, !image) << nameOf(id);
    // The particle maps compute with Mie only.
    EXPECT_EQ(l[cboType].enabled,
              !(family == F::MapIndexSize || family == F::MapImaginarySize || c.graph == Graph::MapQRealImaginary));
    // The captions of the colour controls and the information labels by graph family.
    const bool onAxes = code < kinds::codeOf(F::ImpulseResponse);
    EXPECT_EQ(l[Label18].caption, onAxes ? "Brightness" : "Colour scale");
    EXPECT_EQ(l[Label26].caption, onAxes ? "Lee diagram" : "Intensity map");
    EXPECT_EQ(l[lblCubic].place.top, onAxes ? 960 : 720);
    EXPECT_EQ(l[lblWatts].place.top, onAxes ? 1200 : 960);
    EXPECT_EQ(l[lblDistance].place.top, onAxes ? 1440 : 1200);
    EXPECT_EQ(l[lblDebyeRays].place.top, onAxes ? 1680 : 1440);
    EXPECT_EQ(l[lblDebyeRays].place.height, onAxes ? 945 : 200);
    EXPECT_EQ(l[Frame6].place.height, onAxes ? 2775 : 1800);

    // The count of wavelengths, where the graph offers it.
    const bool one = c.waves == "1";
    // The rows of the spectrum's captions (or of the average in their place) describe the graph
    // on show: a count chosen shows them with its run.
    if (!computed) {
        EXPECT_FALSE(l[lblSpectrum].visible);
        EXPECT_FALSE(l[lblSpectrumBand].visible);
        EXPECT_TRUE(l[lblAverage].visible);
    }
    if (offersTheCount(c.graph)) {
        if (!one) {
            // Many wavelengths: the spectrum's captions and the brightness instead of the
            // wavelength box (a fixed index keeps its boxes).
            if (family != F::LeeDiagram) {
                EXPECT_FALSE(l[txtLambda].visible);
            }
            EXPECT_TRUE(l[cboBright].visible);
            if (computed) {
                EXPECT_TRUE(l[lblSpectrum].visible);
                EXPECT_EQ(l[lblSpectrumBand].visible, c.waves != "RGB");
                EXPECT_FALSE(l[lblAverage].visible);
            }
            EXPECT_FALSE(l[mnuAverage].enabled);
        } else if (family != F::LeeDiagram) {
            EXPECT_FALSE(l[lblSpectrum].visible);
            EXPECT_TRUE(l[lblAverage].visible);
            EXPECT_TRUE(l[mnuAverage].enabled);
            EXPECT_FALSE(l[mnuSpectrum].enabled);
        }
        if (family == F::LeeDiagram) {
            EXPECT_EQ(l[txtLambda].visible, one);
        }
    }
    // "Show components" for a few wavelengths, whatever the graph (the graphs that do not offer
    // the count set one wavelength when chosen).
    {
        const double value = std::atof(c.waves.c_str());
        const bool sampled = c.waves == "High" || c.waves == "Med." || c.waves == "Low";
        const bool components = !one && value <= 7 && !sampled && family != F::LeeDiagram;
        EXPECT_EQ(l[chkComponents].visible, components);
    }

    // The expert mode and the Special menu.
    EXPECT_EQ(l[mnuHidden].visible, c.expert);
    EXPECT_EQ(l[mnuHidden].enabled, c.expert);
    EXPECT_EQ(l[mnuSWPhase].visible, c.expert);
    EXPECT_EQ(l[mnuSW_Exp].visible, c.expert);
    EXPECT_EQ(l[mnuWindowSimulation].enabled, c.expert);
    EXPECT_EQ(l[mnuSpecial].visible, c.special);
    // A Lee diagram takes logarithmic steps in the expert mode only; outside it their tick does
    // not hold, since it could not be taken off.
    if (family == F::LeeDiagram) {
        EXPECT_TRUE(l[mnuXStepLog].visible);
        EXPECT_EQ(l[mnuXStepLog].enabled, c.expert);
        if (!c.expert) {
            EXPECT_EQ(l[mnuXStepLog].checked, false);
        }
    }
}

TEST(LayoutTable, EveryCombinationOfTheListsKeepsTheRules)
{
    int combinations = 0;
    layout_cases::forEveryCombination([&](const Choices& c) {
        SCOPED_TRACE(std::string(kinds::rowOf(c.graph).text) + ", method " + std::to_string(kinds::codeOf(c.method)) +
                     ", " + c.waves + " wavelength(s), illumination " +
                     std::to_string(static_cast<int>(c.illumination)) + (c.expert ? ", expert" : ""));
        expectTheRules(c, layoutOf(c), false);
        LayoutState computed;
        computed.computedWith = {c.family(), c.waves, c.method};
        expectTheRules(c, layoutOf(c, computed), true);
        ++combinations;
        return !::testing::Test::HasFailure();
    });
    EXPECT_GT(combinations, 50000);
}

// The layout is a function of the choices: the same choices, the same layout, and the
// illumination changes nothing of it.
TEST(LayoutTable, TheSameChoicesGiveTheSameLayout)
{
    for (const Row& r : rows()) {
        Choices a = plain(r.graph);
        const WindowLayout first = layoutOf(a);
        EXPECT_EQ(layoutOf(a), first);
        a.illumination = kinds::Illumination::Gaussian;
        EXPECT_EQ(layoutOf(a), first) << kinds::rowOf(r.graph).text;
    }
}

} // namespace

// On the graphs against wavelength the indices vary along the axis and their boxes are hidden;
// a fixed index is read from its boxes at every wavelength, so the boxes of the side that is
// fixed are shown, and only those, whether the sphere, the medium or both are fixed.
TEST(LayoutTable, TheBoxesOfAFixedIndexOnTheGraphsAgainstWavelength)
{
    int graphs = 0;
    for (const kinds::GraphRow& g : kinds::graphRows()) {
        const int code = kinds::codeOf(g.family);
        const int variant = g.variant.value_or(0);
        const bool againstWavelength = code == 10 || (code == 15 && g.graph != Graph::QImpulseResponse) ||
                                       code == 25 || ((code == 16 || code == 17 || code == 18) && variant == 3);
        if (!againstWavelength || g.graph == Graph::DebyeAnalysis)
            continue;
        ++graphs;
        for (bool sphere : {false, true})
            for (bool medium : {false, true}) {
                Choices c = plain(g.graph);
                c.sphereFixed = sphere;
                c.mediumFixed = medium;
                const WindowLayout l = layoutOf(c);
                SCOPED_TRACE(std::string(g.text) + (sphere ? ", sphere fixed" : "") + (medium ? ", medium fixed" : ""));
                for (ControlId id : {txtRefractReal, txtRefractImag, Label8, Label9, Label10})
                    EXPECT_EQ(l[id].visible, sphere) << nameOf(id);
                for (ControlId id : {txtRefractMedium, Label14})
                    EXPECT_EQ(l[id].visible, medium) << nameOf(id);
            }
    }
    EXPECT_EQ(graphs, 10);
}

// ---- The approved snapshot.
//
// The approved snapshot of the main window's layout: for the start-up choices every control's and
// menu item's layout in full, then for every combination of the lists (and every other choice the
// layout follows, one at a time) what differs from the layout it departs from. The test writes the
// snapshot of the layout function as it stands and compares it, section by section, with
// tests/fixtures/layout/approved_layout.txt: a change of a caption, a visibility, an enabled state,
// a place or a tick shows as the sections that changed, old and new lines side by side. A change
// made on purpose is approved by writing the snapshot again (docs/testing.md says how) and
// reviewing its diff.

namespace {

const char* const kApprovedLayout = "layout/approved_layout.txt";

std::string containerName(Container c)
{
    static const char* const names[] = {"Window", "Frame1", "Frame2", "Frame3", "Frame4",
                                        "Frame5", "Frame6", "Frame8", "Frame9"};
    return names[static_cast<int>(c)];
}

std::string twips(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

// One line of what the layout decides of a control; what it leaves to others is not written.
std::string controlLine(ControlId id, const ControlLayout& c)
{
    std::string s = std::string(nameOf(id)) + ":";
    if (c.decided & kVisible)
        s += c.visible ? " shown" : " hidden";
    if (c.decided & kEnabled)
        s += c.enabled ? " enabled" : " greyed";
    if (c.decided & kPosition)
        s += " in " + containerName(c.container) + " at " + twips(c.place.left) + "," + twips(c.place.top);
    if (c.decided & kSize)
        s += " size " + twips(c.place.width) + "x" + twips(c.place.height);
    if ((c.decided & kCaption) && hasCaption(id))
        s += " \"" + c.caption + "\"";
    if ((c.decided & kToolTip) && !c.toolTip.empty())
        s += " tip \"" + c.toolTip + "\"";
    return s;
}

std::string menuLine(MenuId id, const MenuLayout& m)
{
    std::string s = "menu " + std::string(nameOf(id)) + ":";
    if (m.decided & kVisible)
        s += m.visible ? " shown" : " hidden";
    if (m.decided & kEnabled)
        s += m.enabled ? " enabled" : " greyed";
    if ((m.decided & kChecked) && m.checked)
        s += *m.checked ? " ticked" : " unticked";
    if (m.decided & kCaption)
        s += " \"" + m.caption + "\"";
    return s;
}

std::vector<std::string> linesOf(const WindowLayout& l)
{
    std::vector<std::string> lines;
    for (int i = 0; i < kControlCount; ++i)
        lines.push_back(controlLine(static_cast<ControlId>(i), l.controls[static_cast<std::size_t>(i)]));
    for (int i = 0; i < kMenuCount; ++i)
        lines.push_back(menuLine(static_cast<MenuId>(i), l.menus[static_cast<std::size_t>(i)]));
    return lines;
}

// The lines of `l` where it differs from `base`, joined.
std::string differences(const WindowLayout& base, const WindowLayout& l)
{
    std::string out;
    for (int i = 0; i < kControlCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!(l.controls[at] == base.controls[at]))
            out += "  " + controlLine(static_cast<ControlId>(i), l.controls[at]) + "\n";
    }
    for (int i = 0; i < kMenuCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!(l.menus[at] == base.menus[at]))
            out += "  " + menuLine(static_cast<MenuId>(i), l.menus[at]) + "\n";
    }
    return out;
}

// `base` with every entry in which one of `changed` departs from it taken from that one; empty
// when two of them change one entry differently.
std::optional<WindowLayout> composed(const WindowLayout& base, const std::vector<const WindowLayout*>& changed)
{
    WindowLayout l = base;
    std::array<bool, kControlCount> controlTaken{};
    std::array<bool, kMenuCount> menuTaken{};
    // Takes the entries of one array of `c` that depart from the base; false on a clash.
    const auto take = [](auto& into, const auto& from, const auto& original, auto& taken) {
        for (std::size_t i = 0; i < into.size(); ++i) {
            if (from[i] == original[i])
                continue;
            if (taken[i] && !(into[i] == from[i]))
                return false;
            into[i] = from[i];
            taken[i] = true;
        }
        return true;
    };
    for (const WindowLayout* c : changed)
        if (!take(l.controls, c->controls, base.controls, controlTaken) || !take(l.menus, c->menus, base.menus, menuTaken))
            return std::nullopt;
    return l;
}

std::string lightName(kinds::Illumination i)
{
    switch (i) {
    case kinds::Illumination::PlaneWave: return "plane wave";
    case kinds::Illumination::Gaussian: return "Gaussian";
    case kinds::Illumination::TopHat: return "top hat";
    }
    return "?";
}

std::string methodName(kinds::Method m) { return std::string(kinds::rowOf(m).name); }

// The choices beside the lists', one at a time from a graph as it is chosen.
struct OtherChoice {
    std::string name;
    std::function<void(Choices&)> set;
};

const std::vector<OtherChoice>& otherChoices()
{
    static const std::vector<OtherChoice> choices = [] {
        std::vector<OtherChoice> v = {
            {"size as diameter", [](Choices& c) { c.sizeUnit = SizeUnit::Diameter; }},
            {"size as size parameter", [](Choices& c) { c.sizeUnit = SizeUnit::SizeParameter; }},
            {"sizes from a distribution", [](Choices& c) { c.sizesFromDistribution = true; }},
            {"sphere index fixed", [](Choices& c) { c.sphereFixed = true; }},
            {"medium index fixed", [](Choices& c) { c.mediumFixed = true; }},
            {"both indices fixed", [](Choices& c) { c.sphereFixed = c.mediumFixed = true; }},
            {"convergence map of terms", [](Choices& c) { c.convergenceMap = ConvergenceMap::TermsAgainstM; }},
            {"convergence map of angles", [](Choices& c) { c.convergenceMap = ConvergenceMap::AnglesAgainstM; }},
            {"logarithmic steps switched", [](Choices& c) { c.logarithmicSteps = !c.logarithmicSteps; }},
            {"linear vertical scale", [](Choices& c) { c.logY = false; }},
            {"logarithmic horizontal scale", [](Choices& c) { c.logX = true; }},
            {"intensity + phase", [](Choices& c) { c.intensityPhase = true; }},
            {"intensity + polarisation", [](Choices& c) { c.intensityPolarisation = true; }},
            {"cubic interpolation", [](Choices& c) { c.interpolation = true; }},
            {"logo hidden", [](Choices& c) { c.hideLogo = true; }},
            {"expert mode", [](Choices& c) { c.expert = true; }},
            {"Special menu on", [](Choices& c) { c.special = c.specialItemsShown = true; }},
            {"Special menu's items kept", [](Choices& c) { c.specialItemsShown = true; }},
            {"screen 1280 pixels wide", [](Choices& c) { c.screenWidthPx = 1280; }},
            {"screen 800 pixels wide", [](Choices& c) { c.screenWidthPx = 800; }},
            {"very large graph", [](Choices& c) { c.veryLargeGraph = true; }},
        };
        for (const char* d : {"Normal", "Log-normal", "Multimodal", "Gamma", "Cumulus cloud", "Haze", "Special"}) {
            const std::string entry = d;
            v.push_back({"disperse, " + entry, [entry](Choices& c) {
                             c.disperse = true;
                             c.distribution = entry;
                         }});
        }
        return v;
    }();
    return choices;
}

// Graphs on show that another run computed than the choices would.
std::vector<std::pair<std::string, LayoutState>> shownGraphs()
{
    const auto computedWith = [](kinds::GraphFamily family, const std::string& waves, Method m) {
        LayoutState s;
        s.computedWith = {family, waves, m};
        return s;
    };
    LayoutState profile = computedWith(F::Angle, "1", Method::Inhomogeneous);
    profile.sources.profileSphere = "n1 = 1.5 from r = 0 to r = 4 " + kTableMicro + "m";
    profile.sources.profileMedium = "n2 = 1.3333 from r = 7 " + kTableMicro + "m to r = 10 " + kTableMicro + "m";
    return {{"of 3 wavelengths", computedWith(F::Angle, "3", Method::Mie)},
            {"of RGB", computedWith(F::Angle, "RGB", Method::Mie)},
            {"a Lee diagram of 1 wavelength", computedWith(F::LeeDiagram, "1", Method::Mie)},
            {"of the inhomogeneous sphere, its profile named", profile}};
}

// Sections whose lines are alike for several changes and methods are written once, naming them:
// each change with the methods it gives those lines for.
class MethodGroups {
public:
    void add(const std::string& change, const std::string& lines, kinds::Method m)
    {
        if (lines.empty())
            return;
        auto& members = groups_[lines];
        if (members.empty())
            order_.push_back(lines);
        members.push_back({change, m});
    }
    // Each section: "== graph "...": <change> with <methods>; ... (<from>)".
    void write(std::ostream& out, const std::string& graph, const std::string& from) const
    {
        for (const std::string& lines : order_) {
            // The changes in the order met, each with its methods.
            std::vector<std::pair<std::string, std::string>> changes;
            for (const auto& [change, m] : groups_.at(lines)) {
                auto at = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.first == change; });
                if (at == changes.end())
                    at = changes.insert(changes.end(), {change, ""});
                at->second += (at->second.empty() ? "" : ", ") + methodName(m);
            }
            // Changes with the same methods share them.
            std::vector<std::pair<std::string, std::string>> joined;
            for (const auto& [change, methods] : changes) {
                auto at = std::find_if(joined.begin(), joined.end(), [&](const auto& j) { return j.second == methods; });
                if (at == joined.end())
                    joined.push_back({change, methods});
                else
                    at->first += " / " + change;
            }
            out << "== graph \"" << graph << "\":";
            for (std::size_t i = 0; i < joined.size(); ++i)
                out << (i ? ";" : "") << " " << joined[i].first << " with " << joined[i].second;
            out << " (" << from << ")\n" << lines;
        }
    }

private:
    std::map<std::string, std::vector<std::pair<std::string, kinds::Method>>> groups_;
    std::vector<std::string> order_;
};

std::string combinationName(const Choices& c)
{
    return c.waves + " wavelength(s), " + lightName(c.illumination) + (c.expert ? ", expert" : "");
}

// The snapshot. For every graph of the lists: its layout as chosen, against start-up; each other
// choice the layout follows, against the graph as chosen; each method, against the graph as
// chosen; each count, light and mode alone, against the method's first combination; and every
// combination whose layout is not those single changes put together, against the method's first
// combination. Together they give the layout of every combination of the lists.
std::string makeSnapshot()
{
    std::ostringstream out;
    out << "# The approved layout of the main window, written by test_settings_window (LayoutSnapshot);\n"
           "# docs/testing.md says how to write it again after a change made on purpose.\n"
           "# Each line: what the layout decides of a control or menu item (a tool tip where it is not\n"
           "# empty). A section after the first lists only the lines that differ from the layout it\n"
           "# departs from (named in its header).\n";
    const WindowLayout startup = layoutOf(Choices{});
    out << "== start-up: Intensity v. angle, Mie, plane wave, 1 wavelength\n";
    for (const std::string& line : linesOf(startup))
        out << "  " << line << "\n";
    // The rows that describe what the graph on show was computed with, from start-up's choices
    // (the sections below have the start-up's graph on show, as a choice alone leaves it).
    for (const auto& [name, computed] : shownGraphs())
        out << "== start-up, the graph on show " << name << " (from start-up)\n"
            << differences(startup, layoutOf(Choices{}, computed));

    // The combinations, by graph and then by method, in the lists' order.
    std::vector<std::vector<std::vector<Choices>>> graphs;
    kinds::Graph lastGraph{};
    kinds::Method lastMethod{};
    layout_cases::forEveryCombination([&](const Choices& c) {
        if (graphs.empty() || c.graph != lastGraph) {
            graphs.emplace_back();
            lastGraph = c.graph;
            lastMethod = c.method;
            graphs.back().emplace_back();
        } else if (c.method != lastMethod) {
            graphs.back().emplace_back();
            lastMethod = c.method;
        }
        graphs.back().back().push_back(c);
        return true;
    });

    for (const auto& methods : graphs) {
        const kinds::Graph g = methods.front().front().graph;
        const std::string graph = std::string(kinds::rowOf(g).text);
        const Choices plain = layout_cases::plain(g);
        const WindowLayout chosen = layoutOf(plain);
        out << "== graph \"" << graph << "\" as chosen (from start-up)\n" << differences(startup, chosen);
        for (const OtherChoice& o : otherChoices()) {
            Choices c = plain;
            o.set(c);
            const std::string d = differences(chosen, layoutOf(c));
            if (!d.empty())
                out << "== graph \"" << graph << "\", " << o.name << " (from the graph as chosen)\n" << d;
        }
        MethodGroups ofMethod, single, together;
        for (const std::vector<Choices>& all : methods) {
            const Choices& base = all.front();
            const WindowLayout baseLayout = layoutOf(base);
            ofMethod.add(combinationName(base), differences(chosen, baseLayout), base.method);
            // The layouts of one change from the first combination, by what changed.
            std::map<std::string, WindowLayout> byWaves;
            std::map<int, WindowLayout> byLight;
            std::optional<WindowLayout> expertLayout;
            std::vector<std::pair<Choices, WindowLayout>> others;
            for (std::size_t i = 1; i < all.size(); ++i) {
                const Choices& c = all[i];
                const int changes = (c.waves != base.waves) + (c.illumination != base.illumination) + (c.expert != base.expert);
                WindowLayout l = layoutOf(c);
                if (changes == 1) {
                    std::string what;
                    if (c.waves != base.waves) {
                        what = c.waves + " wavelength(s)";
                        byWaves.emplace(c.waves, l);
                    } else if (c.illumination != base.illumination) {
                        what = lightName(c.illumination);
                        byLight.emplace(static_cast<int>(c.illumination), l);
                    } else {
                        what = c.expert ? "expert" : "outside the expert mode";
                        expertLayout = l;
                    }
                    single.add(what, differences(baseLayout, l), base.method);
                } else {
                    others.push_back({c, std::move(l)});
                }
            }
            for (const auto& [c, l] : others) {
                std::vector<const WindowLayout*> parts;
                if (c.waves != base.waves)
                    parts.push_back(&byWaves.at(c.waves));
                if (c.illumination != base.illumination)
                    parts.push_back(&byLight.at(static_cast<int>(c.illumination)));
                if (c.expert != base.expert)
                    parts.push_back(&*expertLayout);
                const auto expected = composed(baseLayout, parts);
                if (expected && *expected == l)
                    continue;
                together.add(combinationName(c) + ", not the single changes together",
                             differences(baseLayout, l), base.method);
            }
        }
        ofMethod.write(out, graph, "from the graph as chosen");
        single.write(out, graph, "from each method's first combination");
        together.write(out, graph, "from each method's first combination");
    }
    return out.str();
}

const std::string& snapshotText()
{
    static const std::string text = makeSnapshot();
    return text;
}

// The sections of a snapshot by their header, in order.
std::vector<std::pair<std::string, std::string>> sectionsOf(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> sections;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("== ", 0) == 0)
            sections.push_back({line, ""});
        else if (!sections.empty() && !line.empty() && line[0] != '#')
            sections.back().second += line + "\n";
    }
    return sections;
}

// What changed, section by section: sections gone, sections new, and the lines of a section
// that changed (- approved, + now).
std::string sectionDifferences(const std::string& approved, const std::string& now, int maxSections)
{
    const auto before = sectionsOf(approved);
    const auto after = sectionsOf(now);
    std::map<std::string, std::string> beforeByName(before.begin(), before.end());
    std::map<std::string, std::string> afterByName(after.begin(), after.end());
    std::ostringstream out;
    int shown = 0, changed = 0;
    auto lines = [](const std::string& body) {
        std::vector<std::string> v;
        std::istringstream in(body);
        for (std::string l; std::getline(in, l);)
            v.push_back(l);
        return v;
    };
    auto report = [&](const std::string& text) {
        ++changed;
        if (shown++ < maxSections)
            out << text;
    };
    for (const auto& [name, body] : before)
        if (!afterByName.count(name))
            report("gone: " + name + "\n");
    for (const auto& [name, body] : after) {
        const auto was = beforeByName.find(name);
        if (was == beforeByName.end()) {
            report("new: " + name + "\n" + body);
            continue;
        }
        if (was->second == body)
            continue;
        const auto a = lines(was->second), b = lines(body);
        std::string text = "changed: " + name + "\n";
        std::map<std::string, int> inB, inA;
        for (const auto& l : b)
            ++inB[l];
        for (const auto& l : a)
            ++inA[l];
        for (const auto& l : a)
            if (!inB.count(l))
                text += "- " + l + "\n";
        for (const auto& l : b)
            if (!inA.count(l))
                text += "+ " + l + "\n";
        report(text);
    }
    if (shown > maxSections)
        out << "... and " << (changed - maxSections) << " more sections\n";
    return out.str();
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LayoutSnapshot, TheLayoutIsTheApprovedOne)
{
    const std::string now = snapshotText();
    const std::string path = std::string(ARCOLUX_FIXTURES) + "/" + kApprovedLayout;
    if (const char* approve = std::getenv("ARCOLUX_APPROVE_LAYOUT"); approve && std::string(approve) == "1") {
        std::ofstream(path, std::ios::binary) << now;
        GTEST_SKIP() << "the snapshot was written to " << path << ": review its diff before committing it";
    }
    const std::string approved = fileText(path);
    ASSERT_FALSE(approved.empty()) << "cannot read " << path;
    if (approved == now)
        return;
    // The whole new snapshot beside the test program, for `diff -u` against the approved one.
    const std::string written = "layout_snapshot_now.txt";
    std::ofstream(written, std::ios::binary) << now;
    ADD_FAILURE() << "The layout differs from the approved one (" << path << "):\n"
                  << sectionDifferences(approved, now, 40) << "The whole snapshot now: " << written
                  << " (in the folder the test ran in). If the change is meant, write the snapshot again "
                     "(ARCOLUX_APPROVE_LAYOUT=1) and review its diff.";
}

// The snapshot's sections name every combination class once, and a class of the lists is
// reached: the walk groups what it should.
TEST(LayoutSnapshot, EverySectionIsNamedOnce)
{
    std::map<std::string, int> names;
    int sections = 0;
    for (const auto& [name, body] : sectionsOf(snapshotText())) {
        EXPECT_EQ(++names[name], 1) << name;
        ++sections;
    }
    EXPECT_GT(sections, 100);
}

} // namespace

// ---- Pairs of choices.
//
// The layout of pairs of choices: every graph of the lists with each value of every other choice
// (method, count of wavelengths, illumination and beams, single sizes or each distribution, the
// expert mode and the Special menu, the size unit, the fixed indices), and every method with each
// of the others, held against the hand tables of layout_pairs_table.h. None of the expectations
// is computed by the layout or kinds code it checks; the choices are only put together here.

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
