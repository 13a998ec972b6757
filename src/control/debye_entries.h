#pragma once
// The arithmetic of the Debye-analysis graph: how many entries its amplitude arrays hold for
// the highest order asked for, what it refuses, the range of moduli that sets its limits, and its
// lower limit. Entry 0 holds the Mie amplitude, entry p + 1 that of Debye order p. Plain functions.

#include <complex>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace control {

// The last entry of the arrays for the highest order n2: n2 + 1 rounded (halves to even).
std::int32_t debyeLastEntry(double n2);

// Why n2 cannot be the highest order of the analysis (not a number from 0 to the ray-order
// limit), or nothing.
std::optional<std::string> debyeHighestOrderProblem(double n2);

// The input a refusal of the analysis concerns: its highest order, the size parameter (the main
// window's size box), or the imaginary part of the sphere's index.
enum class DebyeAnalysisInput { HighestOrder, SizeParameter, IndexImag };

struct DebyeAnalysisProblem {
    std::string text;
    DebyeAnalysisInput input;
};

// Why the analysis up to the highest order n2 of a sphere of size parameter x and relative index
// m cannot be computed, or nothing: an order that debyeHighestOrderProblem refuses, then x not
// above 0, a negative imaginary part of m, and x Im m beyond the double range of the Debye series
// (MxBeyondDoubleRange), in that order. The window marks the box of the input; the engine names
// its setting.
std::optional<DebyeAnalysisProblem> debyeAnalysisProblem(double n2, double x, std::complex<double> m);

// The parts of one array of amplitudes: real parts and imaginary parts by entry.
struct EntryParts {
    std::span<const double> re, im;
};

struct ModulusRange {
    double dataMin = 1e30, dataMax = 0;
    double last1 = 0, last2 = 0;  // the moduli of the last entry scanned (S1, S2)
};

// The smallest and largest modulus of S1 and S2 over the entries k = 0, 1, ... while k is not
// above n2 (so for a whole n2 = N the Mie entry and the orders 0 .. N - 1), within the entries
// both arrays hold.
ModulusRange debyeModulusRange(EntryParts s1, EntryParts s2, double n2);

// The lower limit of a new analysis: ten times the limit found for the smallest modulus, unless
// that reaches the upper limit (every modulus in one decade): then the limit found.
double debyeLowerLimit(double foundYMin, double yMax);

} // namespace control
