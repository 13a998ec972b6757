#pragma once
// The scattering matrix of a sphere from its two complex amplitudes: S11 and the three
// normalised elements S12/S11, S33/S11 and S34/S11 (the other elements of a sphere's matrix
// follow from these).

#include <cstdint>
#include <span>

namespace models {

// One point: S11 itself and the three elements divided by it.
struct MatrixElements {
    double s11 = 0;
    double s12 = 0;  // S12/S11, S12 = (|S2|^2 - |S1|^2)/2
    double s33 = 0;  // S33/S11, S33 = Re(S1 conj S2)
    double s34 = 0;  // S34/S11, S34 = Im(S2 conj S1)
};

// The elements of the point with S1 = a + ib and S2 = c + id. Where both amplitudes vanish
// (S11 = 0) the ratios have no value: they are 0.
MatrixElements matrixElements(double a, double b, double c, double d);

// The extremes of S11 met by a series: the largest starts at 0, the lowest at 1e20.
struct MatrixExtremes {
    double largest = 0;
    double lowest = 1e20;
};

// The amplitudes as four parts, indexed by point.
struct AmplitudeParts {
    std::span<const double> s1re, s1im, s2re, s2im;
};
// The four series of the graph, indexed by point.
struct MatrixSeries {
    std::span<double> s11, s12, s33, s34;
};

// Writes the elements of the points first .. last (every span must hold them) and returns the
// extremes of S11 over them; entries outside the range are left as they are.
MatrixExtremes matrixSeries(const AmplitudeParts& in, std::int32_t first, std::int32_t last, const MatrixSeries& out);

} // namespace models
