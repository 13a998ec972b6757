/*
 * Builds the constants of a rainbow once per order, size and wavelength, then evaluates its Airy
 * term at as many angles as needed. airyRainbow does the first part; addAiryOrder walks an angle
 * grid and addAiryAt takes a single angle, both through addAiryAngle. Real parts are added to what
 * the amplitudes already hold, so the caller clears them before the first order. Angles are in
 * radians.
 */
#include "scattering/rays/airy_theory.h"

#include <cmath>

#include "numeric/airy.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/vector_state.h"

namespace rays {

namespace {

// The forward pass's slope of the parallel amplitude: close to the Brewster slope F of
// water (1.766), taken for every index.
constexpr double kForwardSlope = 1.77;
constexpr double kSixteenPiSquared = 157.91367041742942;

} // namespace

bool hasRainbow(double m, std::int32_t p)
{
    // These bounds keep p^2 - m^2, m^2 - 1 and p^2 - 1 positive, which the roots and divisions in
    // airyRainbow rely on.
    return p >= 2 && m > 1 && m < p;
}

std::optional<AiryRainbow> airyRainbow(double m, std::int32_t p, double radius, double wavelength)
{
    if (!hasRainbow(m, p))
        return std::nullopt;
    AiryRainbow b;
    b.order = p;
    b.radius = radius;
    const double p2 = static_cast<double>(p) * p, m2 = m * m;
    // For m = 1.333 and p = 2 the sine is 0.861, so i is about 59.4 and r about 40.2 degrees.
    const double sinI = std::sqrt((p2 - m2) / (p2 - 1));
    b.incidence = ArcSin(sinI);
    b.refraction = ArcSin(sinI / m);
    b.tauI = std::atan(std::sqrt((m2 - 1) / (p2 - m2)));
    b.tauR = std::atan(std::sqrt(p2 * (m2 - 1) / (p2 - m2)));
    b.deviation = static_cast<float>(2 * (p * b.tauR - b.tauI));
    // The arc cosine of the cosine folds D into 0 to pi: for m = 1.333, p = 2 stays at about 138
    // degrees, while p = 3 goes from about 231 to 129.
    b.angle = static_cast<float>(ArcCos(std::cos(static_cast<double>(b.deviation))));
    b.q = static_cast<std::int32_t>(std::floor(b.deviation / kPi));
    // The sign makes the Airy argument negative on the bright side: above 138 degrees for p = 2 (q
    // = 0), below 129 for p = 3 (q = 1).
    b.sign = b.q % 2 == 0 ? -1.0 : 1.0;

    b.reflection = std::sin(b.tauI - b.tauR) / std::sin(b.tauI + b.tauR);
    // 1 - r^2 covers entry and exit together, the power the p - 1 internal reflections. Its sign
    // is lost in a0, which uses the square.
    b.factor = (1 - b.reflection * b.reflection) * std::pow(b.reflection, p - 1);

    b.h = ((p2 - 1) * (p2 - 1) / (p2 * (m2 - 1))) * std::sqrt((p2 - m2) / (m2 - 1));
    b.brewsterI = std::atan(m);
    b.brewsterR = ArcSin(std::sin(b.brewsterI) / m);
    b.length = std::cbrt(radius * radius * wavelength / (kTwoPi * b.h));
    b.width = kTwoPi * b.length;
    const double h4 = std::pow(b.h, 4);
    // The sine in the divisor makes the amplitude grow steeply when the rainbow angle nears 0 or
    // 180 degrees.
    b.a0 = std::sqrt(std::abs(7 * b.factor * b.factor * std::pow(81 / (kSixteenPiSquared * h4), 1.0 / 6.0) *
                              std::cos(b.tauI) / std::sin(static_cast<double>(b.angle))));
    b.a1 = std::sqrt(kTwoPi) * b.a0 * std::cbrt(b.h) * std::sqrt(radius) / std::pow(wavelength, 1.5);
    b.amplitude = b.a1 * b.width;
    const double c = std::cos(b.brewsterI - b.brewsterR);
    b.brewsterSlope = (1 + 1 / m2) / (c * c * c);
    return b;
}

double airyArgument(const AiryRainbow& bow, double x, double theta)
{
    return bow.sign * std::pow(x, 2.0 / 3.0) * (theta - static_cast<double>(bow.angle)) / std::cbrt(bow.h);
}

namespace {

// Adds the Airy term at theta (radians) with the given slope of the parallel amplitude.
void addAiryAngle(const AiryRainbow& bow, double x, double theta, double slope, std::complex<double>& s1,
                  std::complex<double>& s2)
{
    // The imaginary part of S2 from the slope of Ai, by a central difference.
    const double derivativeFactor = -kTwoPi * bow.a1 * bow.length * bow.length / (bow.radius * std::cos(bow.tauR));
    const double z = airyArgument(bow, x, theta);
    double ai, aip, above, below;
    AiryCalc(z, ai, aip);
    AiryCalc(z + 0.01, above, aip);
    AiryCalc(z - 0.01, below, aip);
    // Central difference over z - 0.01 to z + 0.01; the last output of AiryCalc is not used.
    const double derivative = (above - below) / 0.02;
    s1 = {s1.real() + bow.amplitude * ai, 0};
    // The parallel amplitude is linear in the distance from the Brewster angle. For m = 1.333 and
    // p = 2, 49.8 - 53.1 degrees is -0.058, which times 1.77 gives about -0.10 of the
    // perpendicular term.
    s2 = {s2.real() + slope * (bow.tauR - bow.brewsterI) * bow.amplitude * ai,
          s2.imag() + derivativeFactor * slope * derivative};
}

} // namespace

void addAiryOrder(const AiryRainbow& bow, double x, WindowAmplitudes& s, TermHook angleDone)
{
    ClearUpperVectorState();
    const double step = angleStep(s.nang);
    for (std::int32_t j = 1; j <= s.nang; ++j) {
        if (!s.contains(j))
            continue;
        addAiryAngle(bow, x, (j - 1) * step, kForwardSlope, s.S1(j), s.S2(j));
        // A false return ends both passes; angles already done keep their added term.
        if (!angleDone(j))
            return;
    }
    for (std::int32_t k = 1; k <= s.nang - 1; ++k) {
        // Runs down from 180 degrees: with NANG = 91, j goes from 181 to 92, so 90 degrees (j =
        // 91) is added only by the forward pass.
        const std::int32_t j = 2 * s.nang - k;
        if (!s.contains(j))
            continue;
        addAiryAngle(bow, x, (j - 1) * step, bow.brewsterSlope, s.S1(j), s.S2(j));
        if (!angleDone(j))
            return;
    }
}

void addAiryAt(const AiryRainbow& bow, double x, double theta, std::complex<double>& s1, std::complex<double>& s2)
{
    ClearUpperVectorState();
    // 90 degrees itself takes the forward slope, as on the grid.
    addAiryAngle(bow, x, theta, theta <= kHalfPi ? kForwardSlope : bow.brewsterSlope, s1, s2);
}

} // namespace rays
