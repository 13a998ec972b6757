#pragma once
// The amplitudes of spheres in Gaussian beams computed with mpmath
// (tests/fixtures/beams/beam_sums_reference.txt, tools/beam_sums_reference.py): each case's beam,
// sphere and limits, and its rows of amplitudes by polarisation definition and angle.
#include <complex>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_lines.h"

struct BeamReferenceRow {
    std::string name;
    int lock = 0;
    double theta = 0;
    std::complex<double> s1, s2;
};

struct BeamReferenceCase {
    double k = 0, x0 = 0, y0 = 0, z0 = 0, w0 = 0, x = 0, mRe = 0, mIm = 0, phi = 0;
    std::int32_t lmax = 0, mmax = 0;
};

inline void ReadReferences(std::map<std::string, BeamReferenceCase>& cases, std::vector<BeamReferenceRow>& rows)
{
    ForEachFixtureLine("beams/beam_sums_reference.txt", [&](std::istringstream& s, const std::string&) {
        std::string tag;
        s >> tag;
        if (tag == "case") {
            std::string name;
            BeamReferenceCase c;
            s >> name >> c.k >> c.x0 >> c.y0 >> c.z0 >> c.w0 >> c.x >> c.mRe >> c.mIm >> c.lmax >> c.mmax >> c.phi;
            cases[name] = c;
            return;
        }
        BeamReferenceRow r;
        r.name = tag;
        double a, b, c, d;
        s >> r.lock >> r.theta >> a >> b >> c >> d;
        r.s1 = {a, b};
        r.s2 = {c, d};
        rows.push_back(r);
    });
}

