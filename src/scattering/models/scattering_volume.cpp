/*
 * Computes how much light a receiver gets from each short element of a beam path through a cloud
 * of drops. The geometry is built first, and the path positions, the receiver weight and the
 * element light all read it. An element's distances give its dimming, and its scattering angle
 * gives a place in the angle series. Call coversAngles before elementLight, which indexes the
 * series without a bounds check.
 */
#include "scattering/models/scattering_volume.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"

namespace models {

VolumeGeometry volumeGeometry()
{
    VolumeGeometry g;
    const float L = g.pathHalfLength;
    g.receiverAngleRad = static_cast<float>(g.receiverAngle * kDegree);
    g.receiverX = static_cast<float>(L * std::cos(static_cast<double>(g.receiverAngleRad)));
    g.receiverY = static_cast<float>(L * std::sin(static_cast<double>(g.receiverAngleRad)));
    g.pathStep = L / 1000;
    // 1e-6 is the square of the 1 mm beam radius in metres; with a step of 0.001 m the volume is
    // about 3.14e-9 m^3.
    g.elementVolume = static_cast<float>(static_cast<double>(g.pathStep) * kPi * 1e-6);
    return g;
}

std::vector<float> pathPositions(const VolumeGeometry& g)
{
    std::vector<float> xs;
    xs.reserve(2000);
    for (float x = -g.pathHalfLength + g.pathStep / 2; x <= g.pathHalfLength; x += g.pathStep)
        xs.push_back(x);
    return xs;
}

namespace {

// The grid position of an angle in degrees: 1 at 0 degrees.
double gridPosition(double theta, double angleStep) { return theta * kDegree / angleStep + 1; }

} // namespace

bool coversAngles(const AngleIntensities& in, double fromDegrees, double toDegrees)
{
    if (!(in.angleStep > 0) || !std::isfinite(in.angleStep))
        return false;
    const double lowest = std::floor(gridPosition(fromDegrees, in.angleStep));
    // The extra 1 is for the upper neighbour in the interpolation. With a step of 1 degree, 10.5
    // degrees sits at position 11.5, so entries 11 and 12 are read and each series needs at least
    // 13 entries.
    const double highest = std::floor(gridPosition(toDegrees, in.angleStep)) + 1;
    if (lowest < 0)
        return false;
    for (const auto& s : {in.perp, in.para, in.unpol}) {
        if (highest >= static_cast<double>(s.size()))
            return false;
    }
    return true;
}

double receiverWeight(const VolumeGeometry& g, double theta, double beamWidth)
{
    const double delta = std::fabs(theta - static_cast<double>(g.receiverAngle));
    if (delta > 2 * beamWidth)
        return 0;
    // The response is 0.5 at delta = beamWidth and falls to 0 at twice that, so it meets the
    // cutoff above without a jump.
    const double c = std::cos((kPi / 4) * delta / beamWidth);
    return c * c;
}

double extinctionCoefficient(double concentration, double radiusUm)
{
    const double a = radiusUm * 1e-6;
    // 1e6 turns drops per cm^3 into drops per m^3: 100 drops of 10 um give about 0.063 per metre.
    return 2 * concentration * 1e6 * kPi * a * a;
}

ElementLight elementLight(const VolumeGeometry& g, float x, const AngleIntensities& in, double sigma,
                          double particles, double beamWidth)
{
    ElementLight e;
    const double px = x, py = g.pointY;
    const double sx = g.sourceX, sy = g.sourceY;
    const double rx = g.receiverX, ry = g.receiverY;
    e.d1 = std::sqrt((px - sx) * (px - sx) + (py - sy) * (py - sy));
    e.d2 = std::sqrt((rx - px) * (rx - px) + (ry - py) * (ry - py));
    // The receiver stands at negative x, so elements on either side of it need their own formula,
    // and equality would divide by zero. The element at the origin gives 180 - 10 = 170 degrees.
    if (x == g.receiverX)
        e.theta = 90;
    else if (x > g.receiverX)
        e.theta = 180 - std::atan(ry / (px - rx)) / kDegree;
    else
        e.theta = std::atan(ry / (rx - px)) / kDegree;
    const double weight = receiverWeight(g, e.theta, beamWidth);
    // Distances and angle are already set; the light stays 0 and the series are not read.
    if (weight == 0)
        return e;
    const double pos = gridPosition(e.theta, in.angleStep);
    const double j = std::floor(pos);
    const auto k = static_cast<std::size_t>(j);
    const double extinction = std::exp(-sigma * (e.d1 + e.d2));
    const double factor = weight * particles * extinction / (e.d2 * e.d2);
    const std::array<std::span<const double>, 3> series{in.perp, in.para, in.unpol};
    for (std::size_t p = 0; p < 3; ++p) {
        const std::span<const double>& s = series[p];
        const double v = s[k] + (s[k + 1] - s[k]) * (pos - j);
        e.light[p] = v * factor;
    }
    return e;
}

std::vector<double> volumeConcentrations()
{
    const double least = 0.001, most = 10000;
    const int steps = 70;
    const double factor = std::pow(10.0, SafeLog10(most / least) / steps);
    std::vector<double> n;
    for (int k = 0; k <= steps; ++k)
        n.push_back(least * std::pow(factor, k));
    return n;
}

std::vector<TestCurvePoint> volumeTestCurve()
{
    std::vector<TestCurvePoint> curve;
    // 0.1 is inexact in binary, so rounding in the running sum decides whether a point near 20 is
    // included.
    for (double theta = 0; theta <= 20; theta += 0.1) {
        const double v = std::exp(-theta / 5);
        curve.push_back({theta, v * v});
    }
    return curve;
}

} // namespace models
