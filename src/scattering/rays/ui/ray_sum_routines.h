#pragma once
// The geometrical-optics ray sums as the window runs them, with the driver's argument set:
// amplitudes S1 and S2 ((part, angle index), part 0 real, 1 imaginary) over the window
// first .. last, for the ray orders of cboRays (or its dialog), the diffraction of the dialog's
// box computed first. Each lets pending events run and answers Stop after every angle; an
// order's angles run on all cores.

#include <cstdint>

#include "mainwindow/state/arrays.h"

class Form1;
namespace engine {
struct RunResult;
}

// Descartes, Young, Young mod or Young + Airy, as CalcMethod says (6, 7, 8, 14), under the
// illumination of the Illumination menu. S1 and S2 start cleared unless "Central beam" is
// ticked under a beam (then the rays add their complex conjugates to what they hold; in a plane
// wave the central beam's rays, with their conjugates, start cleared too). Under a beam the
// angle of index j is the x axis' first angle plus (j - 1) steps; a Gaussian or top-hat beam
// (the beam dialog's y0 and w0; "Multiple beams": on the axis, 2 um wide) takes the x axis'
// whole range as its window (first and last are replaced) and makes the arrays anew, except
// under "Central beam", whose rays are added to the beam's sums the arrays hold. A clear sphere
// (settings::clearToRays) gets Qext = Qsca = 4/x^2 Re S1 at index 1, computed in this call
// whether or not the window holds it, and Qabs = 0.
void GO(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
        double& Qback, double& g, std::int32_t first, std::int32_t last);

// The rays of the selected orders that the Debye series takes away with "Surface wave
// subtraction", with the Young-mod phases, added to S1 and S2 over the window.
void GO2(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
         double& Qsca, double& Qback, double& g, std::int32_t first, std::int32_t last);
// GO2 with the rays taken from the engine's run of them (`rays.angles`), its window steps kept:
// false where no ray order is selected.
bool GO2OnEngine(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                 double& Qsca, std::int32_t first, std::int32_t last, const engine::RunResult& rays);
