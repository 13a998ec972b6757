#pragma once
// Reads the inhomogeneous-sphere reference values of tests/fixtures/layered/inhomogeneous.txt
// (tools/inhomogeneous_reference.py, mpmath): a sphere of N layers of equal thickness, each case's
// layer indices, coefficients and amplitudes at indices of a grid of 19 angles up to 90 degrees.

#include <complex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/fixture_lines.h"

struct LayerReferenceCase {
    std::string name;
    int layers = 0;
    double radius = 0, lambda = 0;
    int orders = 0;
    std::vector<double> m;
    std::vector<std::complex<double>> a{std::complex<double>()}, b{std::complex<double>()};
    std::vector<std::pair<int, std::pair<std::complex<double>, std::complex<double>>>> s;
};

inline std::vector<LayerReferenceCase> ReadLayerReference()
{
    std::vector<LayerReferenceCase> cases;
    ForEachFixtureLine("layered/inhomogeneous.txt", [&](std::istringstream& s, const std::string&) {
        std::string tag;
        s >> tag;
        if (tag == "case") {
            LayerReferenceCase c;
            s >> c.name >> c.layers >> c.radius >> c.lambda >> c.orders;
            cases.push_back(c);
        } else if (tag == "m") {
            double v;
            while (s >> v)
                cases.back().m.push_back(v);
        } else if (tag == "c") {
            int n;
            double ar, ai, br, bi;
            s >> n >> ar >> ai >> br >> bi;
            cases.back().a.emplace_back(ar, ai);
            cases.back().b.emplace_back(br, bi);
        } else if (tag == "s") {
            int j;
            double r1, i1, r2, i2;
            s >> j >> r1 >> i1 >> r2 >> i2;
            cases.back().s.push_back({j, {{r1, i1}, {r2, i2}}});
        }
    });
    return cases;
}
