#include "control/run_memory.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/memory_limits.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"
#include "timedomain/impulse_memory.h"

using kinds::GraphFamily;

namespace control {

namespace {

constexpr double kSingle = 4, kDouble = 8, kComplex = 16;

// Elements of an array with upper bounds `upper` (lower bounds 0).
double elements(std::int32_t upper) { return std::max<double>(upper, -1) + 1; }
double elements(const Bounds2& b) { return elements(b.first) * elements(b.second); }

// The result arrays after the sizing: a group sized anew takes its new bytes, the others keep
// what they hold (calculation_setup's Array_Size sizes the same arrays by the same groups).
double arrayBytes(const ArraySizing& z, const HeldArrayBytes& held)
{
    const auto group = [](const auto& bound, double count, double each, double kept) {
        return bound ? count * elements(*bound) * each : kept;
    };
    double b = 0;
    b += group(z.perPoint, 7, kDouble, held.perPoint);
    b += group(z.angular, 5, kDouble, held.angular);
    b += group(z.sunDisc, 1, kDouble, held.sunDisc);
    b += group(z.amplitude, 2 * 2, kDouble, held.amplitude);
    b += group(z.partialPairs, 2 * 2, kDouble, held.partialPairs);
    b += group(z.storedPairs, 2 * 2, kDouble, held.storedPairs);
    if (z.transformInputs)
        b += 4 * elements(*z.transformInputs) * kSingle + 8 * elements(Bounds2{1, 1}) * kSingle;
    else if (z.image)
        b += (z.imageResponsesOnly ? 2 * elements(*z.image) + 10 * elements(Bounds2{1, 1}) : 12 * elements(*z.image)) *
             kSingle;
    else
        b += held.image;
    b += group(z.stepValues, 1, kSingle, held.stepValues);
    b += 2 * elements(z.waveIntensity) * kDouble;
    b += group(z.waveIntensityUnpol, 1, kDouble, held.waveIntensityUnpol);
    return b;
}

// The angles a series of the run sums its amplitudes at: the calculation window of maps and
// Lee diagrams, the displayed range (and its grid to 180 degrees at most) of an angle graph.
double windowAngles(const RunMemoryInputs& in, const ArraySizing& z)
{
    if (z.firstCalcIndex && z.lastCalcIndex)
        return std::max<double>(*z.lastCalcIndex - *z.firstCalcIndex + 1, 1);
    const double step = in.sizing.stepBox;
    if (!(step > 0))
        return 0;
    return std::min((in.sizing.xMaxBox - in.sizing.xMinBox) / step, 180.0 / step) + 1;
}

// What the road holds beside the result arrays at its peak.
double roadBytes(const RunMemoryInputs& in, const ArraySizing& z)
{
    const auto& s = in.sizing;
    const GraphFamily gt = s.graphType;
    const double threads = std::max(in.threads, 1);
    if (kinds::isImpulseResponse(gt)) {
        timedomain::ImpulseRunShape shape;
        shape.rows = z.image ? static_cast<std::int64_t>(z.image->first) + 1 : 0;
        shape.n = s.fftPoints;
        shape.bandFirst = in.bandFirst;
        shape.bandLast = in.bandLast;
        shape.threads = in.threads;
        shape.pendingColumns = std::min(timedomain::kImpulseColumnsPerBatch, std::max(in.bandLast - in.bandFirst + 1, 0));
        shape.drawnColumns = in.drawnColumns;
        shape.onEngine = in.impulseOnEngine;
        // Its time responses are the result arrays' own.
        return timedomain::impulsePeakBytes(shape) - timedomain::impulseRunBytes(shape).responses;
    }
    if (kinds::isTwoParameterMap(gt)) {
        // Every cell's two values and its Qsca, and the two tables of the cells of the columns.
        const double cells = (std::max(s.stepBox, 0.0) + 1) * (std::max(s.mapStepsBox, 0.0) + 1);
        return cells * (2 * kDouble + kDouble + 2 * kDouble);
    }
    if (kinds::isXScan(gt)) {
        // Each point's inputs and its series' amplitudes at the angle and efficiencies.
        const double points = z.partialPairs ? elements(*z.partialPairs) : 0;
        return points * 12 * kDouble;
    }
    const double angles = windowAngles(in, z);
    // A series' amplitudes S1 and S2 over the window while it waits for the window thread.
    const double series = angles * 2 * kComplex;
    if (kinds::isAngleMap(gt)) {
        const double steps = std::max(s.mapStepsBox, 0.0) + 1;
        return std::min<double>(steps, timedomain::kImpulseColumnsPerBatch) * series + threads * series;
    }
    if (kinds::computedOnAngleGrid(gt))
        return std::max(in.seriesAtOnce, 1) * series + threads * series;
    return 0;
}

// The run with one of its sizes set to `value`.
RunMemoryInputs withSize(RunMemoryInputs in, RunSize size, double value)
{
    switch (size) {
    case RunSize::AngleStep:
    case RunSize::ScanStep:
    case RunSize::ScanPoints:
    case RunSize::InnerSteps: in.sizing.stepBox = value; break;
    case RunSize::RadiusSteps: in.sizing.radiusStepsBox = value; break;
    case RunSize::MapSteps: in.sizing.mapStepsBox = value; break;
    case RunSize::None: break;
    }
    return in;
}

// The largest whole n in [1, most] for which `fits(n)` holds (fits falls as n rises); nothing
// when not even 1 fits.
std::optional<double> largestWhole(double most, const std::function<bool(double)>& fits)
{
    most = std::max(1.0, std::floor(most));
    if (!fits(1))
        return std::nullopt;
    if (fits(most))
        return most;
    double lo = 1, hi = most;  // fits(lo), !fits(hi)
    while (hi - lo > 1) {
        const double mid = std::floor(lo + (hi - lo) / 2);
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

// Four significant digits, rounded up.
double roundedUp(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return v;
    const double scale = std::pow(10.0, std::floor(std::log10(v)) - 3);
    return std::ceil(v / scale - 1e-9) * scale;
}

} // namespace

std::int32_t seriesAtOnceOf(double wavelengths, double samples, bool leeDiagram, std::int32_t threads)
{
    const double steps = leeDiagram ? threads + 1.0 : 1.0;
    return static_cast<std::int32_t>(std::min(std::max(wavelengths, 1.0) * std::max(samples, 1.0) * steps, 1e9));
}

RunBytes runBytes(const RunMemoryInputs& in)
{
    const ArraySizing z = sizeResultArrays(in.sizing);
    return {arrayBytes(z, in.held), roadBytes(in, z)};
}

RunSize mainSizeOf(const RunMemoryInputs& in)
{
    const GraphFamily gt = in.sizing.graphType;
    if (kinds::isLeeDiagram(gt))
        return RunSize::RadiusSteps;
    // (The impulse response's columns are the pulse's band, which its dialog sets: its angles.)
    if (kinds::isImpulseResponse(gt))
        return RunSize::AngleStep;
    if (kinds::isAngleMap(gt) || kinds::isTwoParameterMap(gt))
        return RunSize::MapSteps;
    if (kinds::isXScan(gt))
        return kinds::scansSeriesTerms(gt) ? RunSize::None
               : in.sizing.logarithmicXSteps ? RunSize::ScanPoints
                                             : RunSize::ScanStep;
    if (kinds::computedOnAngleGrid(gt))
        return RunSize::AngleStep;
    return RunSize::None;
}

RunSize secondSizeOf(const RunMemoryInputs& in)
{
    const GraphFamily gt = in.sizing.graphType;
    if (kinds::isImpulseResponse(gt))
        return RunSize::None;
    if (kinds::isLeeDiagram(gt) || kinds::isAngleMap(gt))
        return RunSize::AngleStep;
    if (kinds::isTwoParameterMap(gt))
        return RunSize::InnerSteps;
    return RunSize::None;
}

std::optional<double> finestAngleStepThatFits(double stepBox, const std::function<bool(double)>& fits)
{
    // Steps of 90 / k degrees: the finest k up to the run's own.
    const double k = stepBox > 0 ? std::floor(90.0 / stepBox + 1e-9) : 1;
    const auto most = largestWhole(k, [&](double n) { return fits(90.0 / n); });
    return most ? std::optional<double>(90.0 / *most) : std::nullopt;
}

double angleStepTakenAsQuoted(double step)
{
    // One of at most six decimals (90 / 7 is none: rounded it divides 90 no whole time) that goes
    // into 90 a whole number of times as the box divides it; 90 itself is one.
    const auto taken = [](double s) {
        const double micro = s * 1e6, q = 90.0 / s;
        return std::abs(micro - std::round(micro)) <= 1e-9 * std::max(micro, 1.0) && q - std::trunc(q) <= 0.001;
    };
    double n = step > 0 ? std::floor(90.0 / step + 1e-9) : 1;
    while (n > 1 && !taken(90.0 / n))
        n -= 1;
    return 90.0 / std::max(n, 1.0);
}

std::optional<MemoryShortfall> memoryShortfall(const RunMemoryInputs& in, double room)
{
    const double needed = runBytes(in).total();
    if (needed <= room)
        return std::nullopt;
    MemoryShortfall s{needed, room, {}};
    for (const RunSize size : {mainSizeOf(in), secondSizeOf(in)})
        if (const auto v = sizeThatFits(in, size, room))
            s.fits.emplace_back(size, *v);
    return s;
}

std::string memoryNeedText(const MemoryShortfall& s)
{
    return "This run would need about " + memory_limits::bytesText(s.needed) + " of memory; Arcolux may use about " +
           memory_limits::bytesText(s.room) + " here.";
}

std::string memoryAskText(RunSize size, double value)
{
    switch (size) {
    case RunSize::AngleStep: return "enter a step of at least " + plainText(value) + " degrees (a step that divides 90)";
    case RunSize::ScanStep: return "enter at least " + plainText(value);
    case RunSize::ScanPoints:
    case RunSize::InnerSteps:
    case RunSize::RadiusSteps:
    case RunSize::MapSteps: return "enter at most " + formatNumber(value, "#,##0");
    case RunSize::None: break;
    }
    return {};
}

std::optional<double> sizeThatFits(const RunMemoryInputs& in, RunSize size, double room)
{
    const auto fits = [&](double value) { return runBytes(withSize(in, size, value)).total() <= room; };
    const auto& s = in.sizing;
    switch (size) {
    case RunSize::AngleStep: return finestAngleStepThatFits(s.stepBox, fits);
    case RunSize::ScanStep: {
        const double span = s.xMaxBox - s.xMinBox;
        if (!(span > 0) || !(s.stepBox > 0))
            return std::nullopt;
        const auto most = largestWhole(span / s.stepBox, [&](double n) { return fits(roundedUp(span / n)); });
        return most ? std::optional<double>(roundedUp(span / *most)) : std::nullopt;
    }
    case RunSize::ScanPoints:
    case RunSize::InnerSteps: return largestWhole(s.stepBox, fits);
    case RunSize::RadiusSteps: return largestWhole(s.radiusStepsBox, fits);
    case RunSize::MapSteps: return largestWhole(s.mapStepsBox, fits);
    case RunSize::None: break;
    }
    return std::nullopt;
}

} // namespace control
