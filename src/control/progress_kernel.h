#pragma once
// How much of a running calculation is done, from the loop counters that the calculation
// routines keep current, and whether the display has to be drawn again.

#include <cstdint>
#include <string>
#include "settings/kinds.h"

namespace control {

struct ProgressCounters {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    kinds::Method calcMethod = kinds::Method::Mie;
    bool sizeDistribution = false; // optDisp selected
    bool gaussianBeam = false;     // mnuGaussian checked
    float xScanFraction = 0;
    double progressDone = 0;
    double progressTotal = 0;
    std::int32_t loopIndexN = 0;
    std::int32_t termCount = 0;
    std::int32_t angleIndex = 0;
    std::int32_t angleCountFull = 0;
    std::int32_t sampleIndex = 0;
    std::int16_t numberSamples = 0;
    std::int16_t wavelengthIndex = 1;
    std::int16_t wavelengthCount = 1;
    float previousPercent = 0; // ProgressPercent before this call
    float shownPercent = 0;    // ProgressShown
};

struct ProgressStep {
    bool computed = false; // false: graph types that draw their own progress; nothing changes
    float percent = 0;     // the new ProgressPercent
    bool redraw = false;
    float shown = 0;       // the percentage the display shows after this step (ProgressShown)
    std::string text;      // "NN% complete" when redrawn
    double barRight = 0;   // right end of the bar in twips when redrawn
};

ProgressStep progressStep(const ProgressCounters& c);

// The progress box's text for a percentage: the number in its shortest form, "% complete".
std::string progressText(double percent);

// The seconds a run has left at the pace so far: `done` the part of its work done (0 .. 1; for
// parts of unequal cost, such as a map's columns, the part of their cost: engine::CostedParts),
// `seconds` the time that work took (not counting the set-up before it). Negative while
// nothing is done.
double partsSecondsLeft(double done, double seconds);

// The progress of a run of `count` parts (a map's columns, counted by their cost) with `done` of
// them complete after `seconds`: the whole percentage done, never 100 while a part remains, and
// once a part is done the time left at the pace so far ("37% complete, about 12 s left"); before
// that the estimate made before the start, where there is one (`expected` seconds above 0:
// "0% complete, about 3 min expected").
struct PartsProgress {
    float percent = 0;
    std::string text;
};
PartsProgress partsProgress(std::int64_t done, std::int64_t count, double seconds, double expected = 0);

// The progress box's text while a run draws its image after its last step: the percentage of
// the drawing done, "Drawing: NN%".
std::string drawingProgressText(double percent);

// The progress box's text while a run sets up its arrays before its first series: the
// percentage of the set-up done, "Preparing: NN%".
std::string preparingProgressText(double percent);

// The bar runs from x = 12000 twips, 30 twips per percent, between y = 1900 and 2000.
inline constexpr double kProgressBarLeft = 12000;
inline constexpr double kProgressBarTop = 1900;
inline constexpr double kProgressBarBottom = 2000;
inline constexpr double kProgressBarRight = 15000;
inline constexpr std::uint32_t kProgressBarColour = 0xC0FF00;

} // namespace control
