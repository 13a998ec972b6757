#pragma once
// An empirical estimate of how long a Mie or Debye calculation will run, in seconds on the
// 600 MHz machine the model was fitted on, and the question put before a long one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "settings/kinds.h"

namespace control {

enum class RadiusUnit { Radius, Diameter, SizeParameter };

struct DurationInputs {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    kinds::Method calcMethod = kinds::Method::Mie;
    bool planeWave = true;       // mnuPlaneWave
    bool gaussianBeam = false;   // mnuGaussian
    bool sizeDistribution = false;

    // Numbers in the boxes.
    double xMinBox = 0, xMaxBox = 180, stepBox = 1;
    double radiusBox = 10;
    double lambdaBox = 0.65;
    double radiusMaxBox = 0, radiusStepsBox = 0; // txtRmax, txtRstep (Lee diagrams)
    double samplesBox = 0;                       // cboN
    RadiusUnit radiusUnit = RadiusUnit::Radius;
    double refractMedium = 1;

    // Window-level values.
    double radius = 0;      // Radius
    double wavelength = 0;  // Wavelength
    std::int16_t wavelengthCount = 1;

    // The size distribution.
    std::string distribution;  // text of cboDistrib
    float relativeSD = 0;
    std::int16_t numberSamples = 0;
    std::vector<float> distSampleTable;  // index 0..50
    std::vector<double> sampleRadius;    // index 0..N
    std::int16_t distFileUniform = 0;
    std::vector<float> distFileRadius, distFileMidRadius; // index 0..SizeFileCount
    std::int32_t sizeFileCount = 0;

    // The Gaussian beam.
    double beamX0 = 0, beamY0 = 0, beamZ0 = 0, beamW0 = 0, beamPhiDegrees = 0;
    bool mmaxUserSet = false;
    std::int32_t mmaxUser = 0;

    // The number of wavelengths chosen for a radius (the choices "High", "Med." and "Low"
    // depend on it); asked once per radius step of a Lee diagram.
    std::function<std::int16_t(double radius)> wavelengthCountFor;
    // The number of selected ray orders of the Debye series.
    std::function<std::int32_t()> rayOrderCount;
};

// What the model leaves behind besides the estimate.
struct DurationEstimate {
    double seconds = 0;
    std::int16_t wavelengthCount = 1;
    // Gaussian beam.
    std::optional<std::int32_t> lmax, mmax;
    // Lee diagram.
    std::optional<float> mapParamMin, mapParamMax, mapParamSteps, logStepRatio;
    std::optional<double> lastRadius;
};

DurationEstimate estimateDuration(const DurationInputs& in);

// The question before a calculation estimated at more than 1800 seconds, lines separated by
// carriage returns; none for a shorter one.
std::optional<std::string> longCalculationQuestion(double seconds);

} // namespace control
