#pragma once
// The size distributions and the finite sets of sample radii and weights that stand for them
// in a polydisperse calculation. Plain functions over plain values; radii in micrometres.
//
// "Normal" and "Log-normal" are sampled by a fixed table of standardised offsets t_i (equal
// weights); "Gamma", "Cumulus cloud", "Haze" and "Multimodal" by N radii over a radius range,
// each weighted by the density there, the weights divided by their sum; "Special" is a
// histogram read from a file (dis_file.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace distributions {

enum class Shape { Normal, LogNormal, Multimodal, Gamma, CumulusCloud, Haze, Special, Unknown };

// The shape named by the text of the distribution list (compared exactly).
Shape shapeOf(std::string_view text);

// ---- "Normal" and "Log-normal".

using OffsetTable = std::array<float, 51>;  // entries 1..N used, entry 0 never

// Whether the table holds an N-point approximation: N = 5, 10, 20 or 50.
bool hasOffsets(int n);

// Entries 1..N of the N-point approximation of the unit normal distribution (quantiles at
// (k - 0.5) / N scaled to a mean square of 1): the non-negative offsets increasing, then their
// negatives in the same order. False, and the table unchanged, for any other N.
bool fillOffsets(int n, OffsetTable& table);

// r = (1 + t s) R, the factor formed in single precision as Arcolux always has.
double normalSampleRadius(double median, float relativeSD, float offset);
// r = (1 + s)^t R.
double logNormalSampleRadius(double median, float relativeSD, float offset);

// ---- The sampled shapes.

struct SampledDistribution {
    bool made = false;           // false: no samples (count below 1, an unusable setting)
    std::string problem;         // why none were made, as a sentence for a message
    std::vector<double> radius;  // index 0..N; index 0 stays 0
    std::vector<double> weight;  // index 0..N, divided by their sum
    float rangeMin = 0;          // the radius range sampled
    float rangeMax = 0;
    double largestWeight = 0;    // the largest divided weight
    std::vector<double> height;  // index 0..N: the density at each radius over its largest (the bars)
    double stepRatio = 0;        // q of logarithmic steps, (max / min)^(1/N)
    double stepWidth = 0;        // width of linear steps, (max - min) / N
};

// Gamma density (r / b)^(a - 1) exp(-r / b) / (b Gamma(a)), shape a, scale b micrometres.
double gammaDensity(double r, double a, double b);

// The radius range of the gamma distribution: from the radius below which lie 0.05 % of the
// drops to the one above which lies 0.05 % of their forward light (r^4 f(r), the gamma
// distribution of shape a + 4), so that the range keeps all but 0.1 % of both.
struct RadiusRange {
    float min = 0, max = 0;
};
RadiusRange gammaRange(double a, double b);

// N radii at the upper edges of N equal bins of the gamma range; weights f(r).
SampledDistribution gammaSamples(double a, double b, int n);

// N radii at the geometric centres of N equal steps of ln r over [0.5, 20], weighted by
// f(r) = r^6 exp(-1.5 r) times the width of their step (the sum stands for the integral of
// f(r) dr).
SampledDistribution cumulusCloudSamples(int n);
// The same over [0.0001, 10] with f(r) = r exp(-8.944 sqrt(r)). Up to 10 um: above 2 um lie
// 0.14 % of the drops and a third of their forward light (r^4 f(r)), above 10 um neither.
inline constexpr float kHazeMaxRadius = 10.0f;
SampledDistribution hazeSamples(int n);

enum class ModeShape { LogNormal, Normal, Gamma };
struct Mode {
    double radius = 0;         // median radius, um
    double deviation = 0;      // standard deviation, per cent
    double concentration = 0;  // relative concentration
};
struct MultimodalSettings {
    std::array<Mode, 3> modes{};
    int activeModes = 1;       // modes 1..activeModes are summed
    ModeShape shape = ModeShape::LogNormal;
    double minRadius = 0, maxRadius = 0;
    bool logSteps = true;
};
// The density f = sum over the active modes of N_k exp(-t_k^2 / 2): t_k = ln(r / R_k) /
// ln(1 + SD_k / 100) (log-normal modes, a density in ln r) or (r - R_k) / (SD_k R_k / 100)
// (normal modes, a density in r), at the centres of N linear or logarithmic steps of the range,
// each weighted by f times the width of its step in the density's own variable. A mode value of 0 or less, a range whose minimum is not below
// its maximum (or not above 0 with logarithmic steps) and the gamma shape, which has no formula
// here, make no samples.
SampledDistribution multimodalSamples(const MultimodalSettings& s, int n);

// The largest sample count of the sampled shapes (the sample index is a 16-bit value).
inline constexpr int kMaxSamples = 32767;

} // namespace distributions
