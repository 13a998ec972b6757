#pragma once
// The inhomogeneous sphere as the calculation drivers call it: reads the profile, its
// coefficients and the series' variant from dlogInhomSphere, writes the calculation caption,
// shows progress once per order and leaves S1 and S2 over the window. The series itself is
// the kernel of scattering/layered/inhomogeneous_sphere.h.

#include <cstdint>
#include <functional>

#include "engine/result.h"

#include "mainwindow/state/arrays.h"
#include "scattering/layered/index_profiles.h"

class Form1;

// The profile and coefficients of the dialog; for the linear, cosine and three-layer profiles
// it also keeps the first transition (InhomR1, InhomR2, InhomN1, InhomN2) for the captions.
layered::ProfileSettings RefractiveIndex(Form1& f);

// a and lambda in micrometres, N layers (a power of two from 2 to 8192). Writes S1 and S2 over
// the window j1 .. j2 (inside their bounds). A layer count or profile the series cannot take,
// or a sphere too large for it, is refused with a message (RunState 4); Stop ends the series
// between orders.
void Inhomogeneous(Form1& f, double a, std::int16_t N, double lambda, Array2<double>& S1, Array2<double>& S2,
                   std::int32_t j1, std::int32_t j2);

// Inhomogeneous with the series from the engine: the window's steps before it (the caption's
// profile, the angle grid, the checks of the layers), then `run()`'s amplitudes over the window
// j1 .. j2 into the arrays, as the window's own series leaves them. False where the run gave
// nothing (refused before or by the engine: the engine's refusal is the caller's to show).
bool InhomogeneousOnEngine(Form1& f, double a, std::int16_t N, double lambda, Array2<double>& S1,
                           Array2<double>& S2, std::int32_t j1, std::int32_t j2,
                           const std::function<const engine::RunResult*()>& run);
