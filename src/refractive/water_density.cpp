/*
 * Evaluates Kell's formula as a fifth-degree polynomial over a linear one; t = 0 gives 0.99983952.
 */
#include "refractive/water_density.h"

namespace refractive {

double kell_density(double t)
{
    const double numerator = 0.99983952 + 0.016945176 * t - 7.9870401e-6 * t * t - 4.6170461e-8 * t * t * t +
                             1.0556302e-10 * t * t * t * t - 2.8054253e-13 * t * t * t * t * t;
    return numerator / (1 + 0.01687985 * t);
}

} // namespace refractive
