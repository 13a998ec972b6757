// surface_bench FORM X M_RE NANG P QMIN QMAX PATHS [REPEAT]
// The surface waves of a sphere of size parameter X and real relative index M_RE at 0.65 um in a
// vacuum, ray order P, mode orders QMIN .. QMAX, Khare factor 1. FORM: khare, khare-phase (with
// the phase correction), lock, nussenzveig or exponential; PATHS: short, long or both. Prints,
// as mie_bench does, "Qext Qsca Qback g" (Qext and Qsca from the forward amplitude,
// Qback = |S1(180)|^2/(pi x^2), g not formed: 0), then "theta_degrees Re(S1) Im(S1) Re(S2) Im(S2)"
// for every angle index 1 .. 2 NANG - 1 (the end values from their neighbours, as our
// grid has them), 17 significant digits, for comparisons with debye_bench. The time per call goes to
// standard error.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "scattering/rays/surface_waves.h"

int main(int argc, char** argv)
{
    if (argc < 9) {
        std::fprintf(stderr, "usage: surface_bench FORM X M_RE NANG P QMIN QMAX PATHS [REPEAT]\n");
        return 2;
    }
    const std::string form = argv[1], paths = argv[8];
    rays::SurfaceWaveSettings s;
    s.x = std::atof(argv[2]);
    s.m = std::atof(argv[3]);
    std::int32_t nang = std::atoi(argv[4]);
    s.p = std::atoi(argv[5]);
    s.qMin = std::atoi(argv[6]);
    s.qMax = std::atoi(argv[7]);
    const int repeat = argc > 9 && std::atoi(argv[9]) > 1 ? std::atoi(argv[9]) : 1;
    s.wavelength = 0.65;
    s.radius = radiusForSizeParameter(s.x, s.wavelength, 1);
    if (form == "khare" || form == "khare-phase") {
        s.form = rays::SurfaceWaveForm::Khare;
        s.phaseCorrection = form == "khare-phase";
    } else if (form == "lock") {
        s.form = rays::SurfaceWaveForm::Lock;
    } else if (form == "nussenzveig") {
        s.form = rays::SurfaceWaveForm::Nussenzveig;
    } else if (form == "exponential") {
        s.form = rays::SurfaceWaveForm::Exponential;
    } else {
        std::fprintf(stderr, "FORM: khare, khare-phase, lock, nussenzveig or exponential\n");
        return 2;
    }
    if (paths == "short" || paths == "long" || paths == "both") {
        s.paths = paths == "short" ? rays::SurfacePaths::Short
                  : paths == "long" ? rays::SurfacePaths::Long
                                    : rays::SurfacePaths::Both;
    } else {
        std::fprintf(stderr, "PATHS: short, long or both\n");
        return 2;
    }
    if (nang < 2)
        nang = 2;
    const std::int32_t end = 2 * nang - 1;

    rays::WindowAmplitudes w;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i) {
        w = rays::WindowAmplitudes(nang, 1, end);
        rays::addSurfaceWaves(s, w);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f s per call (%d angles)\n", spent.count() / repeat, end);
    w.S1(1) = w.S1(2);
    w.S2(1) = w.S2(2);
    w.S1(end) = w.S1(end - 1);
    w.S2(end) = w.S2(end - 1);

    const double qext = w.S1(1).real() * (4 / (s.x * s.x));
    const double back = std::abs(w.S1(end));
    std::printf("%.17g %.17g %.17g %.17g\n", qext, qext, back * back / (kPi * s.x * s.x), 0.0);
    for (std::int32_t j = 1; j <= end; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * 90.0 / (nang - 1), w.S1(j).real(), w.S1(j).imag(),
                    w.S2(j).real(), w.S2(j).imag());
    return 0;
}
