#pragma once
// The glory in van de Hulst's approximation: near the exact backward direction, at the angle
// gamma from it and with u = x sin gamma,
//   S1 = c (A (J0(u) - J2(u)) + B (J0(u) + J2(u))),  S2 = c (A (J0(u) + J2(u)) + B (J0(u) - J2(u))),
// real, with c = sqrt(0.00842 / 0.774) and the two coefficients A and B chosen by the user.

#include <cstdint>
#include <optional>
#include <string_view>

#include "scattering/rays/angle_window.h"

namespace rays {

double gloryFactor();  // c = sqrt(0.00842 / 0.774), about 0.1043

// A coefficient as the user typed it: the whole text must be one number (blanks around it
// allowed) that a single-precision value holds; otherwise nothing.
std::optional<float> gloryCoefficient(std::string_view text);

// S1 and S2 at the angle gamma (radians) from the backward direction.
AmplitudePair gloryAmplitude(double x, double gamma, float a, float b);

// The window of the grid: the backward half (indices above NANG) computed, everything else 0.
WindowAmplitudes gloryAmplitudes(double x, float a, float b, std::int32_t nang, std::int32_t first,
                                 std::int32_t last);

} // namespace rays
