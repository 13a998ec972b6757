// engine_roads_bench [REPEAT] [CASE]
// The roads the window hands to the engine beyond the angle graphs and the maps over size, on an
// offscreen 1024 x 768 screen, side by side in one process:
//   - New plot through the window (checks, request, the engine off the window thread, the window's
//     own steps, the drawing), on one thread and on every core (ARCOLUX_THREADS);
//   - the engine's run of the request the window handed it (engine::run), on one thread and on
//     every core (the request's thread count);
//   - where there is one, the bare kernel of the same run on one thread: the beam's coefficients
//     and sums, the layered sphere's series, the Debye terms of the scan's points, the Mie series
//     of the Lee diagram's drops and wavelengths.
// The cases:
//   1. a sphere of 100 um in a Gaussian beam, w0 = 20 um off the axis, 0 to 180 degrees at 0.02;
//   2. "Lee diagram: radius", 10 to 1000 um in 100 steps, 10 wavelengths, 135 to 145 at 0.05;
//   3. "Contour 2-angle", 11 indices and 21 radii of 20 to 30 um, 3 to 10.5 degrees;
//   4. the inhomogeneous sphere, 4096 layers of the dialog's profile, r = 50 um, at 0.02 degree;
//   5. "Intensity v. radius" by the Debye series, p = 0..2, 50 to 100 um at 0.01 um, 138 degrees;
//   6. "Map: angle v. wavelength", 400 to 700 nm in 300 steps, r = 100 um, 90 to 180 at 0.1.
// Each line gives the ratios the engine is held to: New plot / engine <= 1.1 (on one thread),
// engine / bare <= 1.1, and the speed-ups (one thread / every core) against 0.75 x the cores.
// Each figure is the best of REPEAT runs (default 3); CASE runs one case alone.
#include <QApplication>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "engine_timing.h"
#include "control/engine_front.h"
#include "engine/beam_limits.h"
#include "engine/engine.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/keys.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/series_length.h"
#include "graph/dlogIncident.h"
#include "mainwindow/dlogTwoAngle.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using bench::best;
using bench::handedBy;
using bench::timedEngine;
using bench::seconds;

namespace {

struct Figures {
    double window1 = 0, windowAll = 0, engine1 = 0, engineAll = 0, bare = 0;
};

// The sphere's radius and the angles of an angle graph, typed.
void typeAngleGraph(Form1& f, const char* radius, const char* step)
{
    txtRadius(f).userType(radius);
    txtXmin(f).userType("0");
    txtXmax(f).userType("180");
    cboStep(f).userType(step);
}

// New plot in the window on one thread and on every core, then the engine's run of the request it
// handed the engine, then the bare kernel (none: not timed).
Figures timeRoad(Form1& f, int repeat, const std::function<void()>& bare)
{
    Figures t;
    const std::string cores = std::to_string(bench::usableCores());
    const std::optional<engine::RunRequest> handed = handedBy(f, cores.c_str());  // sizes the timed runs
    t.window1 = best(repeat, [&] { return bench::timedNewPlot(f, "1"); });
    t.windowAll = best(repeat, [&] { return bench::timedNewPlot(f, cores.c_str()); });
    if (!handed) {
        std::printf("  the window handed the engine no request\n");
        return t;
    }
    t.engine1 = best(repeat, [&] { return timedEngine(*handed, 1); });
    t.engineAll = best(repeat, [&] { return timedEngine(*handed, static_cast<int>(bench::usableCores())); });
    if (bare)
        t.bare = best(repeat, [&] { return seconds(bare); });
    return t;
}

void print(const char* what, const Figures& t)
{
    const double goal = 0.75 * bench::usableCores();
    std::printf("%s\n  New plot 1 thread %.4f s, %u threads %.4f s (x%.2f); engine 1 thread %.4f s, %u threads %.4f s "
                "(x%.2f; goal x%.2f)",
                what, t.window1, bench::usableCores(), t.windowAll, t.window1 / t.windowAll, t.engine1,
                bench::usableCores(), t.engineAll, t.engine1 / t.engineAll, goal);
    std::printf("; New plot / engine %.3f (1 thread), %.3f (every core)", t.window1 / t.engine1,
                t.windowAll / t.engineAll);
    if (t.bare > 0)
        std::printf("; bare %.4f s, engine / bare %.3f", t.bare, t.engine1 / t.bare);
    std::printf("\n");
}

void pick(tk::ComboBox& list, const char* text) { list.userSelect(static_cast<int>(list.items().indexOf(text))); }

// The beam's coefficients and its sums over the window's angles, one after the other on this
// thread, as the road forms them: the limits the size and the beam give, no typed limits.
std::vector<std::complex<double>> bareBeam(Form1& f, const engine::Light::Beam& b, double lambda)
{
    const double x = f.SizeParameter;
    const beams::SeriesLimits limits = engine::mieBeamLimits(b, lambda, x);
    beams::BeamShapeInput in;
    in.beam = beams::GaussianBeam{kTwoPi / lambda, b.x0, b.y0, b.z0, b.w0};
    in.lmax = limits.lmax;
    in.mmax = limits.mmax;
    in.mmax1 = limits.mmax1;
    in.jmax1 = limits.jmax1;
    in.minValue = b.minValue;
    const beams::BeamShapeCoefficients shape = beams::BeamShapeCoeff1(in);
    const std::int32_t lmaxChosen = beams::MieBeamLmax(x);
    const beams::MieCoefficients ab =
        beams::ChenAnBn(x, {f.RelIndexRe, f.RelIndexIm}, lmaxChosen, limits.lmax);
    beams::BeamAngleRun run;
    run.origin = tk::valueOf(txtXmin(f)) * kPi / 180;
    run.step = kHalfPi / (f.AngleCount - 1);
    run.lmax = limits.lmax;
    run.mmax = limits.mmax;
    run.mmax1 = limits.mmax1;
    beams::BeamSumSettings st;
    st.phi = b.tilt * kPi / 180;
    st.lock = b.lock;
    st.skipS1 = b.skipS1;
    st.skipS2 = b.skipS2;
    st.skipIncludesOrderZero = true;
    run.sets.resize(1);
    run.sets[0].Build(shape, ab.an, ab.bn, st);
    run.forward = beams::ForwardBeam{1 / (in.beam.waveNumber * b.w0), b.x0, b.y0, b.z0, b.w0, st.phi, b.lock};
    const std::int32_t first = f.FirstCalcIndex, count = f.LastCalcIndex - first + 1;
    std::vector<std::complex<double>> s1(static_cast<std::size_t>(first + count)), s2(s1.size());
    beams::BeamBlockWork work;
    for (std::int32_t j = first; j < first + count; j += beams::kBeamAngleBlock)
        beams::AddBeamAmplitudeBlock(run, j, std::min(beams::kBeamAngleBlock, first + count - j), work,
                                     &s1[static_cast<std::size_t>(j)], &s2[static_cast<std::size_t>(j)]);
    return s1;
}

// Whether the bare kernel did the engine's work: its S1 (indexed by angle) against the engine's
// run of `request` at every computed angle.
void compareAmplitudes(const engine::RunRequest& request, const std::vector<std::complex<double>>& s1)
{
    const engine::RunResult r = engine::run(request);
    std::int32_t same = 0, compared = 0;
    double largest = 0;
    for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
        const auto k = static_cast<std::size_t>(j);
        if (k >= s1.size() || k >= r.angles.s1.size())
            break;
        ++compared;
        same += s1[k] == r.angles.s1[k] ? 1 : 0;
        largest = std::max(largest, std::abs(s1[k] - r.angles.s1[k]) / std::max(std::abs(r.angles.s1[k]), 1e-300));
    }
    std::printf("  the bare S1 is the engine's bits at %d of %d angles (largest relative difference %.2g)\n", same,
                compared, largest);
}

void beamCase(Form1& f, int repeat)
{
    pick(cboGraph(f), "Intensity v. scattering angle");
    pick(cboType(f), "Mie");
    tk::uiScript().expectDialog("dlogGaussianBeam", [&f](QWidget&) {
        auto& d = f.dialog<dlogGaussianBeam>();
        d.txtBeamXF.userType("0");
        d.txtBeamYF.userType("-10");
        d.txtBeamZF.userType("0");
        d.txtBeamWo.userType("20");
        d.OKButton.userClick();
    });
    mnuGaussian(f).userClick();
    typeAngleGraph(f, "100", "0.02");
    const std::optional<engine::RunRequest> handed = handedBy(f);
    if (!handed || !handed->light.shaped()) {
        std::printf("the beam's New plot handed the engine no beam\n");
        return;
    }
    const engine::Light::Beam b = handed->light.beam;
    const double lambda = handed->light.wavelengths.front();
    print("Gaussian beam, r = 100 um, w0 = 20 um at y0 = -10 um, 0 to 180 at 0.02 deg",
          timeRoad(f, repeat, [&] { bareBeam(f, b, lambda); }));
    compareAmplitudes(*handed, bareBeam(f, b, lambda));
}

void leeCase(Form1& f, int repeat)
{
    pick(cboGraph(f), "Lee diagram: radius");
    txtRadius(f).userType("10");
    txtRmax(f).userType("1000");
    txtRstep(f).userType("100");
    cboWave(f).userType("10");
    txtXmin(f).userType("135");
    txtXmax(f).userType("145");
    cboStep(f).userType("0.05");
    bench::timedNewPlot(f);
    std::vector<double> radii;
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(f.MapParamSteps); ++i)
        radii.push_back(f.MapParamMin * std::pow(static_cast<double>(f.LogStepRatio), i));
    print("Lee diagram: radius, 10 to 1000 um in 100 steps, 10 wavelengths, 135 to 145 at 0.05 deg",
          timeRoad(f, repeat, [&] { bench::bareWavelengthSeries(f, radii, 1); }));
}

void contourCase(Form1& f, int repeat)
{
    tk::uiScript().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
    tk::uiScript().expectDialog("dlogTwoAngle", [](QWidget& d) {
        auto& dlg = static_cast<dlogTwoAngle&>(d);
        dlg.txtRImin.userType("1.3");
        dlg.txtRImax.userType("1.4");
        dlg.txtRIstep.userType("0.01");
        dlg.txtRmin.userType("20");
        dlg.txtRmax.userType("30");
        dlg.txtRstep.userType("0.5");
        dlg.OKButton.userClick();
    });
    pick(cboGraph(f), "Phase function");
    pick(cboGraph(f), "Contour 2-angle");
    mnuRI_Fixed2(f).userClick();
    txtRefractMedium(f).userType("1");
    print("Contour 2-angle, 11 indices 1.3 to 1.4, 21 radii 20 to 30 um", timeRoad(f, repeat, {}));
}

void inhomogeneousCase(Form1& f, int repeat)
{
    pick(cboGraph(f), "Intensity v. scattering angle");
    pick(cboType(f), "Mie");
    tk::uiScript().expectDialog("dlogInhomSphere", [&f](QWidget&) {
        auto& d = f.dialog<dlogInhomSphere>();
        d.cboLayers.userType("4096");
        d.OKButton.userClick();
    });
    pick(cboType(f), "Inhomogeneous sphere");
    typeAngleGraph(f, "50", "0.02");
    const std::optional<engine::RunRequest> handed = handedBy(f);
    if (!handed) {
        std::printf("the inhomogeneous sphere's New plot handed the engine nothing\n");
        return;
    }
    layered::InhomogeneousInput in;
    in.radius = handed->layers.radii.back();
    in.wavelength = handed->light.wavelengths.front();
    for (const auto& layer : handed->layers.index)
        in.layers.push_back(layer.front().n);
    in.code = handed->layers.code;
    in.lastIndex = 2 * f.AngleCount - 1;
    in.first = f.FirstCalcIndex;
    in.last = f.LastCalcIndex;
    in.angleStep = kHalfPi / (f.AngleCount - 1);
    print("Inhomogeneous sphere, 4096 layers, r = 50 um, 0 to 180 at 0.02 deg",
          timeRoad(f, repeat, [&] { layered::SumInhomogeneousSphere(in); }));
    compareAmplitudes(*handed, layered::SumInhomogeneousSphere(in).s1);
}

// The Debye terms of every point of the scan at the fixed angle alone, one after the other.
void bareDebyeScan(Form1& f, std::int32_t orders)
{
    const double first = tk::valueOf(txtXmin(f)), step = tk::valueOf(cboStep(f));
    const std::complex<double> m(f.RelIndexRe, f.RelIndexIm);
    double sink = 0;
    for (std::int32_t i = 1; i <= f.LastPointIndex; ++i) {
        const double x = sizeParameterFor(first + (i - 1) * step, f.Wavelength, f.RefractMedium);
        const SeriesLength len = DebyeSeriesLength(x, std::abs(m * x), false);
        DebyeSeriesInput in = FullRangeDebyeInput(x, m, f.AngleCount, len.termCount, orders);
        in.jMin = in.jMax = f.FixedAngleIndex;
        const DebyeSeriesResult r = SumDebyeSeries(in);
        sink += r.s1.empty() ? 0 : std::norm(r.s1.front());
    }
    if (sink < 0)
        std::printf("%g\n", sink);
}

void debyeScanCase(Form1& f, int repeat)
{
    pick(cboGraph(f), "Intensity v. radius");
    pick(cboType(f), "Debye");
    cboRays(f).userType("-2");
    txtXmin(f).userType("50");
    txtXmax(f).userType("100");
    cboStep(f).userType("0.01");
    txtAngle(f).userType("138");
    print("Intensity v. radius, Debye p = 0..2, 50 to 100 um at 0.01 um, 138 deg",
          timeRoad(f, repeat, [&] { bareDebyeScan(f, -2); }));
}

void wavelengthMapCase(Form1& f, int repeat)
{
    pick(cboGraph(f), "Map: angle v. wavelength");
    mnuRadius(f).userClick();
    txtAngle(f).userType("100");  // the drop's radius: the maps but that against radius read it here
    txtXmin(f).userType("90");
    txtXmax(f).userType("180");
    cboStep(f).userType("0.1");
    txtF9_min(f).userType("400");
    txtF9_max(f).userType("700");
    txtF9_step(f).userType("300");
    print("Map: angle v. wavelength, 400 to 700 nm in 300 steps, r = 100 um, 90 to 180 at 0.1 deg",
          timeRoad(f, repeat, {}));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    void (*const cases[])(Form1&, int) = {beamCase, leeCase, contourCase, inhomogeneousCase, debyeScanCase,
                                          wavelengthMapCase};
    std::printf("Best of %d runs on %u cores\n", repeat, bench::usableCores());
    for (int i = 1; i <= 6; ++i)
        if (only == 0 || only == i) {
            // A window of its own for each case: no choice of one case carries into the next.
            auto f = bench::startedWindow();
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode
                tk::KeyPreview::userKey(f.get(), key);
            cases[i - 1](*f, repeat);
        }
    return 0;
}
