#pragma once
// Index models given by a formula or by values the user enters: the three-term Sellmeier
// equation, air, a dielectric function and a table of four (wavelength, index) pairs.

#include <optional>

#include "refractive/table_lookup.h"

namespace refractive {

struct SellmeierCoefficients {
    double B1 = 0, B2 = 0, B3 = 0;
    double C1 = 0, C2 = 0, C3 = 0;  // square micrometres
};

// Schott BK7, the glass of the coated-sphere layers.
inline constexpr SellmeierCoefficients kBk7{1.03961212, 0.231792344, 1.01046945,
                                            0.00600069867, 0.0200179144, 103.560653};

// n = sqrt(1 + sum Bj L / (L - Cj)), L the wavelength (um) squared. Nothing when the
// wavelength sits on a pole or the sum under the root is 0 or below: the equation then has
// no real index there.
std::optional<double> sellmeier_index(const SellmeierCoefficients& c, double wavelength);

// Whether a single-wavelength calculation must warn that the wavelength lies outside the
// material's range; a range with a limit of 0 or below is no range.
bool sellmeier_out_of_range(int wavelength_count, double lambda_min, double lambda_max,
                            double wavelength, bool ignore_warnings);

// n of air at a temperature (degrees Celsius) and a vacuum wavelength (um).
double air_index(double wavelength, float temperature);

// n and k from a complex dielectric function e1 + i e2; both 0 or positive.
ComplexIndex dielectric_sphere_index(double e1, double e2);

// n of a medium from its real dielectric function; nothing when it is negative.
std::optional<double> dielectric_medium_index(double e1);

// The cubic through four (wavelength, index) pairs, at a wavelength, inside their range and
// outside it. Nothing when two wavelengths are equal.
std::optional<double> user_table_index(const float (&lambda)[4], const float (&index)[4], double wavelength);

// The typed inputs of these models, judged where they are typed so that no infinite index
// reaches a calculation: a user table's value as the table keeps it (32 bits), nothing
// beyond that range; whether a dielectric function gives a finite index (a negative one of
// the medium is refused where it is used, with its own message).
std::optional<float> user_table_entry(double typed);
bool dielectric_sphere_entry(double e1, double e2);
bool dielectric_medium_entry(double e1);

}  // namespace refractive
