#pragma once
// The kinds of choice the main window offers, as typed values: graph families and the graphs of
// the graph-type list (a family and its variant), calculation methods, illumination and the
// number of wavelengths. The integer codes are those our result files and batch scripts carry;
// they become kinds here and in settings/kind_traits.h (familyOfCode, graphOfText, methodOfName)
// and nowhere else.
//
// Most files include this header, through the state and the settings: it holds the enums and
// codes that they pass around and nothing more. The list of graphs (the enumerators of Graph),
// the texts of graphs and methods and what each family and method does are in
// settings/kind_traits.h, so that a new graph or trait recompiles the files that ask for one.

#include <cstdint>
#include <initializer_list>
#include <optional>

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

// One graph of the graph-type list: a family and its variant. Its enumerators, one per graph
// of the list, are in settings/kind_traits.h.
enum class Graph : std::int16_t;

// The graph of a family and its variant as the window and a run hold them; empty for codes that
// name no graph of the list.
std::optional<Graph> graphOf(GraphFamily family, std::int16_t variant);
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

} // namespace kinds
