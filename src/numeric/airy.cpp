/*
 * Computes the Airy function Ai and its derivative from Chebyshev sums over tabulated
 * coefficients. AiryCalc picks one of five ranges by the sign and size of x, maps the range to t
 * between -1 and 1, and multiplies the sums by the decay or oscillation that belongs there.
 */
#include "numeric/airy.h"

#include <cmath>

#include "numeric/airy_coefficients.h"

namespace {

// Sum of c[k] T_k(t), k = 0 .. N-1, by Clenshaw's recurrence with the constant term in full.
template <int N>
double ChebyshevSum(const double (&c)[N], double t)
{
    const double twoT = 2 * t;
    double b = c[N - 1];
    double b1 = 0;
    for (int j = N - 2; j >= 1; --j) {
        const double next = c[j] + twoT * b - b1;
        b1 = b;
        b = next;
    }
    // Needs N of at least 2; with a single coefficient c[0] would be counted twice.
    return c[0] + t * b - b1;
}

} // namespace

void AiryCalc(double x, double& ai, double& aip)
{
    using namespace airy_coefficients;
    const double ax = std::fabs(x);
    const double r = std::sqrt(ax);
    const double zeta = 2 * std::pow(ax, 1.5) / 3;
    const double q = std::sqrt(r);
    if (x < 0) {
        if (zeta <= 5) {
            // Maps zeta from 0..5 to t from -1..1.
            const double t = 0.4 * zeta - 1;
            ai = ChebyshevSum(AiNegG, t) - x * ChebyshevSum(AiNegF, t);
            aip = x * x * ChebyshevSum(DAiNegF, t) + ChebyshevSum(DAiNegG, t);
        } else {
            const double t = 10 / zeta - 1;
            const double a = zeta - 1.30899693899575;
            const double c = std::cos(a);
            const double s = std::sin(a);
            ai = (ChebyshevSum(AiOscF, t) * c - ChebyshevSum(AiOscG, t) * s) / q;
            // cosine and sine of a - pi/6
            const double u = 0.866025403784439 * c + 0.5 * s;
            const double v = 0.866025403784439 * s - 0.5 * c;
            aip = (ChebyshevSum(DAiOscF, t) * u - ChebyshevSum(DAiOscG, t) * v) * q;
        }
    } else if (zeta > 5) {
        // Zeta 5 gives t = 1, and t nears -1 as zeta grows. The small x, zero included, go to the
        // last branch, which does not divide by q.
        const double t = 10 / zeta - 1;
        const double e = std::exp(-zeta);
        ai = e * ChebyshevSum(AiPos3, t) / q;
        aip = -q * e * ChebyshevSum(DAiPos3, t);
    } else if (x > 1.2) {
        const double t = (2 * x - 5.03154716196777) * 0.380004589867293;
        const double e = std::exp(-zeta);
        ai = e * ChebyshevSum(AiPos2, t) / q;
        aip = -e * ChebyshevSum(DAiPos2, t) * q;
    } else {
        const double t = (2 * x - 1.2) * 0.833333333333333;
        ai = ChebyshevSum(AiPos1, t);
        aip = -ChebyshevSum(DAiPos1, t);
    }
}

// Runs 21 arguments and returns the derivative at 10, while `argument` ends at 11, the value that
// stopped the loop.
AiryCheck RunAiryCheck()
{
    AiryCheck check;
    double ai;
    for (check.argument = -10; check.argument <= 10; check.argument += 1)
        AiryCalc(check.argument, ai, check.lastDerivative);
    return check;
}
