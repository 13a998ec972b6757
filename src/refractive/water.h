#pragma once
// Refractive index of water: the 1997 formulation of the index of ordinary water as a
// function of wavelength, temperature and density; the Kaye + Laby polynomial; and the
// built-in tables (linear interpolation only).

#include <optional>
#include <span>

#include "refractive/table_lookup.h"

namespace refractive {

// (t + 273.15) / 273.15 for a temperature in degrees Celsius, kept as a 32-bit value.
float iapws_temperature_ratio(float temperature);

// n of water at a vacuum wavelength (um), from the reduced temperature and the density
// (g/cm3), both 32-bit values as the window keeps them.
double iapws_index(double wavelength, float temperature_ratio, float density);

// The reduced wavelength squared, (wavelength / 0.589)^2.
double iapws_reduced_wavelength(double wavelength);

// n of water by the Kaye + Laby polynomial, from the wavelength in nanometres as a 32-bit
// value.
double kaye_laby_index(float wavelength_nm);

// The place of x (um) in a built-in water table (rows 0 .. size - 1), for linear
// interpolation; the first interval holding x wins. Nothing outside the table.
std::optional<TablePoint> water_table_point(const IndexTable& table, double x);

// The index of a built-in water table at the wavelength (um) rounded to 32 bits, interpolated
// linearly; nothing outside the table.
std::optional<ComplexIndex> water_table_index(const IndexTable& table, double wavelength);

}  // namespace refractive
