#pragma once
// The squared moduli of a series' amplitudes over a window of angles, as the sums over the sizes
// of a distribution add them.

#include <cstdint>
#include <vector>

#include "scattering/mie/mie_series.h"

// |S1|^2 and |S2|^2 at angle indices first .. last (as far as the series reaches), each formed as
// the real part squared plus the imaginary part squared; index j - first.
struct ModuliSquared {
    std::vector<double> perp, para;
};
ModuliSquared moduliSquared(const MieSeriesResult& r, std::int32_t first, std::int32_t last);
