#include "timedomain/fourier_transform.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace timedomain {

namespace {

// 2 pi to 15 significant digits: the angles of the transform are formed from it, so results
// are bit for bit those of earlier versions of Arcolux.
constexpr double kTwoPi = 6.28318530717958;

bool holds(std::size_t size, std::int32_t n) { return size >= static_cast<std::size_t>(n); }

} // namespace

bool IsPowerOfTwo(std::int32_t x) { return x >= 2 && (x & (x - 1)) == 0; }

std::uint8_t NumberOfBitsNeeded(std::int32_t powerOfTwo)
{
    if (powerOfTwo == 0)
        return 0;
    const auto bits = static_cast<std::uint32_t>(powerOfTwo);
    std::uint8_t i = 0;
    while ((bits >> i & 1u) == 0)
        ++i;
    return i;
}

std::int32_t ReverseBits(std::int32_t index, std::uint8_t numBits)
{
    // Unsigned, so that more than 31 bits wrap instead of overflowing.
    std::uint32_t rev = 0;
    for (std::uint8_t i = 0; i < numBits; ++i) {
        rev = 2 * rev + static_cast<std::uint32_t>(index & 1);
        index /= 2;
    }
    return static_cast<std::int32_t>(rev);
}

double FrequencyOfIndex(std::int32_t numberOfSamples, std::int32_t index)
{
    const double n = numberOfSamples;
    if (index >= numberOfSamples)
        return 0;
    if (index <= n / 2)
        return index / n;
    return -(n - index) / n;
}

template <typename T>
bool fourierTransform(std::int32_t n, std::span<const T> realIn, std::span<const T> imagIn,
                      std::span<double> realOut, std::span<double> imagOut, bool inverse)
{
    if (!IsPowerOfTwo(n) || !holds(realIn.size(), n) || !holds(imagIn.size(), n) || !holds(realOut.size(), n) ||
        !holds(imagOut.size(), n))
        return false;
    const auto count = static_cast<std::size_t>(n);
    double* const re = realOut.data();
    double* const im = imagOut.data();

    // Sample i goes to the bit-reversed index j, which is counted up in reversed bit order
    // alongside i (the same j as ReverseBits gives, without a loop over the bits per sample).
    std::size_t j = 0;
    for (std::size_t i = 0; i < count; ++i) {
        re[j] = static_cast<double>(realIn[i]);
        im[j] = static_cast<double>(imagIn[i]);
        std::size_t bit = count >> 1;
        while (j & bit) {
            j ^= bit;
            bit >>= 1;
        }
        j |= bit;
    }

    // Butterflies, in place. The twiddle factor of butterfly m of a block depends only on m,
    // so each stage turns it by the recurrence once into a table and every block reads it:
    // the same numbers as turning it afresh in each block.
    const double angle = inverse ? -kTwoPi : kTwoPi;
    std::vector<double> twiddleRe(count / 2), twiddleIm(count / 2);
    for (std::size_t half = 1, size = 2; size <= count; half = size, size *= 2) {
        const double delta = angle / static_cast<double>(size);
        const double s = std::sin(0.5 * delta);
        const double alpha = 2 * s * s;  // 1 - cos(delta)
        const double beta = std::sin(delta);
        double wr = 1, wi = 0;
        for (std::size_t m = 0; m < half; ++m) {
            twiddleRe[m] = wr;
            twiddleIm[m] = wi;
            const double d = alpha * wr + beta * wi;
            wi = wi - (alpha * wi - beta * wr);
            wr = wr - d;
        }
        const double* const twr = twiddleRe.data();
        const double* const twi = twiddleIm.data();
        for (std::size_t i = 0; i < count; i += size) {
            double* __restrict rj = re + i;
            double* __restrict ij = im + i;
            double* __restrict rk = re + i + half;
            double* __restrict ik = im + i + half;
            for (std::size_t m = 0; m < half; ++m) {
                const double tr = twr[m] * rk[m] - twi[m] * ik[m];
                const double ti = twi[m] * rk[m] + twr[m] * ik[m];
                rk[m] = rj[m] - tr;
                ik[m] = ij[m] - ti;
                rj[m] = rj[m] + tr;
                ij[m] = ij[m] + ti;
            }
        }
    }

    if (inverse) {
        // Dividing by a power of two and multiplying by its reciprocal give the same bits.
        const double scale = 1.0 / n;
        for (std::size_t i = 0; i < count; ++i) {
            re[i] = re[i] * scale;
            im[i] = im[i] * scale;
        }
    }
    return true;
}

template bool fourierTransform<float>(std::int32_t, std::span<const float>, std::span<const float>,
                                      std::span<double>, std::span<double>, bool);
template bool fourierTransform<double>(std::int32_t, std::span<const double>, std::span<const double>,
                                       std::span<double>, std::span<double>, bool);

void CalcFrequency(std::int32_t n, std::int32_t frequencyIndex, std::span<const double> realIn,
                   std::span<const double> imagIn, double& realSum, double& imagSum)
{
    if (n < 1 || !holds(realIn.size(), n) || !holds(imagIn.size(), n))
        return;
    const double theta = kTwoPi * frequencyIndex / n;
    // sin and cos of k theta by the three-term recurrence, started two steps before k = 0.
    double s1 = std::sin(-2 * theta), s2 = std::sin(-theta);
    double c1 = std::cos(-2 * theta), c2 = std::cos(-theta);
    const double beta = 2 * c2;
    for (std::int32_t k = 0; k < n; ++k) {
        const double s3 = beta * s2 - s1;
        s1 = s2;
        s2 = s3;
        const double c3 = beta * c2 - c1;
        c1 = c2;
        c2 = c3;
        const auto i = static_cast<std::size_t>(k);
        realSum = realSum + c3 * realIn[i] - s3 * imagIn[i];
        imagSum = imagSum + c3 * imagIn[i] + s3 * realIn[i];
    }
}

std::string fourierSizeMessage(std::int32_t n)
{
    return "Error in procedure Fourier:\r\n NumSamples is " + std::to_string(n) +
           ", which is not a positive integer power of two.";
}

} // namespace timedomain
