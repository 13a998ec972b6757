/*
 * Prepares what an impulse-response graph draws: axis divisions, the samples of a time range, and
 * segments cut to the box. The two sample builders share one scheme: sized gives zeroed arrays of
 * n elements, wrappedSample maps a running index into the periodic window, element reads 0 outside
 * the data, and widen gathers the extremes over the requested range. Their count is the index of
 * the last sample to draw, not the number of samples.
 */
#include "timedomain/impulse_graph.h"

#include <algorithm>
#include <cmath>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace timedomain {

namespace {
// The divisor is ln 10 rounded to ten digits, so lg(1000) comes out a hair below 3. The offsets in
// logDecades absorb this.
double lg(double v) { return std::log(v) / 2.302585093; }
} // namespace

std::string timeBoxText(double fs)
{
    if (std::fabs(fs) < 10000)
        return plainText(fs);
    // The small term keeps a time given to its last digit (2.3 stored as 2.2999...) whole.
    return plainText(std::floor(fs * 10 + 1e-6) / 10);
}

Decades logDecades(double ymin, double ymax)
{
    // Both limits must be above 0. The lower one is rounded up to a decade and the upper one down,
    // less one: 10 to 1000 gives d1 = 1 and d2 = 2, hence lines at 1, 2 and 3. From 1e-6 to 1e6,
    // d2 - d1 is 11 and q becomes 3, which thins the lines out.
    Decades d;
    d.d1 = static_cast<int>(std::floor(lg(ymin) + 0.99999));
    d.d2 = static_cast<int>(std::floor(lg(ymax) - 0.999));
    d.q = static_cast<int>(std::floor((d.d2 - d.d1) / 5.0)) + 1;
    // A range without a decade line gives a negative difference: 2 to 5 yields d1 = 1, d2 = -1 and
    // q = 0. Raising q to 1 keeps a loop that steps by q moving.
    if (d.q < 1)
        d.q = 1;
    return d;
}

double linearSpacing(double ymin, double ymax)
{
    const double range = ymax - ymin;
    if (ymax > 1) {
        const double e = std::floor(std::log10(ymax));
        double p = std::pow(10.0, e);
        if (p > ymax)  // log10 rounding just below a power of ten
            p /= 10;
        // g is ymax scaled to between 1 and 10, and it picks the spacing: 700 gives 100, 300 gives
        // 50 and 150 gives 20.
        const double g = ymax / p;
        if (g > 5)
            return p;
        if (g > 2)
            return 0.5 * p;
        return 0.2 * p;
    }
    // The largest e <= 0 with Int(ymax / 10^e) >= 1.
    int e = 0;
    // The bound of -300 ends the search when ymax is 0 or negative, where the quotient never
    // reaches 1.
    while (e > -300 && std::floor(ymax / std::pow(10.0, e)) < 1)
        --e;
    double t = 0.5 * std::pow(10.0, e);
    // A narrow range high above 0 needs a finer grid. For 0.028 to 0.03 the first choice is 0.005,
    // wider than the range of 0.002, so the spacing drops to 0.001.
    if (t > range)
        t = std::pow(10.0, std::floor(SafeLog10(range) - 0.1));
    return t;
}

SampleRange sampleRange(double xmin, double xmax, double dt, std::int32_t n)
{
    SampleRange r;
    r.first = static_cast<std::int64_t>(RoundDecimals(xmin / dt, 0));
    r.last = static_cast<std::int64_t>(RoundDecimals(xmax / dt, 0));
    if (n > 0 && r.last - r.first > n - 1)
        r.last = r.first + n - 1;
    return r;
}

std::int32_t wrappedSample(std::int64_t i, std::int32_t n)
{
    if (n <= 0)
        return 0;
    // The remainder takes the sign of i, so a sample before time zero needs n added: i = -1 with n
    // = 8 gives 7.
    const std::int64_t m = i % n;
    return static_cast<std::int32_t>(m < 0 ? m + n : m);
}

std::optional<Segment> impulseSegment(double px, double py, double x, double y, double left, double right,
                                      double top, double bottom)
{
    Segment s{px, py, x, y};
    if (py != y) {
        // Interpolates between the original end points, not the already cut ones, so the order of
        // the cuts below does not matter. From (0, 0) to (4, 20) with top = 10, the start moves to
        // x = 2. The test above keeps the divisor from being 0.
        auto at = [&](double edge) { return px + (x - px) * (edge - py) / (y - py); };
        if (py < top) {
            s.x1 = at(top);
            s.y1 = top;
        }
        if (y < top) {
            s.x2 = at(top);
            s.y2 = top;
        }
        if (py > bottom) {
            s.x1 = at(bottom);
            s.y1 = bottom;
        }
        if (y > bottom) {
            s.x2 = at(bottom);
            s.y2 = bottom;
        }
    }
    if (px >= left && s.x2 >= s.x1 && s.x1 >= left && s.x2 <= right)
        return s;
    return std::nullopt;
}

namespace {

void widen(ImpulseSamples& s, double v)
{
    // A NaN fails both comparisons and so leaves the extremes as they were.
    if (v > s.highest)
        s.highest = v;
    if (v < s.lowest)
        s.lowest = v;
}

template <class T>
double element(std::span<const T> v, std::int64_t i)
{
    return i >= 0 && i < static_cast<std::int64_t>(v.size()) ? static_cast<double>(v[static_cast<std::size_t>(i)])
                                                              : 0.0;
}

ImpulseSamples sized(std::int32_t n)
{
    ImpulseSamples s;
    const auto size = static_cast<std::size_t>(n > 0 ? n : 0);
    s.x.assign(size, 0.0);
    s.perp.assign(size, 0.0);
    s.para.assign(size, 0.0);
    s.unpol.assign(size, 0.0);
    return s;
}

} // namespace

ImpulseSamples mapImpulseSamples(std::span<const float> perpRow, std::span<const float> paraRow, SampleRange range,
                                 double xMin, double xMax, double dt, std::int32_t n)
{
    ImpulseSamples s = sized(n);
    if (n <= 0)
        return s;
    std::int32_t d = 0;
    for (std::int64_t i = range.first; i <= range.last; ++i, ++d) {
        // d is the place in the output and j the place in the window. Wrapping d keeps the writes
        // inside the arrays even if the range holds more than n samples.
        if (d >= n)
            d -= n;
        const std::int32_t j = wrappedSample(i, n);
        const auto k = static_cast<std::size_t>(d);
        s.perp[k] = element(perpRow, j);
        s.para[k] = element(paraRow, j);
        widen(s, s.perp[k]);
        widen(s, s.para[k]);
        s.unpol[k] = (s.para[k] + s.perp[k]) / 2;
    }
    const auto a = static_cast<std::int64_t>(std::floor(xMin / dt));
    const auto b = static_cast<std::int64_t>(std::floor(xMax / dt));
    for (std::int32_t k = 0; k < n; ++k)
        s.x[static_cast<std::size_t>(k)] = static_cast<double>(k + a) * dt;
    s.count = std::min<std::int64_t>(b - a, n - 1);
    return s;
}

ImpulseSamples efficiencyImpulseSamples(std::span<const double> perp, std::span<const double> para,
                                        std::span<const double> unpol, double xMin, double xMax, double dt,
                                        std::int32_t n)
{
    ImpulseSamples s = sized(n);
    if (n <= 0)
        return s;
    // h is the time from element 0 to the element at time zero. With n = 8, dt = 1 and a range of
    // -2 to 2, h = 4, a = 2 and b = 6, so x starts at -2 and count is 4.
    const double h = n / 2 * dt;
    const auto a = static_cast<std::int64_t>(std::floor((xMin + h) / dt));
    const auto b = static_cast<std::int64_t>(std::floor((xMax + h) / dt));
    for (std::int64_t k = a; k <= b && k - a < n; ++k) {
        const std::int32_t i = wrappedSample(k, n);
        // Elements missing from either array are skipped here, since the 0 they read as would pull
        // the lowest value down.
        if (i < static_cast<std::int64_t>(perp.size()) && i < static_cast<std::int64_t>(para.size())) {
            widen(s, element(perp, i));
            widen(s, element(para, i));
        }
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const auto e = static_cast<std::size_t>(k);
        const std::int32_t i = wrappedSample(k + a, n);
        s.x[e] = static_cast<double>(k + a) * dt - h;
        s.perp[e] = element(perp, i);
        s.para[e] = element(para, i);
        s.unpol[e] = element(unpol, i);
    }
    s.count = std::min<std::int64_t>(b - a, n - 1);
    return s;
}

} // namespace timedomain
