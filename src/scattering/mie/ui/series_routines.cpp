#include "scattering/mie/ui/series_routines.h"

#include <cmath>
#include <complex>
#include <functional>

#include "control/commands.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/form1.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/mie/debye_efficiencies.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/mie/ui/series_seams.h"
#include "mainwindow/method_caption.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

using kinds::Method;

namespace {

void TermLimitError(Form1& f, const char* title)
{
    tk::MsgBox("Reduce radius or increase wavelength", tk::OkOnly, title);
    f.RunState = kRunStop;
}

void WindowCaption(Form1& f)
{
    const std::string place = f.SphereMaterial + " in " + f.MediumName;
    const QString type = QString::fromStdString(f.values().method);
    if (type == "Mie") {
        const bool indexScan = kinds::stepsAnIndex(f.GraphType);
        f.TempText = indexScan || f.UserSphereRI == 1 ? "Mie scattering" : "Mie scattering:  " + place;
        f.setWindowTitle(QString::fromStdString(f.TempText));
    }
    if (f.values().rays == "0" && type == "Debye") {
        f.TempText = "Debye series (p = 0):  " + place;
        f.setWindowTitle(QString::fromStdString(f.TempText));
    }
}

// The convergence arrays hold one entry per term: they are made large enough for the run
// (they are sized for the graph's points before it, which a long series may pass).
void SizeConvergenceArrays(Form1& f, std::int32_t last)
{
    for (auto* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
        if (a->upper() < last)
            a->redim(last);
}

void CopyAmplitudes(const std::vector<std::complex<double>>& from, Array2<double>& to)
{
    for (std::int32_t j = 1; j < static_cast<std::int32_t>(from.size()); ++j) {
        to(0, j) = from[j].real();
        to(1, j) = from[j].imag();
    }
}

void CopyReal(const std::vector<double>& from, Array1<double>& to)
{
    to.redim(static_cast<std::int32_t>(from.size()) - 1);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(from.size()); ++i)
        to[i] = from[i];
}

// Per-order complex values as (n, part) with part 2 unused.
void CopyComplex(const std::vector<std::complex<double>>& from, Array2<double>& to)
{
    to.redim(static_cast<std::int32_t>(from.size()) - 1, 2);
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(from.size()); ++n) {
        to(n, 0) = from[n].real();
        to(n, 1) = from[n].imag();
    }
}

// m x, the term counts and the limit test of either series; false after the term-limit
// message. The plane-wave series sets its counts (and the convergence graph's range of terms)
// before its limit test, the Debye series the term count only after it.
bool SeriesCounts(Form1& f, double x, double mRe, double mIm, bool debye)
{
    const char* title = debye ? "Error" : "Error in BHMIE sub-routine";
    f.TermCountLimit = kTermCountLimit;
    f.ComplexMX = {x * mRe, x * mIm};
    ComplexAbs(f.ComplexMX[0], f.ComplexMX[1], f.AbsMX);
    if (f.AbsMX > f.TermCountLimit) {
        TermLimitError(f, title);
        return false;
    }
    const bool convergence = kinds::scansSeriesTerms(f.GraphType);
    const SeriesLength len = debye ? DebyeSeriesLength(x, f.AbsMX, convergence) : MieSeriesLength(x, f.AbsMX, convergence);
    f.NStop = len.nStop;
    f.NMx = len.nMx;
    if (debye && len.tooLong) {
        TermLimitError(f, title);
        return false;
    }
    f.TermCount = len.termCount;
    // The convergence graph runs over the terms summed: the run's own range, which its graph
    // shows; the x box keeps what the user typed.
    if (convergence)
        f.CalcXMax = f.TermCount;
    if (len.tooLong) {
        TermLimitError(f, title);
        return false;
    }
    return true;
}

double NowSeconds()
{
    return currentClock().secondsSinceMidnight();
}

} // namespace

bool PlaneWaveSeriesFits(double x, double mRe, double mIm, bool debye)
{
    double absMx = 0;
    ComplexAbs(x * mRe, x * mIm, absMx);
    return SeriesWithinTermLimit(x, absMx, debye);
}

bool MxWithinTermLimit(double x, double mRe, double mIm)
{
    double absMx = 0;
    ComplexAbs(x * mRe, x * mIm, absMx);
    return absMx <= kTermCountLimit;
}

std::optional<MieSeriesInput> PlaneWaveMieInput(Form1& f, double x, double mRe, double mIm, std::int32_t nang,
                                                std::int32_t Jmin, std::int32_t Jmax)
{
    if (!SeriesCounts(f, x, mRe, mIm, false))
        return std::nullopt;
    MieSeriesInput in;
    in.x = x;
    in.m = {mRe, mIm};
    in.nang = nang < 2 ? 2 : nang;
    in.jMin = Jmin;
    in.jMax = Jmax;
    in.termCount = f.TermCount;
    in.logDerivativeTop = f.NMx;
    in.trackIndex = kinds::scansSeriesTerms(f.GraphType) ? f.FixedAngleIndex : 0;
    in.divideBySize = f.values().size;
    return in;
}

void RestoreSampleCounters(Form1& f)
{
    f.SampleIndex = f.SavedSampleIndex;
    f.SampleStart = f.SavedSampleIndex2;
    if (f.values().distribution != "Special")
        f.NumberSamples = toInt16(runValue(f, &settings::WindowValues::sizeCount)).value_or(0);
    else
        f.NumberSamples = static_cast<std::int16_t>(f.SizeFileCount);
}

namespace {

// The plane-wave series' window side before its terms: captions, the arrays of the grid, the
// term counts (or the term-limit message), the sample counters. Its input, or nothing when the
// run stops here.
std::optional<MieSeriesInput> BeginBHMIE(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG,
                                         Array2<double>& S1, Array2<double>& S2, std::int32_t Jmin,
                                         std::int32_t Jmax)
{
    showMethodCaption(f, "Mie (plane wave)");
    if (f.RunState == kRunStop)
        return std::nullopt;
    WindowCaption(f);

    if (NANG < 2)
        NANG = 2;
    array_detail::ZerosToCome later;
    S1.redim(1, 2 * NANG - 1, &later);
    S2.redim(1, 2 * NANG - 1, &later);
    for (auto* a : {&f.AngleCos, &f.AngularPi, &f.AngularPi0, &f.AngularPi1, &f.AngularTau})
        a->redim(NANG, &later);
    zeroKeptArrays(f, later);
    f.PlotStep = x;
    std::optional<MieSeriesInput> in = PlaneWaveMieInput(f, x, mRe, mIm, NANG, Jmin, Jmax);
    if (!in)
        return std::nullopt;
    f.AngleStep = kHalfPi / (NANG - 1);
    f.Theta = (NANG - 1) * f.AngleStep;
    f.AngleCountFull = f.NMx - 1;

    tk::DoEvents();
    f.AltSign = -1;
    tk::DoEvents();
    RestoreSampleCounters(f);
    return in;
}

// The plane-wave series' window side after its terms: the amplitudes and what the series leaves
// for the later steps of the run.
void EndBHMIE(Form1& f, const MieSeriesResult& r, Array2<double>& S1, Array2<double>& S2, double& Qext,
              double& Qsca, double& Qback, double& g)
{
    const bool convergence = kinds::scansSeriesTerms(f.GraphType);
    CopyAmplitudes(r.s1, S1);
    CopyAmplitudes(r.s2, S2);
    CopyReal(r.angleCos, f.AngleCos);
    CopyReal(r.angularPi, f.AngularPi);
    CopyReal(r.angularPi0, f.AngularPi0);
    CopyReal(r.angularPi1, f.AngularPi1);
    CopyReal(r.angularTau, f.AngularTau);
    f.LogDerivative.redim(static_cast<std::int32_t>(r.logDerivative.size()) - 1, 1);
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(r.logDerivative.size()); ++n) {
        f.LogDerivative(n, 0) = r.logDerivative[n].real();
        f.LogDerivative(n, 1) = r.logDerivative[n].imag();
    }
    f.OrderN = r.lastTerm;
    f.AltSign = (r.lastTerm % 2 == 1) ? 1 : -1;
    f.Psi = r.psiLast;
    if (convergence && !r.trackPerp.empty()) {
        SizeConvergenceArrays(f, f.TermCount);
        for (std::int32_t n = 1; n <= r.lastTerm; ++n) {
            f.IntensityPerp[n] = r.trackPerp[n];
            f.IntensityPara[n] = r.trackPara[n];
            f.IntensityUnpol[n] = (r.trackPerp[n] + r.trackPara[n]) / 2;
        }
    }
    if (!r.complete) {
        // Stopped: the amplitudes hold the partial sums, Qsca and g the raw running sums.
        Qsca = r.qsca;
        g = r.g;
        return;
    }
    f.LoopIndexN = 0;
    g = r.g;
    Qsca = r.qsca;
    Qext = r.qext;
    Qback = r.qback;
}

} // namespace

void BHMIE(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
           Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
           std::int32_t Jmax)
{
    if (f.values().illumination == kinds::Illumination::Gaussian) {
        MIE_Gaussian(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax);
        return;
    }
    BHMIEPlaneWave(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax);
}

void BHMIEPlaneWave(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                    Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                    std::int32_t Jmax)
{
    const std::optional<MieSeriesInput> in = BeginBHMIE(f, x, mRe, mIm, NANG, S1, S2, Jmin, Jmax);
    if (!in)
        return;
    Qsca = 0;
    g = 0;
    // Progress and the event pump once per term; Stop (RunState 4) makes that term the last.
    auto term = [&f](std::int32_t n) {
        f.LoopIndexN = n;
        Progress(f);
        tk::DoEvents();
        return f.RunState != kRunStop;
    };
    EndBHMIE(f, SumMieSeries(*in, TermHook::Of(term)), S1, S2, Qext, Qsca, Qback, g);
}

bool BHMIEOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                   Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                   std::int32_t Jmax, const std::function<const engine::RunResult*()>& run)
{
    if (!BeginBHMIE(f, x, mRe, mIm, NANG, S1, S2, Jmin, Jmax))
        return false;
    Qsca = 0;
    g = 0;
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    // The engine's run as the series' own: amplitudes over the grid, efficiencies, terms.
    MieSeriesResult r;
    r.s1 = result->angles.s1;
    r.s2 = result->angles.s2;
    r.complete = result->complete();
    r.lastTerm = result->series.lastTerm;
    r.qext = result->efficiencies.qext;
    r.qsca = result->efficiencies.qsca;
    r.qback = result->efficiencies.qback;
    r.g = result->efficiencies.g;
    r.trackPerp = result->convergence.perp;
    r.trackPara = result->convergence.para;
    EndBHMIE(f, r, S1, S2, Qext, Qsca, Qback, g);
    return true;
}

namespace {

// The run arrays of the Debye series: the amplitudes for 2 NANG - 1 angles and the functions
// of every term.
void SizeDebyeArrays(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2)
{
    if (NANG < 2)
        NANG = 2;
    f.AngleCountFull = 2 * NANG - 1;
    S1.redim(1, 2 * NANG - 1);
    S2.redim(1, 2 * NANG - 1);
    for (auto* a : {&f.AngleCos, &f.AngularPi, &f.AngularTau})
        a->redim(NANG);
    const std::int32_t top = f.TermCount;
    for (auto* a : {&f.Jnx, &f.Ynx, &f.Psix})
        a->redim(top);
    for (auto* a : {&f.Jnnx, &f.Ynnx, &f.Psinx, &f.Zeta1x, &f.Zeta1nx, &f.DZeta1x, &f.DZeta1nx, &f.Zeta2x,
                    &f.Zeta2nx, &f.DZeta2x, &f.DZeta2nx, &f.R11m, &f.R11e, &f.R22m, &f.R22e, &f.T12m,
                    &f.T12e, &f.T21m, &f.T21e, &f.An2, &f.Bn2})
        a->redim(top, 2);
    f.AngularPi0.redim(top);
}

// What the series sums: the sphere, the angles, the ray orders and the partial waves.
DebyeSeriesInput ReadDebyeInput(Form1& f, double x, double mRe, double mIm, std::int32_t NANG,
                                std::int32_t Jmin, std::int32_t Jmax, std::int32_t top, bool convergence)
{
    DebyeSeriesInput in;
    in.x = x;
    in.m = {mRe, mIm};
    in.nang = NANG;
    in.jMin = Jmin;
    in.jMax = Jmax;
    in.termCount = top;
    in.rayFlags.assign(f.RayOrderFlags.begin(), f.RayOrderFlags.end());
    in.rayOrderMax = f.RayOrderMax;
    PartialWaveRange(f, x, top, in.partialMin, in.partialMax);
    in.recursion = f.values().debyeRecursion;
    in.convergence = convergence;
    return in;
}

// Sums the series, showing the stage timers, the order being summed and the progress, and
// stopping when the user stops the run.
DebyeSeriesResult SumDebyeShowingProgress(Form1& f, const DebyeSeriesInput& in, std::int32_t Jmin,
                                          std::int32_t Jmax)
{
    DebyeHooks hooks;
    auto stage = [&f](std::int32_t s) {
        if (s == kDebyeFunctionsOfX) {
            f.TimerBessel = NowSeconds();
        } else if (s == kDebyeFunctionsOfMx) {
            f.TimerBeamCoeffs = NowSeconds();
            RestoreSampleCounters(f);
            f.ProgressDone = 0;
        } else {
            f.TimerRiccati = NowSeconds();
        }
        return true;
    };
    auto mxOrder = [&f](std::int32_t) {
        tk::DoEvents();
        return f.RunState != kRunStop;
    };
    auto order = [&f](std::int32_t p) {
        f.RayOrder = p;
        if (f.values().dataVisible) {
            // The order being summed, in red, below the graph.
            tk::Canvas& c = f.surface();
            c.setForeColor(255);
            c.fillBox(4000, f.PlotBottom + 1200, 5000, f.PlotBottom + 1400, 255);
            c.setForeColor(0);
            c.setCurrentX(4000);
            c.setCurrentY(f.PlotBottom + 1200);
            c.print(QString::fromStdString(signedText(p)));
        }
        return true;
    };
    auto angle = [&f](std::int32_t) {
        f.ProgressDone = f.ProgressDone + 1;
        Progress(f);
        tk::DoEvents();
        return f.RunState != kRunStop;
    };
    hooks.stage = TermHook::Of(stage);
    hooks.mxOrder = TermHook::Of(mxOrder);
    hooks.orderStart = TermHook::Of(order);
    hooks.angleDone = TermHook::Of(angle);
    f.ProgressTotal = static_cast<double>(Jmax - Jmin + 1) * f.RayOrderCount;
    f.TimerStart = NowSeconds();
    return SumDebyeSeries(in, hooks);
}

// Keeps what the series left for the later steps of the run and the amplitudes.
void StoreDebyeResult(Form1& f, const DebyeSeriesResult& r, Array2<double>& S1, Array2<double>& S2,
                      std::int32_t top, bool convergence)
{
    f.ScaleExponent = r.scaleExponent;
    f.ScaleFactor = r.scaleFactor;
    f.InvMXSqRe = r.inverseMxSquared.real();
    f.InvMXSqIm = r.inverseMxSquared.imag();
    f.LentzResult = {r.lentzResult.real(), r.lentzResult.imag()};
    f.AngleIndex = top + 1;
    CopyReal(r.jnx, f.Jnx);
    CopyReal(r.ynx, f.Ynx);
    CopyReal(r.psix, f.Psix);
    CopyComplex(r.jnnx, f.Jnnx);
    CopyComplex(r.ynnx, f.Ynnx);
    CopyComplex(r.psinx, f.Psinx);
    CopyComplex(r.zeta1x, f.Zeta1x);
    CopyComplex(r.zeta1nx, f.Zeta1nx);
    CopyComplex(r.dzeta1x, f.DZeta1x);
    CopyComplex(r.dzeta1nx, f.DZeta1nx);
    CopyComplex(r.zeta2x, f.Zeta2x);
    CopyComplex(r.zeta2nx, f.Zeta2nx);
    CopyComplex(r.dzeta2x, f.DZeta2x);
    CopyComplex(r.dzeta2nx, f.DZeta2nx);
    if (r.lastRayOrder >= 0) {
        for (auto [from, to] : {std::pair{&r.r11m, &f.R11m}, {&r.r11e, &f.R11e}, {&r.r22m, &f.R22m},
                                {&r.r22e, &f.R22e}, {&r.t12m, &f.T12m}, {&r.t12e, &f.T12e},
                                {&r.t21m, &f.T21m}, {&r.t21e, &f.T21e}, {&r.an2, &f.An2}, {&r.bn2, &f.Bn2}})
            CopyComplex(*from, *to);
    }
    f.PartialWaveMin = r.partialMin;
    f.PartialWaveMax = r.partialMax;
    CopyReal(r.angleCos, f.AngleCos);
    CopyReal(r.angularPi, f.AngularPi);
    CopyReal(r.angularTau, f.AngularTau);
    CopyReal(r.angularPi0, f.AngularPi0);
    CopyAmplitudes(r.s1, S1);
    CopyAmplitudes(r.s2, S2);
    if (convergence && r.lastRayOrder >= 0) {
        SizeConvergenceArrays(f, top);
        for (std::int32_t n = 0; n <= top; ++n) {
            f.IntensityPerp[n] = r.convPerp[n];
            f.IntensityPara[n] = r.convPara[n];
            f.IntensityUnpol[n] = (r.convPara[n] + r.convPerp[n]) / 2;
        }
    }
}

// Takes the geometric-optics part away from the amplitudes over the angles the series summed,
// Jmin .. Jmax, leaving the waves beyond it. (A point of a graph against an x quantity sums its fixed
// angle alone, on a grid of its own: the angle graph's indices are other angles there.) The rays are
// the engine's run of them where it is given, else the window sums them.
void SubtractGeometricPart(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
                           double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin, std::int32_t Jmax,
                           const engine::RunResult* rays)
{
    const auto points = static_cast<std::int32_t>(std::nearbyint(f.AnglePoints));
    f.PartialS1.redim(1, std::max(points, Jmax));
    f.PartialS2.redim(1, std::max(points, Jmax));
    f.CalcMethod = Method::YoungMod;
    if (rays != nullptr)
        GO2OnEngine(f, x, NANG, f.PartialS1, f.PartialS2, Qext, Qsca, Jmin, Jmax, *rays);
    else
        GO2(f, x, NANG, f.PartialS1, f.PartialS2, Qext, Qsca, Qback, g, Jmin, Jmax);
    f.CalcMethod = Method::Debye;
    for (std::int32_t j = Jmin; j <= Jmax; ++j)
        for (std::int32_t k = 0; k <= 1; ++k)
            if (S1.contains(k, j) && f.PartialS1.contains(k, j)) {
                S1(k, j) -= f.PartialS1(k, j);
                S2(k, j) -= f.PartialS2(k, j);
            }
}

} // namespace

namespace {

// The Debye series' window side before its sums: the term counts (or the term-limit message), the
// arrays, the ray orders (or "No rays selected"); false when the run stops here.
bool BeginDebyeSeries(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                      Array2<double>& S2)
{
    if (!SeriesCounts(f, x, mRe, mIm, true))
        return false;
    SizeDebyeArrays(f, NANG, S1, S2);
    RaysCheck(f);
    if (f.values().rays == "Multiple" && f.RayOrderCount == 0 && !RayStepModeChecked(f)) {
        tk::MsgBox("No rays selected", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return false;
    }
    f.AngleStep = kHalfPi / (NANG - 1);
    f.Xp1 = x * mRe;
    f.Xp2 = x * mIm;
    return true;
}

// The Debye series' window side after its sums: the refusal's message, the functions and
// amplitudes kept, the efficiencies of a clear sphere, the part beyond geometrical optics (its rays
// the engine's run of them where given).
void EndDebyeSeries(Form1& f, const DebyeSeriesResult& r, double x, std::int32_t& NANG, Array2<double>& S1,
                    Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                    std::int32_t Jmax, const engine::RunResult* rays = nullptr)
{
    if (r.status == DebyeStatus::Refused) {
        tk::MsgBox("Absorption too strong for the Debye series: select the order 0 alone", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return;
    }
    if (r.status == DebyeStatus::Abandoned)
        return;
    // The orders are drawn as they are; where a partial wave's grow without bound the user is told,
    // once a run.
    if (!f.OrdersPastTheSphereTold)
        if (const auto past = orderPastTheSphere(r, r.partialMin, r.partialMax, r.lastRayOrder)) {
            f.OrdersPastTheSphereTold = true;
            tk::MsgBox(QString::fromStdString(orderPastTheSphereText(*past)), tk::OkOnly, kOrderPastTheSphereTitle);
        }
    const std::int32_t top = f.TermCount;
    StoreDebyeResult(f, r, S1, S2, top, kinds::scansSeriesTerms(f.GraphType));

    // Efficiencies of a clear sphere from the forward amplitude.
    if (runValue(f, &settings::WindowValues::refractImag) == 0) {
        Qext = S1(0, 1) * (4 / (x * x));
        Qsca = Qext;
        f.Qabs = 0;
    }

    if (f.values().surfaceWaveSubtraction)
        SubtractGeometricPart(f, x, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax, rays);
    f.TimerScattering = NowSeconds();
}

} // namespace

void DebyeSeries(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                 Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
                 std::int32_t Jmin, std::int32_t Jmax)
{
    if (f.values().illumination == kinds::Illumination::Gaussian) {
        DebyeGaussian(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, f.FirstCalcIndex, f.LastCalcIndex);
        return;
    }
    if (f.values().rays == "0" && x * mIm > 700) {
        // The reflection alone of a strongly absorbing sphere is the whole Mie series.
        f.CalcMethod = Method::Mie;
        BHMIE(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax);
        f.CalcMethod = Method::Debye;
        return;
    }
    if (!BeginDebyeSeries(f, x, mRe, mIm, NANG, S1, S2))
        return;
    const bool convergence = kinds::scansSeriesTerms(f.GraphType);
    const DebyeSeriesInput in = ReadDebyeInput(f, x, mRe, mIm, NANG, Jmin, Jmax, f.TermCount, convergence);
    EndDebyeSeries(f, SumDebyeShowingProgress(f, in, Jmin, Jmax), x, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax);
    // (So do the maps of efficiencies over two parameters: their cells once held the forward
    // amplitude's of a clear sphere whatever the cell's index, or the efficiencies of the run before.)
    const kinds::ParticleCells cells = kinds::particleCellsOf(f.GraphType, f.GraphSubtype);
    const bool efficiencyCells = cells == kinds::ParticleCells::Efficiencies || cells == kinds::ParticleCells::Reduced;
    if (f.RunState == kRunStop ||
        !(kinds::isEfficiencyFamily(f.GraphType) || kinds::isSingleQuantity(f.GraphType) || efficiencyCells))
        return;
    // The graphs of efficiencies show those of the light the orders scatter.
    const mie::DebyeEfficiencies e = mie::debyeEfficiencies(in);
    if (!e.complete)
        return;
    Qext = e.qext;
    Qsca = e.qsca;
    Qback = e.qback;
    g = e.g;
    f.Qabs = e.qext - e.qsca;
}

bool DebyeSeriesOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                         Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t Jmin,
                         std::int32_t Jmax, const std::function<const engine::RunResult*()>& run)
{
    if (f.values().rays == "0" && x * mIm > 700) {
        // The reflection alone of a strongly absorbing sphere is the whole Mie series.
        f.CalcMethod = Method::Mie;
        const bool ran = BHMIEOnEngine(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax, run);
        f.CalcMethod = Method::Debye;
        return ran;
    }
    if (!BeginDebyeSeries(f, x, mRe, mIm, NANG, S1, S2))
        return false;
    f.ProgressTotal = static_cast<double>(Jmax - Jmin + 1) * f.RayOrderCount;
    f.TimerStart = NowSeconds();
    RestoreSampleCounters(f);
    f.ProgressDone = 0;
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused || !result->debyeSeries)
        return false;
    // The stage timers as the window keeps them: seconds since midnight at the end of each stage.
    const std::vector<double>& t = result->series.stageSeconds;
    double* timers[] = {&f.TimerBessel, &f.TimerBeamCoeffs, &f.TimerRiccati};
    for (std::size_t k = 0; k < t.size() && k < 3; ++k)
        *timers[k] = f.TimerStart + t[k];
    // The orders are drawn as they are; where a partial wave's grow without bound the user is told
    // once a run.
    DebyeSeriesResult r = *result->debyeSeries;
    // The amplitudes as the engine formed them over the window (the same sums).
    r.s1 = result->angles.s1;
    r.s2 = result->angles.s2;
    // The order the sums ended at, as the routine's own loop over the orders leaves it.
    if (r.lastRayOrder >= 0)
        f.RayOrder = r.lastRayOrder;
    // Less geometrical optics, the orders' run holds the rays the engine took away.
    EndDebyeSeries(f, r, x, NANG, S1, S2, Qext, Qsca, Qback, g, Jmin, Jmax, result->debyeReference.get());
    // The graphs of efficiencies show those of the light the orders scatter, which the engine forms.
    const kinds::GraphFamily family = kinds::rowOf(result->request.graph).family;
    if (result->series.efficiencies && (kinds::isEfficiencyFamily(family) || kinds::isSingleQuantity(family))) {
        Qext = result->efficiencies.qext;
        Qsca = result->efficiencies.qsca;
        Qback = result->efficiencies.qback;
        g = result->efficiencies.g;
        f.Qabs = result->efficiencies.qabs;
    }
    return true;
}
