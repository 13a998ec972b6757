#pragma once

// Our value of pi is the 15-digit constant below (3.1e-15 under the true value),
// used by every helper and series that needs pi. Results that Arcolux prints and stores
// depend on it, so it is kept rather than replaced by the full double-precision value.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = kPi / 2;           // 1.570796326794895
inline constexpr double kTwoPi = 6.28318530717958;
// Degrees to radians: multiply by this; radians to degrees: divide by it (pi / 180).
inline constexpr double kDegree = 0.017453292519943278;
// The same factors formed from our pi (the Heiligenschein model's ray steps, the tests' angles).
inline constexpr double kDegreesPerRadian = 180 / kPi;
inline constexpr double kRadiansPerDegree = kPi / 180;
