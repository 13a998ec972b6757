#pragma once
// The radial profiles n(r) of the inhomogeneous sphere: eight forms of a real refractive index
// over the relative radius r (0 at the centre, 1 at the surface), with their coefficients.
// The settings carry the values the dialog shows when it is first opened.

#include <array>
#include <optional>

namespace layered {

enum class Profile { Linear, Cosine, ThreeLayer, ModifiedLuneburg, Luneburg, Exponential, Polynomial, Sinusoidal };

struct ProfileSettings {
    Profile profile = Profile::Linear;
    // Linear and cosine transition from n1 inside r1 to n2 beyond r2.
    double r1 = 0.4, n1 = 1.5, r2 = 0.7, n2 = 1.3333;
    // Three layers: the points (r_k, n_k) joined by cosine steps.
    std::array<double, 4> layerR{0.25, 0.4166, 0.5, 0.8333};
    std::array<double, 4> layerN{1.7, 1.416, 1.416, 1.132};
    double F = 1;                                          // sqrt(1 + F - F r^2)
    double lunJ = 1, lunK = 0.7;                           // sqrt(2 J - K r^2)
    double expJ = 0.3333, expK = 1, expL = -0.2, expMax = 10; // J + K r^L, at most nMax
    double polyJ = 1.5, polyK = -1, polyL = 3, polyM = -2; // J + K r + L r^2 + M r^3
    double sinJ = 1.3333, sinK = 0.3333, sinL = 2, sinM = 0; // J + K sin(2 L pi r + M degrees)
};

// n(r) of the chosen profile. Nothing where the profile has no real index: the modified
// Luneburg profile where 1 + F - F r^2 is 0 or below. A negative Luneburg radicand gives 1e-6.
std::optional<double> ProfileIndex(const ProfileSettings& s, double r);

} // namespace layered
