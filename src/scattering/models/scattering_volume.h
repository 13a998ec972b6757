#pragma once
// What a receiver sees of a collimated beam crossing a cloud of equal drops. The beam runs
// along the x axis from a source 1 m before the origin; the drops fill a cylinder of 1 mm
// radius around it; the receiver, 1 m from the origin at 170 degrees from the beam direction,
// has an angular response cos^2 of a few degrees. Each 1-mm element of the path sends the
// light its drops scatter toward the receiver, dimmed by extinction on the way in and out and
// spread over the square of the distance. The single-drop intensities come from an angle graph.
//
// The geometry is held in single precision, as the volume file stores it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace models {

struct VolumeGeometry {
    float pathHalfLength = 1;     // L: the path scanned runs from -L to +L (m)
    float pathStep = 0;           // length of one element, L/1000
    float elementVolume = 0;      // m^3: one element of a beam of 1 mm radius
    float receiverAngle = 170;    // degrees from +x
    float receiverAngleRad = 0;   // the same in radians
    float receiverX = 0, receiverY = 0;
    float sourceX = -1, sourceY = 0;
    float pointY = 0;             // every element lies on the x axis
};

VolumeGeometry volumeGeometry();

// The positions of the path elements: from -L + step/2, advancing by the step in single
// precision while not above L.
std::vector<float> pathPositions(const VolumeGeometry& g);

// The single-drop intensities of an angle graph: entry j at the angle (j - 1) * angleStep.
struct AngleIntensities {
    std::span<const double> perp, para, unpol;
    double angleStep = 0;  // radians
};

// Whether the series reach every angle from `fromDegrees` to `toDegrees` with the two entries
// that the linear read-out takes.
bool coversAngles(const AngleIntensities& in, double fromDegrees, double toDegrees);

// The receiver's response at `theta` degrees: cos^2((pi/4) delta / beamWidth) within
// 2 * beamWidth of its axis (delta the angle from the axis), 0 beyond.
double receiverWeight(const VolumeGeometry& g, double theta, double beamWidth);

// Extinction coefficient (1/m) of `concentration` drops per cm^3 of radius `radiusUm`, whose
// extinction efficiency is 2.
double extinctionCoefficient(double concentration, double radiusUm);

struct ElementLight {
    double d1 = 0;      // source to element (m)
    double d2 = 0;      // element to receiver (m)
    double theta = 0;   // scattering angle toward the receiver, degrees
    std::array<double, 3> light{};  // perpendicular, parallel, unpolarised
};

// The element at (x, 0): its distances, its scattering angle and the light it sends to the
// receiver. `particles` is the number of drops in the element, `sigma` the extinction
// coefficient. The series must cover the element's angle (coversAngles).
ElementLight elementLight(const VolumeGeometry& g, float x, const AngleIntensities& in, double sigma,
                          double particles, double beamWidth);

// The concentrations of the scan over N (per cm^3): 0.001 times 10^0.1 to the powers 0 .. 70.
std::vector<double> volumeConcentrations();

// The fixed test curve: angles 0, 0.1, ... (added in double precision) while not above 20,
// with the value exp(-theta/5)^2.
struct TestCurvePoint {
    double angle = 0;
    double value = 0;
};
std::vector<TestCurvePoint> volumeTestCurve();

} // namespace models
