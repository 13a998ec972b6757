/*
 * Turns pairs of complex amplitudes into S11 and three ratios; the series function passes each
 * index through the single-point function and tracks the extremes of S11 in the same pass.
 */
#include "scattering/models/scattering_matrix.h"

#include "numeric/complex_arithmetic.h"

namespace models {

MatrixElements matrixElements(double a, double b, double c, double d)
{
    MatrixElements e;
    const double s1sq = b * b + a * a;
    const double s2sq = d * d + c * c;
    e.s11 = (s1sq + s2sq) / 2;
    if (e.s11 == 0)
        return e;
    e.s12 = ((s2sq - s1sq) / 2) / e.s11;
    // conj(S2) S1: its real part is S33.
    double re = 0, im = 0;
    ComplexMultiply(c, -d, a, b, re, im);
    e.s33 = re / e.s11;
    // (i/2) (S1 conj S2 - S2 conj S1) / S11: its real part is S34/S11.
    double p1 = 0, p2 = 0, q1 = 0, q2 = 0;
    ComplexMultiply(a, b, c, -d, p1, p2);
    ComplexMultiply(c, d, a, -b, q1, q2);
    // The two products are conjugates, so their difference is purely imaginary and the factor i/2
    // makes it real. With S1 = 1 and S2 = i the difference is -2i, S11 is 1 and s34 becomes 1.
    ComplexDivide(p1 - q1, p2 - q2, e.s11, 0, re, im);
    ComplexMultiply(re, im, 0, 0.5, re, im);
    e.s34 = re;
    return e;
}

MatrixExtremes matrixSeries(const AmplitudeParts& in, std::int32_t first, std::int32_t last, const MatrixSeries& out)
{
    MatrixExtremes x;
    for (std::int32_t j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const MatrixElements e = matrixElements(in.s1re[k], in.s1im[k], in.s2re[k], in.s2im[k]);
        out.s11[k] = e.s11;
        out.s12[k] = e.s12;
        out.s33[k] = e.s33;
        out.s34[k] = e.s34;
        if (e.s11 > x.largest)
            x.largest = e.s11;
        // Not an else branch: the first point usually has to set both extremes.
        if (e.s11 < x.lowest)
            x.lowest = e.s11;
    }
    return x;
}

} // namespace models
