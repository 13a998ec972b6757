#pragma once
// Airy's theory of the rainbow of ray order p (p - 1 internal reflections): near the rainbow
// angle the amplitude follows the Airy function of the distance to it. Orders add as plain
// sums, without a phase between them.

#include <complex>
#include <cstdint>
#include <optional>

#include "scattering/mie/term_hook.h"
#include "scattering/rays/angle_window.h"

namespace rays {

// Whether order p has a rainbow at the real relative index m: 1 < m < p.
bool hasRainbow(double m, std::int32_t p);

// The rainbow ray of order p and the constants of its Airy term, for a sphere of radius a and
// the vacuum wavelength lambda (micrometres).
struct AiryRainbow {
    std::int32_t order = 0;
    double incidence = 0, refraction = 0;  // i and r of the rainbow ray
    double tauI = 0, tauR = 0;             // their complements
    float deviation = 0;                   // D = 2 (p tau_r - tau_i)
    float angle = 0;                       // theta_R, D folded into 0 .. pi
    std::int32_t q = 0;                    // floor(D / pi)
    double sign = 0;                       // -1 for even q, +1 for odd
    double reflection = 0;                 // r_perp of the rainbow ray
    double factor = 0;                     // (1 - r^2) r^(p - 1)
    double h = 0;                          // curvature constant
    double brewsterI = 0, brewsterR = 0;   // Brewster angles of incidence and refraction
    double length = 0;                     // L = (a^2 lambda / (2 pi h))^(1/3), micrometres
    double width = 0;                      // W = 2 pi L
    double a0 = 0, a1 = 0, amplitude = 0;  // A0, A1 and A = A1 W
    double brewsterSlope = 0;              // F = (1 + 1/m^2) / cos^3(i_B - r_B)
    double radius = 0;
};

// Nothing when the order has no rainbow at m.
std::optional<AiryRainbow> airyRainbow(double m, std::int32_t p, double radius, double wavelength);

// The Airy argument z = s x^(2/3) (theta - theta_R) / h^(1/3) at the scattering angle theta.
double airyArgument(const AiryRainbow& bow, double x, double theta);

// Adds the order's amplitudes over the window: the forward pass over indices 1 .. NANG, whose
// parallel amplitude takes the fixed slope 1.77, then the backward pass over 2 NANG - k for
// k = 1 .. NANG - 1, which takes the order's Brewster slope F. Im S1 is set to 0. The hook runs
// after each angle computed; it may stop the passes.
void addAiryOrder(const AiryRainbow& bow, double x, WindowAmplitudes& s, TermHook angleDone = {});

// The same at one scattering angle theta (radians) off the grid: the forward slope up to 90
// degrees, the Brewster slope beyond.
void addAiryAt(const AiryRainbow& bow, double x, double theta, std::complex<double>& s1, std::complex<double>& s2);

} // namespace rays
