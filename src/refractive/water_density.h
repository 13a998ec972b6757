#pragma once
// Density of air-free water at normal pressure by Kell's formula, in g/cm3 (t in degrees
// Celsius, 0 to 100).

namespace refractive {

double kell_density(double t);

} // namespace refractive
