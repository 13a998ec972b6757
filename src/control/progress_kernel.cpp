/*
 * Turns the counters of a running calculation into a percentage, the text for it and the right end
 * of the bar. Nothing is kept between calls: progressStep takes the previous and the shown
 * percentage in with the counters and hands their new values back, so the caller must store both
 * for the next step. It first picks the fraction done by graph family, size distribution and
 * method, then decides whether the change is large enough to draw. partsProgress is a separate
 * path, from finished parts and elapsed seconds, that shares only the text.
 */
#include "control/progress_kernel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

namespace {

// A counter that has not been set up yet (a total of 0) counts as nothing done, not as a
// division by zero.
double ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

bool methodCountsDoneSteps(kinds::Method m) { return kinds::rowOf(m).countsDoneSteps; }

} // namespace

std::string progressText(double percent)
{
    return plainText(percent) + "% complete";
}

double partsSecondsLeft(double done, double seconds)
{
    // Written as negated comparisons so that a NaN also ends here.
    if (!(done > 0) || !(seconds >= 0))
        return -1;
    // A quarter done after 30 s leaves 30 * 0.75 / 0.25 = 90 s.
    return done >= 1 ? 0 : seconds * (1 - done) / done;
}

namespace {

// A duration as the progress box tells it: whole seconds to 2 minutes, whole minutes to 2 hours,
// then hours to a tenth, each rounded up.
std::string durationText(double seconds)
{
    if (seconds < 120)
        return plainText(std::max(1.0, std::ceil(seconds))) + " s";
    if (seconds < 7200)
        return plainText(std::ceil(seconds / 60)) + " min";
    // Dividing by 360 counts tenths of an hour: 7300 s gives 20.3, rounded up to 21, shown as 2.1
    // h.
    return plainText(std::ceil(seconds / 360) / 10) + " h";
}

} // namespace

PartsProgress partsProgress(std::int64_t done, std::int64_t count, double seconds, double expected)
{
    PartsProgress p;
    if (count <= 0 || done <= 0) {
        p.text = progressText(0);
        if (count > 0 && expected > 0 && std::isfinite(expected))
            p.text += ", about " + durationText(expected) + " expected";
        return p;
    }
    done = std::min(done, count);
    // Rounding down keeps 199 of 200 at 99.
    p.percent = static_cast<float>(std::floor(100.0 * static_cast<double>(done) / static_cast<double>(count)));
    p.text = progressText(p.percent);
    if (done == count || !(seconds > 0))
        return p;
    const double left = partsSecondsLeft(static_cast<double>(done) / static_cast<double>(count), seconds);
    p.text += ", about " + durationText(left) + " left";
    return p;
}

namespace {

std::string stageProgressText(const char* stage, double percent) { return stage + plainText(percent) + "%"; }

} // namespace

std::string drawingProgressText(double percent) { return stageProgressText("Drawing: ", percent); }

std::string preparingProgressText(double percent) { return stageProgressText("Preparing: ", percent); }

ProgressStep progressStep(const ProgressCounters& c)
{
    ProgressStep s;
    // Set before the early return, so that a graph type left out here hands both percentages back
    // unchanged.
    s.shown = c.shownPercent;
    s.percent = c.previousPercent;
    const auto gt = c.graphType;
    // Maps and the impulse response draw their own progress, step by step.
    if (kinds::isMap(gt) || kinds::isVolume(gt) || kinds::isImpulseResponse(gt))
        return s;
    s.computed = true;

    const double wi = c.wavelengthIndex;
    const double wc = c.wavelengthCount;
    const bool xScan = kinds::isXScan(gt);
    const bool oneRadius = !xScan && !c.sizeDistribution;
    bool fineDebye = false;
    double p = c.previousPercent;
    if (xScan) {
        p = std::floor(100.0 * c.xScanFraction);
    } else if (c.sizeDistribution) {
        // 32-bit products: 2000 wavelengths of 50 samples exceed 16 bits.
        const double ns = c.numberSamples;
        // Samples of the finished wavelengths plus those of the current one: sample 10 of 50 at
        // wavelength 3 gives 110.
        const double done = (wi - 1) * ns + c.sampleIndex;
        // Mie counts the current sample by its share of terms summed, hence the 1 taken off; other
        // methods count it whole.
        if (c.calcMethod == Method::Mie)
            p = std::floor(ratio((done - 1 + ratio(c.loopIndexN, c.termCount)) * 100.0, wc * ns));
        else
            p = std::floor(ratio(done * 100.0, wc * ns));
    } else if (methodCountsDoneSteps(c.calcMethod)) {
        const double f = ratio(c.progressDone, c.progressTotal);
        // Not rounded down, unlike the other branches.
        p = c.wavelengthCount == 1 ? f * 100.0 : ((wi - 1) + f) * 100.0 / wc;
    } else if (c.calcMethod == Method::Mie && !c.gaussianBeam) {
        // Term 50 of 100 in wavelength 2 of 4 gives 50/400 + 1/4, shown as 37.
        p = c.wavelengthCount == 1
                ? std::floor(ratio(c.loopIndexN, c.termCount) * 100.0)
                : std::floor((ratio(c.loopIndexN, c.termCount * wc) + (wi - 1) / wc) * 100.0);
    } else if (c.calcMethod == Method::Mie) {
        // A beam counts the angles of each wavelength; over several wavelengths the whole run
        // is shared out as for the plane wave.
        p = c.wavelengthCount == 1
                ? std::floor(ratio(c.angleIndex, c.angleCountFull) * 100.0)
                : std::floor((ratio(c.angleIndex, c.angleCountFull * wc) + (wi - 1) / wc) * 100.0);
    } else if (kinds::hasRadialProfile(c.calcMethod)) {
        p = std::floor(ratio(c.progressDone, c.termCount) * 100.0);
    }
    float percent = static_cast<float>(p);
    // Stored before the rounding below, which affects only what is drawn.
    s.percent = percent;

    // Below 2% a Debye run redraws after steps of more than 0.2, with two decimals in the text.
    if (oneRadius && c.calcMethod == Method::Debye && percent < 2.0f) {
        fineDebye = true;
        s.redraw = c.shownPercent + 0.2f < percent;
    } else if (oneRadius) {
        percent = std::floor(percent);
        // The comparison is strict: with 10 shown, 11 draws nothing and 12 does.
        s.redraw = c.shownPercent + 1.0f < percent && percent <= 100.0f;
    } else {
        s.redraw = c.shownPercent + 1.0f < percent;
    }
    if (s.redraw) {
        const double shownNumber =
            fineDebye ? std::floor(100.0 * static_cast<double>(percent)) / 100.0 : static_cast<double>(percent);
        s.text = progressText(shownNumber);
        s.barRight = kProgressBarLeft + 30.0 * static_cast<double>(percent);
        s.shown = percent;
    }
    return s;
}

} // namespace control
