/*
 * Turns a step and an angle range into the indices a calculation fills, then turns the amplitudes
 * at those indices into the curves of the graph variants. The range functions come first: a shaped
 * beam's span feeds its point range, and the points shown are then widened to the calculation
 * window. angleValues reduces S1 and S2 to intensities, which the curve functions read over 1 ..
 * last. No state is kept between calls, so the caller must size the spans for index last.
 */
#include "control/angle_results.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "platform/core/numbers.h"

namespace control {

namespace {

void clearCurves(const CurvePairs& pairs, std::int32_t last)
{
    for (const auto& p : pairs)
        std::fill(p.curve.begin() + 1, p.curve.begin() + last + 1, 0.0);
}

} // namespace

AnglePointRange anglePointRange(double step, double xMin, double xMax, double calcXMin, bool planeWave,
                                bool heiligenschein)
{
    AnglePointRange r;
    r.angleCount = clampedInt32(90.0 / step + 1.0);
    if (planeWave) {
        // Nearest index on a grid that starts at 0 degrees: with a step of 0.5, an xMin of 10
        // gives 21.
        r.firstPoint = clampedInt32(xMin / step + 1.0);
        r.lastPoint = clampedInt32(xMax / step + 1.0);
        r.anglePoints = heiligenschein ? r.lastPoint + 100.0 : 2.0 * r.angleCount - 1.0;
    } else {
        r.firstPoint = 1;
        r.lastPoint = clampedInt32((xMax - calcXMin) / step + 1.0);
        r.anglePoints = r.lastPoint;
    }
    return r;
}

BeamGridSpan beamGridSpan(double step, double xMin, double xMax, bool sunDisc)
{
    const double steps = sunDisc ? sunDiscSteps(step) : 0;
    if (steps == 0)
        return {xMin, xMax};
    // (A tenth of a millionth of a step: a range typed in the step's own decimals.)
    const auto within = [&](double room) { return std::clamp(std::floor(room / step + 1e-7), 0.0, steps); };
    // Moving by whole steps keeps the shown angles on the grid. With a step of 0.01 and a disc of
    // 25 steps, an xMin of 0.1 has room for only 10, so the span begins at 0.
    return {xMin - within(xMin) * step, xMax + within(180 - xMax) * step};
}

AnglePointRange beamPointRange(double step, double xMin, double xMax, const BeamGridSpan& span)
{
    AnglePointRange r = anglePointRange(step, xMin, xMax, span.min, false, false);
    // Replaces the first point of 1 set by the call above, since the span may begin below xMin:
    // step 0.01, xMin 0.1 and a span from 0 give 11.
    r.firstPoint = clampedInt32((xMin - span.min) / step + 1.0);
    r.anglePoints = std::max<double>(r.lastPoint, clampedInt32((span.max - span.min) / step + 1.0));
    return r;
}

AngleWindow calculationWindow(std::int32_t firstPoint, std::int32_t lastPoint, std::int32_t sunDiscSteps,
                              double anglePoints, bool pastTheGrid)
{
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    AngleWindow w;
    // The 64-bit sums cannot overflow before they are clamped; a first point of 11 less 25 steps
    // becomes 1.
    w.first = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{firstPoint} - sunDiscSteps, 1));
    w.last = static_cast<std::int32_t>(std::min(std::int64_t{lastPoint} + sunDiscSteps, kTop));
    if (!pastTheGrid && w.last > anglePoints)
        w.last = clampedInt32(anglePoints);
    return w;
}

std::int32_t lastGridIndex(std::int32_t angleCount, std::int32_t arraysUpper)
{
    return std::min(2 * angleCount - 1, arraysUpper);
}

AngleValues angleValues(std::complex<double> s1, std::complex<double> s2, bool amplitude, bool phases)
{
    AngleValues v;
    ComplexAbs(s1.real(), s1.imag(), v.perp);
    ComplexAbs(s2.real(), s2.imag(), v.para);
    if (!amplitude) {
        v.perp *= v.perp;
        v.para *= v.para;
    }
    // Formed after the squaring, so it is the mean of the intensities unless moduli were asked
    // for.
    v.unpol = (v.para + v.perp) / 2;
    if (phases) {
        v.perp2 = ComplexPhase(s1.real(), s1.imag());
        v.para2 = ComplexPhase(s2.real(), s2.imag());
        // The phase of the mean amplitude, not the mean of two phases: equal moduli at 350 and 10
        // degrees give 0, not 180.
        v.unpol2 = ComplexPhase((s1.real() + s2.real()) / 2, (s1.imag() + s2.imag()) / 2);
    } else if (v.perp != 0 || v.para != 0) {
        v.perp2 = (v.perp - v.para) / (v.para + v.perp);
    }
    return v;
}

PowerSums irradianceCurves(const CurvePairs& pairs, std::int32_t last, std::int32_t angleCount, double angleStep,
                           double i0, double distance, double waveNumberSq, double origin)
{
    PowerSums sums;
    const double d2 = distance * distance;
    if (d2 == 0 || waveNumberSq == 0) {
        clearCurves(pairs, last);
        return sums;
    }
    const double factor = (i0 / d2) / waveNumberSq;
    const auto& unpol = pairs[2].curve;
    for (std::int32_t j = 1; j <= last; ++j) {
        for (const auto& p : pairs)
            p.curve[j] = p.intensity[j] * factor;
        if (j == 1)
            continue;
        // The exact solid angle of the band one step wide around the point, about 0.11 sr at 90
        // degrees for a step of 1 degree. The absolute value is needed because the cosine falls as
        // the angle grows.
        const double ring = kTwoPi * std::abs(std::cos(origin + (j - 0.5) * angleStep) -
                                              std::cos(origin + (j - 1.5) * angleStep));
        sums.scattered += ring * unpol[j];
        // 90 degrees is the grid's point angleCount from 0 degrees.
        if (j - 1 + origin / angleStep > angleCount - 1 - 1e-9)
            sums.backscattered += ring * unpol[j];
    }
    // Cancels the 1 / d2 within factor, which leaves watts independent of the distance.
    sums.scattered *= d2;
    sums.backscattered *= d2;
    return sums;
}

double phaseFunctionNorm(std::span<const double> unpol, std::int32_t last, double angleStep)
{
    double sum = 0;
    for (std::int32_t j = 1; j <= last; ++j)
        sum += std::sin((j - 1) * angleStep) * unpol[j];
    // Approximates the mean over the sphere: a constant intensity of 1 on 181 points from 0 to 180
    // degrees gives about 0.994.
    return (kPi / 2) * sum / last;
}

double phaseFunctionCurvesNormed(const CurvePairs& pairs, std::int32_t last, double norm)
{
    if (norm == 0) {
        clearCurves(pairs, last);
        return norm;
    }
    // One norm divides all three curves, so the ratios between the polarisations are kept.
    for (std::int32_t j = 1; j <= last; ++j)
        for (const auto& p : pairs)
            p.curve[j] = p.intensity[j] / norm;
    return norm;
}

double phaseFunctionCurves(const CurvePairs& pairs, std::int32_t last, double angleStep)
{
    return phaseFunctionCurvesNormed(pairs, last, phaseFunctionNorm(pairs[2].intensity, last, angleStep));
}

void crossSectionCurves(const CurvePairs& pairs, std::int32_t last, double angleStep, double origin, double i0,
                        double distance, double waveNumberSq)
{
    const double d2 = distance * distance;
    if (d2 == 0 || waveNumberSq == 0) {
        clearCurves(pairs, last);
        return;
    }
    const double factor = (i0 / d2) * kPi / waveNumberSq;
    for (std::int32_t j = 1; j <= last; ++j) {
        // The sine needs the true angle, hence origin; without it a beam's grid starting at 30
        // degrees would be weighted as if it began at 0.
        const double s = std::sin(origin + (j - 1) * angleStep);
        for (const auto& p : pairs)
            p.curve[j] = p.intensity[j] * factor * s;
    }
}

void cumulativeCurves(const CurvePairs& pairs, std::int32_t last, double angleStep, double origin)
{
    for (const auto& p : pairs) {
        double running = 0;
        for (std::int32_t j = 1; j <= last; ++j) {
            running += p.intensity[j] * std::sin(origin + (j - 1) * angleStep);
            p.curve[j] = running;
        }
        // The running sum ends at the total.
        const double total = running;
        // A second pass, because the total is known only after the first: weighted terms 1, 2, 1
        // run to 1, 3, 4 and end as 0.25, 0.75, 1. Each polarisation has its own total.
        for (std::int32_t j = 1; j <= last; ++j)
            p.curve[j] = total == 0 ? 0.0 : p.curve[j] / total;
    }
}

TwoPanels twoPanels(double top, double bottom)
{
    // Leaves a tenth of the height as a gap: 100 to 500 gives 280 and 320. The signed difference
    // makes it work whichever edge is larger.
    return {top + 0.45 * (bottom - top), top + 0.55 * (bottom - top)};
}

} // namespace control
