#pragma once
// The angle grid of the ray and approximation methods and the amplitudes they compute over a
// window of it.
//
// Grid: NANG angles from 0 to 90 degrees; index j = 1 .. 2 NANG - 1 stands for
// theta_j = (j - 1) step with step = (pi/2) / (NANG - 1), so that index 2 NANG - j is
// 180 degrees - theta_j. A grid of one angle has the step 0 and the single index 1 (0 degrees).
// The window first .. last is the part of the grid a caller asks for; indices outside it are
// not computed.

#include <complex>
#include <cstdint>
#include <vector>

namespace rays {

// The most rays (Huygens) or strips (aperture) a calculation takes.
inline constexpr std::int32_t kMostRaysOrStrips = 1000000;

// (pi/2) / (NANG - 1), or 0 for a grid of one angle.
double angleStep(std::int32_t nang);

// cos theta_j for j = 1 .. NANG (index 0 is 0): the cosines of the forward half.
std::vector<double> forwardCosines(std::int32_t nang);

// The amplitudes of both polarisations in one direction.
struct AmplitudePair {
    std::complex<double> s1, s2;
};

// Amplitudes over the window first .. last of a grid, the window clipped to the grid's indices
// 1 .. 2 NANG - 1 (empty when nothing is left). Entries start at 0.
struct WindowAmplitudes {
    WindowAmplitudes() = default;
    WindowAmplitudes(std::int32_t nang, std::int32_t first, std::int32_t last);

    // Amplitudes over the indices first .. last (from 1 on) of a grid that runs past 180
    // degrees: the angles of a shaped beam follow the graph's x axis.
    static WindowAmplitudes unclipped(std::int32_t first, std::int32_t last);

    std::int32_t nang = 1;
    std::int32_t first = 1, last = 0;
    std::vector<std::complex<double>> s1, s2;  // index j - first

    bool contains(std::int32_t j) const { return j >= first && j <= last; }
    std::complex<double>& S1(std::int32_t j) { return s1[static_cast<std::size_t>(j - first)]; }
    std::complex<double>& S2(std::int32_t j) { return s2[static_cast<std::size_t>(j - first)]; }
    const std::complex<double>& S1(std::int32_t j) const { return s1[static_cast<std::size_t>(j - first)]; }
    const std::complex<double>& S2(std::int32_t j) const { return s2[static_cast<std::size_t>(j - first)]; }
};

} // namespace rays
