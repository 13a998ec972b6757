#include "control/array_sizing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "control/angle_results.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace control {

namespace {

// Counts and indices round to the nearest integer, halves to the even neighbour. A value
// outside the 32-bit range (a step of 0 gives an infinite count) is held at the range's end
// rather than left undefined; the input checks refuse such steps before a run.
bool usesAngleGridOfMaps(GraphFamily gt)
{
    return (kinds::isPictureFamily(gt) || kinds::isVolume(gt)) && !isTwoParameterMap(gt);
}

// The highest angle index on a grid of the given step over 0..180 degrees. The angle-indexed
// arrays must reach it whatever part of the range is shown: the scattering routines and the
// white-light sums write at the grid's own indices, not from 0.
std::int32_t highestAngleIndex(double step) { return clampedInt32(180.0 / step + 1.0); }

} // namespace

namespace {

// What the steps of the sizing hand on to each other: the calculation window of the angle grid
// and the step count of the pictures.
struct SizingWindow {
    std::int32_t firstCalcIndex = 0;
    std::int32_t lastCalcIndex = 0;
    float mapParamSteps = 0;
    bool mapParamStepsSet = false;
};

// The angle grid of maps and images, and the x range of the maps over two parameters.
void sizeMapGrids(const ArraySizingInputs& in, SizingWindow& w, ArraySizing& out)
{
    const auto gt = in.graphType;
    // 1. Angle grid of maps and images.
    if (usesAngleGridOfMaps(gt)) {
        const double step = in.stepBox;
        out.xMin = in.xMinBox;
        out.xMax = in.xMaxBox;
        out.plotStep = step;
        const double anglePoints = 180.0 / step + 1.0;
        out.anglePoints = anglePoints;
        const std::int32_t first = clampedInt32(in.xMinBox / step + 1.0);
        const std::int32_t last = clampedInt32(in.xMaxBox / step + 1.0);
        const std::int16_t sun = sunDiscSteps(step);
        out.firstPointIndex = first;
        out.lastPointIndex = last;
        out.sunDiscSteps = sun;
        const AngleWindow window = calculationWindow(first, last, sun, anglePoints);
        w.firstCalcIndex = window.first;
        w.lastCalcIndex = window.last;
        out.firstCalcIndex = w.firstCalcIndex;
        out.lastCalcIndex = w.lastCalcIndex;
        out.temp8 = 2.0 * in.angleCount - 1.0 - w.firstCalcIndex;
    }

    // 2. Maps over two parameters: the step box holds the number of inner steps.
    if (isTwoParameterMap(gt)) {
        out.xMin = in.xMinBox;
        out.xMax = in.xMaxBox;
        out.mapXStep = in.stepBox;
    }
}

// The point and step counts of the pictures and their image arrays.
void sizePictures(const ArraySizingInputs& in, SizingWindow& w, ArraySizing& out)
{
    const auto gt = in.graphType;
    // 3. Point and step counts of the pictures.
    if (kinds::isPictureFamily(gt) || kinds::isVolume(gt)) {
        out.temp1 = static_cast<double>(w.lastCalcIndex) - w.firstCalcIndex + 1.0;
        if (kinds::isImpulseResponse(gt)) {
            w.mapParamSteps = static_cast<float>(in.fftPoints);
            w.mapParamStepsSet = true;
        } else if (kinds::isLeeDiagram(gt)) {
            w.mapParamSteps = static_cast<float>(in.radiusStepsBox);
            w.mapParamStepsSet = true;
        } else if (kinds::isAngleMap(gt)) {
            w.mapParamSteps = static_cast<float>(in.mapStepsBox);
            w.mapParamStepsSet = true;
        } else if (isTwoParameterMap(gt)) {
            w.mapParamSteps = static_cast<float>(in.mapStepsBox);
            w.mapParamStepsSet = true;
            out.temp1 = in.stepBox;
        }
        if (w.mapParamStepsSet)
            out.mapParamSteps = w.mapParamSteps;
    }

    // 4. Image arrays.
    if (kinds::isImpulseResponse(gt)) {
        out.image = Bounds2{clampedInt32(out.temp1), in.fftPoints};
        out.imageResponsesOnly = true;
        out.stepValues = Bounds2{in.fftPoints, 3};
    } else if (kinds::isColourImage(gt) || kinds::isVolume(gt)) {
        const float steps = w.mapParamStepsSet ? w.mapParamSteps : in.currentMapParamSteps;
        out.image = Bounds2{clampedInt32(out.temp1), clampedInt32(steps)};
        out.stepValues = Bounds2{clampedInt32(steps), 3};
    } else {
        out.image = Bounds2{1, 1};
        out.stepValues = Bounds2{1, 1};
    }
}

// The angle graphs and Lee diagrams.
void sizeAngleGraphs(const ArraySizingInputs& in, ArraySizing& out)
{
    const auto gt = in.graphType;
    // 5. Angle graphs and Lee diagrams.
    if (kinds::computedOnAngleGrid(gt)) {
        const double step = in.stepBox;
        out.temp1 = (in.xMaxBox - in.xMinBox) / step;
        const std::int32_t highest = highestAngleIndex(step);
        const std::int32_t highestHalf = clampedInt32(90.0 / step + 1.0);
        // The sun-disc weights run from 0 to the number of steps across the sun's radius.
        const std::int32_t sunBound = sunDiscSteps(step);
        if (out.temp1 < kStandardAngleBound) {
            out.perPoint = std::max(kStandardAngleBound, highest);
            out.sunDisc = std::max<std::int32_t>(25, sunBound);
            out.angular = std::max<std::int32_t>(9001, highestHalf);
            out.amplitude = std::max(kStandardAngleBound, highest);
        } else {
            const std::int32_t n = std::max(clampedInt32(out.temp1 + 1.0), highest);
            out.perPoint = n;
            out.temp2 = 0.25 / step;
            out.sunDisc = std::max(clampedInt32(*out.temp2 + 1.0), sunBound);
            out.angular = std::max(clampedInt32(out.temp1 / 2.0 + 1.0), highestHalf);
            out.amplitude = n;
            out.partialPairs = n;
            out.storedPairs = n;
        }
    }
}

// The transform inputs of the efficiencies' impulse response and the white-light rows.
void sizeTransformAndWhiteLight(const ArraySizingInputs& in, ArraySizing& out)
{
    const auto gt = in.graphType;
    // 6. Impulse response of the efficiencies: four transform inputs of one dimension.
    if (kinds::efficiencyOf(gt, in.graphSubtype) == kinds::Efficiency::Impulse) {
        out.transformInputs = in.fftPoints;
        out.image = Bounds2{1, 1};
        out.stepValues = Bounds2{1, 1};
    }

    // 7. The white-light rows: for every graph type, as far as the angle grid reaches.
    std::int32_t waveBound = kStandardAngleBound;
    if (kinds::computedOnAngleGrid(gt))
        waveBound = std::max(waveBound, highestAngleIndex(in.stepBox));
    else if (usesAngleGridOfMaps(gt))
        waveBound = std::max(waveBound, clampedInt32(*out.anglePoints));
    out.waveIntensity = Bounds2{7, waveBound};
}

// The graphs against an x variable, and the bins of the Heiligenschein.
void sizeXScansAndBins(const ArraySizingInputs& in, const SizingWindow& w, ArraySizing& out)
{
    const auto gt = in.graphType;
    // 8. Graphs against wavelength, size, refractive index and the efficiency graphs.
    if (kinds::isXScan(gt)) {
        out.temp1 = in.logarithmicXSteps ? in.stepBox : (in.xMaxBox - in.xMinBox) / in.stepBox;
        if (kinds::scansSeriesTerms(gt))
            out.temp1 = 18000;
        out.partialPairs = clampedInt32(out.temp1 + 1.0);
        out.perPoint = out.temp1 < kStandardAngleBound ? kStandardAngleBound : clampedInt32(out.temp1 + 1.0);
        // The impulse response of the efficiencies writes one value per transform point.
        if (kinds::efficiencyOf(gt, in.graphSubtype) == kinds::Efficiency::Impulse)
            out.perPoint = std::max(*out.perPoint, in.fftPoints);
    }

    // 9. Heiligenschein: the bins may reach past the displayed range by one unit of x.
    if (kinds::anglesPastTheGrid(in.calcMethod) && in.xStep > 0) {
        out.temp1 = w.lastCalcIndex + 1.0 / in.xStep + 1.0;
        const std::int32_t n = clampedInt32(out.temp1);
        out.perPoint = std::max(out.perPoint.value_or(0), n);
        out.amplitude = std::max(out.amplitude.value_or(0), n);
        // Rows 0 to 7 in either case: the white-light loops clear and fill all eight rows.
        out.waveIntensity = Bounds2{7, std::max(n, out.waveIntensity.second)};
        out.waveIntensityUnpol = out.waveIntensity;
    }
}

} // namespace

ArraySizing sizeResultArrays(const ArraySizingInputs& in)
{
    ArraySizing out;
    SizingWindow w;
    w.lastCalcIndex = in.lastCalcIndex;
    sizeMapGrids(in, w, out);
    sizePictures(in, w, out);
    sizeAngleGraphs(in, out);
    sizeTransformAndWhiteLight(in, out);
    sizeXScansAndBins(in, w, out);
    return out;
}

double anglePointsFor(double step, double xMin, double xMax)
{
    return std::max((xMax - xMin) / step, 180.0 / step) + 1.0;
}

double smallestAngleStepFor(double xMin, double xMax)
{
    const double finest = std::max(180.0, xMax - xMin) / (kMaxAnglePoints - 1.0);
    // 90 / k for the largest whole k that keeps the step at least the finest one.
    const double k = std::floor(90.0 / finest + 1e-9);
    return k >= 1 ? 90.0 / k : 90.0;
}

} // namespace control
