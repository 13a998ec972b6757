#pragma once
// Reads the coated-sphere reference values of tests/fixtures/layered (tools/coated_reference.py).

#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "scattering/layered/coated_sphere.h"
#include "support/fixture_lines.h"

// The whole angle range of a grid of NANG angles up to 90 degrees.
inline layered::CoatedSphereInput CoatedOnGrid(double x, double y, double m1, double m2, std::int32_t nang = 19,
                                               layered::Recursion r = layered::Recursion::Downward)
{
    layered::CoatedSphereInput in;
    in.x = x;
    in.y = y;
    in.m1 = m1;
    in.m2 = m2;
    in.recursion = r;
    in.lastIndex = 2 * nang - 1;
    in.first = 1;
    in.last = in.lastIndex;
    in.angleStep = 90.0 / (nang - 1);
    return in;
}

struct CoatedReferenceAngle {
    double theta = 0;
    std::complex<double> s1, s2;
};

// A line "theta ReS1 ImS1 ReS2 ImS2".
inline CoatedReferenceAngle ReadCoatedReferenceAngle(std::istringstream& s)
{
    CoatedReferenceAngle a;
    double r1, i1, r2, i2;
    s >> a.theta >> r1 >> i1 >> r2 >> i2;
    a.s1 = {r1, i1};
    a.s2 = {r2, i2};
    return a;
}

struct CoatedReferenceCase {
    std::string name;
    double x = 0, y = 0, m1 = 0, m2 = 0;
    int terms = 0;
    std::string variants; // the recursion variants that must match: "012" or "02" (0: automatic)
    double qext = 0;
    std::vector<CoatedReferenceAngle> angles;
};

inline std::vector<CoatedReferenceCase> ReadCoatedWholeCases()
{
    std::vector<CoatedReferenceCase> cases;
    ForEachFixtureLine("layered/coated_whole.txt", [&](std::istringstream& s, const std::string& line) {
        std::string tag;
        if (line.rfind("case ", 0) == 0) {
            CoatedReferenceCase c;
            s >> tag >> c.name >> c.x >> c.y >> c.m1 >> c.m2 >> c.terms >> c.variants;
            cases.push_back(c);
        } else if (line.rfind("q ", 0) == 0) {
            s >> tag >> cases.back().qext;
        } else {
            cases.back().angles.push_back(ReadCoatedReferenceAngle(s));
        }
    });
    return cases;
}

// A coated sphere as typed in the window, in a medium (layered/coated_typed.txt): the texts of
// the radii (um), the indices of core, coating and medium and the vacuum wavelength (um); the
// size parameters of core and particle in the medium, Qext and the amplitudes.
struct CoatedTypedCase {
    std::string name, r1, r2, n1, n2, medium, lambda;
    int terms = 0;
    double x = 0, y = 0, qext = 0;
    std::vector<CoatedReferenceAngle> angles;
};

inline std::vector<CoatedTypedCase> ReadCoatedTypedCases()
{
    std::vector<CoatedTypedCase> cases;
    ForEachFixtureLine("layered/coated_typed.txt", [&](std::istringstream& s, const std::string& line) {
        std::string tag;
        if (line.rfind("typed ", 0) == 0) {
            CoatedTypedCase c;
            s >> tag >> c.name >> c.r1 >> c.r2 >> c.n1 >> c.n2 >> c.medium >> c.lambda >> c.terms;
            cases.push_back(c);
        } else if (line.rfind("xy ", 0) == 0) {
            s >> tag >> cases.back().x >> cases.back().y;
        } else if (line.rfind("q ", 0) == 0) {
            s >> tag >> cases.back().qext;
        } else {
            cases.back().angles.push_back(ReadCoatedReferenceAngle(s));
        }
    });
    return cases;
}

struct CoatedReferenceOrder {
    int n = 0;
    char chain = 'a';
    std::complex<double> P, Q, K, X, R, T;
};

struct CoatedDebyeReference {
    double x = 0, y = 0, m1 = 0, m2 = 0;
    int terms = 0;
    std::vector<CoatedReferenceOrder> orders;
};

inline CoatedDebyeReference ReadCoatedDebyeReference()
{
    CoatedDebyeReference r;
    ForEachFixtureLine("layered/coated_debye.txt", [&](std::istringstream& s, const std::string& line) {
        if (line.rfind("case ", 0) == 0) {
            std::string tag;
            s >> tag >> r.x >> r.y >> r.m1 >> r.m2 >> r.terms;
            return;
        }
        CoatedReferenceOrder o;
        s >> o.n >> o.chain;
        std::complex<double>* values[] = {&o.P, &o.Q, &o.K, &o.X, &o.R, &o.T};
        for (auto* v : values) {
            double re, im;
            s >> re >> im;
            *v = {re, im};
        }
        r.orders.push_back(o);
    });
    return r;
}
