#pragma once
// Window-level values of the Mie and Debye series: series lengths, the loop variables of the
// series, the efficiencies, the ray orders and the per-order functions of the Debye series.
// Everything here is overwritten by the next Mie or Debye calculation. (The term and angle
// counters that Stop moves, the angle grid and the amplitude arrays are shared with
// calculation control and live there.)

#include <array>
#include <cstdint>

#include "mainwindow/state/arrays.h"

struct MieState {
    MieState() { RayOrderFlags.redim(50); }

    // Series lengths.
    std::int32_t NStop = 0;           // number of partial waves
    std::int32_t NMx = 0;             // start order of a downward recurrence (or the order tested)
    std::int32_t TermCountLimit = 0;  // largest term count accepted (200000)
    std::array<double, 2> ComplexMX{};  // m x as (re, im)
    double AbsMX = 0;                   // |m x|

    // Plane-wave series: the logarithmic derivative D_n(m x), (n, part) for n = 0 .. NMx, and
    // psi_n(x) of the last term.
    Array2<double> LogDerivative;
    double Psi = 0;

    // Loop variables of the series.
    double OrderN = 0;                  // the order n as a real
    std::int32_t MirrorAngleIndex = 0;  // JJ = 2 NANG - J, the supplementary angle
    double AltSign = 0;                 // (-1)^n of the mirrored sums

    // Results of the last calculation.
    double Qext = 0, Qsca = 0, Qback = 0, Qabs = 0;
    double Asymmetry = 0;               // asymmetry parameter g

    // Ray orders p of the Debye series.
    std::int32_t RayOrder = 0;          // current order p
    Array1<std::int16_t> RayOrderFlags; // 1 = order selected; indices 0 .. at least 50
    std::int32_t RayOrderCount = 0;     // number of selected orders (0 = none)
    std::int32_t RayOrderMax = 0;       // highest order the loops visit

    // Debye series: m x, 1/(m x)^2, the last j_n(m x) of the continued fraction, the partial
    // waves summed and the clock marks of its stages (seconds since midnight).
    double Xp1 = 0, Xp2 = 0;
    double InvMXSqRe = 0, InvMXSqIm = 0;
    std::array<double, 2> LentzResult{};
    std::int32_t PartialWaveMin = 0, PartialWaveMax = 0;
    double TimerStart = 0, TimerBessel = 0, TimerBeamCoeffs = 0, TimerRiccati = 0, TimerScattering = 0;
    // -2 times the terms a_n and b_n of the last ray order, (n, part).
    Array2<double> An2, Bn2;

    // Debye series: its functions of m x are stored divided by ScaleFactor = 10^ScaleExponent.
    std::int16_t ScaleExponent = 0;
    double ScaleFactor = 0;
    // Per-order functions, orders 0..N: the real ones one index, the complex ones (n, part)
    // with part 0 real, 1 imaginary (part 2 unused).
    Array1<double> Jnx, Ynx, Psix, Chix;       // j_n(x), y_n(x), psi_n(x), chi_n(x)
    Array2<double> Jnnx, Ynnx, Psinx, Chinx;   // the same of m x
    Array2<double> Zeta1x, Zeta1nx, DZeta1x, DZeta1nx;  // zeta1_n and its derivative at x, m x
    Array2<double> Zeta2x, Zeta2nx, DZeta2x, DZeta2nx;  // zeta2_n and its derivative at x, m x
    Array2<double> R11m, R11e, R22m, R22e;     // reflection coefficients ("m" and "e" modes)
    Array2<double> T12m, T12e, T21m, T21e;     // transmission coefficients
};
