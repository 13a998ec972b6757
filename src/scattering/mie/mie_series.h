#pragma once
// The Mie series for a plane wave on a homogeneous sphere: complex amplitudes S1 and S2 on the
// angle grid, efficiencies and the asymmetry parameter.
//
// Angle grid: NANG angles from 0 to 90 degrees, index J = 1 .. NANG at theta_J = (J - 1) step,
// step = (pi/2) / (NANG - 1); index 2 NANG - J is 180 degrees - theta_J. Index 0 is never
// written. An absorbing sphere has Im m > 0.

#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

#include "scattering/mie/term_hook.h"

struct MieSeriesInput {
    double x = 0;                   // size parameter
    std::complex<double> m;         // relative refractive index
    std::int32_t nang = 2;          // angles from 0 to 90 degrees inclusive (at least 2)
    std::int32_t jMin = 1;          // angle window, indices 1 .. 2 NANG - 1 of either half
    std::int32_t jMax = 0;
    std::int32_t termCount = 0;     // terms summed
    std::int32_t logDerivativeTop = 0; // highest order of D_n kept in the result
    std::int32_t trackIndex = 0;    // angle index whose running |S1|^2, |S2|^2 are recorded per
                                    //   term (none when outside 1 .. 2 NANG - 1)
    bool divideBySize = false;      // divide the amplitudes by x before the efficiencies
    // The result holds the amplitudes of the window alone (s1[k - jMin]) and no angular
    // functions: a narrow window then costs its own angles only, whatever the grid.
    bool windowOnly = false;
    // Angles given by their cosines instead of the grid (scripts ask for any angles): the
    // amplitudes are then s1[k], s2[k] at cosines[k] (firstIndex 0), each from its own cosine
    // with nothing mirrored; the window, the tracked index and the angular functions of the last
    // term do not apply. The efficiencies are those of the grid, bit for bit.
    std::vector<double> cosines;
};

struct MieSeriesResult {
    // Angle indices firstIndex .. 2 NANG - 1 (s1[k - firstIndex]); firstIndex is 0, or jMin for
    // a window-only result, which ends at jMax.
    std::vector<std::complex<double>> s1, s2;
    std::int32_t firstIndex = 0;
    // qext from the forward amplitude, formed whatever the window (a graph at one angle needs it).
    double qext = 0, qsca = 0, qback = 0, g = 0;
    // False when the hook stopped the series: the amplitudes hold the partial sums, qsca and g
    // the raw running sums, qext and qback are not formed.
    bool complete = false;
    std::int32_t lastTerm = 0;

    std::vector<std::complex<double>> logDerivative; // D_n(m x), n = 0 .. logDerivativeTop
    // Per angle index 0 .. NANG: cos theta, and pi_n, pi_(n-1), pi_(n+1), tau_n of the last term
    // (none for a window-only result).
    std::vector<double> angleCos, angularPi, angularPi0, angularPi1, angularTau;
    double psiLast = 0;                   // psi_n(x) of the last term
    std::vector<double> trackPerp, trackPara; // per term 1 .. termCount (index 0 unused)
};

// The input for the whole angle range 0 .. 180 degrees with our term counts (the
// window-level series length of MieSeriesLength); NANG below 2 counts as 2.
MieSeriesInput FullRangeMieInput(double x, std::complex<double> m, std::int32_t nang, bool convergence = false);

// Sums the series. The hook runs after each term (with the term number) and may stop the series
// there: the amplitudes then hold the sums of the terms up to that one (the terms reach the
// angles a group at a time, each group once the hook has passed all of its terms). The
// logarithmic derivative starts far enough up to be exact to rounding.
//
// The amplitudes are summed over the window jMin .. jMax only, in both halves; the mirrored
// half is also summed at 180 degrees (the backscattering efficiency reads it) and at the mirror
// image of every forward angle summed. Elsewhere they are 0. Inside the window they equal a
// full-grid run's bit for bit, so a road that needs a few angles asks for those alone. The
// extinction efficiency comes from the forward amplitude whatever the window; a tracked index
// belongs in the window. The angular functions of the last term are kept at
// the angles computed.
MieSeriesResult SumMieSeries(const MieSeriesInput& in, TermHook hook = {});

// The same for a caller that drops a stopped series (a job of a run on the workers): stopped, it
// returns at once with no amplitudes (qsca and g the raw running sums, lastTerm its last term),
// adding no more terms at its angles, so that a Stop on a grid of a million angles ends the
// series at once, not after a second of sums no one reads. Complete, the same bits.
MieSeriesResult SumMieSeriesUnlessStopped(const MieSeriesInput& in, TermHook hook);

// The terms added at an angle by every series of the process so far (a term at n angles counts
// n): how a test counts the work a series does after a Stop.
std::int64_t mieAngleTermsSummed();

// The plane-wave series of size parameter x and relative index m over the angle indices
// first .. last of a grid of nang angles from 0 to 90 degrees (its window alone), with the term
// counts of its length; nothing where x is no number or |m x| or the terms pass the limit.
std::optional<MieSeriesInput> planeWaveWindowInput(double x, std::complex<double> m, std::int32_t nang,
                                                   std::int32_t first, std::int32_t last, bool divideBySize);
