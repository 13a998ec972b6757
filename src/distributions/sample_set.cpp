/*
 * Builds the radii and weights of a polydisperse run from plain settings. Normal, log-normal and
 * file distributions are finished inside the first switch; the gamma, cloud, haze and multimodal
 * shapes leave it and share one path that checks and copies what their kernel made. On failure
 * problem is set and the sample list stays empty.
 */
#include "distributions/sample_set.h"

#include <algorithm>

namespace distributions {

SampleSetOf sampleSetOf(const SampleChoice& c)
{
    SampleSetOf out;
    const Shape shape = shapeOf(c.distribution);
    switch (shape) {
    case Shape::Normal:
    case Shape::LogNormal: {
        OffsetTable offsets{};
        // A count without an offset table ends here, before a sample is added.
        if (!fillOffsets(c.count, offsets)) {
            out.problem = "The number of samples of this distribution must be 5, 10, 20 or 50";
            return out;
        }
        // The deviation as the window keeps it: a fraction in single precision.
        const auto sd = static_cast<float>(c.deviation / 100);
        for (int i = 1; i <= c.count; ++i) {
            const float t = offsets[static_cast<std::size_t>(i)];
            // Normal with median 10, deviation 20 and offset 0.598808: (1 + 0.598808 * 0.2) * 10,
            // about 11.2 um.
            const double r = shape == Shape::Normal ? normalSampleRadius(c.median, sd, t)
                                                    : logNormalSampleRadius(c.median, sd, t);
            out.set.samples.push_back({r, 1});
        }
        out.set.divisor = c.count;
        return out;
    }
    case Shape::Special: {
        // Rows beyond the shorter column are ignored.
        const std::size_t n = std::min(c.table.radius.size(), c.table.number.size());
        if (n == 0) {
            out.problem = "No size distribution file has been read";
            return out;
        }
        for (std::size_t i = 0; i < n; ++i)
            out.set.samples.push_back({c.table.radius[i], c.table.number[i]});
        // The divisor stays 1 and the numbers are not normalised, so doubling every number doubles
        // the weighted sum.
        return out;
    }
    case Shape::Unknown:
        out.problem = "The size distribution \"" + c.distribution + "\" is not known";
        return out;
    default: break;
    }
    SampledDistribution d;
    switch (shape) {
    case Shape::Gamma: d = gammaSamples(c.deviation, c.gammaScale, c.count); break;
    case Shape::CumulusCloud: d = cumulusCloudSamples(c.count); break;
    case Shape::Haze: d = hazeSamples(c.count); break;
    // Only Multimodal reaches this default: the other shapes have returned above or have their own
    // case.
    default: d = multimodalSamples(c.multimodal, c.count); break;
    }
    if (!d.made) {
        out.problem = d.problem;
        return out;
    }
    // Starting at 0 would add the unused entry as a sample of radius 0.
    for (std::size_t i = 1; i < d.radius.size(); ++i)
        out.set.samples.push_back({d.radius[i], d.weight[i]});
    return out;
}

} // namespace distributions
