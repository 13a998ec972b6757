#include "distributions/samples.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "numeric/factorials.h"

namespace distributions {

namespace {

// The non-negative offsets of each N-point approximation, increasing.
constexpr float k5[] = {0.0f, 0.598808f, 1.463362f};
constexpr float k10[] = {0.133967f, 0.4107889f, 0.7190725f, 1.104936f, 1.753571f};
constexpr float k20[] = {0.0647269f, 0.1952104f, 0.3289039f, 0.4683799f, 0.6170169f,
                         0.7797507f, 0.9646968f, 1.187409f,  1.485904f,  2.0231f};
constexpr float k50[] = {0.02538943f, 0.0762323f, 0.1272677f, 0.1786291f, 0.2304544f, 0.2828903f, 0.336096f,
                         0.3902467f,  0.4455377f, 0.5021899f, 0.5604606f, 0.6206484f, 0.683114f,  0.7482939f,
                         0.8167319f,  0.8891207f, 0.9663649f, 1.049682f,  1.140792f,  1.242212f,  1.357903f,
                         1.494659f,   1.665881f,  1.904838f,  2.356095f};

std::span<const float> positiveOffsets(int n)
{
    switch (n) {
    case 5: return k5;
    case 10: return k10;
    case 20: return k20;
    case 50: return k50;
    default: return {};
    }
}

SampledDistribution noSamples(std::string problem)
{
    SampledDistribution d;
    d.problem = std::move(problem);
    return d;
}

// Divides the weights by their sum and finds the largest; no samples when they are all 0 (or
// not finite).
SampledDistribution normalised(SampledDistribution d)
{
    double sum = 0;
    for (std::size_t i = 1; i < d.weight.size(); ++i)
        sum += d.weight[i];
    if (!(sum > 0) || !std::isfinite(sum))
        return noSamples("The distribution is zero at every sample radius");
    for (std::size_t i = 1; i < d.weight.size(); ++i) {
        d.weight[i] /= sum;
        d.largestWeight = std::max(d.largestWeight, d.weight[i]);
    }
    d.made = true;
    return d;
}

SampledDistribution sized(int n)
{
    SampledDistribution d;
    d.radius.assign(static_cast<std::size_t>(n) + 1, 0.0);
    d.weight.assign(static_cast<std::size_t>(n) + 1, 0.0);
    return d;
}

bool countUsable(int n) { return n >= 1 && n <= kMaxSamples; }

const char* kCountProblem = "The number of samples must be from 1 to 32767";

// N radii at the geometric centres of N equal steps of ln r over [min, max].
SampledDistribution logSteps(float min, float max, int n, double (*density)(double))
{
    SampledDistribution d = sized(n);
    d.rangeMin = min;
    d.rangeMax = max;
    d.stepRatio = std::pow(static_cast<double>(max) / min, 1.0 / n);
    for (int i = 1; i <= n; ++i) {
        const double r = min * std::pow(d.stepRatio, i - 0.5);
        d.radius[i] = r;
        d.weight[i] = density(r);
    }
    return normalised(std::move(d));
}

double cloudDensity(double r) { return std::pow(r, 6) * std::exp(-1.5 * r); }
double hazeDensity(double r) { return r * std::exp(-8.944 * std::sqrt(r)); }

} // namespace

Shape shapeOf(std::string_view text)
{
    if (text == "Normal")
        return Shape::Normal;
    if (text == "Log-normal")
        return Shape::LogNormal;
    if (text == "Multimodal")
        return Shape::Multimodal;
    if (text == "Gamma")
        return Shape::Gamma;
    if (text == "Cumulus cloud")
        return Shape::CumulusCloud;
    if (text == "Haze")
        return Shape::Haze;
    if (text == "Special")
        return Shape::Special;
    return Shape::Unknown;
}

bool hasOffsets(int n) { return !positiveOffsets(n).empty(); }

bool fillOffsets(int n, OffsetTable& table)
{
    const std::span<const float> positive = positiveOffsets(n);
    if (positive.empty())
        return false;
    const std::size_t m = positive.size();
    for (std::size_t k = 0; k < m; ++k)
        table[k + 1] = positive[k];
    // The negatives of the positive offsets (for N = 5 without the zero), in the same order.
    const std::size_t first = positive[0] == 0.0f ? 1 : 0;
    std::size_t at = m + 1;
    for (std::size_t k = first; k < m; ++k)
        table[at++] = -positive[k];
    return true;
}

double normalSampleRadius(double median, float relativeSD, float offset)
{
    const float factor = 1.0f + offset * relativeSD;
    return factor * median;
}

double logNormalSampleRadius(double median, float relativeSD, float offset)
{
    const float base = 1.0f + relativeSD;
    return std::pow(static_cast<double>(base), static_cast<double>(offset)) * median;
}

double gammaDensity(double r, double a, double b)
{
    return std::pow(r / b, a - 1) * std::exp(-r / b) / (b * GammaFunction(a));
}

RadiusRange gammaRange(double a, double b)
{
    auto f = [a, b](double r) { return gammaDensity(r, a, b); };
    bool upperFound = false, lowerFound = false;
    RadiusRange range;
    // The density rises up to its peak at (a - 1) b and falls beyond it, so the upper scan can
    // start just before the peak and the lower one stop just after it: the limits are those of
    // the scans over every whole micrometre.
    const double peakAt = a > 1 ? (a - 1) * b : 0;
    for (double r = std::max(1.0, std::floor(peakAt) - 1); r <= 100 * b; ++r) {
        if (f(r) > f(r + 1) && f(r) < 0.001) {
            range.max = static_cast<float>(r);
            upperFound = true;
            break;
        }
    }
    const double lowerEnd = std::min(50 * b, std::floor(peakAt) + 2);
    for (double r = 1; r <= lowerEnd; ++r) {
        if (r == 1 && f(1) >= 0.001) {
            range.min = 0;
            lowerFound = true;
        }
        if (r >= 2 && f(r + 1) > f(r) && f(r) < 0.001) {
            range.min = static_cast<float>(r);
            lowerFound = true;
        }
    }
    if (!lowerFound)
        range.min = 0;
    if (!upperFound) {
        // Past the peak, where the density has fallen below a thousandth of it.
        const double h = b / 10;
        double peak = 0;
        range.max = static_cast<float>(h);
        for (int k = 1; k <= 1000000; ++k) {
            const double r = k * h;
            const double v = f(r);
            peak = std::max(peak, v);
            if (v > f(r + h) && v < 0.001 * peak) {
                range.max = static_cast<float>(r);
                break;
            }
        }
    }
    return range;
}

SampledDistribution gammaSamples(double a, double b, int n)
{
    if (!countUsable(n))
        return noSamples(kCountProblem);
    if (!(a > 0) || !(b > 0) || !std::isfinite(a) || !std::isfinite(b))
        return noSamples("The gamma distribution needs a shape and a radius above 0");
    SampledDistribution d = sized(n);
    const RadiusRange range = gammaRange(a, b);
    d.rangeMin = range.min;
    d.rangeMax = range.max;
    if (!(range.max > range.min))
        return noSamples("The gamma distribution has no radius range");
    d.stepWidth = (static_cast<double>(range.max) - range.min) / n;
    for (int i = 1; i <= n; ++i) {
        const double r = range.min + i * d.stepWidth;
        d.radius[i] = r;
        d.weight[i] = gammaDensity(r, a, b);
    }
    return normalised(std::move(d));
}

SampledDistribution cumulusCloudSamples(int n)
{
    if (!countUsable(n))
        return noSamples(kCountProblem);
    return logSteps(0.5f, 20.0f, n, cloudDensity);
}

SampledDistribution hazeSamples(int n)
{
    if (!countUsable(n))
        return noSamples(kCountProblem);
    return logSteps(0.0001f, 2.0f, n, hazeDensity);
}

SampledDistribution multimodalSamples(const MultimodalSettings& s, int n)
{
    if (!countUsable(n))
        return noSamples(kCountProblem);
    if (s.shape == ModeShape::Gamma)
        return noSamples("Multimodal distributions of gamma modes are not available");
    const int active = std::clamp(s.activeModes, 1, 3);
    for (int k = 0; k < active; ++k) {
        const Mode& m = s.modes[static_cast<std::size_t>(k)];
        if (!(m.radius > 0) || !(m.deviation > 0) || !(m.concentration > 0))
            return noSamples("Every mode needs a radius, a standard deviation and a concentration above 0");
    }
    const float min = static_cast<float>(s.minRadius);
    const float max = static_cast<float>(s.maxRadius);
    if (!(min < max) || (s.logSteps && !(min > 0)) || !std::isfinite(max))
        return noSamples(s.logSteps ? "The minimum radius must be above 0 and below the maximum radius"
                                    : "The minimum radius must be below the maximum radius");
    SampledDistribution d = sized(n);
    d.rangeMin = min;
    d.rangeMax = max;
    if (s.logSteps)
        d.stepRatio = std::pow(static_cast<double>(max) / min, 1.0 / n);
    else
        d.stepWidth = (static_cast<double>(max) - min) / n;
    for (int i = 1; i <= n; ++i) {
        const double r = s.logSteps ? min * std::pow(d.stepRatio, i - 0.5) : min + (i - 0.5) * d.stepWidth;
        if (!(r > 0))
            return noSamples("The radius range must lie above 0");
        double w = 0;
        for (int k = 0; k < active; ++k) {
            const Mode& m = s.modes[static_cast<std::size_t>(k)];
            const double t = s.shape == ModeShape::LogNormal ? std::log(r / m.radius) / std::log(1 + m.deviation / 100)
                                                             : (r - m.radius) / (m.deviation * m.radius / 100);
            w += m.concentration * std::exp(-t * t / 2);
        }
        d.radius[i] = r;
        d.weight[i] = w;
    }
    return normalised(std::move(d));
}

} // namespace distributions
