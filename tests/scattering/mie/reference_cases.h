#pragma once
// Reads the reference amplitudes and efficiencies of tests/fixtures/mie (see the README there).

#include "arcolux_paths.h"
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ReferenceAngle {
    std::int32_t j = 0;
    double theta = 0;
    std::complex<double> s1, s2;
};

struct ReferenceCase {
    double x = 0;
    std::complex<double> m;
    std::int32_t nang = 0;
    bool hasEfficiencies = false;
    double qext = 0, qsca = 0, qback = 0, g = 0;
    std::vector<ReferenceAngle> angles;
};

inline ReferenceCase ReadReferenceCase(const std::string& name)
{
    ReferenceCase c;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        if (line.rfind("case", 0) == 0) {
            std::string tag;
            double re, im;
            s >> tag >> c.x >> re >> im >> c.nang;
            c.m = {re, im};
        } else if (line.rfind("q ", 0) == 0) {
            std::string tag;
            s >> tag >> c.qext >> c.qsca >> c.qback >> c.g;
            c.hasEfficiencies = true;
        } else {
            ReferenceAngle a;
            double r1, i1, r2, i2;
            s >> a.j >> a.theta >> r1 >> i1 >> r2 >> i2;
            a.s1 = {r1, i1};
            a.s2 = {r2, i2};
            c.angles.push_back(a);
        }
    }
    return c;
}

// A line of efficiencies.txt: a sphere and its efficiencies.
struct ReferenceEfficiencies {
    double x = 0;
    std::complex<double> m;
    double qext = 0, qsca = 0, qabs = 0, qback = 0, g = 0;
};

inline std::vector<ReferenceEfficiencies> ReadEfficiencyReferences()
{
    std::vector<ReferenceEfficiencies> cases;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/efficiencies.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        ReferenceEfficiencies c;
        double re = 0, im = 0;
        words >> c.x >> re >> im >> c.qext >> c.qsca >> c.qabs >> c.qback >> c.g;
        c.m = {re, im};
        cases.push_back(c);
    }
    return cases;
}

// The relative error of Qext and Qsca held against the references. The coefficients of a sphere
// whose index is near 1 are differences of nearly equal quotients (a_n and b_n go as m - 1): their
// digits lost, about log10(1 / |m - 1|), loosen the bound; 1e-12 holds elsewhere.
inline double RelativeTolerance(std::complex<double> m)
{
    return 1e-12 * std::max(1.0, 1e-2 / std::abs(m - 1.0));
}

// Qback is a sum of some x terms of alternating sign, each far larger than the sum for a large
// sphere: its rounding grows with x (1.4e-9 at x = 1e4 here, in the full series as well).
inline double BackTolerance(double x, std::complex<double> m)
{
    return RelativeTolerance(m) * std::max(1.0, x / 2);
}
