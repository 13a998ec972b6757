#pragma once
// The angular sums of a sphere's series over a window of angle indices, each index from its own
// angle: order by order the coefficients a_n and b_n enter S+ = sum f (a + b)(pi + tau) and
// S- = sum f (a - b)(pi - tau), f = (2n + 1)/(n (n + 1)), with pi_n and tau_n carried upwards
// at each angle (the shared vectorised sums, scattering/mie/series_angle_sums.h). Shared by the
// coated and the layered sphere.

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "scattering/mie/series_angle_sums.h"
#include "scattering/mie/term_hook.h"

namespace layered {

class AngularSums {
public:
    // The window lo .. hi of indices (empty when hi < lo) and the cosine of each index's angle,
    // cosines[j - lo].
    AngularSums(std::int32_t lo, std::int32_t hi, std::vector<double> cosines);

    // Adds order n (the orders come one after another from 1).
    void add(std::int32_t n, std::complex<double> an, std::complex<double> bn);
    // Adds the orders from the next one to `last` (a[n], b[n] by order), hook(n) running after
    // each; the orders run to the angles a group at a time, once the hook has passed each of
    // them. False when the hook stopped the sums: the orders up to that one are added.
    bool addOrders(std::span<const std::complex<double>> a, std::span<const std::complex<double>> b,
                   std::int32_t last, TermHook hook);

    std::int32_t lo() const { return lo_; }
    std::int32_t hi() const { return hi_; }
    bool contains(std::int32_t j) const { return j >= lo_ && j <= hi_; }
    // S1 = (S+ + S-)/2 and S2 = (S+ - S-)/2 of the orders added, at index j of the window.
    std::complex<double> s1(std::int32_t j) const { return sums_.S1(j - lo_); }
    std::complex<double> s2(std::int32_t j) const { return sums_.S2(j - lo_); }

private:
    std::int32_t lo_, hi_;
    SeriesAngleSums sums_;
};

} // namespace layered
