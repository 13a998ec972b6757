#pragma once
// Small helpers the kernel tests share: the largest magnitude of a list of amplitudes, whether a
// complex value is finite, and the named values of the ray-geometry fixture (degrees per radian:
// numeric/constants.h).

#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "numeric/constants.h"

inline double Largest(const std::vector<std::complex<double>>& s)
{
    double m = 0;
    for (const std::complex<double>& v : s)
        m = std::max(m, std::abs(v));
    return m;
}

inline bool finiteValue(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// The value named `name` in tests/fixtures/rays/ray_geometry.txt (lines "name value", '#'
// comments); a name the file lacks fails the test.
inline double rayGeometryReference(const std::string& name)
{
    static const std::map<std::string, double> values = [] {
        std::map<std::string, double> v;
        std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/rays/ray_geometry.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            const auto blank = line.find(' ');
            v[line.substr(0, blank)] = std::stod(line.substr(blank + 1));
        }
        return v;
    }();
    const auto it = values.find(name);
    EXPECT_NE(it, values.end()) << name;
    return it == values.end() ? 0 : it->second;
}
