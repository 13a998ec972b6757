/*
 * Squares the amplitudes of a summed series position by position into two real arrays of equal
 * length.
 */
#include "scattering/mie/moduli_squared.h"

#include <algorithm>

ModuliSquared moduliSquared(const MieSeriesResult& r, std::int32_t first, std::int32_t last)
{
    ModuliSquared q;
    // Widened before adding 1, so the largest last cannot overflow; last = 9 with 5 amplitudes
    // stops after position 4.
    const auto end = std::min<std::int64_t>(static_cast<std::int64_t>(last) + 1,
                                            static_cast<std::int64_t>(std::min(r.s1.size(), r.s2.size())));
    // first must not be negative; past the end, both arrays stay empty.
    for (std::int64_t j = first; j < end; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const double re1 = r.s1[k].real(), im1 = r.s1[k].imag(), re2 = r.s2[k].real(), im2 = r.s2[k].imag();
        q.perp.push_back(re1 * re1 + im1 * im1);
        q.para.push_back(re2 * re2 + im2 * im2);
    }
    return q;
}
