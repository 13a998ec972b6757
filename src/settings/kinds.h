#pragma once
// The kinds of choice the main window offers, as typed values: graph families and the graphs of
// the graph-type list (a family and its variant), calculation methods, illumination and the
// number of wavelengths. The integer codes are those our result files and batch scripts carry;
// they become kinds here (fromCode, graphOfText, methodOfName) and nowhere else.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace kinds {

// Whether a kind is one of a few named ones.
template <class Kind> constexpr bool isOneOf(Kind k, std::initializer_list<Kind> set)
{
    for (Kind x : set)
        if (k == x)
            return true;
    return false;
}

// A graph family: the code on which calculation, drawing, saving and the checks dispatch.
enum class GraphFamily : std::int16_t {
    None = 0,
    Angle = 1,                 // intensity and its relatives against scattering angle
    Wavelength = 10,           // against wavelength (and the Debye analysis)
    Radius = 11,               // intensity against radius, size parameter or diameter
    RefractiveIndex = 12,      // intensity against the sphere's index
    Convergence = 13,          // terms of the series
    EfficiencyRadius = 14,     // Q and C against size
    EfficiencyWavelength = 15, // Q and C against wavelength, and their impulse response
    Asymmetry = 16,
    Albedo = 17,
    ScatteredPower = 18,
    ImpulseResponse = 19,
    LeeDiagram = 20,
    MapAngleIndex = 22,        // angle against the index of sphere or medium
    MapAngleImaginary = 23,
    MapAngleRadius = 24,
    MapAngleWavelength = 25,
    MapIndexSize = 26,         // particle maps over index and size parameter
    MapImaginarySize = 27,
    MapRealImaginary = 28,
    VolumeX = 30,              // the scattering-volume graphs: read from files, refused
    VolumeN = 31,
    VolumeTime = 32,
    VolumeRadius = 33,
};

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

// The graph of a family and its variant as the window and a run hold them; empty for codes that
// name no graph of the list.
std::optional<Graph> graphOf(GraphFamily family, std::int16_t variant);
// Whether the codes name one of a few graphs.
inline bool isOneOf(std::optional<Graph> g, std::initializer_list<Graph> set) { return g && isOneOf(*g, set); }
// The variant code of a graph (0 for the graphs of a family without variants).
std::int16_t variantOf(Graph g);
// The variant code the window and a run hold before a graph is chosen.
inline constexpr std::int16_t kNoVariant = 0;
// The variant code the calculation inputs start from (the family's first graph).
inline constexpr std::int16_t kFirstVariant = 1;
// The one variant that names no graph of the list: the map of the power scattered into two
// ranges of angle over the sphere's index and its radius (family MapIndexSize). A run computes
// it, and its checks and text export know it, but no list entry or result-file text chooses it.
inline constexpr std::int16_t kTwoRangeMapVariant = 3;

std::optional<GraphFamily> familyOfCode(std::int16_t code);
constexpr std::int16_t codeOf(GraphFamily f) { return static_cast<std::int16_t>(f); }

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
// The families of the quantities of the whole particle that only the series compute (outside
// the expert mode): efficiencies and cross-sections, asymmetry, albedo and scattered power.
bool needsSphereSeries(GraphFamily f);
// The families whose variant 3 is the curve against wavelength, and 1 and 2 curves against
// size: the asymmetry, the albedo and the scattered power.
bool hasWavelengthVariant(GraphFamily f);
// The curves over the particle's size (radius, diameter or size parameter): particles of
// different sizes, not one particle at different wavelengths (a coated sphere's layers then
// follow the point's radius).
bool isAgainstSize(GraphFamily f, std::int16_t variant);
// The curves against wavelength, drawn for one drop: the families against wavelength and the
// wavelength variant of the asymmetry, albedo and scattered power.
bool isAgainstWavelength(GraphFamily f, std::int16_t variant);

// The calculation methods, with the codes our result files carry.
enum class Method : std::int16_t {
    None = 0,
    Mie = 1,
    Debye = 2,
    Rayleigh = 3,
    Diffraction = 4,     // "Diffraction" (variant 0) and "Diffraction new" (variant 1)
    Airy = 5,
    Descartes = 6,
    Young = 7,
    YoungMod = 8,
    Huygens = 9,
    Aperture = 10,
    SurfaceWave = 11,
    VanDeHulst = 12,
    CoatedSphere = 13,
    YoungAiry = 14,
    Burgeroid = 15,
    Heiligenschein = 16,
    Inhomogeneous = 17,
};

std::optional<Method> methodOfCode(std::int16_t code);
constexpr std::int16_t codeOf(Method m) { return static_cast<std::int16_t>(m); }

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
// The exact series of a homogeneous sphere: Mie and its Debye expansion.
bool isSphereSeries(Method m);
// The spheres of more than one index: the coated and the inhomogeneous sphere (their indices
// come from their dialogs, not from the window's index boxes).
bool isLayeredSphere(Method m);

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

// How the sphere is lit (the Illumination menu). Multiple and central beams are options of the
// Gaussian beam, kept beside it.
enum class Illumination : std::int16_t { PlaneWave, Gaussian, TopHat };

// The number of wavelengths as the list offers it: a count of wavelengths across the band, or the
// three of RGB, or one of the three sampled sets ("High", "Med.", "Low").
enum class WavelengthSet : std::int16_t { Count, Rgb, High, Medium, Low };
struct WavelengthCount {
    WavelengthSet set = WavelengthSet::Count;
    std::int16_t count = 1;  // the count for WavelengthSet::Count and RGB (3); 0 where the radius decides
    friend bool operator==(const WavelengthCount&, const WavelengthCount&) = default;
    bool single() const { return set == WavelengthSet::Count && count == 1; }
};
// The entry of the list, as its text ("1", "30", "RGB", "High", ...); empty for a text that is
// not an entry.
std::optional<WavelengthCount> wavelengthCountOfText(std::string_view text);

} // namespace kinds
