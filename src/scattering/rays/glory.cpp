/*
 * Fills the backward half of a window with glory amplitudes, which mix the Bessel functions J0 and
 * J2 by the coefficients a and b. The angle gamma is counted from 180 degrees, and one set of
 * Bessel buffers serves the whole loop. The coefficients' text is parsed here too.
 */
#include "scattering/rays/glory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/bessel.h"
#include "numeric/vector_state.h"
#include "platform/core/numbers.h"

namespace rays {

namespace {

struct Bessel04 {
    std::vector<double> j, dj, y, dy;
    int highest = 0;
};

AmplitudePair gloryAt(double x, double gamma, float a, float b, Bessel04& work)
{
    BesselJYn(4, x * std::sin(gamma), work.highest, work.j, work.dj, work.y, work.dy);
    const double j0 = work.j[0], j2 = work.j[2];
    const double c = gloryFactor();
    const double s1 = (a * (j0 - j2) + b * (j0 + j2)) * c;
    const double s2 = (a * (j0 + j2) + b * (j0 - j2)) * c;
    return {{s1, 0}, {s2, 0}};
}

} // namespace

double gloryFactor()
{
    return std::sqrt(0.00842 / 0.774);
}

std::optional<float> gloryCoefficient(std::string_view text)
{
    const LeadingNumber n = leadingNumber(text);
    if (n.length == 0 || !n.finite)
        return std::nullopt;
    // Trailing spaces are accepted, but any other character after the number rejects the whole
    // text.
    if (text.substr(n.length).find_first_not_of(' ') != std::string_view::npos)
        return std::nullopt;
    return toSingle(n.value);
}

AmplitudePair gloryAmplitude(double x, double gamma, float a, float b)
{
    Bessel04 work;
    return gloryAt(x, gamma, a, b, work);
}

WindowAmplitudes gloryAmplitudes(double x, float a, float b, std::int32_t nang, std::int32_t first,
                                 std::int32_t last)
{
    ClearUpperVectorState();
    WindowAmplitudes w(nang, first, last);
    const double step = angleStep(w.nang);
    Bessel04 work;
    // Starting past NANG leaves 90 degrees and below at 0. With NANG = 91, jj = 181 gives j = 1
    // and gamma = 0, where J0 = 1 and J2 = 0 make both amplitudes (a + b) c.
    for (std::int32_t jj = std::max(w.first, w.nang + 1); jj <= w.last; ++jj) {
        const std::int32_t j = 2 * w.nang - jj;  // gamma = theta_j
        const AmplitudePair s = gloryAt(x, (j - 1) * step, a, b, work);
        w.S1(jj) = s.s1;
        w.S2(jj) = s.s2;
    }
    return w;
}

} // namespace rays
