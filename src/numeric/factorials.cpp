/*
 * Computes factorials and their logarithms by direct products and sums, and Gamma at other
 * arguments from a power series for its reciprocal. The logarithmic forms remain usable where the
 * products would overflow.
 */
#include "numeric/factorials.h"

#include <cmath>

#include "numeric/constants.h"

double Factorial(int n)
{
    if (n == 0)
        return 1;
    // The product exceeds the double range from n = 171 on and becomes infinite.
    double result = n;
    for (int i = n - 1; i >= 1; --i)
        result *= i;
    return result;
}

void LogFactorial(int n, double& fraction, std::int32_t& whole)
{
    if (n == 0) {
        fraction = 0;
        whole = 0;
        return;
    }
    double s = std::log(static_cast<double>(n));
    for (int i = n - 1; i >= 1; --i)
        s += std::log(static_cast<double>(i));
    // For n = 5 the sum is 4.787, giving whole = 4 and fraction = 0.787.
    const double w = std::floor(s);
    whole = static_cast<std::int32_t>(w);
    fraction = s - w;
}

double Factorial2(int n)
{
    // For n = 7 this forms 7 * 5 * 3 * 1 = 105.
    double result = n;
    for (int i = n - 2; i >= 1; i -= 2)
        result *= i;
    return result;
}

void LogFactorial2(int n, double& sum)
{
    double s = std::log(static_cast<double>(n));
    for (int i = n - 2; i >= 1; i -= 2)
        s += std::log(static_cast<double>(i));
    sum = s;
}

namespace {

// 1/Gamma(z) = sum of c_k z^k, k = 1 .. 26, each coefficient to 15 significant digits.
constexpr double kInverseGammaSeries[26] = {
    1.0,
    0.577215664901533,
    -0.655878071520254,
    -0.0420026350340952,
    0.166538611382292,
    -0.0421977345555443,
    -0.0096219715278770,
    0.0072189432466630,
    -0.0011651675918591,
    -0.0002152416741149,
    0.0001280502823882,
    -0.0000201348547807,
    -0.0000012504934821,
    0.0000011330272320,
    -0.0000002056338417,
    0.0000000061160950,
    0.0000000050020075,
    -0.0000000011812746,
    0.0000000001043427,
    0.0000000000077823,
    -0.0000000000036968,
    0.0000000000005100,
    -0.0000000000000206,
    -0.0000000000000054,
    0.0000000000000014,
    0.0000000000000001,
};

} // namespace

double GammaFunction(double x)
{
    if (x == std::trunc(x)) {
        if (x <= 0)
            return 1e300;
        double result = 1;
        // Gamma(x) = (x - 1)! for whole x, so x = 5 gives 24.
        for (double i = 2; i <= x - 1; i += 1)
            result *= i;
        return result;
    }
    const double ax = std::fabs(x);
    double z = x;
    double r = 1;
    if (ax > 1) {
        z = ax;
        const double m = std::floor(z);
        // Gamma(z) = (z - 1) Gamma(z - 1) brings z down to its fractional part, and r collects the
        // factors before z is reduced. For x = 3.5, r = 2.5 * 1.5 * 0.5 = 1.875 and Gamma(0.5) =
        // 1.7725 give 3.3234.
        for (double k = 1; k <= m; k += 1)
            r *= z - k;
        z -= m;
    }
    double g = kInverseGammaSeries[25];
    for (int k = 24; k >= 0; --k)
        g = g * z + kInverseGammaSeries[k];
    const double gz = 1 / (g * z);
    if (ax <= 1)
        return gz;
    const double gabs = r * gz;
    // gabs is Gamma(|x|), which reflection turns into Gamma(x): x = -1.5 gives pi / (1.5 * 0.8862)
    // = 2.3633.
    if (x < -1)
        return -kPi / (x * gabs * std::sin(kPi * x));
    return gabs;
}
