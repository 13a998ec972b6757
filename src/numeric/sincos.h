#pragma once
// The sine and cosine of one argument for the loops built for several instruction sets
// (numeric/isa_targets.h): no call, no table and no branch, so that a loop of them runs in the
// vector units. The argument is reduced by the nearest multiple k of pi/2, with pi/2 in three
// parts of which k times the first two is exact while |k| < 2^20 (|x| below some 1.6e6), then
// sin and cos of the rest r (|r| <= pi/4) come from their Taylor series to r^17 and r^18
// (whose first left-out terms are below 1e-17 there), and the quadrant k mod 4 exchanges and
// turns their signs. Within about one unit in the last place of the true values there
// (tests/numeric/sincos_test.cpp, against mpmath); outside that range use std::sin and std::cos.

#include <bit>
#include <cstdint>

#include "numeric/isa_targets.h"

// |x| up to which SinCos holds its accuracy.
inline constexpr double kSinCosLargest = 1.6e6;

template <bool kFused>
inline ARCOLUX_ALWAYS_INLINE void SinCos(double x, double& sine, double& cosine)
{
    // pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3, the first two of 33 bits each.
    constexpr double kHalfPi1 = 1.5707963267341256;
    constexpr double kHalfPi2 = 6.077100506303966e-11;
    constexpr double kHalfPi3 = 2.0222662487959506e-21;
    constexpr double kTwoOverPi = 0.6366197723675814;
    // Added to a number below 2^51 in size, 1.5 2^52 leaves it rounded to a whole number in the
    // low bits of the sum.
    constexpr double kShift = 6755399441055744.0;
    const double shifted = MulAdd<kFused>(x, kTwoOverPi, kShift);
    const double k = shifted - kShift;
    const auto quadrant = static_cast<std::uint64_t>(std::bit_cast<std::int64_t>(shifted)) & 3u;
    double r = MulAdd<kFused>(-k, kHalfPi1, x);
    r = MulAdd<kFused>(-k, kHalfPi2, r);
    r = MulAdd<kFused>(-k, kHalfPi3, r);
    const double z = r * r;

    double s = 2.8114572543455206e-15;
    s = MulAdd<kFused>(s, z, -7.647163731819816e-13);
    s = MulAdd<kFused>(s, z, 1.6059043836821613e-10);
    s = MulAdd<kFused>(s, z, -2.505210838544172e-08);
    s = MulAdd<kFused>(s, z, 2.7557319223985893e-06);
    s = MulAdd<kFused>(s, z, -0.0001984126984126984);
    s = MulAdd<kFused>(s, z, 0.008333333333333333);
    s = MulAdd<kFused>(s, z, -0.16666666666666666);
    s = MulAdd<kFused>(s * z, r, r);

    double c = -1.5619206968586225e-16;
    c = MulAdd<kFused>(c, z, 4.779477332387385e-14);
    c = MulAdd<kFused>(c, z, -1.1470745597729725e-11);
    c = MulAdd<kFused>(c, z, 2.08767569878681e-09);
    c = MulAdd<kFused>(c, z, -2.755731922398589e-07);
    c = MulAdd<kFused>(c, z, 2.48015873015873e-05);
    c = MulAdd<kFused>(c, z, -0.001388888888888889);
    c = MulAdd<kFused>(c, z, 0.041666666666666664);
    c = MulAdd<kFused>(c, z, -0.5);
    c = MulAdd<kFused>(c, z, 1.0);

    // Quadrants 1 and 3 exchange the two; 2 and 3 turn the sine's sign, 1 and 2 the cosine's.
    const bool exchange = (quadrant & 1u) != 0;
    const double sr = exchange ? c : s;
    const double cr = exchange ? s : c;
    sine = (quadrant & 2u) != 0 ? -sr : sr;
    cosine = ((quadrant + 1u) & 2u) != 0 ? -cr : cr;
}
