/*
 * Gives the index of water as a real n from closed formulas, or as a complex index from tables,
 * where a wavelength outside the table yields nothing.
 */
#include "refractive/water.h"

#include <cmath>

namespace refractive {

float iapws_temperature_ratio(float temperature)
{
    return static_cast<float>((static_cast<double>(temperature) + 273.15) / 273.15);
}

double iapws_reduced_wavelength(double wavelength)
{
    const double r = wavelength / 0.589;
    return r * r;
}

double iapws_index(double wavelength, float temperature_ratio, float density)
{
    const double L = iapws_reduced_wavelength(wavelength);
    const double T = temperature_ratio;
    const double r = density;
    // The divisors vanish at wavelengths of 0, about 0.135 and about 3.2 um.
    const double A = 0.244257733 + 0.00974634476 * r - 0.00373234996 * T + 0.000268678472 * L * T
                     + 0.0015892057 / L + 0.00245934259 / (L - 0.052533557)
                     + 0.90070492 / (L - 29.51680445) - 0.0166626219 * r * r;
    const double B = r * A;
    // Solves (n^2 - 1) / (n^2 + 2) = B for n, which needs -0.5 <= B < 1.
    return std::sqrt((2 * B + 1) / (1 - B));
}

double kaye_laby_index(float wavelength_nm)
{
    const double L = wavelength_nm;
    return 1.4933565 - 0.0008604994 * L + 1.8281655e-6 * L * L - 1.8160727e-9 * L * L * L
           + 6.9245792e-13 * L * L * L * L;
}

std::optional<TablePoint> water_table_point(const IndexTable& table, double x)
{
    return first_interval(table.lambda, 0, static_cast<int>(table.lambda.size()) - 1, x);
}

std::optional<ComplexIndex> water_table_index(const IndexTable& table, double wavelength)
{
    // The 32-bit value of 0.2 lies slightly above the double 0.2, so unrounded it would miss a
    // table starting there.
    const auto at = water_table_point(table, static_cast<float>(wavelength));
    if (!at)
        return std::nullopt;
    return interpolate_linear(table, *at);
}

}  // namespace refractive
