#pragma once
// The inhomogeneous sphere's profile as its dialog's value holds it, in the form the series takes:
// the profile and its coefficients as numbers, the layer count and the series' length rule.

#include <cstdint>

#include "scattering/layered/index_profiles.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "settings/settings.h"

namespace settings {

// The profile and the coefficients of the boxes (a box without a number reads 0; no profile
// chosen reads as the linear one, whose frame the dialog opens with).
layered::ProfileSettings profileOf(const InhomogeneousValues& v);

// The whole number of the layer box (0 beyond the 16-bit range or without a number).
std::int16_t layerCountOf(const InhomogeneousValues& v);

// "Old code" or the new one.
layered::InhomCode inhomCodeOf(const InhomogeneousValues& v);

} // namespace settings
