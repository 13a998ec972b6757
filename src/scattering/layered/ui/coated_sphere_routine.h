#pragma once
// The coated sphere as the calculation drivers call it: reads the coated-sphere dialog (route,
// ray paths, recursion), writes the calculation caption, the path being computed and the
// time-plot dialog's path, and leaves S1, S2 and the efficiencies. The series itself is the
// kernel of scattering/layered/coated_sphere.h.

#include <cstdint>

#include "mainwindow/state/arrays.h"

class Form1;

// r1 and t (core radius, coating thickness) and lambda in micrometres; m1, m2 the real indices
// of core and coating in a medium of index 1. S1 and S2 are sized to 2 NANG - 1 and filled over
// the window j1 .. j2. Pending events run before each path of a range and after each order; a
// stop ends the range between paths (and the series at its order). Sizes the series cannot take
// are refused with a message (RunState 4).
void CoatedSphere(Form1& f, float& r1, float& m1, float t, float& m2, double& lambda, std::int32_t& NANG,
                  Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
                  std::int32_t j1, std::int32_t j2);

// The layers of a particle of radius R (a sample of a size distribution, a point of a scan over
// radius) as the dialog's "Variation of radius" has them follow it, into CoreRadius and
// MantleRadius, and the layer indices at the window's wavelength into CoreIndex and ShellIndex.
void CoatedSphereLayers(Form1& f, double R);
