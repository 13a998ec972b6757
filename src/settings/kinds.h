#pragma once
// The kinds of choice the main window offers, as typed values: graph families and the graphs of
// the graph-type list (a family and its variant), calculation methods, illumination and the
// number of wavelengths. The integer codes are those our result files and batch scripts carry;
// they become kinds here (fromCode, graphOfText, methodOfName) and nowhere else.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kinds {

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
// The graph of a family and variant code (a result file's, a batch's); a family without
// variants gives its one graph whatever the variant.
std::optional<Graph> graphOfCodes(std::int16_t family, std::int16_t variant);

std::optional<GraphFamily> familyOfCode(std::int16_t code);
constexpr std::int16_t codeOf(GraphFamily f) { return static_cast<std::int16_t>(f); }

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

// A name of the method list: its method, and the variant the two diffraction names carry (0
// "Diffraction", 1 "Diffraction new"; the other names leave the variant as it was). Names compare
// character for character.
struct MethodName {
    Method method;
    std::optional<std::int16_t> variant;
};
std::optional<MethodName> methodOfName(std::string_view name);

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
