#include "timedomain/impulse_graph.h"

#include <cmath>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace timedomain {

namespace {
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
    Decades d;
    d.d1 = static_cast<int>(std::floor(lg(ymin) + 0.99999));
    d.d2 = static_cast<int>(std::floor(lg(ymax) - 0.999));
    d.q = static_cast<int>(std::floor((d.d2 - d.d1) / 5.0)) + 1;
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
        const double g = ymax / p;
        if (g > 5)
            return p;
        if (g > 2)
            return 0.5 * p;
        return 0.2 * p;
    }
    // The largest e <= 0 with Int(ymax / 10^e) >= 1.
    int e = 0;
    while (e > -300 && std::floor(ymax / std::pow(10.0, e)) < 1)
        --e;
    double t = 0.5 * std::pow(10.0, e);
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
    const std::int64_t m = i % n;
    return static_cast<std::int32_t>(m < 0 ? m + n : m);
}

std::optional<Segment> impulseSegment(double px, double py, double x, double y, double left, double right,
                                      double top, double bottom)
{
    Segment s{px, py, x, y};
    if (py != y) {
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

} // namespace timedomain
