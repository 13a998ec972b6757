/*
 * Reads the texts of the contour dialog into checked settings and supplies the arithmetic for
 * plotting the power in one angle band against that in another. The checks run as a chain over
 * shared state: angles, indices, radii, then the sphere count, which needs the ranges the earlier
 * steps stored. The first failure ends the chain and leaves its message and box in the result. The
 * remaining functions keep no state; they sum power over angle indices and map two powers to a
 * point.
 */
#include "control/two_angle_contour.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace control {

namespace {

constexpr const char* kNotANumber = "The red highlighted data entry is incorrect.";

// A text that is one number and nothing else (blanks around it aside), in the single range.
std::optional<float> strictSingle(const std::string& text)
{
    const LeadingNumber n = leadingNumber(text);
    if (n.length == 0 || !n.finite)
        return std::nullopt;
    // Text after the number refuses the whole entry, so "1.5 " passes and "1.5x" does not.
    for (std::size_t i = n.length; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\t')
            return std::nullopt;
    return toSingle(n.value);
}

struct Reader {
    const ContourTexts& texts;
    ContourReading result;

    // The message, then the box by its place in the dialog.
    bool refuse(ContourBox box, const std::string& message, const std::string& accepts = {})
    {
        // Returning false lets a check record its problem and stop the chain in one statement.
        result.problem = {box, message + "\r" + contourBoxName(box) + (accepts.empty() ? "." : ": " + accepts + ".")};
        return false;
    }
    const std::string& text(ContourBox box) const { return texts[static_cast<std::size_t>(box)]; }
    double value(ContourBox box) const { return textValue(text(box)); }

    bool angles(ContourSettings& s)
    {
        double a[4];
        for (int k = 0; k < 4; ++k) {
            const auto box = static_cast<ContourBox>(k);
            a[k] = value(box);
            // Written as a negated range test so that NaN is refused too.
            if (!(a[k] >= 0 && a[k] <= 180))
                return refuse(box, "Angles must lie between 0 and 180 degrees");
        }
        if (a[0] > a[1])
            return refuse(ContourBox::Angle1Min, "Minimum value > Maximum value");
        if (a[2] > a[3])
            return refuse(ContourBox::Angle2Min, "Minimum value > Maximum value");
        // The ranges may overlap or coincide, but neither bound of range 2 may lie below its
        // counterpart in range 1.
        if (a[2] < a[0])
            return refuse(ContourBox::Angle2Min, "Angle range 2 must not start below angle range 1");
        if (a[3] < a[1])
            return refuse(ContourBox::Angle2Max, "Angle range 2 must not end below angle range 1");
        s.j1a = contourAngleIndex(a[0]);
        s.j1b = contourAngleIndex(a[1]);
        s.j2a = contourAngleIndex(a[2]);
        s.j2b = contourAngleIndex(a[3]);
        return true;
    }

    // Lowest value, highest value and step of one parameter, in the order of the boxes.
    bool range(ContourBox first, const double (&v)[3])
    {
        // Relies on the lowest, highest and step boxes of a parameter being consecutive in
        // ContourBox.
        const auto box = [first](int k) { return static_cast<ContourBox>(static_cast<int>(first) + k); };
        for (int k = 0; k < 3; ++k)
            if (!std::isfinite(v[k]))
                return refuse(box(k), kNotANumber);
        if (!(v[0] > 0))
            return refuse(box(0), "Value must be > 0");
        // Equal bounds pass and give zero steps; the step must still be positive because counts()
        // divides by it.
        if (v[1] < v[0])
            return refuse(box(1), "Minimum value > Maximum value");
        if (!(v[2] > 0))
            return refuse(box(2), "Step size must be greater than zero");
        return true;
    }

    bool indices(ContourSettings& s)
    {
        const double v[3] = {value(ContourBox::IndexMin), value(ContourBox::IndexMax), value(ContourBox::IndexStep)};
        if (!range(ContourBox::IndexMin, v))
            return false;
        s.indexMin = v[0];
        s.indexMax = v[1];
        s.indexStep = v[2];
        return true;
    }

    bool radii(ContourSettings& s)
    {
        float r[3];
        for (int k = 0; k < 3; ++k) {
            const auto box = static_cast<ContourBox>(static_cast<int>(ContourBox::RadiusMin) + k);
            const auto v = strictSingle(text(box));
            if (!v)
                return refuse(box, kNotANumber);
            r[k] = *v;
        }
        // The range is tested on the values after conversion to single, the ones that are stored.
        if (!range(ContourBox::RadiusMin, {double(r[0]), double(r[1]), double(r[2])}))
            return false;
        s.radiusMin = r[0];
        s.radiusMax = r[1];
        s.radiusStep = r[2];
        return true;
    }

    bool counts(ContourSettings& s)
    {
        const double nI = RoundDecimals((s.indexMax - s.indexMin) / s.indexStep, 0);
        const double nR = RoundDecimals((s.radiusMax - s.radiusMin) / s.radiusStep, 0);
        // Each whole step of one parameter is paired with tenth steps of the other, and the
        // reverse: nI = 2 and nR = 3 give 3 * 31 + 21 * 4 = 177.
        const double spheres = (nI + 1) * (10 * nR + 1) + (10 * nI + 1) * (nR + 1);
        if (!(spheres <= kMostContourSpheres)) {
            // The step of the parameter with more steps, the other kept: the least that fits.
            const bool index = nI >= nR;
            const double other = index ? nR : nI;
            // The count expands to 20 nI nR + 11 nI + 11 nR + 2, which is symmetric, so one
            // solution serves whichever parameter is to change. Below one step, no step size is
            // suggested.
            const double most = std::floor((kMostContourSpheres - 11 * other - 2) / (20 * other + 11));
            const double span = index ? s.indexMax - s.indexMin : double(s.radiusMax) - s.radiusMin;
            std::string accepts;
            if (most >= 1) {
                // Four significant digits, rounded up until the count it gives fits.
                const double scale = std::pow(10.0, std::floor(std::log10(span / most)) - 3);
                // With a span of 1 and most = 300, the scale is 0.000001 and the step becomes
                // 0.003334.
                double step = std::ceil(span / most / scale) * scale;
                while (RoundDecimals(span / step, 0) > most)
                    step += scale;
                accepts = "enter a step of at least " + plainText(step);
            }
            return refuse(index ? ContourBox::IndexStep : ContourBox::RadiusStep,
                          "Increase the step size or reduce the maximum/minimum range\rThe contour computes " +
                              formatNumber(spheres, "#,##0") + " spheres; it computes " +
                              formatNumber(kMostContourSpheres, "#,##0") + " at most.",
                          accepts);
        }
        // Cast only after the limit test, so an excessive count is refused while still a double.
        s.nI = static_cast<std::int32_t>(nI);
        s.nR = static_cast<std::int32_t>(nR);
        return true;
    }
};

} // namespace

// Angle indices count tenths of a degree from 1: 0 gives 1, 90 gives 901 and 180 gives 1801.
std::int32_t contourAngleIndex(double degrees) { return static_cast<std::int32_t>(wholeNumber(degrees / 0.1 + 1)); }

std::string contourBoxName(ContourBox box)
{
    // The order must match the ContourBox values, which index this table.
    static const char* const names[kContourBoxCount] = {
        "Angle range 1, Minimum", "Angle range 1, Maximum", "Angle range 2, Minimum", "Angle range 2, Maximum",
        "Refractive index, Minimum", "Refractive index, Maximum", "Refractive index, Step size",
        "Radius, Minimum",        "Radius, Maximum",        "Radius, Step size"};
    return names[static_cast<std::size_t>(box)];
}

ContourReading readContourSettings(const ContourTexts& texts)
{
    Reader r{texts, {}};
    ContourSettings s;
    // Settings are stored only when all four checks pass.
    if (r.angles(s) && r.indices(s) && r.radii(s) && r.counts(s))
        r.result.settings = s;
    return r.result;
}

// Rectangle sum of intensity times sin(theta), both end indices counted in full. Index 1 is angle
// zero, angleStep is in radians, and both spans must reach index last. If first exceeds last the
// sum is zero.
double bandPower(std::span<const double> re, std::span<const double> im, std::int32_t first, std::int32_t last,
                 double angleStep, double factor)
{
    double sum = 0;
    for (std::int32_t j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const double theta = (j - 1) * angleStep;
        sum += (re[k] * re[k] + im[k] * im[k]) * factor * std::sin(theta) * angleStep;
    }
    return sum;
}

double bandPowerFactor(double powerDensity, double waveNumber)
{
    return powerDensity * kPi / (waveNumber * waveNumber);
}

ContourPoint contourPoint(double power1, double power2, double left, double bottom, double width, double yMax)
{
    // One scale serves both axes, and power2 is subtracted so that larger values have smaller y.
    // With left 10, bottom 110, width 100 and yMax 4, powers 1 and 2 give (35, 60).
    return {width * power1 / yMax + left, bottom - width * power2 / yMax};
}

double lastContourRadius(const ContourSettings& c)
{
    // This can differ from radiusMax because nR is rounded: 1 to 2 in steps of 0.3 has 3 steps and
    // ends near 1.9.
    return static_cast<double>(c.radiusStep) * c.nR + c.radiusMin;
}

} // namespace control
