#pragma once
// The Debye series of a homogeneous sphere in a plane wave: the Mie series split into the
// contributions of the ray orders p (p = 0 the reflection at the outer surface, p >= 1 the
// light that crosses the sphere with p - 1 internal reflections), summed over the selected
// orders.
//
// The functions of x and m x and the surface coefficients are those of debye_functions.h. Angle
// grid and amplitude layout as in the Mie series (mie_series.h).

#include <complex>
#include <cstdint>
#include <vector>

#include "scattering/mie/debye_functions.h"
#include "scattering/mie/term_hook.h"

struct DebyeSeriesInput {
    double x = 0;
    std::complex<double> m;
    std::int32_t nang = 2;
    std::int32_t jMin = 1, jMax = 0;    // angle window (direct and mirrored indices)
    std::int32_t termCount = 0;         // highest partial-wave order n
    std::vector<std::int16_t> rayFlags; // 1 = order p selected, indexed by p
    std::int32_t rayOrderMax = -1;      // highest order visited
    // Partial waves summed into the amplitudes; clamped to 0 .. termCount (an empty range
    // adds nothing).
    std::int32_t partialMin = 0, partialMax = 0;
    bool recursion = false;             // j_n(m x) by upward recurrence, not the downward ratios
    bool convergence = false;           // record 4 |a_n^(p)|^2 and 4 |b_n^(p)|^2 per n
    // Angles given by their cosines instead of the grid: the amplitudes are then s1[k], s2[k] at
    // cosines[k], each from its own cosine with nothing mirrored (the window and the angular
    // functions of the result do not apply).
    std::vector<double> cosines;
};

// Stages reported through DebyeHooks::stage.
inline constexpr std::int32_t kDebyeFunctionsOfX = 1;  // the functions of x are done
inline constexpr std::int32_t kDebyeFunctionsOfMx = 2; // those of m x too: the sums begin
inline constexpr std::int32_t kDebyeCoefficients = 3;  // the terms of a ray order are formed

struct DebyeHooks {
    TermHook stage;      // at the end of each stage above (its return value is not used)
    TermHook mxOrder;    // after the functions of m x of each order n (complex argument only)
    TermHook orderStart; // before the angle sums of each selected ray order p
    TermHook angleDone;  // after each angle index summed (the count of angle sums so far)
};

enum class DebyeStatus {
    Complete,
    Stopped,   // stopped during the angle sums: the amplitudes hold what was summed
    Abandoned, // stopped during the functions of m x: no amplitude was summed
    Refused,   // x Im m beyond 700: sin and cos of m x leave the double range
};

// The functions and surface coefficients per partial-wave order n = 0 .. termCount (the surface
// coefficients only when an order was summed).
struct DebyeSeriesResult : DebyeFunctions, DebyeSurfaceCoefficients {
    DebyeStatus status = DebyeStatus::Complete;
    std::vector<std::complex<double>> s1, s2; // angle indices 0 .. 2 NANG - 1 (or per given cosine)

    std::vector<std::complex<double>> an2, bn2; // -2 a_n^(p), -2 b_n^(p) of the last order
    std::vector<double> convPerp, convPara;     // |an2|^2, |bn2|^2 per n (convergence only)

    std::int32_t lastRayOrder = -1;
    std::int32_t partialMin = 0, partialMax = 0; // the range after clamping

    // cos theta, pi_n and tau_n per angle index 0 .. NANG; pi_n per order 0 .. termCount of
    // the last angle summed.
    std::vector<double> angleCos, angularPi, angularTau, angularPi0;
};

// The input for the whole angle range and every partial wave 0 .. termCount; the ray orders
// are the order p alone, or 0 .. -p for a negative p (as typed in the ray-order box).
DebyeSeriesInput FullRangeDebyeInput(double x, std::complex<double> m, std::int32_t nang,
                                     std::int32_t termCount, std::int32_t orders);

DebyeSeriesResult SumDebyeSeries(const DebyeSeriesInput& in, const DebyeHooks& hooks = {});
