#pragma once
// The arithmetic of angle graphs: the grid and the window of angle indices a calculation
// fills, and what an angle graph shows of the amplitudes S1 and S2 (intensities, phases or
// degree of polarisation, phase function, irradiance with the scattered power, differential
// cross-section, cumulative distribution). Plain functions over plain values.
//
// Angle index j stands for the scattering angle (j - 1) * angleStep radians; index 0 is not
// part of the grid. The full plane-wave grid over 0..180 degrees has 2 * angleCount - 1
// points.

#include <array>
#include <complex>
#include <cstdint>
#include <span>

#include "colour/sun_disc.h"
#include "numeric/sphere_size.h"

namespace control {

// ---- Grid and windows.

struct AnglePointRange {
    std::int32_t angleCount = 0;  // angles from 0 to 90 degrees inclusive
    std::int32_t firstPoint = 0;  // first and last displayed angle index
    std::int32_t lastPoint = 0;
    double anglePoints = 0;       // upper bound of the angle-indexed arrays
};

// The displayed range of an angle graph for a step in degrees and the x range. A plane wave
// indexes the angles from 0 degrees; a shaped beam counts its points from calcXMin (index 1).
// The bins of the Heiligenschein reach up to 100 points past the displayed range.
AnglePointRange anglePointRange(double step, double xMin, double xMax, double calcXMin, bool planeWave,
                                bool heiligenschein);

// The angles a shaped beam's grid spans (degrees): the range shown, and under the sun's disc that
// range widened by the disc's steps on either side, in whole steps as far as 0 and 180 degrees
// reach, so that the smoothing over the disc at the ends of the range shown reads computed values
// (a plane wave's grid holds them as it holds every angle).
struct BeamGridSpan {
    double min = 0, max = 0;
};
BeamGridSpan beamGridSpan(double step, double xMin, double xMax, bool sunDisc);

// The points of a shaped beam's grid over its span: index 1 the span's least angle, the range shown
// from firstPoint, the arrays' upper bound the span's last angle.
AnglePointRange beamPointRange(double step, double xMin, double xMax, const BeamGridSpan& span);

struct AngleWindow {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// The angle indices a routine computes: the displayed range widened by the sun-disc margin on
// both sides, kept within 1 .. anglePoints; with `pastTheGrid` (the Heiligenschein, whose bins
// reach beyond the grid) not held at anglePoints. The widened end stops at the 32-bit range.
AngleWindow calculationWindow(std::int32_t firstPoint, std::int32_t lastPoint, std::int32_t sunDiscSteps,
                              double anglePoints, bool pastTheGrid = false);

// The angle steps across the sun's radius (colour/sun_disc.h): the sun-disc margin of the
// calculation window and the reach of its weights.
using colour::sunDiscSteps;

// The last index the graph variants visit: the whole grid, 2 * angleCount - 1, but never past
// the arrays they read and write (a shaped beam sizes them for its displayed range only).
std::int32_t lastGridIndex(std::int32_t angleCount, std::int32_t arraysUpper);

// ---- Values at one angle.

struct AngleValues {
    double perp = 0, para = 0, unpol = 0;        // the intensities (or moduli)
    double perp2 = 0, para2 = 0, unpol2 = 0;     // the second set of curves
};

// |S1|^2, |S2|^2 and their mean, or with `amplitude` the moduli and their mean. The second set
// holds, with `phases`, the phases of S1, S2 and of their mean in degrees (0 to 360); otherwise
// the degree of polarisation (perp - para) / (perp + para), 0 where both are 0, then 0 and 0.
AngleValues angleValues(std::complex<double> s1, std::complex<double> s2, bool amplitude, bool phases);

// ---- Graph variants. Each works on the three pairs (intensity, curve) of perpendicular,
// parallel and unpolarised light over the indices 1 .. last; the intensities are read, the
// curves written. Index 0 of every curve stays as it is.

struct CurvePair {
    std::span<const double> intensity;
    std::span<double> curve;
};
using CurvePairs = std::array<CurvePair, 3>;  // perpendicular, parallel, unpolarised

struct PowerSums {
    double scattered = 0;      // watts, over the whole sphere
    double backscattered = 0;  // watts, over the angles of 90 degrees and more
};

// Irradiance (W/m2) at the distance d (metres) for an incident irradiance i0 (W/m2):
// curve = intensity * (i0 / d^2) / waveNumberSq. The power sums add the ring of each point
// from theta - step/2 to theta + step/2 (the first point counts nothing), times d^2: a power
// through a sphere around the particle does not depend on the sphere's radius. A distance or
// divisor of 0 leaves the curves and the sums at 0. The grid's point j lies at `origin` + (j - 1)
// step radians (0 in a plane wave; a shaped beam's grid begins at the least angle shown).
PowerSums irradianceCurves(const CurvePairs& pairs, std::int32_t last, std::int32_t angleCount, double angleStep,
                           double i0, double distance, double waveNumberSq, double origin = 0);

// Phase function: curve = intensity / norm with norm = (pi/2) * sum(sin theta * unpolarised)
// / last. Returns the norm; a norm of 0 (nothing scattered) leaves the curves at 0.
double phaseFunctionCurves(const CurvePairs& pairs, std::int32_t last, double angleStep);

// The phase function's norm alone, (pi/2) * sum(sin theta * unpolarised) / last, over a grid
// whose index 1 is 0 degrees: the whole sphere when last reaches 180 degrees.
double phaseFunctionNorm(std::span<const double> unpol, std::int32_t last, double angleStep);

// The phase function's curves with a norm formed elsewhere (under a shaped beam, the whole
// sphere's, while the curves cover only the range shown); a norm of 0 leaves them at 0.
double phaseFunctionCurvesNormed(const CurvePairs& pairs, std::int32_t last, double norm);

// Differential cross-section: curve = intensity * (i0 / d^2) * pi / waveNumberSq * sin theta.
// A distance or divisor of 0 leaves the curves at 0. `origin` is the angle of index 1 in radians:
// 0 on a plane wave's grid, the least angle shown on a shaped beam's.
void crossSectionCurves(const CurvePairs& pairs, std::int32_t last, double angleStep, double origin, double i0,
                        double distance, double waveNumberSq);

// Cumulative distribution of the scattering angle: the running sum of intensity * sin theta
// from index 1, divided by its total, so that it ends at 1. A total of 0 leaves the curve at 0.
// `origin` as for the cross-section.
void cumulativeCurves(const CurvePairs& pairs, std::int32_t last, double angleStep, double origin);

// ---- Two panels: the intensity above, the second set of curves below.

struct TwoPanels {
    double upperBottom = 0;  // the upper panel spans top .. upperBottom
    double lowerTop = 0;     // the lower panel spans lowerTop .. bottom
};
TwoPanels twoPanels(double top, double bottom);

} // namespace control
