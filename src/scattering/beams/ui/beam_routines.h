#pragma once
// The Mie series and the Debye series of a sphere in a Gaussian beam, as the plane-wave series
// hand them a calculation when "Gaussian beam" is checked, with the drivers' twelve arguments:
// size parameter, relative index, the number of angles from 0 to 90 degrees (raised to 2 in the
// caller's variable when below), the amplitude arrays S1 and S2 ((part, angle index), sized
// here), the efficiencies and asymmetry parameter (neither read nor written), and the first and
// last angle index to compute. With the "L v M" convergence map both become the index of the
// angle of txtAngle, written back.
//
// On the angle road index j stands for the angle CalcXMin + (j - 1) step, as the drivers draw
// it; elsewhere (a fixed angle) for (j - 1) step. The angles run on all cores; Stop ends the run
// within a fraction of a second and leaves the angles not finished as they were.

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "control/duration_estimate.h"
#include "control/services.h"
#include "engine/request.h"
#include "mainwindow/state/arrays.h"

class Form1;
namespace engine {
struct RunResult;
}

void MIE_Gaussian(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                  Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t& first,
                  std::int32_t& last);

// The Mie sums of the beam by the engine: the window's steps before the sums (caption, term
// limit, the beam read and its checks and dialogs, the series limits, the listings) stay here;
// `run` runs the request with the beam as the window read it and hands back the result, whose
// amplitudes and series facts are kept as the window's own sums leave them. False when the run
// stopped or was refused (the caller tells a refusal).
using BeamEngineRun = std::function<const engine::RunResult*(const engine::Light::BeamDialogs&)>;
bool MIE_GaussianOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                          Array2<double>& S2, std::int32_t& first, std::int32_t& last, const BeamEngineRun& run);

// The selected ray orders summed; with multiple beams a second pass adds the beam mirrored
// through the axis, and the central beam adds geometrical optics last.
void DebyeGaussian(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                   Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t& first,
                   std::int32_t& last);

// The Debye sums of the beam by the engine, as MIE_GaussianOnEngine: the window's steps before
// the passes (the beam's checks and dialogs, the series limits, the term limit, the ray orders)
// stay here; the engine sums the orders for the beam and, with multiple beams, the mirrored beam,
// and under the central beam adds the rays (GO's window steps of them stay here).
bool DebyeGaussianOnEngine(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
                           Array2<double>& S2, std::int32_t& first, std::int32_t& last, const BeamEngineRun& run);

// The window's steps of an angle map's column in the beam before its sums, as the routines above
// take them for the column's drop (the term limit, the beam read and checked with its warnings,
// the series-limits dialog, the Debye series' length and ray orders): the beam as read there,
// its limits those typed in the dialog, or nothing after the message or Cancel (RunState 4). A
// map's columns are all taken through them before any is summed.
std::optional<engine::Light::BeamDialogs> BeamColumnChecks(Form1& f, double x, double mRe, double mIm);

// The beam's convergence maps of a run the engine summed without the routines above (the last cell
// of a map over two parameters): its records and the limits that size them kept as the window's
// own sums keep them, for the Replot that draws them. False where the result holds none.
bool KeepEngineBeamMaps(Form1& f, const engine::RunResult& result);

// The same records kept and drawn in the graph's place (the Debye series' orders compared with
// another method: their maps again after the reference's steps). False where the result holds none.
bool DrawEngineBeamMaps(Form1& f, const engine::RunResult& result);

// The beam's centre, width and tilt from the beam dialog for the duration estimate, and
// whether the user fixed its orders.
void BeamDurationDetails(Form1& f, control::DurationInputs& in);

// What a beam calculation of the current settings cannot compute, known before the run: the
// central beam while geometrical optics is not built, and the angle of the "L v M"
// map outside 0 .. 180 degrees.
std::optional<control::Refusal> beamRunRefusal(Form1& f);

