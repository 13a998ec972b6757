#pragma once
// Real values held as a mantissa times a power of two. The spherical Bessel functions of a
// coated sphere span far more than the double range (j_n of a thin core falls like z^n,
// y_n grows like z^-n), while the coefficients formed from them are ratios of moderate
// size; carrying the powers of two apart keeps every intermediate value representable.

#include <cmath>
#include <cstdlib>

namespace layered {

struct Scaled {
    double m = 0; // mantissa, 0.5 <= |m| < 1 once normalised (or 0)
    int e = 0;    // value = m * 2^e
};

inline Scaled normalised(double m, int e)
{
    if (m == 0 || !std::isfinite(m))
        return {m, 0};
    int k = 0;
    const double f = std::frexp(m, &k);
    return {f, e + k};
}

inline Scaled times(Scaled a, Scaled b) { return normalised(a.m * b.m, a.e + b.e); }

// a + b, aligned on the larger; a term far below the other vanishes as it would in the sum.
inline Scaled plus(Scaled a, Scaled b)
{
    if (a.m == 0)
        return b;
    if (b.m == 0)
        return a;
    const int top = a.e > b.e ? a.e : b.e;
    return normalised(std::ldexp(a.m, a.e - top) + std::ldexp(b.m, b.e - top), top);
}

inline Scaled minus(Scaled a, Scaled b) { return plus(a, {-b.m, b.e}); }

// The plain value: infinite or 0 beyond the double range.
inline double value(Scaled a) { return std::ldexp(a.m, a.e); }

// Orders n - 1 and n of one spherical Bessel function of one argument, as prev * 2^e and
// cur * 2^e: the window that the recurrences move up one order at a time.
struct BesselWindow {
    double prev = 0, cur = 0;
    int e = 0;

    // Keeps the larger of the two near 1 so that products of a few windows stay in range.
    void rescale()
    {
        const double big = std::fabs(prev) > std::fabs(cur) ? std::fabs(prev) : std::fabs(cur);
        if (big == 0 || !std::isfinite(big))
            return;
        const int k = std::ilogb(big);
        if (k > 64 || k < -64) {
            prev = std::ldexp(prev, -k);
            cur = std::ldexp(cur, -k);
            e += k;
        }
    }
    // Moves up one order: `next` is the value of order n + 1 in the window's scale.
    void shift(double next)
    {
        prev = cur;
        cur = next;
        rescale();
    }
    double prevValue() const { return std::ldexp(prev, e); }
    double curValue() const { return std::ldexp(cur, e); }
};

} // namespace layered
