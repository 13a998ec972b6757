/*
 * Turns the extinction and scattering spectra into three pulse responses in time. After the size
 * checks, efficiencyResponses runs an inverse transform and then centredModulus for one quantity
 * after another. All three share the work arrays re and im, so the modulus must be taken before
 * the next transform overwrites them. Absorption needs a transform of its own: a modulus is not
 * linear, so subtracting the two finished responses would give a different curve.
 */
#include "timedomain/efficiency_impulse.h"

#include <cmath>
#include <cstddef>

#include "platform/core/numbers.h"
#include "timedomain/fourier_transform.h"

namespace timedomain {

void centredModulus(std::int32_t n, std::int32_t half, std::span<const double> re, std::span<const double> im,
                    std::span<double> out, std::int32_t count)
{
    for (std::int32_t t = 0; t < count && static_cast<std::size_t>(t) < out.size(); ++t) {
        // The sum is formed in 64 bits so that it cannot overflow, and one subtraction is enough
        // while t + half stays below 2n. With n = 8 and half = 4, t = 4 reads sample 0, and t = 8
        // gives 12 and reads sample 4, the same as t = 0.
        std::int64_t m = static_cast<std::int64_t>(t) + half;
        if (m >= n)
            m -= n;
        if (m < 0)
            m += n;
        const auto i = static_cast<std::size_t>(m);
        out[static_cast<std::size_t>(t)] =
            m >= 0 && i < re.size() && i < im.size() ? std::sqrt(im[i] * im[i] + re[i] * re[i]) : 0.0;
    }
}

std::optional<EfficiencyResponses> efficiencyResponses(std::int32_t n, std::span<const float> extinctionRe,
                                                       std::span<const float> extinctionIm,
                                                       std::span<const float> scatteringRe,
                                                       std::span<const float> scatteringIm)
{
    if (!IsPowerOfTwo(n))
        return std::nullopt;
    const auto count = static_cast<std::size_t>(n);
    for (const auto* s : {&extinctionRe, &extinctionIm, &scatteringRe, &scatteringIm})
        if (s->size() < count)
            return std::nullopt;

    EfficiencyResponses r;
    r.halfLength = clampedInt32(n / 2.0);
    r.extinction.resize(count);
    r.scattering.resize(count);
    r.absorption.resize(count + 1);
    std::vector<double> re(count), im(count);

    // The returned flag can be dropped: the checks above already cover the conditions on which the
    // transform refuses.
    fourierTransform<float>(n, extinctionRe, extinctionIm, re, im, true);
    centredModulus(n, r.halfLength, re, im, r.extinction, n);
    fourierTransform<float>(n, scatteringRe, scatteringIm, re, im, true);
    centredModulus(n, r.halfLength, re, im, r.scattering, n);

    // Absorbed = extinguished - scattered.
    std::vector<float> absorbedRe(count), absorbedIm(count);
    for (std::size_t i = 0; i < count; ++i) {
        absorbedRe[i] = extinctionRe[i] - scatteringRe[i];
        absorbedIm[i] = extinctionIm[i] - scatteringIm[i];
    }
    fourierTransform<float>(n, absorbedRe, absorbedIm, re, im, true);
    centredModulus(n, r.halfLength, re, im, r.absorption, n + 1);
    return r;
}

} // namespace timedomain
