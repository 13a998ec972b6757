#include "scattering/layered/profile_scale.h"

#include <algorithm>
#include <cmath>

namespace layered {

namespace {

// K with floor(max / 10^K) = 0 first at K + 1, counting up from 0: 10^K <= max < 10^(K+1) for
// max >= 1, and -1 for any max below 1.
int Decade(double max)
{
    int K = 0;
    while (std::floor(max / std::pow(10.0, K)) != 0)
        ++K;
    return K - 1;
}

} // namespace

ProfileAxis ProfileGraphScale(double max, double min, bool exponential, double nMax)
{
    ProfileAxis a;
    if (exponential)
        max = nMax;
    if (!(max > 0) || !std::isfinite(max) || !std::isfinite(min))
        return a;
    bool done = false;
    if (exponential) {
        const int K = Decade(max);
        const double p = std::pow(10.0, K), Q = max / p;
        if (Q >= 1) {
            a.top = nMax;
            a.step = (Q > 7 ? 2 : Q > 2 ? 0.5 : Q > 1.6 ? 0.2 : 0.1) * p;
            done = true;
        }
    }
    if (!done && max > 1) {
        const int K = Decade(max);
        const double p = std::pow(10.0, K), Q = max / p;
        a.step = (Q > 7 ? 1 : Q > 3.5 ? 0.5 : Q > 1.5 ? 0.2 : 0.1) * p;
        a.top = (std::floor(max / a.step) + 1) * a.step;
    } else if (!done) {
        int K = 1;
        double t = 0;
        do {
            --K;
            t = std::floor(max / std::pow(10.0, K));
        } while (t < 1);
        const double top = (t + 1) * std::pow(10.0, K);
        if (top / max > 1.2) {
            const double finer = std::pow(10.0, K - 1);
            a.top = (std::floor(max / finer) + 1) * finer;
        } else {
            a.top = top;
        }
        a.step = 0.1;
    }
    if (min <= 1) {
        a.bottom = (std::floor(10 * min) - 1) / 10;
        if (a.bottom < 0.5)
            a.bottom = 0;
    } else {
        a.bottom = 1;
    }
    // Halves to the even neighbour; a span below half a step still gets one division.
    a.divisions = std::max(1, static_cast<int>(std::nearbyint((a.top - a.bottom) / a.step)));
    return a;
}

} // namespace layered
