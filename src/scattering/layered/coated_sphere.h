#pragma once
// The coated sphere: a core of index m1 inside one coating of index m2, in a medium of index
// 1, in a plane wave. The complex amplitudes S1 and S2 over a window of angle indices and the
// efficiencies, of the whole series or, for real indices, of chosen terms of its Debye series.
// Real indices take the series of coated_functions.h and coated_coefficients.h; a layer with
// an imaginary part (absorption) takes the whole series of coated_absorbing.h.
//
// Every index of the window is computed from its own angle; nothing is mirrored. Indices
// outside the window stay 0.

#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "scattering/layered/coated_functions.h"
#include "scattering/mie/term_hook.h"

namespace layered {

// What the series sums: the whole series, or the Debye terms of a ray path named by its
// reflections, by p and q, or by N, A, B (one path or the sum of several).
enum class CoatedSeries { Whole, Label, PQ, Paths };

// A ray path N, A, B and the number of distinct paths it stands for (its terms are multiplied
// by it).
struct CoatedPath {
    double n = 0, a = 0, b = 0;
    double count = 1;
    friend bool operator==(const CoatedPath&, const CoatedPath&) = default;
};

struct CoatedSphereInput {
    double x = 0;             // size parameter of the core (0: no core)
    double y = 0;             // size parameter of the whole particle
    double m1 = 1, m2 = 1;    // real parts of the indices of core and coating, both above 0
    double k1 = 0, k2 = 0;    // their imaginary parts, 0 or above (0 and 0: the real series)
    Recursion recursion = Recursion::Automatic;
    std::int32_t lastIndex = 0;       // the amplitudes have indices 0 .. lastIndex
    std::int32_t first = 1, last = 0; // the window of indices computed
    // The amplitudes held for the window alone, index j at j - max(first, 0) (a run of a few angles
    // of a fine grid need not hold the grid's every index).
    bool windowOnly = false;
    double angleStep = 0;             // degrees: index j lies at (j - 1) angleStep ...
    bool fixedAngle = false;          // ... or every index at `angle` degrees
    double angle = 0;
    // Or, when given, index j at angles[j - first] degrees (scripts ask for any angles).
    std::vector<double> angles;
    // The convergence graph: 1.2 times the orders, |S1|^2 and |S2|^2 at index `first` after
    // every order, and of several paths only the first.
    bool convergence = false;
    CoatedSeries series = CoatedSeries::Whole;
    std::string label;       // CoatedSeries::Label
    double p = 0, q = 0;     // CoatedSeries::PQ
    std::vector<CoatedPath> paths; // CoatedSeries::Paths, summed in this order
};

// A coated sphere as typed: radii in micrometres, the layers' complex indices and the index of
// the medium around it.
struct CoatedLayers {
    double coreRadius = 0, overallRadius = 0;
    double coreN = 1, coreK = 0, coatingN = 1, coatingK = 0;
    double medium = 1;
};

// The series' sphere of those layers at a vacuum wavelength (um): the wave in the medium sees
// the indices relative to it, n / n_medium and k / n_medium, and the size parameters
// 2 pi n_medium r / lambda, as a homogeneous sphere does. Sizes and indices only; the rest of
// the input keeps its defaults.
CoatedSphereInput CoatedInMedium(const CoatedLayers& layers, double lambda);

enum class CoatedStatus {
    Complete,
    Stopped,      // a hook answered false: the sums so far
    TooManyTerms, // more orders, or an argument larger, than kTermCountLimit
    Refused,      // an index of 0 or less, a negative imaginary part, or a size that is not a number
    RealOnly,     // Debye terms asked of an absorbing sphere: they are formed for real indices
};

// Whether the series of a coated sphere of core size x, particle size y and indices m1, m2
// stays within the term limit (SumCoatedSphere gives TooManyTerms otherwise).
bool CoatedSeriesFits(double x, double y, double m1, double m2, bool convergence);
// The same for the sphere of an input, absorbing or not.
bool CoatedSeriesFits(const CoatedSphereInput& in);

// Whether a layer of the input absorbs (the series of complex indices).
inline bool Absorbing(const CoatedSphereInput& in) { return in.k1 != 0 || in.k2 != 0; }
// The orders the series of the input sums.
std::int32_t CoatedTermCount(const CoatedSphereInput& in);

struct CoatedSphereResult {
    CoatedStatus status = CoatedStatus::Complete;
    std::vector<std::complex<double>> s1, s2; // 0 .. lastIndex
    // Extinction from the terms summed (of several paths: of the last one), backscattering and
    // asymmetry from the amplitudes' own series. Scattering and absorption: of a real sphere
    // Qext and 0 (its series conserves energy), of an absorbing one from the coefficients.
    double qext = 0, qsca = 0, qabs = 0, qback = 0, g = 0;
    std::int32_t termCount = 0;
    Recursion recursion = Recursion::Downward; // the recursion used (never Automatic)
    std::int32_t pathsDone = 0;
    std::vector<double> trackPerp, trackPara; // convergence: orders 1 .. termCount
    // False when a term has no finite value (a coefficient of 0 to a negative power: a path
    // typed in that the sphere has no such term for).
    bool finite = true;
};

// The recursion the series runs with: the one asked for, or the automatic choice for the
// sphere and the orders it sums.
Recursion ChosenRecursion(const CoatedSphereInput& in);

// Sums the series. orderHook runs after each order's angle sums (with the order) and
// pathHook before each path of CoatedSeries::Paths (with its position from 0); either stops
// the series by answering false.
CoatedSphereResult SumCoatedSphere(const CoatedSphereInput& in, TermHook orderHook = {}, TermHook pathHook = {});

} // namespace layered
