#pragma once
// The response in time of the extinction, scattering and absorption efficiencies of a sphere
// to a short pulse, from their spectra (the pulse spectrum times Qext and times Qsca at each
// frequency sample).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace timedomain {

// Moduli of the n time samples (re, im) turned by half the length, so that time zero lands
// in the middle: element t holds sample (t + half) mod n, for t = 0 .. count - 1 (count may
// pass n: the samples then repeat).
void centredModulus(std::int32_t n, std::int32_t half, std::span<const double> re, std::span<const double> im,
                    std::span<double> out, std::int32_t count);

struct EfficiencyResponses {
    std::int32_t halfLength = 0;     // n / 2: the turn that puts time zero in the middle
    std::vector<double> extinction;  // n moduli
    std::vector<double> scattering;  // n moduli
    std::vector<double> absorption;  // n + 1 moduli: the last repeats the first
};

// The three responses of n-point spectra (real and imaginary parts of the extinction and of
// the scattering spectrum, single precision, as the scan stores them): each inverse-
// transformed, turned by half the length and taken as modulus. The absorption spectrum is
// extinction minus scattering, formed in single precision. Nothing when n is not a power of
// two of at least 2 or an array has fewer than n samples.
std::optional<EfficiencyResponses> efficiencyResponses(std::int32_t n, std::span<const float> extinctionRe,
                                                       std::span<const float> extinctionIm,
                                                       std::span<const float> scatteringRe,
                                                       std::span<const float> scatteringIm);

} // namespace timedomain
