#pragma once
// What the kinds of settings/kinds.h mean: the graphs of the graph-type list, the texts that
// name graphs, methods and numbers of wavelengths, and the traits of each graph family and
// method (how it is computed and drawn, what it takes). The descriptor rows behind the traits
// are in settings/kinds_rows.h.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "settings/kinds.h"

namespace kinds {

// One graph of the graph-type list: a family and its variant.
enum class Graph : std::int16_t {
    IntensityAngle,
    PhaseFunction,
    WattsAngle,
    CrossSectionAngle,
    Contour2Angle,
    ScatteringMatrix,
    Cpdf,
    IntensityWavelength,
    ScatteringMatrixWavelength,
    DebyeAnalysis,
    IntensityRadius,
    IntensitySizeParameter,
    IntensityDiameter,
    IntensityRefractiveIndex,
    Convergence,
    QRadius,
    CRadius,
    QSize,
    CSize,
    QDiameter,
    CDiameter,
    QbackRadius,
    QbackDiameter,
    QbackSize,
    QradarRadius,
    QradarDiameter,
    QradarSize,
    QWavelength,
    CWavelength,
    QbackWavelength,
    QradarWavelength,
    QImpulseResponse,
    AsymmetryRadius,
    AsymmetrySize,
    AsymmetryWavelength,
    AlbedoRadius,
    AlbedoSize,
    AlbedoWavelength,
    PowerRadius,
    PowerDiameter,
    PowerWavelength,
    ImpulseResponse,
    LeeRadius,
    LeeRefractiveIndex,
    MapAngleSphereIndex,
    MapAngleMediumIndex,
    MapAngleImaginaryIndex,
    MapAngleRadius,
    MapAngleWavelength,
    MapQIndexSize,
    MapQ1IndexSize,
    MapIndexSize,
    MapQImaginarySize,
    MapQRealImaginary,
    MapRealImaginary,
    VolumeX,
    VolumeN,
    VolumeTime,
    VolumeRadius,
};

// Where a graph's text comes from.
enum class Offered {
    Startup,  // the list holds it from start-up
    Expert,   // added when the hidden expert mode opens
    None,     // no list offers it: reached only through a result file
};

struct GraphRow {
    Graph graph;
    std::string_view text;   // as the graph-type list shows it
    GraphFamily family;
    // The variant code; empty where the family has no variants and the earlier variant stays
    // (the index graph, the convergence graph and the volume graphs).
    std::optional<std::int16_t> variant;
    Offered offered;
};

// Every graph, in the order of the enum (which is the order the list compares texts in).
std::span<const GraphRow> graphRows();
const GraphRow& rowOf(Graph g);
std::optional<Graph> graphOfText(std::string_view text);
// Compares `text` exactly with every row and writes the family and variant of the row that
// matches (a row without a variant leaves the variant as it was); a text that matches no row
// leaves both as they were. Returns whether a row matched.
bool applyGraphText(std::string_view text, GraphFamily& family, std::int16_t& variant);
// The graph of a family and variant code (a result file's, a batch's); a family without
// variants gives its one graph whatever the variant.
std::optional<Graph> graphOfCodes(std::int16_t family, std::int16_t variant);
// The graph of a family and variant, where a variant of no graph of the list stands for the
// family's first graph (the map of two ranges of angle lies over the axes of its family's first
// map, for instance); empty for a family of no graph.
std::optional<Graph> graphOrFirst(GraphFamily family, std::int16_t variant);

// Whether the codes name one of a few graphs.
inline bool isOneOf(std::optional<Graph> g, std::initializer_list<Graph> set) { return g && isOneOf(*g, set); }
// The variant code of a graph (0 for the graphs of a family without variants).
std::int16_t variantOf(Graph g);

// The families by how they are computed and drawn.
// Curves against a parameter other than the scattering angle (wavelength, radius, index,
// convergence, efficiencies, asymmetry, albedo, scattered power).
bool isXScan(GraphFamily f);
// The graphs drawn as curves: the angle graphs and the x scans.
bool isCurveFamily(GraphFamily f);
// The colour images: the Lee diagrams and the maps.
bool isColourImage(GraphFamily f);
// The pictures of colours over two axes: the impulse response and the colour images.
bool isPictureFamily(GraphFamily f);
// The maps (angle maps and the maps over two particle parameters).
bool isMap(GraphFamily f);
// The maps of scattering angle against a second parameter (sphere or medium index, imaginary
// index, radius, wavelength).
bool isAngleMap(GraphFamily f);
// The maps over two particle parameters (index, imaginary index, size parameter).
bool isTwoParameterMap(GraphFamily f);
// The scattering-volume graphs.
bool isVolume(GraphFamily f);
// The curves against scattering angle, one drop at a time (the angle graphs).
bool isAngleGraph(GraphFamily f);
// The picture of the response in time over scattering angle (the impulse response).
bool isImpulseResponse(GraphFamily f);
// The pictures of colour over angle and the drop's radius or index, a series per step (the Lee
// diagrams).
bool isLeeDiagram(GraphFamily f);
// The families that lay the scattering angle along the x axis, one drop at a time: the angle
// graphs and the impulse response.
bool anglesAlongX(GraphFamily f);
// The families whose run computes the intensities over the grid of scattering angles, drop by
// drop: the angle graphs and the Lee diagrams.
bool computedOnAngleGrid(GraphFamily f);
// The families of the efficiencies and cross sections Q and C (against size, against wavelength).
bool isEfficiencyFamily(GraphFamily f);
// The families of one number of the whole drop with no polarisations: asymmetry and albedo.
bool isSingleQuantity(GraphFamily f);
// The particle maps over the size parameter (and the real or the imaginary index).
bool isSizeParameterMap(GraphFamily f);
// The families whose drop radius stands in the angle box: the angle maps against the sphere's or
// the medium's index, the imaginary index and the wavelength.
bool radiusInAngleBox(GraphFamily f);
// The families whose run steps the sphere's real or imaginary index along an axis: the index
// graph, the angle maps over an index and the particle maps.
bool stepsAnIndex(GraphFamily f);
// The families of the quantities of the whole particle that only the series compute (outside
// the expert mode): efficiencies and cross-sections, asymmetry, albedo and scattered power.
bool needsSphereSeries(GraphFamily f);
// The families whose variant 3 is the curve against wavelength, and 1 and 2 curves against
// size: the asymmetry, the albedo and the scattered power.
bool hasWavelengthVariant(GraphFamily f);
// The families whose x values may run in geometric steps: against wavelength and size, and the
// quantities of the whole particle.
bool offersLogarithmicSteps(GraphFamily f);
// The curves over the particle's size (radius, diameter or size parameter): particles of
// different sizes, not one particle at different wavelengths (a coated sphere's layers then
// follow the point's radius).
bool isAgainstSize(GraphFamily f, std::int16_t variant);
// The curves against wavelength, drawn for one drop: the families against wavelength and the
// wavelength variant of the asymmetry, albedo and scattered power.
bool isAgainstWavelength(GraphFamily f, std::int16_t variant);

// Traits the roads, the drawing and the calculation windows ask for.
// The curves of the series' partial sums against the number of terms (the convergence graph):
// the series keep the fixed angle's sum after each term, and its scan is one point.
bool scansSeriesTerms(GraphFamily f);
// Each point is the power scattered into a range of angles (the scattered power), computed over
// that range on a grid of its own rather than at the fixed angle.
bool integratesOverAngles(GraphFamily f);
// The intensity at the fixed scattering angle against wavelength, radius or index.
bool intensityAtFixedAngle(GraphFamily f);
// The particle map whose rows step the imaginary index, in equal ratios, under the real index of
// its columns (the map over the real and the imaginary index); the other particle maps' rows step
// the size parameter.
bool imaginaryIndexInRows(GraphFamily f);

// Whether the method computes the graph: a method that names its families refuses the others,
// and the graphs of those families its row names, before a run ("<method> calculations are not
// available for graph type <graph>").
bool computesGraph(Method m, Graph g);
// The same for a family and variant code; false for a method that names its families and codes
// of no graph.
bool computesGraph(Method m, GraphFamily f, std::int16_t variant);
// The methods that work per ray order p (the ray-order list is theirs).
bool takesRayOrders(Method m);
// The methods that offer shaped beams (the Illumination menu is theirs).
bool takesBeams(Method m);
// The methods whose ray-order choice (a list entry, or "Multiple" with its dialog) a result
// file keeps and a run checks: Debye and the methods from Airy theory on.
bool keepsRayChoice(Method m);
// The methods of a homogeneous sphere whose indices a map looks up again at each wavelength
// it steps through.
bool looksUpIndexPerWavelength(Method m);
// The methods computed from closed forms at once (Rayleigh, diffraction and the ray sums of
// Airy, Descartes, Young and Young mod): a map draws no progress bar for them.
bool isClosedForm(Method m);
// The methods whose plane-wave routine runs on the worker threads (the Mie series).
bool planeWaveOnWorkers(Method m);
// The methods whose angles are bins of their own model reaching past the grid of 0..180
// degrees (the Heiligenschein): not mirrored at 180 degrees nor held at the grid's last point,
// and the colour strip keeps the range of its run.
bool anglesPastTheGrid(Method m);
// The exact series of a homogeneous sphere: Mie and its Debye expansion.
bool isSphereSeries(Method m);
// The spheres of more than one index: the coated and the inhomogeneous sphere (their indices
// come from their dialogs, not from the window's index boxes).
bool isLayeredSphere(Method m);
// The sphere of a core in a mantle: its radius and indices are the two layers' of its dialog.
bool hasCoreAndMantle(Method m);
// The sphere whose index varies with the radius: its profile comes from its dialog.
bool hasRadialProfile(Method m);

// A name of the method list: its method, and the variant the two diffraction names carry (0
// "Diffraction", 1 "Diffraction new"; the other names leave the variant as it was). Names compare
// character for character.
struct MethodName {
    Method method;
    std::optional<std::int16_t> variant;
};
std::optional<MethodName> methodOfName(std::string_view name);

// The names the method list holds at start-up, in their order.
inline constexpr std::string_view kStartupMethodNames[] = {"Mie",          "Debye",        "Rayleigh",     "Airy",
                                                           "Diffraction",  "Descartes",    "Young",        "Young mod",
                                                           "Young + Airy", "Surface wave", "Coated sphere"};

// The entry of the list, as its text ("1", "30", "RGB", "High", ...); empty for a text that is
// not an entry.
std::optional<WavelengthCount> wavelengthCountOfText(std::string_view text);

} // namespace kinds
