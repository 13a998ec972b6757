#pragma once
// The Debye series of a sphere in a shaped beam: the functions of x and m x and the surface
// coefficients of every partial wave (shared with the plane-wave series, debye_functions.h),
// and from them An2 and Bn2 of one ray order p, -2 times that order's share of a_n and b_n:
// -1/2 times their sum over all p is the Mie coefficient.

#include <complex>
#include <cstdint>
#include <vector>

#include "scattering/mie/debye_functions.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/term_hook.h"

namespace beams {

// The functions and surface coefficients of the orders 0 .. termCount, in arrays that hold
// the orders 0 .. size (the larger of lmax and termCount); the orders above termCount are 0.
// status: Complete; Abandoned when the hook stopped the functions of m x (nothing after them is
// formed); Refused for x Im m beyond 700, as the plane-wave series.
struct BeamDebyeFunctions : DebyeFunctions, DebyeSurfaceCoefficients {
    DebyeStatus status = DebyeStatus::Complete;
    std::int32_t termCount = 0;
    std::int32_t size = 0;
};

// For the sphere of size parameter x and relative index m, the orders 0 .. termCount (the
// Debye series length, or more for the convergence graph), arrays for the orders
// 0 .. max(lmax, termCount). recursion: j_n(m x) by upward recurrence instead of the
// downward ratios. The hook runs after each order n >= 2 of the functions of a complex m x
// and may stop there.
BeamDebyeFunctions BeamDebyeCoefficients(double x, std::complex<double> m, std::int32_t lmax,
                                         std::int32_t termCount, bool recursion, TermHook hook = {});

// An2 and Bn2 of ray order p >= 0 for the orders 0 .. f.size (0 above f.termCount); p = 0 is
// R22 - 1, p >= 1 is T21 T12 R11^(p-1). The vectors keep their storage from order to order.
void RayOrderAn2Bn2(const BeamDebyeFunctions& f, std::int32_t p, std::vector<std::complex<double>>& an2,
                    std::vector<std::complex<double>>& bn2);

} // namespace beams
