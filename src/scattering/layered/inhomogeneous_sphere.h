#pragma once
// The radially inhomogeneous sphere: N concentric layers of equal thickness with real indices
// m_1 (the centre) .. m_N (the surface), in a medium of index 1, in a plane wave. Its series is
// formed order by order from the logarithmic derivatives of the Riccati-Bessel functions at
// the two sides of every interface: each interface gives a set of four combinations per chain,
// neighbours are joined pairwise through the layer between them in log2 N levels, and the one
// set left gives a_n and b_n. Every index of the angle window is computed from its own angle.

#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

#include "scattering/layered/index_profiles.h"
#include "scattering/mie/term_hook.h"

namespace layered {

// The two series lengths: "Old code" sums nA = x + 4.315 x^0.3333 + 2 orders (rounded half to
// even); "New code" at least as many as the largest argument of any interface.
enum class InhomCode { Old, New };

inline constexpr std::int32_t kMaxLayers = 8192;

// Whether n layers can be reduced pairwise: a power of two from 2 to kMaxLayers.
bool IsLayerCount(std::int64_t n);

// The index of each of n layers at its middle relative radius (j - 1/2)/n; nothing when the
// profile has no index at one of them.
std::optional<std::vector<double>> LayerIndices(const ProfileSettings& s, std::int32_t n);

struct InhomogeneousInput {
    double radius = 0;              // micrometres
    double wavelength = 0.65;       // vacuum wavelength, micrometres
    std::vector<double> layers;     // m_1 .. m_N
    InhomCode code = InhomCode::New;
    std::int32_t lastIndex = 0;       // the amplitudes have indices 0 .. lastIndex
    std::int32_t first = 1, last = 0; // the window of indices computed
    double angleStep = 0;             // radians: index j lies at (j - 1) angleStep ...
    std::vector<double> angles;       // ... or, when given, at angles[j - first] radians
};

enum class InhomStatus {
    Complete,
    Stopped,      // the hook answered false: the sums so far
    BadLayers,    // the layer count is no power of two from 2 to 8192
    BadIndex,     // a layer index of 0 or less, or not a number
    TooManyTerms, // more orders than the series accept, or tables beyond the memory allowed
};

struct InhomogeneousResult {
    InhomStatus status = InhomStatus::Complete;
    std::vector<std::complex<double>> s1, s2; // 0 .. lastIndex
    std::int32_t termCount = 0;               // nmax
    double x = 0;                             // size parameter 2 pi a / lambda
    std::vector<std::complex<double>> an, bn; // orders 1 .. termCount (index 0 unused)
    std::int32_t formed = 0;                  // the orders formed (termCount unless stopped)
};

// The orders summed and where the downward recurrences start, for size parameter x and the
// largest argument zmax of any interface.
struct InhomLength {
    std::int32_t nA = 0, termCount = 0, start = 0;
};
InhomLength InhomogeneousLength(double x, double zmax, InhomCode code);
// The same for the sphere of an input (nothing for an input the series refuses).
InhomLength InhomogeneousLength(const InhomogeneousInput& in);

// Sums the series. The hook runs as each order begins (with the order) and stops the series
// by answering false.
InhomogeneousResult SumInhomogeneousSphere(const InhomogeneousInput& in, TermHook orderHook = {});

// The series in its two steps, which SumInhomogeneousSphere takes one after the other: the
// coefficients of every order (S1 and S2 left at 0), then the angle sums of the orders formed at
// the indices lo .. hi of the input's window into s1 and s2 (each index from its own angle, so
// that parts of the window summed apart give the same values as the whole).
InhomogeneousResult InhomogeneousCoefficients(const InhomogeneousInput& in, TermHook orderHook = {});
void InhomogeneousAngles(const InhomogeneousInput& in, const InhomogeneousResult& coefficients, std::int32_t lo,
                         std::int32_t hi, std::vector<std::complex<double>>& s1,
                         std::vector<std::complex<double>>& s2);

} // namespace layered
