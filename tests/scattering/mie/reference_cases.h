#pragma once
// Reads the reference amplitudes of tests/fixtures/mie (see the README there).

#include "arcolux_paths.h"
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
