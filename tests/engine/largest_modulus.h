// The largest modulus of a run's amplitudes: the scale against which the beam checks compare.
#pragma once

#include <algorithm>
#include <complex>
#include <vector>

inline double largestModulus(const std::vector<std::complex<double>>& s)
{
    double most = 0;
    for (const std::complex<double>& v : s)
        most = std::max(most, std::abs(v));
    return most;
}
