/*
 * Turns a text fixture of tagged lines into typed reference values, which tests can hold against
 * computed results with Gap. ReadBeamReferences sorts the records by tag into two vectors, in file
 * order.
 */
#pragma once
// Reads tests/fixtures/beams/beam_reference.txt (made by tools/beam_reference.py).

#include "arcolux_paths.h"
#include <complex>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/constants.h"

// The wave number of the beam tests: a wavelength of 0.65 um.
inline const double kWaveNumber = kTwoPi / 0.65;

inline double Gap(std::complex<double> a, std::complex<double> b) { return std::abs(a - b); }

struct BeamShapeReference {
    double k = 0, x0 = 0, y0 = 0, z0 = 0, w0 = 0;
    std::int32_t n = 0, m = 0;
    std::complex<double> tm, te;
};

struct SphericalBesselReference {
    double x = 0;
    std::int32_t n = 0;
    double j = 0, y = 0;
};

struct BeamReferences {
    std::vector<BeamShapeReference> shape;
    std::vector<SphericalBesselReference> bessel;
};

inline BeamReferences ReadBeamReferences()
{
    BeamReferences r;
    // A fixture that cannot be opened gives two empty vectors and no error, so a loop over them
    // checks nothing.
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/beams/beam_reference.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string tag;
        s >> tag;
        // Lines that start with another word, and blank ones, are skipped.
        if (tag == "g") {
            BeamShapeReference g;
            // Each complex value stands as two bare numbers; the stream operator of std::complex
            // would take the first as the whole value.
            double a, b, c, d;
            s >> g.k >> g.x0 >> g.y0 >> g.z0 >> g.w0 >> g.n >> g.m >> a >> b >> c >> d;
            g.tm = {a, b};
            g.te = {c, d};
            r.shape.push_back(g);
        } else if (tag == "j") {
            SphericalBesselReference j;
            s >> j.x >> j.n >> j.j >> j.y;
            r.bessel.push_back(j);
        }
    }
    return r;
}
