#pragma once
// The sun is a disc 0.5 degrees across, not a point. With the extended sun as the light source
// every result against scattering angle is smoothed over the disc: the value at angle index j
// becomes
//   (I(j) + w(1) (I(j-1) + I(j+1)) + ... + w(N) (I(j-N) + I(j+N))) / (1 + 2 (w(1) + ... + w(N)))
// with N the angle steps within the sun's radius and w(k) the relative length of the disc's
// chord k steps from its centre. Neighbours beyond 0 and 180 degrees are mirrored back.
//
// One helper serves every consumer (colour sums, curves, colour strips, Lee and map images),
// so that an image redrawn from stored values equals the one painted as it was computed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace colour {

// floor(0.25 / step) for an angle step in degrees: the steps within the sun's radius. 0 for a
// step not above 0; a step below 0.25/32767 degrees gives 32767.
std::int16_t sunDiscSteps(double step);

// The smoothing weights of one angle step.
struct SunDiscWeights {
    std::int16_t steps = 0;       // N
    std::vector<double> weights;  // w(k) at index k = 1 .. N; indices 0 and N + 1 hold 0
    double weightSum = 1;         // 1 + 2 (w(1) + ... + w(N))
};

// w(k) = sqrt(1 - (k step / 0.25)^2), the chord of a uniformly bright disc; with `rectangular`
// every w(k) is 1 (a uniformly weighted band of the same half-width).
SunDiscWeights sunDiscWeights(double step, bool rectangular);

// The weights as a consumer reads them, and the grid they apply to.
struct SunDisc {
    std::int32_t steps = 0;
    std::span<const double> weights;  // w(k) at index k; beyond the span a weight counts as 0
    double weightSum = 1;
    std::int64_t anglePoints = 0;     // the index of 180 degrees (index 1 is 0 degrees)
    bool mirrorAt180 = true;          // false where results go on past 180 degrees

    double weight(std::int32_t k) const
    {
        return static_cast<std::size_t>(k) < weights.size() ? weights[static_cast<std::size_t>(k)] : 0.0;
    }
    // The neighbours k steps above and below index j, mirrored at 180 and at 0 degrees.
    std::int64_t upper(std::int64_t j, std::int32_t k) const
    {
        const std::int64_t u = j + k;
        return (u > anglePoints && mirrorAt180) ? 2 * anglePoints - u : u;
    }
    static std::int64_t lower(std::int64_t j, std::int32_t k)
    {
        const std::int64_t l = j - k;
        return l < 1 ? 2 - l : l;
    }
};

// The value `centre` at index j smoothed over the disc; `valueAt(index)` gives the unsmoothed
// value at a neighbour (a double or an Rgb), and decides what an index outside its data holds.
template <class T, class ValueAt>
T smoothOverSunDisc(const SunDisc& disc, std::int64_t j, T centre, ValueAt&& valueAt)
{
    T sum = centre;
    for (std::int32_t k = 1; k <= disc.steps; ++k)
        sum += disc.weight(k) * (valueAt(disc.upper(j, k)) + valueAt(SunDisc::lower(j, k)));
    return sum / disc.weightSum;
}

// The same with the centre's value from valueAt(j).
template <class ValueAt>
auto smoothOverSunDisc(const SunDisc& disc, std::int64_t j, ValueAt&& valueAt)
{
    return smoothOverSunDisc(disc, j, valueAt(j), valueAt);
}

} // namespace colour
