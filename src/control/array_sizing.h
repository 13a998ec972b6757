#pragma once
// The upper bounds of the result arrays for a calculation, from the graph type, the method,
// the x range and step. Every lower bound is 0. A group without a value keeps its present
// size; a resized array starts with every element 0.

#include <cstdint>
#include <optional>
#include "settings/kinds.h"

namespace control {

struct ArraySizingInputs {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    std::int16_t graphSubtype = kinds::kFirstVariant;
    kinds::Method calcMethod = kinds::Method::Mie;
    std::int32_t angleCount = 0;     // angles of the current grid over 0..90 degrees
    std::int32_t fftPoints = 0;      // transform length of the impulse responses
    double xStep = 0;                // the driver's step of the stored calculation
    std::int32_t lastCalcIndex = 0;  // as the window holds it when sizing starts
    float currentMapParamSteps = 0;  // as the window holds it when sizing starts
    // Numbers in the boxes: txtXmin, txtXmax, cboStep, txtRstep, txtF9_step.
    double xMinBox = 0;
    double xMaxBox = 0;
    double stepBox = 0;
    double radiusStepsBox = 0;
    double mapStepsBox = 0;
    bool logarithmicXSteps = false;  // mnuXStepLog
    bool colourComponents = false;   // chkComponents
};

struct Bounds2 {
    std::int32_t first = 0;
    std::int32_t second = 0;
    friend bool operator==(const Bounds2&, const Bounds2&) = default;
};

struct ArraySizing {
    // Scalars written on the way (only those the steps reach).
    std::optional<double> xMin, xMax, plotStep, mapXStep, anglePoints;
    std::optional<std::int32_t> firstPointIndex, lastPointIndex, firstCalcIndex, lastCalcIndex;
    std::optional<std::int16_t> sunDiscSteps;
    std::optional<float> mapParamSteps;
    double temp1 = 0; // the last count worked out, as the window's scratch value keeps it
    std::optional<double> temp2, temp8;

    // Array groups (upper bounds).
    std::optional<std::int32_t> perPoint;     // XValues, the three intensities, the three plot sets
    std::optional<std::int32_t> angular;      // AngleCos and the angular functions
    std::optional<std::int32_t> sunDisc;      // SunDiscWeights
    std::optional<std::int32_t> amplitude;    // AmplitudeS1, AmplitudeS2: (0 To 1, 0 To n)
    std::optional<std::int32_t> partialPairs; // PartialS1, PartialS2: (0 To 1, 0 To n)
    std::optional<std::int32_t> storedPairs;  // StoredPairA, StoredPairB: (0 To 1, 0 To n)
    std::optional<Bounds2> image;             // the twelve colour-component arrays
    // The impulse response keeps one value per cell and polarisation, its time responses in
    // LeeComp1Perp and LeeComp1Para: only these two get `image`, the other ten (1, 1).
    bool imageResponsesOnly = false;
    // The impulse response of the efficiencies uses the first four component arrays as
    // one-dimensional transform inputs (0 To n); the other eight then get `image`.
    std::optional<std::int32_t> transformInputs;
    std::optional<Bounds2> stepValues;        // LeeStepValues
    Bounds2 waveIntensity;                    // WaveIntensityPerp, WaveIntensityPara
    std::optional<Bounds2> waveIntensityUnpol;
};

// The fixed size of the angle-indexed arrays: 0.01-degree steps over 0..180 degrees.
inline constexpr std::int32_t kStandardAngleBound = 18001;

ArraySizing sizeResultArrays(const ArraySizingInputs& in);

// The most points the arrays of an angle graph may hold: 0.0001-degree steps over 0..180
// degrees. The arrays and the series' own work arrays take some 400 bytes a point, so this
// is about 700 MB; a finer grid is refused before the run.
inline constexpr double kMaxAnglePoints = 1800001;

// The points of an angle graph's arrays for a step and an x range: the range over the step,
// and at least the grid over 0..180 degrees (the arrays always reach 180 degrees).
double anglePointsFor(double step, double xMin, double xMax);

// The smallest sub-multiple of 90 degrees whose arrays for the range fit kMaxAnglePoints.
double smallestAngleStepFor(double xMin, double xMax);

} // namespace control
