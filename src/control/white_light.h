#pragma once
// White light: the squared moduli of one wavelength's amplitudes (of one drop size, or of one
// sample of a size distribution) added into the white-light rows, and the totals per angle
// formed from those rows afterwards.
//
// The rows (first index of WaveIntensityPerp and WaveIntensityPara) hold either one wavelength
// each (rows 1 .. count, "Show components") or the red, green and blue sums over every
// wavelength (rows 1, 2, 3); row 0 is the total over them. The second index is the angle index.

#include <cstdint>
#include <span>

namespace control {

// A writable white-light table, row after row (as the window's arrays hold it).
struct WaveSums {
    double* data = nullptr;
    std::int32_t rows = 0;
    std::int64_t columns = 0;

    bool holds(std::int32_t row, std::int64_t a) const { return row >= 0 && row < rows && a >= 0 && a < columns; }
    double& at(std::int32_t row, std::int64_t a) const { return data[static_cast<std::int64_t>(row) * columns + a]; }
};

// The amplitudes S1 and S2 by angle index: real and imaginary parts.
struct AmplitudeParts {
    std::span<const double> s1re, s1im, s2re, s2im;
};

// How a size-distribution sample enters the sums.
struct SampleShare {
    enum class Kind { None, DivideBy, MultiplyBy } kind = Kind::None;
    double value = 1;  // the sample count N, or the sample's abundance or weight
};

// The weights of one wavelength j.
struct WavelengthTerm {
    bool perWavelength = false;   // row j holds wavelength j; otherwise the colour sums
    std::int32_t row = 1;         // j
    double spectrumWeight = 1;    // SpectrumWeight(j)
    double waveNumberSq = 1;      // MediumWaveNumberSq of the wavelength
    double red = 0, green = 0, blue = 0;  // colour weights of the wavelength
    std::int32_t wavelengthCount = 1;
};

// The wavelength loop for drops of one size: over the angle indices first .. last
//   per wavelength: row j := (w / k^2) |S1|^2 (and |S2|^2 in the parallel table);
//   colour sums:    rows 1..3 += colour weight x w x |S|^2 / (k^2 x count),
// the moduli of the colour sums also left in modulusPerp / modulusPara (the window's
// IntensityPerp and IntensityPara) when those are given. Angles outside a table are skipped.
void addWavelength(const WavelengthTerm& t, const AmplitudeParts& amp, std::int32_t first, std::int32_t last,
                   WaveSums perp, WaveSums para, std::span<double> modulusPerp = {},
                   std::span<double> modulusPara = {});

// The same for one sample of a size distribution, the sample's share applied to every term:
//   per wavelength: row j += w / k^2 x |S1| x |S1| (share);
//   colour sums:    rows 1..3 += weight / k^2 x w x |S| x |S| (share) / count.
void addSample(const WavelengthTerm& t, const SampleShare& share, const AmplitudeParts& amp, std::int32_t first,
               std::int32_t last, WaveSums perp, WaveSums para, std::span<double> modulusPerp = {},
               std::span<double> modulusPara = {});

// The smallest values met while the totals were formed (1E+20 when none was taken).
struct TotalsMinima {
    double perp = 1e20, par = 1e20;
};

// Row 0: set to 0 over the angle indices 0 .. resetLast, then over first .. last the sum of rows
// 1 .. wavelengthCount (per wavelength) or of rows 1 .. 3 (colour sums). With
// `automaticMinimum` the minima are gathered over the single wavelengths' rows (per
// wavelength) or over the totals (colour sums).
TotalsMinima formTotals(WaveSums perp, WaveSums para, bool perWavelength, std::int32_t wavelengthCount,
                        std::int32_t first, std::int32_t last, std::int32_t resetLast, bool automaticMinimum);

} // namespace control
