#pragma once
// How many partial waves the two series sum, and where the downward recurrence for the
// logarithmic derivative starts.

#include <cstdint>

// The largest term count (and |m x|) the series accept.
inline constexpr std::int32_t kTermCountLimit = 200000;

struct SeriesLength {
    std::int32_t nStop = 0;     // partial waves of the normal sum
    std::int32_t nMx = 0;       // the start order we report and tests against the limit
    std::int32_t termCount = 0; // upper bound of the term loops
    bool tooLong = false;       // nMx above kTermCountLimit
};

// Plane-wave Mie series: x + 4 x^0.3333 + 20 partial waves; the reported start order is
// floor(max(nStop, |m x|)) + 20. For the convergence graph the loop runs 1.2 nStop terms and
// the reported start order is that count.
SeriesLength MieSeriesLength(double x, double absMx, bool convergence);

// Debye series: x + 4 x^0.3333 + 2 partial waves; floor(max(nStop, |m x|)) + 15 is tested
// against the limit; 1.2 nStop terms for the convergence graph.
SeriesLength DebyeSeriesLength(double x, double absMx, bool convergence);

// Whether the series (Mie, or Debye when `debye`) of size parameter x >= 0 and |m x| = absMx stays
// within the term limit: |m x| and the order tested within kTermCountLimit.
bool SeriesWithinTermLimit(double x, double absMx, bool debye);

// The largest size parameter x whose series (Mie, or Debye when `debye`) stays within the term
// limit for a sphere of relative index of modulus absM: both the term count of x and |m| x
// within kTermCountLimit. The term count rises with x, so a bisection finds it (to 1e-9).
double LargestSeriesSizeParameter(double absM, bool debye);

// The order at which the downward recurrence for D_n(m x) actually starts. D_n of a clear
// sphere settles only some |m x|^(1/3) orders above |m x| (the width of the turning region),
// so a fixed margin of 20 orders leaves large drops with a wrong glory. 15 |m x|^(1/3) + 20
// orders above max(nStop, |m x|) make the starting error die out to far below rounding, and
// the start never lies below the last order the loop needs (lastOrder).
std::int32_t LogDerivativeStart(std::int32_t lastOrder, double absMx);
