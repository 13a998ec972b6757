#pragma once
// The efficiencies of a layered sphere's series from its coefficients a_n, b_n (n = 1 .. terms,
// index 0 unused) and the size parameter y of its outer surface, as the homogeneous sphere forms
// them: Qext from E = sum (2n + 1) Re(a_n + b_n), Qsca from the coefficients' squares, Qback from
// S1 at 180 degrees, g from the neighbouring orders.

#include <complex>
#include <cstdint>
#include <span>

namespace layered {

struct OrderEfficiencies {
    double qext = 0;
    double qsca = 0;  // 2 / y^2 sum (2n + 1)(|a_n|^2 + |b_n|^2)
    double qback = 0, g = 0;
};

// E as the caller summed it (its order of sums is its own).
OrderEfficiencies EfficienciesOfOrders(std::span<const std::complex<double>> an,
                                       std::span<const std::complex<double>> bn, std::int32_t terms, double y,
                                       double E);

// E summed order by order from 1 to terms.
double ExtinctionSum(std::span<const std::complex<double>> an, std::span<const std::complex<double>> bn,
                     std::int32_t terms);

} // namespace layered
