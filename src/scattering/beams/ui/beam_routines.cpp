#include "scattering/beams/ui/beam_routines.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/run_numbers.h"
#include "control/commands.h"
#include "mainwindow/debye_label.h"
#include "mainwindow/form1.h"
#include "engine/result.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "scattering/beams/beam_convergence.h"
#include "scattering/beams/debye_coefficients.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/beams/ui/beam_steps.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/ui/ray_orders.h"
#include "scattering/mie/ui/series_routines.h"
#include "settings/beam_choice.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/mnuHidden.h"

using kinds::Method;

using namespace beam_steps;

namespace {

using tk::qs;

// The index of the "L v M" map's angle, kept on the grid of the run.
std::int32_t mapIndexWithin(Form1& f, std::int32_t nang)
{
    return std::clamp(mapAngleIndex(f), 1, 2 * nang - 1);
}

// m x against the term limit; false after the message.
bool termLimitPasses(Form1& f, double x, double mRe, double mIm, const char* title)
{
    f.TermCountLimit = kTermCountLimit;
    f.ComplexMX = {x * mRe, x * mIm};
    ComplexAbs(f.ComplexMX[0], f.ComplexMX[1], f.AbsMX);
    if (f.AbsMX <= f.TermCountLimit)
        return true;
    tk::MsgBox("Reduce radius or increase wavelength", tk::OkOnly, title);
    f.RunState = kRunStop;
    return false;
}

bool coefficientsInRange(Form1& f, const beams::BeamShapeCoefficients& g, const char* title)
{
    if (g.status == beams::BeamShapeStatus::Complete)
        return true;
    if (g.status == beams::BeamShapeStatus::OutOfRange || g.status == beams::BeamShapeStatus::Refused) {
        tk::MsgBox("The beam-shape coefficients leave the range of numbers: raise Jmax1 or choose a wider beam",
                   tk::OkOnly, title);
    }
    f.RunState = kRunStop;
    return false;
}

beams::BeamSumSettings sumSettings(Form1& f, const BeamPass& pass, bool mie)
{
    beams::BeamSumSettings st;
    st.phi = f.BeamPhi;
    st.lock = pass.beam.lock;
    st.skipS1 = pass.beam.skipS1;
    st.skipS2 = pass.beam.skipS2;
    st.skipIncludesOrderZero = mie;
    st.termScale = mie ? 1.0 : -0.5;
    return st;
}

// The convergence arrays hold one entry per term: made large enough for the run.
void sizeConvergenceArrays(Form1& f, std::int32_t last)
{
    for (auto* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
        if (a->upper() < last)
            a->redim(last);
}

// The convergence graph's terms as the window's arrays hold them, its range the terms summed.
void keepTermIntensities(Form1& f, const std::vector<double>& perp, const std::vector<double>& para)
{
    const auto size = static_cast<std::int32_t>(std::min(perp.size(), para.size()));
    if (size == 0)
        return;
    sizeConvergenceArrays(f, size - 1);
    for (std::int32_t n = 0; n < size; ++n) {
        const auto i = static_cast<std::size_t>(n);
        f.IntensityPerp[n] = perp[i];
        f.IntensityPara[n] = para[i];
        f.IntensityUnpol[n] = (perp[i] + para[i]) / 2;
    }
    f.CalcXMax = size - 1;
}

void drawMaps(Form1& f)
{
    if (termsMapShown(f))
        control::services().replotConvergenceMaps(f, false);
    if (f.values().gaussianConvergenceAngle)
        control::services().replotConvergenceMaps(f, true);
}

// ---- The Mie series.

// The window's steps before the sums: caption, term limit, the beam read and checked, the series
// limits, the listings, the amplitude arrays and the records. False when the run stops here.
bool mieSetUp(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
              std::int32_t& first, std::int32_t& last, BeamPass& pass, Records& records)
{
    if (f.RunState == kRunStop)
        return false;
    f.TimerStart = f.TimerBessel = f.TimerBeamCoeffs = f.TimerRiccati = f.TimerScattering = 0;
    if (f.values().method == "Mie") {
        f.TempText = f.UserSphereRI != 0 ? std::string("Mie scattering (Gaussian beam)")
                                         : "Mie scattering (Gaussian beam):  " + f.SphereMaterial + " in " + f.MediumName;
        f.setWindowTitle(qs(f.TempText));
    }
    if (NANG < 2)
        NANG = 2;
    for (auto* a : {&f.AngleCos, &f.AngularPi, &f.AngularPi0, &f.AngularPi1, &f.AngularTau})
        a->redim(1);
    f.PlotStep = x;
    if (!termLimitPasses(f, x, mRe, mIm, "Error in MIE_Gaussian sub-routine"))
        return false;

    if (!readBeam(f, pass))
        return false;
    const std::int32_t lmax = beams::MieBeamLmax(x);
    f.NStop = lmax;
    chooseLimits(f, pass, lmax, true);
    if (!checkBeam(f, pass, lmax, true))
        return false;
    seriesLimits(f, pass);
    listBeamValues(f, pass);
    DebyeLabel(f);

    if (termsMapShown(f))
        first = last = mapIndexWithin(f, NANG);
    sizeAmplitudes(S1, S2, NANG, last);
    f.AngleCountFull = clampedInt32(last - first + 2.0);
    records = makeRecords(f, pass.limits.lmax, pass.limits.mmax, f.AngleCountFull + 1, true);
    return true;
}

bool mieSums(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
             std::int32_t& first, std::int32_t& last)
{
    BeamPass pass;
    Records records;
    if (!mieSetUp(f, x, mRe, mIm, NANG, S1, S2, first, last, pass, records))
        return false;
    const bool expert = mnuHidden(f).enabled();
    f.TimerStart = now();
    tk::DoEvents();
    f.TimerBessel = now();
    if (expert) {
        clearTimingBox(f);
        timingLine(f, 200, "Modified Bessel functions: ", f.TimerBessel - f.TimerStart);
    }
    const beams::BeamShapeCoefficients g = beamShape(f, pass);
    if (!coefficientsInRange(f, g, "Error in MIE_Gaussian sub-routine"))
        return false;
    f.TimerBeamCoeffs = now();
    if (expert)
        timingLine(f, 400, "Beam shape coefficients: ", f.TimerBeamCoeffs - f.TimerBessel);
    tk::DoEvents();
    const beams::MieCoefficients ab = beams::ChenAnBn(x, {mRe, mIm}, f.NStop, pass.limits.lmax);
    f.LogDerivative.redim(1, 1);
    f.TimerRiccati = now();
    if (expert)
        timingLine(f, 600, "Riccati-Bessel functions: ", f.TimerRiccati - f.TimerBeamCoeffs);

    f.AngleStep = kHalfPi / (NANG - 1);
    beams::BeamAngleRun run = angleRun(f, pass);
    run.sets.resize(1);
    run.sets[0].Build(g, ab.an, ab.bn, sumSettings(f, pass, true));
    const beams::BeamValues& b = pass.beam;
    run.forward = beams::ForwardBeam{pass.s, b.x0, b.y0, b.z0, b.w0, f.BeamPhi, b.lock};
    ShowForwardNote(f, pass.s);
    const bool complete = sumAngles(f, run, first, last, records, S1, S2, [&](std::int32_t done) {
        f.AngleIndex = first - 1 + done;
        Progress(f);
    });
    keepRecords(f, records);
    if (!complete) {
        f.AngleIndex = 2 * NANG - 1;
        return false;
    }
    f.AngleIndex = last + 1;
    if (kinds::scansSeriesTerms(f.GraphType)) {
        const beams::BeamTermIntensities terms = beams::BeamTermIntensitiesAt(run, f.FixedAngleIndex);
        keepTermIntensities(f, terms.perp, terms.para);
    }
    drawMaps(f);
    f.TimerScattering = now();
    if (expert) {
        timingLine(f, 800, "Scattering calculations: ", f.TimerScattering - f.TimerRiccati);
        printAt(f, 20000, 1400, "jMax = " + signedText(f.Jmax));
    }
    tk::DoEvents();
    return true;
}

// The beam of the pass as a run request holds it: the values read, the typed limits (the
// series-limits dialog's, when they changed), the stopping threshold.
engine::Light::BeamDialogs requestBeam(Form1& f, const BeamPass& pass)
{
    engine::Light::BeamDialogs b;
    b.x0 = pass.beam.x0;
    b.y0 = pass.beam.y0;
    b.z0 = pass.beam.z0;
    b.w0 = pass.beam.w0;
    b.tilt = pass.beam.phiDegrees;
    b.lock = pass.beam.lock;
    b.skipS1 = pass.beam.skipS1;
    b.skipS2 = pass.beam.skipS2;
    b.minValue = pass.minValue;
    if (f.BeamOrdersFromDialog == 1)
        b.limits = engine::Light::BeamDialogs::Limits{pass.limits.lmax, pass.limits.mmax, pass.limits.mmax1,
                                               pass.limits.jmax1};
    return b;
}

// The engine's amplitudes into the window's arrays, as far as both reach.
void takeAmplitudes(const engine::RunResult& result, Array2<double>& S1, Array2<double>& S2)
{
    const std::vector<Complex>& s1 = result.angles.s1;
    const std::vector<Complex>& s2 = result.angles.s2;
    const std::int32_t top = std::min({S1.upper2(), static_cast<std::int32_t>(s1.size()) - 1,
                                       static_cast<std::int32_t>(s2.size()) - 1});
    for (std::int32_t j = 0; j <= top; ++j) {
        S1(0, j) = s1[static_cast<std::size_t>(j)].real();
        S1(1, j) = s1[static_cast<std::size_t>(j)].imag();
        S2(0, j) = s2[static_cast<std::size_t>(j)].real();
        S2(1, j) = s2[static_cast<std::size_t>(j)].imag();
    }
}

// The engine's run of the beam as the window read it, and the beam-shape coefficients' listing of
// the run's facts; nothing when the run was refused or gave no beam.
const engine::RunResult* runListed(Form1& f, const BeamPass& pass, const BeamEngineRun& run)
{
    f.MinValue = pass.minValue;
    const engine::RunResult* result = run(requestBeam(f, pass));
    if (result == nullptr || result->outcome == engine::Outcome::Refused || !result->beam)
        return nullptr;
    const engine::RunResult::BeamFacts& facts = *result->beam;
    beams::BeamShapeInput in;
    in.lmax = facts.lmax;
    in.mmax = facts.mmax;
    in.jmax1 = facts.jmax1;
    in.minValue = pass.minValue;
    listBeamShape(f, in, facts.jmaxFirstPass, facts.jmax);
    return result;
}

// The engine's convergence maps into the window's records and drawn, where they have the shape
// the window's run set up.
void takeMaps(Form1& f, const engine::RunResult& result, Records& records)
{
    const engine::RunResult::BeamMaps& maps = result.beamMaps;
    if (records.rows > 0 && maps.rows == records.rows && maps.columns == records.columns) {
        records.record = maps.record;
        keepRecords(f, records);
        drawMaps(f);
    }
}

// The Mie sums of the beam by the engine: the window's steps before them, the engine's amplitudes
// and its series' facts kept as the window's own sums leave them.
bool mieOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                 Array2<double>& S2, std::int32_t& first, std::int32_t& last, const BeamEngineRun& run)
{
    BeamPass pass;
    Records records;
    if (!mieSetUp(f, x, mRe, mIm, NANG, S1, S2, first, last, pass, records))
        return false;
    f.TimerStart = now();
    const engine::RunResult* result = runListed(f, pass, run);
    if (result == nullptr)
        return false;
    f.LogDerivative.redim(1, 1);
    f.AngleStep = kHalfPi / (NANG - 1);
    ShowForwardNote(f, pass.s);
    takeAmplitudes(*result, S1, S2);
    if (!result->complete()) {
        f.AngleIndex = 2 * NANG - 1;
        return false;
    }
    f.AngleIndex = last + 1;
    if (kinds::scansSeriesTerms(f.GraphType))
        keepTermIntensities(f, result->convergence.perp, result->convergence.para);
    takeMaps(f, *result, records);
    f.TimerBessel = f.TimerBeamCoeffs = f.TimerRiccati = f.TimerScattering = now();
    if (mnuHidden(f).enabled())
        printAt(f, 20000, 1400, "jMax = " + signedText(f.Jmax));
    return true;
}

// ---- The Debye series.

struct DebyeClock {
    double coefficients = 0; // after the last order's coefficients
};

void debyeTimings(Form1& f, double riccati, double coefficients)
{
    clearTimingBox(f);
    timingLine(f, 200, "Beam shape coefficients: ", f.TimerBeamCoeffs - f.TimerBessel);
    timingLine(f, 400, "Modified Bessel functions: ", riccati - f.TimerBeamCoeffs);
    if (coefficients > 0)
        timingLine(f, 600, "Riccati-Bessel functions: ", coefficients - riccati);
}

// The checks of a pass before its sums: the term limit, the series' length, the ray orders.
// False after the message.
bool debyePassChecks(Form1& f, double x, double mRe, double mIm)
{
    if (!termLimitPasses(f, x, mRe, mIm, "Error"))
        return false;
    const SeriesLength len = DebyeSeriesLength(x, f.AbsMX, kinds::scansSeriesTerms(f.GraphType));
    f.NStop = len.nStop;
    f.NMx = len.nMx;
    if (len.tooLong) {
        tk::MsgBox("Reduce radius or increase wavelength", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return false;
    }
    f.TermCount = len.termCount;
    if (kinds::scansSeriesTerms(f.GraphType))
        f.CalcXMax = f.TermCount;  // the convergence graph's range: the terms summed
    RaysCheck(f);
    if (f.RunState == kRunStop)
        return false;
    if (f.values().rays == "Multiple" && f.RayOrderCount == 0 && !RayStepModeChecked(f)) {
        tk::MsgBox("No rays selected", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return false;
    }
    return true;
}

// One beam pass: term limits, orders, coefficients of the selected ray orders and the angle sums.
bool debyePass(Form1& f, double x, double mRe, double mIm, std::int32_t NANG, Array2<double>& S1,
               Array2<double>& S2, std::int32_t first, std::int32_t last, BeamPass& pass, DebyeClock& clock)
{
    const bool expert = mnuHidden(f).enabled();
    Records records = makeRecords(f, pass.limits.lmax, pass.limits.mmax, f.AngleCountFull + 1, false);
    if (!debyePassChecks(f, x, mRe, mIm))
        return false;
    f.AngleStep = kHalfPi / (NANG - 1);
    const beams::BeamShapeCoefficients g = beamShape(f, pass);
    if (!coefficientsInRange(f, g, "Error"))
        return false;
    f.TimerBeamCoeffs = now();
    if (expert)
        timingLine(f, 200, "Beam shape coefficients: ", f.TimerBeamCoeffs - f.TimerBessel);
    tk::DoEvents();

    auto mxOrder = [&f](std::int32_t) {
        tk::DoEvents();
        return f.RunState != kRunStop;
    };
    const beams::BeamDebyeFunctions functions = beams::BeamDebyeCoefficients(
        x, {mRe, mIm}, pass.limits.lmax, f.TermCount, f.values().debyeRecursion, TermHook::Of(mxOrder));
    if (functions.status == DebyeStatus::Refused) {
        tk::MsgBox("Absorption too strong for the Debye series: select the order 0 alone", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return false;
    }
    if (functions.status == DebyeStatus::Abandoned || f.RunState == kRunStop)
        return false;
    f.TimerRiccati = now();
    if (expert)
        debyeTimings(f, f.TimerRiccati, 0);
    RestoreSampleCounters(f);
    const std::int32_t count = last - first + 1;
    f.ProgressTotal = static_cast<double>(count) * f.RayOrderCount;
    f.ProgressDone = 0;

    // The ray orders: summed into one set of coefficients (the sums are linear in them), or one
    // set each when the convergence records must show each order's terms.
    const beams::BeamSumSettings settings = sumSettings(f, pass, false);
    const bool perOrder = records.rows > 0;
    const std::size_t size = static_cast<std::size_t>(functions.size) + 1;
    std::vector<Complex> an2, bn2, aSum(size), bSum(size);
    beams::BeamAngleRun run = angleRun(f, pass);
    for (std::int32_t p = 0; p <= f.RayOrderMax; ++p) {
        if (!f.RayOrderFlags.contains(p) || f.RayOrderFlags[p] != 1)
            continue;
        f.RayOrder = p;
        beams::RayOrderAn2Bn2(functions, p, an2, bn2);
        if (perOrder) {
            run.sets.emplace_back().Build(g, an2, bn2, settings);
        } else {
            for (std::size_t n = 0; n < size; ++n) {
                aSum[n] += an2[n];
                bSum[n] += bn2[n];
            }
        }
        if (kinds::scansSeriesTerms(f.GraphType)) {
            const beams::BeamTermIntensities terms = beams::RayOrderTermIntensities(an2, bn2, f.TermCount);
            keepTermIntensities(f, terms.perp, terms.para);
        }
        f.An2.redim(static_cast<std::int32_t>(size) - 1, 2);
        f.Bn2.redim(static_cast<std::int32_t>(size) - 1, 2);
        for (std::size_t n = 0; n < size; ++n) {
            const auto i = static_cast<std::int32_t>(n);
            f.An2(i, 0) = an2[n].real();
            f.An2(i, 1) = an2[n].imag();
            f.Bn2(i, 0) = bn2[n].real();
            f.Bn2(i, 1) = bn2[n].imag();
        }
    }
    if (!perOrder)
        run.sets.emplace_back().Build(g, aSum, bSum, settings);
    clock.coefficients = now();
    if (expert)
        debyeTimings(f, f.TimerRiccati, clock.coefficients);
    if (f.RunState == kRunStop)
        return false;

    const bool complete = sumAngles(f, run, first, last, records, S1, S2, [&](std::int32_t done) {
        f.ProgressDone = static_cast<double>(done) * f.RayOrderCount;
        Progress(f);
    });
    keepRecords(f, records);
    return complete;
}

// The window's steps before the passes: the beam read and checked, the series limits, the
// listings, the duration, the amplitude arrays. False when the run stops here.
bool debyeSetUp(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t& first,
                std::int32_t& last, BeamPass& pass)
{
    if (f.RunState == kRunStop)
        return false;
    f.TimerBessel = now();
    if (NANG < 2)
        NANG = 2;
    if (!readBeam(f, pass))
        return false;
    const std::int32_t lmax = beams::DebyeBeamLmax(x);
    f.SecondBeamPass = 0;

    // The first pass settles the limits and the checks; the mirrored beam has the same
    // half-width, waist and distance from the axis, so the second pass keeps them.
    chooseLimits(f, pass, lmax, false);
    if (!checkBeam(f, pass, lmax, false))
        return false;
    seriesLimits(f, pass);
    listBeamValues(f, pass);
    DebyeLabel(f);
    Duration(f);
    if (f.InputError == 1) {
        f.RunState = kRunStop;
        return false;
    }
    f.AngleStep = kHalfPi / (NANG - 1);
    if (termsMapShown(f))
        first = last = mapIndexWithin(f, NANG);
    f.AngleCountFull = clampedInt32(last - first + 1.0);
    sizeAmplitudes(S1, S2, NANG, last);
    return true;
}

bool debyeSums(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
               Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t& first,
               std::int32_t& last, DebyeClock& clock)
{
    if (f.values().rays == "0" && x * mIm > 700) {
        // The reflection alone of a strongly absorbing sphere is the whole Mie series.
        f.CalcMethod = Method::Mie;
        BHMIE(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, first, last);
        f.CalcMethod = Method::Debye;
        return false;
    }
    BeamPass pass;
    if (!debyeSetUp(f, x, NANG, S1, S2, first, last, pass))
        return false;
    if (!debyePass(f, x, mRe, mIm, NANG, S1, S2, first, last, pass, clock))
        return false;
    if (f.values().multipleBeams) {
        f.SecondBeamPass = 1;
        pass.beam.x0 = -pass.beam.x0;
        pass.beam.y0 = -pass.beam.y0;
        f.BeamX0 = pass.beam.x0;
        f.BeamY0 = pass.beam.y0;
        tk::Canvas& c = f.surface();
        c.fillBox(12000, 1900, 15000, 2000, tk::kWhite);
        c.setForeColor(tk::kBlack);
        f.ProgressShown = 0;
        f.ProgressPercent = 0;
        Progress(f);
        if (!debyePass(f, x, mRe, mIm, NANG, S1, S2, first, last, pass, clock))
            return false;
    }
    drawMaps(f);
    if (f.values().centralBeam && control::services().GO) {
        f.CalcMethod = Method::Descartes;
        control::services().GO(f, x, NANG, S1, S2, Qext, Qsca, Qback, g, f.FirstCalcIndex, f.LastCalcIndex);
        f.CalcMethod = Method::Debye;
    }
    f.SecondBeamPass = 0;
    return true;
}

// The Debye sums of the beam by the engine: the window's steps before the passes and the checks
// of a pass stay here; the engine sums the ray orders for the beam (and the mirrored beam), and
// its series' facts, the last order's An2 and Bn2 and the amplitudes are kept as the window's own
// passes leave them.
bool debyeOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                   Array2<double>& S2, std::int32_t& first, std::int32_t& last, const BeamEngineRun& run)
{
    BeamPass pass;
    if (!debyeSetUp(f, x, NANG, S1, S2, first, last, pass))
        return false;
    // The records (and the window's maps) as the window's passes make them.
    Records records = makeRecords(f, pass.limits.lmax, pass.limits.mmax, f.AngleCountFull + 1, false);
    if (!debyePassChecks(f, x, mRe, mIm))
        return false;
    f.AngleStep = kHalfPi / (NANG - 1);
    const engine::RunResult* result = runListed(f, pass, run);
    if (result == nullptr)
        return false;
    const engine::RunResult::BeamFacts& facts = *result->beam;
    const auto size = static_cast<std::int32_t>(std::min(facts.an2.size(), facts.bn2.size()));
    if (size > 0) {
        f.An2.redim(size - 1, 2);
        f.Bn2.redim(size - 1, 2);
        for (std::int32_t n = 0; n < size; ++n) {
            const auto i = static_cast<std::size_t>(n);
            f.An2(n, 0) = facts.an2[i].real();
            f.An2(n, 1) = facts.an2[i].imag();
            f.Bn2(n, 0) = facts.bn2[i].real();
            f.Bn2(n, 1) = facts.bn2[i].imag();
        }
    }
    if (f.values().multipleBeams) {
        // The window's state as its second pass leaves it: the mirrored beam's centre.
        f.BeamX0 = -pass.beam.x0;
        f.BeamY0 = -pass.beam.y0;
    }
    if (f.values().centralBeam && result->complete() && control::services().GOWindowSteps) {
        // The central beam's rays, which the engine added to the beam's sums: their window steps
        // (the arrays reach the x axis' last point).
        double qext = f.Qext, qsca = f.Qsca;
        f.CalcMethod = Method::Descartes;
        const bool steps =
            control::services().GOWindowSteps(f, x, NANG, S1, S2, qext, qsca, f.FirstCalcIndex, f.LastCalcIndex);
        f.CalcMethod = Method::Debye;
        if (!steps)
            return false;
    }
    takeAmplitudes(*result, S1, S2);
    if (kinds::scansSeriesTerms(f.GraphType) && result->complete())
        keepTermIntensities(f, result->convergence.perp, result->convergence.para);
    if (result->complete())
        takeMaps(f, *result, records);
    f.SecondBeamPass = 0;
    return result->complete();
}

} // namespace

void MIE_Gaussian(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                  Array2<double>& S2, double&, double&, double&, double&, std::int32_t& first, std::int32_t& last)
{
    mieSums(f, x, mRe, mIm, NANG, S1, S2, first, last);
    f.dialog<dlogGaussianBeam>().EntryLayout();
}

void DebyeGaussian(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                   Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t& first,
                   std::int32_t& last)
{
    DebyeClock clock;
    debyeSums(f, x, mRe, mIm, NANG, S1, S2, Qext, Qsca, Qback, g, first, last, clock);

    // The way out of every run.
    f.dialog<dlogGaussianBeam>().EntryLayout();
    const double end = now();
    if (mnuHidden(f).enabled()) {
        debyeTimings(f, f.TimerRiccati, clock.coefficients);
        if (clock.coefficients > 0)
            timingLine(f, 800, "Scattering calculations: ", end - clock.coefficients);
        printAt(f, 20000, 1000, "jMax = " + signedText(f.Jmax));
    }
}

bool MIE_GaussianOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                          Array2<double>& S2, std::int32_t& first, std::int32_t& last, const BeamEngineRun& run)
{
    const bool ran = mieOnEngine(f, x, mRe, mIm, NANG, S1, S2, first, last, run);
    f.dialog<dlogGaussianBeam>().EntryLayout();
    return ran;
}

bool DebyeGaussianOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                           Array2<double>& S2, std::int32_t& first, std::int32_t& last, const BeamEngineRun& run)
{
    if (f.values().rays == "0" && x * mIm > 700) {
        // The reflection alone of a strongly absorbing sphere is the whole Mie series.
        f.CalcMethod = Method::Mie;
        const bool ran = MIE_GaussianOnEngine(f, x, mRe, mIm, NANG, S1, S2, first, last, run);
        f.CalcMethod = Method::Debye;
        return ran;
    }
    const bool ran = debyeOnEngine(f, x, mRe, mIm, NANG, S1, S2, first, last, run);
    f.dialog<dlogGaussianBeam>().EntryLayout();
    if (mnuHidden(f).enabled())
        printAt(f, 20000, 1000, "jMax = " + signedText(f.Jmax));
    return ran;
}

std::optional<engine::Light::BeamDialogs> BeamColumnChecks(Form1& f, double x, double mRe, double mIm)
{
    if (f.RunState == kRunStop)
        return std::nullopt;
    BeamPass pass;
    // The reflection alone of a strongly absorbing sphere is the whole Mie series, with its steps.
    const bool mie = f.CalcMethod == Method::Mie || (f.values().rays == "0" && x * mIm > 700);
    if (mie && !termLimitPasses(f, x, mRe, mIm, "Error in MIE_Gaussian sub-routine"))
        return std::nullopt;
    if (!readBeam(f, pass))
        return std::nullopt;
    const std::int32_t lmax = mie ? beams::MieBeamLmax(x) : beams::DebyeBeamLmax(x);
    chooseLimits(f, pass, lmax, mie);
    if (!checkBeam(f, pass, lmax, mie))
        return std::nullopt;
    seriesLimits(f, pass);
    if (!mie && !debyePassChecks(f, x, mRe, mIm))
        return std::nullopt;
    f.MinValue = pass.minValue;
    return requestBeam(f, pass);
}

bool KeepEngineBeamMaps(Form1& f, const engine::RunResult& result)
{
    const engine::RunResult::BeamMaps& maps = result.beamMaps;
    if (maps.rows <= 0 || !result.beam)
        return false;
    f.Lmax = result.beam->lmax;
    f.Mmax = result.beam->mmax;
    // (Which amplitude the terms record is the engine's: the records are its, taken whole.)
    Records records = makeRecords(f, f.Lmax, f.Mmax, maps.rows, false);
    if (records.rows != maps.rows || records.columns != maps.columns)
        return false;
    records.record = maps.record;
    keepRecords(f, records);
    return true;
}

bool DrawEngineBeamMaps(Form1& f, const engine::RunResult& result)
{
    if (!KeepEngineBeamMaps(f, result))
        return false;
    drawMaps(f);
    return true;
}

void BeamDurationDetails(Form1& f, control::DurationInputs& in)
{
    const beams::BeamValues b = beams::ReadBeam(beamTexts(f));
    in.beamX0 = b.x0;
    in.beamY0 = b.y0;
    in.beamZ0 = b.z0;
    in.beamW0 = b.w0;
    in.beamPhiDegrees = b.phiDegrees;
    in.mmaxUserSet = f.BeamOrdersFromDialog == 1;
    in.mmaxUser = f.Mmax;
}

std::optional<control::Refusal> beamRunRefusal(Form1& f)
{
    if (f.values().illumination != kinds::Illumination::Gaussian || !kinds::isSphereSeries(f.CalcMethod))
        return std::nullopt;
    // The orders less their rays: the beam's own routine sums the orders alone, which only one drop's
    // angle graph hands the engine to take the rays away from.
    const bool oneDropAngles = kinds::anglesAlongX(f.GraphType) && f.values().sizes != settings::Sizes::Disperse &&
                               f.WavelengthCount == 1;
    if (const auto why = settings::beamLessRaysRefusal(
            f.values().illumination, f.CalcMethod, f.values().surfaceWaveSubtraction, oneDropAngles,
            f.values().gaussianConvergenceLM || f.values().gaussianConvergenceAngle))
        return control::Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)};
    if (termsMapShown(f)) {
        const double angle = runValue(f, &settings::WindowValues::angle);
        if (!(angle >= 0 && angle <= 180))
            return control::Refusal{QStringLiteral("The angle of the convergence map must lie from 0 to 180 degrees."),
                                    QStringLiteral("Input error")};
        // The Mie series' map records the terms of the amplitude of the polarisation chosen.
        const auto why = f.CalcMethod != Method::Mie
                             ? std::nullopt
                             : settings::termsMapAmplitudeRefusal(f.values().illumination, true,
                                                                  settings::termsMapAmplitude(runInputs(f).polarisation));
        if (why)
            return control::Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)};
    }
    return std::nullopt;
}
