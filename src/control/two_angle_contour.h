#pragma once
// The arithmetic of the two-angle contour graph: what the ten boxes of its dialog ask for (or
// why they cannot be computed), the power a sphere scatters into a band of angles, and where a
// sphere's pair of powers lies in the square frame. Plain functions over plain values.
//
// The angle grid is that of the Mie series with 901 angles from 0 to 90 degrees: index j
// stands for (j - 1) / 10 degrees, 1 .. 1801 over 0 .. 180 degrees.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace control {

inline constexpr std::int32_t kContourAngleCount = 901;
// Spheres of both passes together: far beyond any useful graph, well within memory.
inline constexpr double kMostContourSpheres = 1e6;

// The boxes of the dialog, in its order.
enum class ContourBox {
    Angle1Min,
    Angle1Max,
    Angle2Min,
    Angle2Max,
    IndexMin,
    IndexMax,
    IndexStep,
    RadiusMin,
    RadiusMax,
    RadiusStep,
};
inline constexpr int kContourBoxCount = 10;
using ContourTexts = std::array<std::string, kContourBoxCount>;

struct ContourSettings {
    // Angle indices of the two bands, first and last (both summed).
    std::int32_t j1a = 0, j1b = 0, j2a = 0, j2b = 0;
    double indexMin = 0, indexMax = 0, indexStep = 0;
    float radiusMin = 0, radiusMax = 0, radiusStep = 0;  // micrometres
    std::int32_t nI = 0, nR = 0;                          // index and radius steps
    friend bool operator==(const ContourSettings&, const ContourSettings&) = default;
};

struct ContourProblem {
    ContourBox box = ContourBox::Angle1Min;
    std::string message;
};

struct ContourReading {
    std::optional<ContourSettings> settings;  // empty when refused
    ContourProblem problem;                   // why, when refused
};

// The index on the 0.1-degree grid of an angle in degrees (halves to the even neighbour).
std::int32_t contourAngleIndex(double degrees);

// Reads the dialog's texts. An angle, index or step box is read as the number its text begins
// with; a radius box must hold a number and nothing else. Refused: an angle outside 0 .. 180
// degrees, a band whose minimum is above its maximum, a second band that starts or ends below
// the first (the series computes the angles from the first band's start to the second band's
// end only), an index or radius not above 0, a maximum below its minimum, a step not above 0,
// and more spheres than kMostContourSpheres.
// The message of a refusal is followed by the box it marks, by its row and column in the dialog,
// and for too many spheres by the limit and the least step of that box that keeps within it.
ContourReading readContourSettings(const ContourTexts& texts);

// The radius (um) of the last sphere the contour computes, the largest of its curves of constant
// radius, which the run leaves in the window's radius and its record names.
double lastContourRadius(const ContourSettings& c);

// A box by its row and column in the dialog: "Refractive index, Step size".
std::string contourBoxName(ContourBox box);

// The power scattered into the band of angle indices first .. last by one polarisation:
// sum of |S(j)|^2 * factor * sin(theta_j) * step over the band, theta_j = (j - 1) * step, with
// the amplitudes' real and imaginary parts indexed by j.
double bandPower(std::span<const double> re, std::span<const double> im, std::int32_t first, std::int32_t last,
                 double angleStep, double factor);

// The factor of bandPower that makes the sums a power in watts: incident power density (watts
// per square metre) * pi / k^2, k the wave number in the medium per metre.
double bandPowerFactor(double powerDensity, double waveNumber);

// The place in twips of the point (power in band 1, power in band 2) in the square frame of
// side `width` whose lower left corner is (left, bottom); both axes run from 0 to yMax.
struct ContourPoint {
    double x = 0, y = 0;
};
ContourPoint contourPoint(double power1, double power2, double left, double bottom, double width, double yMax);

} // namespace control
