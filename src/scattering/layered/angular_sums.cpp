/*
 * Maps a window of angle indices onto the shared series sums, which count from 0.
 */
#include "scattering/layered/angular_sums.h"

#include <algorithm>

namespace layered {

// An empty window is stored with hi one below lo: 5 .. 2 becomes 5 .. 4, giving 0 cosines.
AngularSums::AngularSums(std::int32_t lo, std::int32_t hi, std::vector<double> cosines)
    : lo_(lo), hi_(hi < lo ? lo - 1 : hi)
{
    cosines.resize(static_cast<std::size_t>(hi_ - lo_ + 1));
    sums_.Reset(cosines, false);
}

void AngularSums::add(std::int32_t, std::complex<double> an, std::complex<double> bn) { sums_.Add(an, bn); }

bool AngularSums::addOrders(std::span<const std::complex<double>> a, std::span<const std::complex<double>> b,
                            std::int32_t last, TermHook hook)
{
    return sums_.AddOrders(a, b, last, hook);
}

} // namespace layered
