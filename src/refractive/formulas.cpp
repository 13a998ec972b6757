/*
 * Computes refractive indices from formulas and from a table of four points, with no shared state.
 * Where there is no usable result, the Sellmeier, medium and table functions return an empty
 * optional, which the caller can turn into a message. The entry functions check typed values
 * beforehand.
 */
#include "refractive/formulas.h"

#include <cmath>

#include "numeric/interpolation.h"
#include "platform/core/numbers.h"

namespace refractive {

std::optional<double> sellmeier_index(const SellmeierCoefficients& c, double wavelength)
{
    const double L = wavelength * wavelength;
    if (L == c.C1 || L == c.C2 || L == c.C3)
        return std::nullopt;
    const double radicand = 1 + c.B1 * L / (L - c.C1) + c.B2 * L / (L - c.C2) + c.B3 * L / (L - c.C3);
    // Written as a negation so that a NaN is refused too.
    if (!(radicand > 0) || !std::isfinite(radicand))
        return std::nullopt;
    return std::sqrt(radicand);
}

bool sellmeier_out_of_range(int wavelength_count, double lambda_min, double lambda_max,
                            double wavelength, bool ignore_warnings)
{
    return wavelength_count == 1 && lambda_min > 0 && lambda_max > 0
           && (wavelength < lambda_min || wavelength > lambda_max) && !ignore_warnings;
}

double air_index(double wavelength, float temperature)
{
    const double t = temperature;
    const double s = 1 / (wavelength * wavelength);
    // At 0 degrees and 1 um the sum is 2875.7 + 13.412 + 0.3777 = 2889.4897, so n is about
    // 1.000289.
    const double A = (0.0278 * t - 10.366) * t + 2875.7;
    const double B = (0.0024 * t - 0.1114) * t + 13.412;
    const double C = (-0.000164 * t + 0.0009) * t + 0.3777;
    return 1 + (A + B * s + C * s * s) / 10000000;
}

ComplexIndex dielectric_sphere_index(double e1, double e2)
{
    // n = sqrt((|e| + e1) / 2), k = sqrt((|e| - e1) / 2). Of the two differences one cancels
    // when |e2| is small beside |e1| (k of a weak absorber lost half its digits that way), so
    // that one is taken from 2 n k = |e2| instead.
    const double m = std::sqrt(e1 * e1 + e2 * e2);
    const double a = std::abs(e2);
    // For e1 = 3, e2 = 4: m = 5, n = 2 and k = 4 / (2 * 2) = 1. For e1 = -3 the roles swap, giving
    // k = 2 and n = 1. The tests against 0 cover e1 = e2 = 0.
    if (e1 >= 0) {
        const double n = std::sqrt((m + e1) / 2);
        return {n, n > 0 ? a / (2 * n) : 0.0};
    }
    const double k = std::sqrt((m - e1) / 2);
    return {k > 0 ? a / (2 * k) : 0.0, k};
}

std::optional<double> dielectric_medium_index(double e1)
{
    if (!(e1 >= 0))
        return std::nullopt;
    return std::sqrt(e1);
}

std::optional<double> user_table_index(const float (&lambda)[4], const float (&index)[4], double wavelength)
{
    double n = 0;
    if (!Lagrange4(lambda[0], index[0], lambda[1], index[1], lambda[2], index[2], lambda[3], index[3],
                   wavelength, n))
        return std::nullopt;
    return n;
}

std::optional<float> user_table_entry(double typed) { return toSingle(typed); }

bool dielectric_sphere_entry(double e1, double e2)
{
    const ComplexIndex m = dielectric_sphere_index(e1, e2);
    // Values whose squares overflow, such as e1 = 1e200, come out infinite here and are refused.
    return std::isfinite(m.n) && std::isfinite(m.k);
}

bool dielectric_medium_entry(double e1) { return std::isfinite(e1); }

}  // namespace refractive
