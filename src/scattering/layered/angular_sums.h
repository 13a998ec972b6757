#pragma once
// The angular sums of a sphere's series over a window of angle indices: order by order the
// coefficients a_n and b_n enter S+ = sum f (a + b)(pi + tau) and S- = sum f (a - b)(pi - tau),
// f = (2n + 1)/(n (n + 1)), with pi_n and tau_n carried upwards at each angle. Shared by the
// coated and the layered sphere.

#include <complex>
#include <cstdint>
#include <vector>

namespace layered {

class AngularSums {
public:
    // The window lo .. hi of indices (empty when hi < lo) and the cosine of each index's angle,
    // cosines[j - lo].
    AngularSums(std::int32_t lo, std::int32_t hi, std::vector<double> cosines);

    // Adds order n (the orders come one after another from 1).
    void add(std::int32_t n, std::complex<double> an, std::complex<double> bn);

    std::int32_t lo() const { return lo_; }
    std::int32_t hi() const { return hi_; }
    bool contains(std::int32_t j) const { return j >= lo_ && j <= hi_; }
    // S1 = (S+ + S-)/2 and S2 = (S+ - S-)/2 of the orders added, at index j of the window.
    std::complex<double> s1(std::int32_t j) const;
    std::complex<double> s2(std::int32_t j) const;

private:
    std::int32_t lo_, hi_;
    std::vector<double> mu_, pi0_, pi1_, spr_, spi_, smr_, smi_;
};

} // namespace layered
