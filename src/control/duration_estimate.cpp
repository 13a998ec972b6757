#include "control/duration_estimate.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

namespace {

template <typename T>
double at(const std::vector<T>& v, std::int64_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? static_cast<double>(v[static_cast<std::size_t>(i)]) : 0.0;
}

// The radius the time model is fitted to: that of the one sphere, or a representative one of
// the size distribution.
double modelRadius(const DurationInputs& in)
{
    double r = in.radiusBox;
    switch (in.radiusUnit) {
    case RadiusUnit::Radius: break;
    case RadiusUnit::Diameter: r = in.radiusBox / 2.0; break;
    case RadiusUnit::SizeParameter: r = radiusForSizeParameter(in.radiusBox, in.lambdaBox, in.refractMedium); break;
    }
    if (!in.sizeDistribution)
        return r;
    const std::int32_t n = in.numberSamples;
    if (in.distribution == "Log-normal" || in.distribution == "Normal") {
        const std::int32_t m = clampedInt32(n / 2.0);
        const double rm = in.radius * (1.0 + at(in.distSampleTable, m) * in.relativeSD);
        const double rn = in.radius * (1.0 + at(in.distSampleTable, n) * in.relativeSD);
        return std::sqrt(rm * rn);
    }
    if (in.distribution == "Gamma")
        return std::sqrt(at(in.sampleRadius, 1) * at(in.sampleRadius, n));
    if (in.distribution == "Special") {
        const auto& radii = in.distFileUniform == 0 ? in.distFileMidRadius : in.distFileRadius;
        return (at(radii, 1) + at(radii, in.sizeFileCount)) / 2.0;
    }
    return r;
}

// The partial-wave orders of the beam sums: the time grows with their product.
void gaussianBeamEstimate(const DurationInputs& in, double r, DurationEstimate& out)
{
    // A beam without a width has no order count; nothing is estimated for it.
    if (!(in.beamW0 > 0) || !(in.wavelength > 0))
        return;
    const double k = kTwoPi / in.wavelength;
    const double s = 1.0 / (k * in.beamW0);
    const double x = sizeParameterFor(r, in.wavelength, 1.0);
    const std::int32_t lmax = clampedInt32(x + 4.05 * std::cbrt(x) + 2.0);
    const double t = 2.0 * s * std::sqrt((in.beamX0 * in.beamX0 + in.beamY0 * in.beamY0) / (in.beamW0 * in.beamW0));
    // Q = 1 / (1 - 2i s z0 / w0)
    const double d = -2.0 * s * in.beamZ0 / in.beamW0;
    const double qRe = 1.0 / (1.0 + d * d);
    const double qIm = -d / (1.0 + d * d);
    std::int32_t mmax = in.mmaxUser;
    if (!in.mmaxUserSet) {
        const double a = (lmax + 0.5) * t;
        const double zRe = a * qRe;
        const double zIm = a * qIm;
        mmax = zRe < 6.5 ? 7 : clampedInt32((2.0 * std::abs(zIm) / zRe + 6.5) * std::sqrt(zRe));
        mmax = clampedInt32(mmax / 2.0);
    }
    out.lmax = lmax;
    out.mmax = mmax;
    const std::int32_t lastPoint = clampedInt32((in.xMaxBox - in.xMinBox) / in.stepBox + 1.0);
    const double angles = lastPoint + 1.0;
    const double ml = static_cast<double>(mmax) * lmax;
    out.seconds = (angles * ml * 9.3e-06 + ml * 0.00206117) / 0.1802;
    if (in.sizeDistribution)
        out.seconds *= in.sizeFileCount;
}

void angleGraphEstimate(const DurationInputs& in, DurationEstimate& out)
{
    // A step, wavelength or radius that is not positive is refused by the input checks;
    // there is nothing to estimate for it.
    if (!(in.stepBox > 0) || !(in.lambdaBox > 0) || !(in.radiusBox > 0))
        return;
    const double r = modelRadius(in);
    const double span = in.xMaxBox - in.xMinBox;
    const double step = in.stepBox;
    const double wc = in.wavelengthCount;
    const double lambda = in.lambdaBox;
    if (in.calcMethod == Method::Mie && in.planeWave) {
        const double c = 5.3394821 + 0.9759082 * r - 8.895773e-05 * r * r + 6.0300197e-08 * r * r * r;
        out.seconds = (0.2077 + 0.0061566 * span - 9.773e-06 * span * span) * c * 0.01 / step;
        if (in.wavelengthCount == 1)
            out.seconds = out.seconds * 0.65 / lambda;
        else
            out.seconds = wc * out.seconds * 0.1 * (4.2380146 + 1.2130768 * std::log(r));
    }
    if (in.calcMethod == Method::Mie && in.gaussianBeam)
        gaussianBeamEstimate(in, r, out);
    if (in.calcMethod == Method::Debye && in.planeWave) {
        const double points = span / step * wc;
        out.seconds = (7.76814 + 1.81405 * r + 1.369248e-05 * r * r) * points / 18000.0;
        out.seconds *= in.wavelengthCount == 1 ? 0.65 / lambda : 0.65 / 0.515;
    }
    if (in.sizeDistribution)
        out.seconds *= in.samplesBox;
}

void leeDiagramEstimate(const DurationInputs& in, DurationEstimate& out)
{
    const float minimum = static_cast<float>(in.radiusBox);
    const float maximum = static_cast<float>(in.radiusMaxBox);
    const float steps = static_cast<float>(in.radiusStepsBox);
    const float ratio = static_cast<float>(std::pow(static_cast<double>(maximum) / minimum, 1.0 / steps));
    out.mapParamMin = minimum;
    out.mapParamMax = maximum;
    out.mapParamSteps = steps;
    out.logStepRatio = ratio;
    const double span = in.xMaxBox - in.xMinBox;
    const double u = std::log(span / 10.0) / 2.30259;
    const double f = 1.0016835 - 1.9335302 * u + 2.2664804 * u * u - 1.4962318 * u * u * u + 0.42613778 * u * u * u * u;
    const std::int32_t last = clampedInt32(steps);
    for (std::int32_t i = 0; i <= last; ++i) {
        const double radius = minimum * std::pow(static_cast<double>(ratio), i);
        out.lastRadius = radius;
        if (in.wavelengthCountFor)
            out.wavelengthCount = in.wavelengthCountFor(radius);
        const double points = span / in.stepBox * out.wavelengthCount;
        double stepTime = 0;
        if (in.calcMethod == Method::Mie)
            stepTime = (5.56486 + 1.64131 * radius + 6.9497e-05 * radius * radius - 7.10891e-08 * radius * radius * radius) *
                       points / 6000.0;
        else if (in.calcMethod == Method::Debye)
            stepTime = (7.76814 + 1.81405 * radius + 1.369248e-05 * radius * radius) * points / 18000.0;
        out.seconds += f * stepTime;
    }
}

} // namespace

DurationEstimate estimateDuration(const DurationInputs& in)
{
    DurationEstimate out;
    out.wavelengthCount = in.wavelengthCount;
    if (in.graphType == GraphFamily::Angle)
        angleGraphEstimate(in, out);
    else if (in.graphType == GraphFamily::LeeDiagram)
        leeDiagramEstimate(in, out);
    if (in.calcMethod == Method::Debye && in.rayOrderCount)
        out.seconds *= in.rayOrderCount();
    if (!std::isfinite(out.seconds))
        out.seconds = 0;
    return out;
}

std::optional<std::string> longCalculationQuestion(double seconds)
{
    if (!(seconds > 1800.0))
        return std::nullopt;
    auto hours = static_cast<std::int64_t>(std::floor(seconds / 3600.0));
    std::int64_t minutes = clampedInt32((seconds - hours * 3600.0) / 60.0);
    // The last half minute of an hour rounds up to the next hour, not to "60 minutes".
    if (minutes >= 60) {
        ++hours;
        minutes -= 60;
    }
    std::string line;
    if (hours < 1)
        line = "Expected duration is " + plainText(static_cast<std::int32_t>(minutes)) + " minutes";
    else if (hours == 1)
        line = "Expected duration is 1 hour " + plainText(static_cast<std::int32_t>(minutes)) + " minutes";
    else
        line = "Expected duration is " + plainText(static_cast<std::int32_t>(hours)) + " hours " + plainText(static_cast<std::int32_t>(minutes)) + " minutes";
    return line + "\rwith 600 MHz Pentium\r\rDo you want to continue ?";
}

} // namespace control
