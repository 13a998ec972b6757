#include "scattering/mie/series_length.h"

#include <cmath>

#include "numeric/elementary.h"

namespace {

// Nearest whole number, halves to the even neighbour (the default rounding mode); counts
// beyond the 32-bit range (a huge x with a tiny m) stop at its end and fail the limit test.
std::int32_t RoundEven(double v)
{
    const double r = std::nearbyint(v);
    return r < 2147483647.0 ? static_cast<std::int32_t>(r) : 2147483647;
}

SeriesLength Length(double x, double absMx, bool convergence, double add, double margin)
{
    SeriesLength s;
    // The exponent is 0.3333, not 1/3: term counts other routines reproduce depend on it.
    s.nStop = RoundEven(x + 4 * std::pow(x, 0.3333) + add);
    const double reported = std::floor(AMAX(static_cast<double>(s.nStop), absMx)) + margin;
    s.tooLong = reported > kTermCountLimit;
    s.nMx = RoundEven(reported);
    s.termCount = convergence ? RoundEven(1.2 * s.nStop) : s.nStop;
    return s;
}

} // namespace

SeriesLength MieSeriesLength(double x, double absMx, bool convergence)
{
    SeriesLength s = Length(x, absMx, convergence, 20, 20);
    if (convergence && !s.tooLong)
        s.nMx = s.termCount;
    return s;
}

SeriesLength DebyeSeriesLength(double x, double absMx, bool convergence)
{
    return Length(x, absMx, convergence, 2, 15);
}

bool SeriesWithinTermLimit(double x, double absMx, bool debye)
{
    if (!(absMx <= kTermCountLimit))
        return false;
    // x^0.3333 <= max(1, x), so the term count is at most 5 x + 24.5 and the order tested at
    // most 5 x + 44.5 or |m x| + 20: a drop well inside the limit (every drop a map or a scan
    // tests by the thousand) is judged without the power of its term count.
    if (x >= 0 && 5 * x + 45 <= kTermCountLimit && absMx + 20 <= kTermCountLimit)
        return true;
    return !(debye ? DebyeSeriesLength(x, absMx, false) : MieSeriesLength(x, absMx, false)).tooLong;
}

double LargestSeriesSizeParameter(double absM, bool debye)
{
    const auto fits = [&](double x) { return SeriesWithinTermLimit(x, absM * x, debye); };
    double lo = 0, hi = kTermCountLimit; // the term count alone stops x below the limit
    if (fits(hi))
        return hi;
    while (hi - lo > 1e-9 * hi) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

std::int32_t LogDerivativeStart(std::int32_t lastOrder, double absMx)
{
    const double top = std::floor(AMAX(static_cast<double>(lastOrder), absMx));
    return static_cast<std::int32_t>(top + 20 + std::ceil(15 * std::cbrt(absMx)));
}
