#pragma once
// How long a Mie or Debye calculation (an angle graph, a Lee diagram, a map) will run on
// this computer, in seconds, and the question
// put before a long one. The series' cost is counted in terms: a run sums, for every sphere it
// computes (each wavelength, size sample and radius step), the terms of the series over its
// angles; what a term costs is measured here (measureSeriesCosts), and the roads that compute
// their spheres on the worker threads share them out over the threads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "settings/kinds.h"

namespace control {

enum class RadiusUnit { Radius, Diameter, SizeParameter };

// What the series cost on this computer, on one thread, in seconds.
struct SeriesCosts {
    double mieTerm = 0;               // a term of the Mie series, whatever its angles
    double mieTermAngle = 0;          // a term summed at one angle
    double debyeTerm = 0;             // a term of the Debye series: its functions, once for all orders
    double debyeTermOrderAngle = 0;   // a term of one ray order summed at one angle
    // Seconds here per second of the empirical time model of the shaped beams (fitted on a
    // 600 MHz machine), from the same Mie series timed by both.
    double beamModelSecond = 0;
    // The window thread's own work, whatever the series: an angle of a curve drawn (its
    // intensities formed, stored and drawn), a wavelength at an angle of a graph of several (its
    // share of the colour sums), and a step of a Lee diagram with each of its angles (the colours
    // of the step formed and its strip painted). Small runs are mostly this.
    double windowAngle = 0;
    double windowWavelengthAngle = 0;
    double windowStep = 0;
    double windowStepAngle = 0;
};

// Times a few short series on the calling thread (some tens of milliseconds in all).
SeriesCosts measureSeriesCosts();

// The series a map's run sums, counted from its run request: each sphere one series summed at
// the same angles, after which the window takes in that sphere's cells. The cost is the terms of
// all the series (the Debye series' once, whatever its orders: each order adds its angle sums).
struct MapSeries {
    kinds::Method method = kinds::Method::Mie;  // the series the spheres sum
    double spheres = 0;
    double terms = 0;      // of every sphere's series
    double angles = 1;     // the angles each series is summed at
    double cellsEach = 1;  // the cells of each sphere the window takes in
    double jobs = 1;       // the jobs the spheres are shared out in over the workers (1: one thread)
};

// The terms of the series of a sphere of size parameter x and |m x|: the Debye series' for
// that method, otherwise the Mie series' (which the ray methods' maps are estimated by); none
// for an x that is no positive number.
double seriesTerms(kinds::Method method, double x, double absMx);

// The angles of a range from `from` to `to` at `step`, both ends included (at least one).
double angleCount(double from, double to, double step);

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
    double relativeIndexRe = 1.333, relativeIndexIm = 0; // the sphere's index over the medium's

    // This computer: what a term costs, and the threads the workers use.
    SeriesCosts costs;
    std::int32_t threads = 1;
    // The band of several wavelengths (micrometres), and whether "RGB" picks its three.
    double lambdaMin = 0.38, lambdaMax = 0.7;
    bool rgb = false;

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

    // A map's spheres (an angle map's columns, the cells of a map over two parameters, the
    // two-angle contour's spheres), as its run request gives them (engine::mapSeriesOf); the
    // estimate of such a run reads these alone.
    std::optional<MapSeries> map;
};

// What the model leaves behind besides the estimate.
struct DurationEstimate {
    double seconds = 0;          // on this computer
    std::int32_t threads = 1;    // the threads the run's series share
    std::int16_t wavelengthCount = 1;
    // Gaussian beam.
    std::optional<std::int32_t> lmax, mmax;
    // Lee diagram.
    std::optional<float> mapParamMin, mapParamMax, mapParamSteps, logStepRatio;
    std::optional<double> lastRadius;
};

DurationEstimate estimateDuration(const DurationInputs& in);

// The question before a calculation estimated at more than 1800 seconds on this computer, with
// the threads it will use, lines separated by carriage returns; none for a shorter one.
std::optional<std::string> longCalculationQuestion(double seconds, std::int32_t threads = 1);

} // namespace control
