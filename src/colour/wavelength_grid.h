#pragma once
// The spectral side of a white-light calculation: how many wavelengths the "Number of
// wavelengths" box asks for, the grid of wavelengths over the band, and for each wavelength its
// colour weights, its display colour and its spectrum weight (the relative power of the chosen
// light source at that wavelength). Neither kind of weight is normalised over the grid.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "colour/rgb.h"

namespace colour {

// ---- Number of wavelengths.

// True for the texts that name a count instead of giving one: "RGB", "High", "Med.", "Low"
// (compared exactly, case included).
bool isNamedWavelengthChoice(std::string_view text);

// The wavelength count of a box text: "RGB" is 3; "High", "Med." and "Low" follow the radius
// (um), floor(6000 / r), floor(3000 / r), floor(1000 / r), limited to 1000, 300, 100 and then
// raised to at least 30, 10, 7 (the upper limit applies to the real quotient, so a tiny radius
// gives the upper bound); any other text is its leading number rounded halves to even, 0 when it
// has none. The count is held in 16 bits: a larger number gives 32767.
std::int16_t wavelengthCountFor(std::string_view text, double radiusUm);

// ---- Colour of one wavelength.

struct WavelengthColour {
    Rgb weights;              // the colour's components divided by 255 (red reaches 1.25 at 380 nm)
    std::uint32_t display = 0; // red + 256 green + 65536 blue, each whole and limited to 255
};
WavelengthColour wavelengthColourOf(double wavelengthUm);

// ---- Light sources.

enum class Source {
    SunLee,        // sunlight 380 - 700 nm, table of 65 values
    SunWernand,    // sea-level sunlight 350 - 1000 nm, table of 131 values, 1 at 480 nm
    SunElevation,  // irradiance above the atmosphere through the air mass of the sun's elevation
    File,          // samples of a spectrum file
    Flat,          // 1 everywhere
    BlackBody,     // Planck's law at a temperature, 1 at the peak
};

// The built-in spectra (entry i at 380 + 5 i nm for Lee, 350 + 5 i nm for the others).
struct SolarTables {
    std::span<const float> lee;            // 65 values
    std::span<const float> wernand;        // 131
    std::span<const float> irradiance;     // 131, above the atmosphere
    std::span<const float> transmittance;  // 131, of one air mass
};

struct SourceSettings {
    Source source = Source::SunLee;
    SolarTables tables;
    double temperature = 6000;  // K, black body
    double elevation = 30;      // degrees, sun's elevation
    // Spectrum-file samples in rising wavelength (nm), with their values.
    std::span<const double> fileWavelengths;
    std::span<const double> fileValues;
};

// Air mass at a sun elevation h (degrees): 1 / (sin h + 0.025 exp(-11 sin h)); 40 at the
// horizon. It has a pole near -2.17 degrees: the input checks refuse elevations below 0.
double airMass(double elevationDegrees);

// Planck's law 1 / (lambda^5 (exp(14398.261 / (T lambda)) - 1)), lambda in um, T in K (the
// program's radiation constant, as the stored files' spectra were made with it).
double planck(double wavelengthUm, double temperature);

// Peak wavelength by Wien's law, 2898 / T um.
double wienPeak(double temperature);

// The spectrum weight of the source at a wavelength (um). Outside its table "Sun (Lee)" takes
// the end value, "Sun (Wernand)" likewise, "Sun (elevation)" gives 0; a file below its first
// sample gives the first value, above its last the last one, and no samples give 0. A black
// body at 0 K or below, and any weight that does not come out finite (an elevation at the pole
// of the air mass), give 0: the input checks refuse such a source before a calculation.
double spectrumWeight(const SourceSettings& s, double wavelengthUm);

// ---- The grid.

struct SpectralGrid {
    float lambdaMin = 0, lambdaMax = 0;       // the band, um
    std::vector<float> wavelengths;           // um, one per wavelength in order
    std::vector<WavelengthColour> colours;
    std::vector<float> spectrumWeights;
};

// The three wavelengths of "RGB" (um), longest first, and the band they span.
inline constexpr float kRgbWavelengths[3] = {0.65f, 0.51f, 0.44f};
inline constexpr float kRgbShortest = 0.44f;
inline constexpr float kRgbLongest = 0.65f;

// `count` wavelengths (at least 2) over the band: the centres of `count` equal sub-bands, or for
// "RGB" the three wavelengths 0.65, 0.51 and 0.44 um whatever the band. A band given the wrong
// way round gives the same wavelengths in reverse order.
SpectralGrid spectralGrid(std::int32_t count, bool rgb, float lambdaMin, float lambdaMax, const SourceSettings& s);

// The wavelengths alone of that grid.
std::vector<float> gridWavelengths(std::int32_t count, bool rgb, float lambdaMin, float lambdaMax);

} // namespace colour
