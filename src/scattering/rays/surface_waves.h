#pragma once
// Surface waves. A surface wave creeps along the sphere's surface, crosses the sphere p times
// along chords at the critical angle theta_c = arcsin(1/m), which turn it through the chord
// angle Psi = p (pi - 2 theta_c), and is carried by the surface through the rest of its path
// angle. Each scattering angle theta is reached along a short path (path angle theta) and a
// long path (2 pi - theta); the arc on the surface is s = Theta - Psi, and only s >= 0
// contributes. The modes of the creeping wave are numbered by the zeros a_q of Ai; the sums
// run over q = qMin .. qMax.
//
// Four formulations of the amplitude: Khare's (with an optional phase correction), Lock's,
// Nussenzveig's, and an empirical exponential fit for p = 1 and 2.

#include <array>
#include <cstdint>

#include "scattering/rays/angle_window.h"

namespace rays {

// The magnitudes |a_n| of the first 25 zeros of Ai (index n; index 0 unused) and Ai'(a_n),
// positive for odd n and negative for even n, to 12 significant figures.
inline constexpr std::int32_t kAiryZeroCount = 25;
extern const std::array<double, kAiryZeroCount + 1> kAiryZeroTable;
extern const std::array<double, kAiryZeroCount + 1> kAiryDerivativeTable;

enum class SurfaceWaveForm { Khare, Lock, Nussenzveig, Exponential };
enum class SurfacePaths { Short, Long, Both };

struct SurfaceWaveSettings {
    double x = 0;           // size parameter
    double m = 0;           // real relative index; nothing is added unless m > 1
    double radius = 0;      // a = x lambda / (2 pi n_med), micrometres
    double wavelength = 0;  // lambda (vacuum), micrometres
    std::int32_t p = 1;     // chord crossings (ray order); 0 for "Multiple"
    std::int32_t qMin = 1, qMax = 10;  // mode orders; those outside 1 .. 25 are left out
    double factor = 1;      // Khare's amplitude factor
    SurfaceWaveForm form = SurfaceWaveForm::Khare;
    SurfacePaths paths = SurfacePaths::Both;
    bool phaseCorrection = false;  // acts on Khare only
};

// Psi = p (pi - 2 arcsin(1/m)), reduced by whole turns when it exceeds 2 pi.
double chordAngle(double m, std::int32_t p);

// Adds the surface waves of the settings to the amplitudes of the window (what the window
// holds, for instance a central beam, stays and the waves are added to it). A path whose
// |sin Theta| is 0 (Theta = 0 or pi exactly) adds nothing there.
void addSurfaceWaves(const SurfaceWaveSettings& s, WindowAmplitudes& w);

} // namespace rays
