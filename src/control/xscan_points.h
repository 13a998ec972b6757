#pragma once
// The arithmetic of the graphs against an x variable (wavelength, radius, diameter, size
// parameter, refractive index, frequency sample): how many points a scan has and where they
// lie, the inputs of one point's scattering calculation, and what a point's amplitudes and
// efficiencies become on the graph. Plain functions over plain values.

#include <array>
#include <complex>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>
#include "settings/kinds.h"
#include "settings/kinds_rows.h"

namespace control {

// ---- Points of a scan.

struct XScanCount {
    std::int32_t lastPointIndex = 0;
    // Logarithmic steps: the step box holds the number of steps s; the ratio of consecutive
    // x values (XMax / XMin)^(1/s) and s itself.
    bool logarithmic = false;
    float logStepRatio = 0;
    double steps = 0;
};

// Points 1 .. lastPointIndex of the x range of the boxes at their step; with logarithmic steps
// chosen (and a graph type that takes them: 10, 11 and 14 to 18) s + 1 points from XMin to XMax.
// A count beyond the 32-bit range is held at its end.
XScanCount xScanCount(kinds::GraphFamily graphType, double xMinBox, double xMaxBox, double stepBox,
                      bool logarithmicMenu, double xMin, double xMax);

// The points first .. last of a scan, with the count and logarithmic steps of its range.
struct ScanPoints {
    XScanCount count;
    std::int32_t first = 1, last = 0;
    bool skipsNoSize = false;  // the efficiencies against size from a size of 0 start at point 2
};

// The points of the graph's range: the count of xScanCount (the boxes' range and step; the ratio
// of logarithmic steps from the run's range xMin .. xMax), one point for the convergence graph,
// and point 2 first for the efficiencies against size from a size of 0, which has no series.
ScanPoints scanPoints(kinds::GraphFamily graphType, std::int16_t graphSubtype, double xMinBox, double xMaxBox,
                      double stepBox, bool logarithmicMenu, double xMin, double xMax);

// Whether the points of this graph are spaced logarithmically: never for the refractive index,
// the convergence graph and the frequency samples of the efficiencies' impulse response.
bool logarithmicPoints(kinds::GraphFamily graphType, int graphSubtype, bool logarithmicMenu);

// The x value of point i (1 = xMin): linear xMin + (i - 1) step, logarithmic xMin ratio^(i - 1)
// with the single-precision ratio widened. Each point is computed from the first, so no
// rounding accumulates.
double xValue(double xMin, double step, float ratio, double i, bool logarithmic);

// The part of the scan done at point i of first .. last, as the progress display shows it.
float scanFraction(kinds::GraphFamily graphType, double i, std::int32_t first, std::int32_t last);

// ---- Inputs of one point.

// What the set-up of the points reads: the graph, the range, the menus and the boxes.
struct XScanSettings {
    kinds::GraphFamily graphType = kinds::GraphFamily::Wavelength;
    std::int16_t graphSubtype = kinds::kFirstVariant;
    double xMin = 0, xMax = 0; // the x range of the scan
    double xMinBox = 0;        // the minimum box itself (the power graph reads it)
    double step = 0;           // the step box: a step, or the number of logarithmic steps
    float logStepRatio = 0;
    bool logarithmicMenu = false;
    bool inverseWavelength = false; // divide by the wave number in the medium
    bool amplitude = false;         // moduli in place of intensities
    // Boxes of the main window: wavelength (um), indices, fixed angle (the radius for the power
    // graph against wavelength), the angle range of the power graphs (degrees).
    double lambdaBox = 0, refractRealBox = 0, refractImagBox = 0, refractMediumBox = 0, angleBox = 0;
    double powerAngleMin = 0, powerAngleMax = 0, powerAngleStep = 0;
    // The efficiencies' impulse response: transform length and sampling factor of the pulse.
    std::int32_t fftPoints = 0;
    double samplingFactor = 1;
};

// The window-level values that the set-up of a point writes, carried from point to point.
struct XScanPoint {
    double wavelength = 0, radius = 0, sizeParameter = 0;
    double refractReal = 0, refractImag = 0, refractMedium = 1;
    double relIndexRe = 0, relIndexIm = 0;
    std::int16_t curveMode = 0;
    double mediumWaveNumber = 1, mediumWaveNumberSq = 1;
    bool clearsExtinction = false; // the efficiencies against size start each point at Qext 0
    // The power graph's own angle grid and window, from its angle boxes (the other graphs take
    // the grid of the fixed angle).
    std::int32_t angleCount = 2;
    double anglePoints = 3;
    std::int32_t firstAngle = 1;
    double windowEnd = 1;
};

// The indices at a wavelength, as the refractive-index models give them: Re and Im of the
// relative index and the indices of sphere and medium.
struct PointIndices {
    double relIndexRe = 0, relIndexIm = 0;
    double refractReal = 0, refractImag = 0, refractMedium = 1;
};
enum class IndexLookup {
    AtWavelength,     // the models at the point's wavelength
    ByWavelengthText, // the wavelength box rewritten with the point's wavelength, which looks them up
};
// Nothing when the models refuse the wavelength (the scan then ends).
using IndexSource = std::function<std::optional<PointIndices>(IndexLookup, double wavelength)>;

// Sets up point i of the graph in `p` (which holds the previous point's values, or the run's
// inputs before the first), asking `indices` where the graph takes the indices at the point's
// wavelength. False when they were refused: `p` is then partly set up.
bool setUpPoint(const XScanSettings& s, double i, XScanPoint& p, const IndexSource& indices);

// The wavelength (um) of frequency sample i of the efficiencies' impulse response: sample
// N / (4 s) is the pulse's own wavelength lambda0, half that index twice the wavelength.
double impulseSampleWavelength(std::int32_t fftPoints, double samplingFactor, double i, double lambda0);

// The last angle index of a point's window as the result stage reads it (the window end
// rounded), held within the grid of `anglePoints` angles.
std::int32_t lastWindowIndex(double windowEnd, double anglePoints);

// The angle indices a point's series is summed over: the fixed angle's (fixedAngleIndex on the
// grid of the fixed angle), or the power graph's window on its own grid.
struct PointAngles {
    std::int32_t first = 1, last = 1;
};
PointAngles pointAngles(kinds::GraphFamily graphType, const XScanPoint& p, std::int32_t fixedAngleIndex);

// ---- The points' series on the workers.

// What a point's series costs, about: its terms at each angle of its window and once more for
// the functions of the term, the orders of its logarithmic derivative, and a few dozen more.
double scanSeriesCost(std::int32_t terms, std::int32_t logDerivativeOrders, std::int32_t angles);

// About the cost of a few hundred microseconds of series: a job of points costs at least this
// where the scan has points enough, so that handing it to a worker is little beside it.
inline constexpr double kScanJobCost = 8192;

// The points of a scan cut into jobs of consecutive points, in order, for `threads` workers:
// runs of about equal cost (`cost[i]` that of point i), each about kScanJobCost or more, but at
// least 8 a worker where there are points for them (the workers finish together), and a point
// a job where its series alone costs that much. The first point of each run, then cost.size().
std::vector<std::int32_t> scanJobRuns(std::span<const double> cost, int threads);

// ---- Results of one point.

struct PointValues {
    double perp = 0, para = 0, unpol = 0;
};

// (perp - para) / (perp + para), 0 where both are 0.
double degreeOfPolarisation(double perp, double para);

// Intensity graphs at the fixed angle: |S1|^2 / k, |S2|^2 / k and their mean, or with
// `amplitude` the moduli undivided; the degree of polarisation (perp - para) / (perp + para),
// 0 where both are 0.
struct AngleIntensity {
    PointValues values;
    double polarisation = 0;
};
AngleIntensity intensityAtAngle(std::complex<double> s1, std::complex<double> s2, bool amplitude,
                                double waveNumberSq);

// pi r^2 (um^2) as the results form it.
double geometricSection(double radius);

// Spheres of radius r (um) in one cubic centimetre of sphere material.
double spheresPerCubicCentimetre(double radius);

// Efficiencies, cross sections (square metres), backscattering and radar efficiency, as the
// efficiency graph shows them; nothing for the impulse response (and the other graphs).
std::optional<PointValues> efficiencyValues(kinds::Efficiency efficiency, double radius, double qext, double qsca,
                                            double qback);

// Qsca / Qext; 0 for a sphere that removes nothing from the beam (Qext 0, m = 1).
double albedo(double qsca, double qext);

// The efficiencies at constant volume: each value times (1 - g) Qsca / Qext * 0.75 / r.
void scaleToConstantVolume(PointValues& v, double radius, double g, double qsca, double qext);

// The power graph: the angular values of the point over first .. last (|S|^2, or the moduli
// with `amplitude`, and their mean; written into the spans at the angle index) and the power
// through the rings of those angles, ring j spanning (j - 1.5) .. (j - 0.5) angle steps, for an
// incident irradiance i0, divided by k^2: the same at every measuring distance. A distance or
// divisor of 0 gives no power. Each span holds at least last + 1 values.
PointValues ringPower(std::span<const std::complex<double>> s1, std::span<const std::complex<double>> s2,
                      std::int32_t first, std::int32_t last, double angleStep, double distance, double i0,
                      double waveNumberSq, bool amplitude, std::span<double> perp, std::span<double> para,
                      std::span<double> unpol);

// What the graph reads of a point of single spheres besides its series.
struct PointRule {
    kinds::GraphFamily graphType = kinds::GraphFamily::Wavelength;
    std::int16_t graphSubtype = kinds::kFirstVariant;
    bool amplitude = false;        // moduli in place of intensities
    bool constantVolume = false;   // values per cubic centimetre of sphere material
    double distance = 1, irradiance = 1;  // the power graph's incident light: metres, W/m2
};

// A point's series: the amplitudes by angle index (entries first .. last are read), the step of
// its angle grid (radians) and its efficiencies.
struct PointSeries {
    std::span<const std::complex<double>> s1, s2;
    std::int32_t first = 1, last = 1;
    double angleStep = 0;
    double qext = 0, qsca = 0, qback = 0, g = 0;
};

// What one point of single spheres is on the graph, each where the graph keeps it.
struct PointOnGraph {
    std::optional<PointValues> values;        // the first set: intensities, Q, C, g or albedo
    std::optional<double> polarisation;       // the intensity graphs: the second set's first curve
    std::optional<PointValues> power;         // the power graph: the second set
    // The intensity graphs: S1 and S2 at the fixed angle as kept for the phases and the exports
    // (against the size parameter, per unit of cross-section).
    std::optional<std::array<std::complex<double>, 2>> amplitudes;
    std::optional<double> backscatteredPower; // the power graph: the first polarisation's power
};

// The point `p` of a graph of single spheres (not the convergence graph, nor the efficiencies'
// impulse response) from its series. The power graph writes the point's angular values into
// perp, para and unpol at the angle indices first .. last (each span holds at least last + 1).
PointOnGraph pointOnGraph(const PointRule& rule, const XScanPoint& p, const PointSeries& series,
                          std::span<double> perp, std::span<double> para, std::span<double> unpol);

// Whether a point's amplitudes are kept per unit of cross-section: the intensity against the size
// parameter.
bool amplitudesPerSection(kinds::GraphFamily graphType, std::int16_t graphSubtype);

// One sample of an efficiency spectrum: the pulse's spectrum times the wave number times Q,
// rounded to single precision.
std::complex<float> spectrumSample(double pulseRe, double pulseIm, double waveNumber, double q);

} // namespace control
