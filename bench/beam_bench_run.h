#pragma once
// The shared part of beam_bench and beam_debye_bench: a main window that has not run start-up,
// the sphere and beam of the command line, and one run of the window's own beam routine on the
// whole angle grid (index 1 .. 2 NANG - 1 from 0 degrees), timed. Boxes and dialogs are answered
// by the script without waiting (a warning is taken as OK), so that a run never waits for a
// person; what they said goes to stderr.
//
// Arguments: X M_RE M_IM NANG LAMBDA X0 Y0 Z0 W0 TILT LOCK, then the orders (Debye only), then
// [THREADS [REPEAT]]. Prints "Lmax Mmax", then per index "theta_degrees Re(S1) Im(S1) Re(S2)
// Im(S2)" with 17 digits; the best time of REPEAT runs (default 1) to stderr.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuPlaneWave.h"

namespace beam_bench {

struct Arguments {
    double x = 0, mRe = 0, mIm = 0;
    std::int32_t nang = 0;
    double lambda = 0;
    const char *x0 = "0", *y0 = "0", *z0 = "0", *w0 = "20", *tilt = "90";
    bool lock = false;
    const char* orders = "";
    int threads = 0;
    int repeat = 1;
};

inline bool Read(int argc, char** argv, bool debye, Arguments& a)
{
    const int fixed = debye ? 13 : 12;
    if (argc < fixed) {
        std::fprintf(stderr, "usage: %s X M_RE M_IM NANG LAMBDA X0 Y0 Z0 W0 TILT LOCK%s [THREADS [REPEAT]]\n",
                     argv[0], debye ? " ORDERS" : "");
        return false;
    }
    a.x = std::atof(argv[1]);
    a.mRe = std::atof(argv[2]);
    a.mIm = std::atof(argv[3]);
    a.nang = std::max(2, std::atoi(argv[4]));
    a.lambda = std::atof(argv[5]);
    a.x0 = argv[6];
    a.y0 = argv[7];
    a.z0 = argv[8];
    a.w0 = argv[9];
    a.tilt = argv[10];
    a.lock = std::atoi(argv[11]) != 0;
    if (debye)
        a.orders = argv[12];
    a.threads = argc > fixed ? std::atoi(argv[fixed]) : 0;
    a.repeat = std::max(1, argc > fixed + 1 ? std::atoi(argv[fixed + 1]) : 1);
    if (!(a.x > 0) || !(a.lambda > 0)) {
        std::fprintf(stderr, "X and LAMBDA must be positive\n");
        return false;
    }
    return true;
}

// Runs the routine REPEAT times and prints the last run's amplitudes.
template <typename Routine>
int Run(int argc, char** argv, bool debye, Routine routine)
{
    Arguments a;
    if (!Read(argc, argv, debye, a))
        return 2;
    if (a.threads > 0)
        qputenv("ARCOLUX_THREADS", QByteArray::number(a.threads));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::useScriptedUi([](const std::string& what) { std::fprintf(stderr, "answered: %s\n", what.c_str()); });
    tk::setScreenSize(1024, 768);
    auto form = std::make_unique<Form1>();
    Form1& f = *form;
    f.GraphType = kinds::GraphFamily::Angle;
    f.GraphSubtype = 1;
    f.CalcMethod = debye ? kinds::Method::Debye : kinds::Method::Mie;
    mnuPlaneWave(f).setChecked(false);
    mnuGaussian(f).setChecked(true);
    f.Wavelength = a.lambda;
    f.Radius = a.x * a.lambda / kTwoPi;
    f.CalcXMin = 0;
    dlogGaussianBeam& beam = f.dialog<dlogGaussianBeam>();
    beam.chkLock.setValue(a.lock ? 1 : 0);
    beam.txtBeamXF.setText(a.x0);
    beam.txtBeamYF.setText(a.y0);
    beam.txtBeamZF.setText(a.z0);
    beam.txtBeamWo.setText(a.w0);
    beam.txtPhi.setText(a.tilt);
    if (debye)
        cboRays(f).setText(a.orders);

    double best = 1e300;
    for (int r = 0; r < a.repeat; ++r) {
        f.RunState = kRunNewPlot;
        std::int32_t nang = a.nang, first = 1, last = 2 * a.nang - 1;
        const auto start = std::chrono::steady_clock::now();
        routine(f, a.x, a.mRe, a.mIm, nang, f.AmplitudeS1, f.AmplitudeS2, f.Qext, f.Qsca, f.Qback, f.Asymmetry,
                first, last);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%d %d\n", f.Lmax, f.Mmax);
    const double step = 90.0 / (a.nang - 1);
    for (std::int32_t j = 1; j <= 2 * a.nang - 1; ++j)
        std::printf("%.17g %.17g %.17g %.17g %.17g\n", (j - 1) * step, f.AmplitudeS1(0, j), f.AmplitudeS1(1, j),
                    f.AmplitudeS2(0, j), f.AmplitudeS2(1, j));
    std::fprintf(stderr, "best of %d: %.4f s on %s threads\n", a.repeat, best,
                 a.threads > 0 ? std::to_string(a.threads).c_str() : "all");
    return 0;
}

} // namespace beam_bench
