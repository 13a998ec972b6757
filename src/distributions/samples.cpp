#include "distributions/samples.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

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
// not finite). Bars not given their heights already get those of the weights.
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
    if (d.height.empty()) {
        d.height.assign(d.weight.size(), 0.0);
        for (std::size_t i = 1; i < d.weight.size(); ++i)
            d.height[i] = d.weight[i] / d.largestWeight;
    }
    d.made = true;
    return d;
}

// The bars' heights: the densities over the largest of them.
void scaleToPeak(std::vector<double>& height, double peak)
{
    if (peak > 0 && std::isfinite(peak))
        for (double& h : height)
            h /= peak;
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

// N radii at the geometric centres of N equal steps of ln r over [min, max], each weighted by
// the density times the width of its step, min q^(i - 1) (q - 1), so that the sum stands for
// the integral of f(r) dr; the bars show the density itself.
SampledDistribution logSteps(float min, float max, int n, double (*density)(double))
{
    SampledDistribution d = sized(n);
    d.rangeMin = min;
    d.rangeMax = max;
    d.stepRatio = std::pow(static_cast<double>(max) / min, 1.0 / n);
    d.height.assign(d.weight.size(), 0.0);
    double peak = 0;
    for (int i = 1; i <= n; ++i) {
        const double r = min * std::pow(d.stepRatio, i - 0.5);
        d.radius[i] = r;
        d.height[i] = density(r);
        d.weight[i] = d.height[i] * min * std::pow(d.stepRatio, i - 1) * (d.stepRatio - 1);
        peak = std::max(peak, d.height[i]);
    }
    scaleToPeak(d.height, peak);
    return normalised(std::move(d));
}

// The share of a distribution a range may leave out at each end: together less than 0.1 % of
// the drops and of their forward light.
constexpr double kLostShare = 5e-4;

// The regularised incomplete gamma functions P(a, x) and Q(a, x) = 1 - P(a, x), each formed
// directly (the series of P below a + 1, the continued fraction of Q above), so that a share
// near 0 at either end keeps its digits.
std::pair<double, double> incompleteGamma(double a, double x)
{
    if (!(x > 0))
        return {0, 1};
    const double prefix = std::exp(a * std::log(x) - x - std::lgamma(a));
    if (x < a + 1) {
        double term = 1 / a, sum = term;
        for (int n = 1; n < 100000 && term > sum * 1e-17; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        const double p = std::min(sum * prefix, 1.0);
        return {p, 1 - p};
    }
    // Lentz's evaluation of the continued fraction of Q.
    constexpr double tiny = 1e-300;
    double bn = x + 1 - a, c = 1 / tiny, d = 1 / bn, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        bn += 2;
        d = an * d + bn;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = bn + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-16)
            break;
    }
    const double q = std::min(prefix * h, 1.0);
    return {1 - q, q};
}

// The x at which P(a, x) (fromBelow) or Q(a, x) equals share, by bisection of ln x.
double gammaQuantile(double a, double share, bool fromBelow)
{
    double lo = std::log(1e-300), hi = std::log(a + 100 + 100 * std::sqrt(a));
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        const auto [p, q] = incompleteGamma(a, std::exp(mid));
        const bool below = fromBelow ? p < share : q > share;
        (below ? lo : hi) = mid;
    }
    return std::exp(fromBelow ? lo : hi);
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
    // In x = r / b the number of drops below x is P(a, x); their forward light, which grows as
    // r^4 for drops large against the wavelength, follows r^4 f(r), the gamma distribution of
    // shape a + 4. The range leaves out at most kLostShare of each at either end.
    const double lower = gammaQuantile(a, kLostShare, true);
    const double upper = gammaQuantile(a + 4, kLostShare, false);
    RadiusRange range;
    range.min = static_cast<float>(lower * b);
    range.max = static_cast<float>(upper * b);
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
    return logSteps(0.0001f, kHazeMaxRadius, n, hazeDensity);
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
    // A log-normal mode is a gaussian in ln r, a density per unit of ln r; a normal mode is a
    // density per micrometre. Each sample counts the drops of its step: the density times the
    // width of the step in the density's own variable (ln q or d / r for a log-normal mode,
    // r ln q or d for a normal one), so that the sum stands for the same distribution whichever
    // steps sample it. The bars show the density itself.
    const bool perLogRadius = s.shape == ModeShape::LogNormal;
    const double logStep = s.logSteps ? std::log(d.stepRatio) : 0;
    d.height.assign(d.weight.size(), 0.0);
    double peak = 0;
    for (int i = 1; i <= n; ++i) {
        const double r = s.logSteps ? min * std::pow(d.stepRatio, i - 0.5) : min + (i - 0.5) * d.stepWidth;
        if (!(r > 0))
            return noSamples("The radius range must lie above 0");
        double f = 0;
        for (int k = 0; k < active; ++k) {
            const Mode& m = s.modes[static_cast<std::size_t>(k)];
            const double t = perLogRadius ? std::log(r / m.radius) / std::log(1 + m.deviation / 100)
                                          : (r - m.radius) / (m.deviation * m.radius / 100);
            f += m.concentration * std::exp(-t * t / 2);
        }
        const double width = s.logSteps ? (perLogRadius ? logStep : r * logStep)
                                        : (perLogRadius ? d.stepWidth / r : d.stepWidth);
        d.radius[i] = r;
        d.height[i] = f;
        d.weight[i] = f * width;
        peak = std::max(peak, f);
    }
    scaleToPeak(d.height, peak);
    return normalised(std::move(d));
}

} // namespace distributions
