#pragma once
// The steps that the Mie and the Debye series of a Gaussian beam share: the beam read from its
// dialog, its series limits, the two beam checks with their warnings, the series-limits
// dialog, the listings, the beam-shape coefficients and the angle sums on all cores with the
// convergence records. Window code: each step reads or writes the window and calls kernels.

#include <array>
#include <complex>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/request.h"
#include "mainwindow/state/arrays.h"
#include "scattering/beams/beam_convergence.h"
#include "scattering/beams/beam_rules.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"

class Form1;

namespace beam_steps {

using Complex = std::complex<double>;

// The beam of one pass and its series limits.
struct BeamPass {
    beams::BeamValues beam;
    double k = 0, s = 0;
    beams::SeriesLimits limits;
    beams::BeamFactors factors;
    double minValue = 0;
};

// The beam dialog's texts.
beams::BeamTexts beamTexts(Form1& f);

// Reads the beam of the dialog into `pass` and the window's values (BeamX0 .. BeamPhi,
// WaveNumber, BeamS); `mirrored` negates x0 and y0. False, after a message and with RunState
// 4, for a beam that cannot be computed.
bool readBeam(Form1& f, BeamPass& pass, bool mirrored = false);

// xi and the factors of the partial waves 0 .. lmax, the azimuthal orders (halved for the Mie
// sums), Mmax1 70 and Jmax1 1000, the series-limits dialog filled and the beam dialog in its
// entry layout.
void chooseLimits(Form1& f, BeamPass& pass, std::int32_t lmax, bool halved);

// The half-width and spreading-length checks: a failed one shows its warning in the beam
// dialog. OK goes on with the texts as they then stand: edited ones are read again and checked
// anew; Cancel (RunState 4) gives false. A refused beam gives false too.
bool checkBeam(Form1& f, BeamPass& pass, std::int32_t lmax, bool halved);

// While one is alive, the beam steps take a column's beam as they read it before the map's columns
// were summed: checkBeam shows no warning (the column's were shown then), seriesLimits no dialog,
// and the limits typed in it then (`read.limits`) and its stopping threshold are taken again. The
// window thread's alone; not nested.
class HeldBeamSteps {
public:
    explicit HeldBeamSteps(const engine::Light::BeamDialogs& read);
    ~HeldBeamSteps();
    HeldBeamSteps(const HeldBeamSteps&) = delete;
    HeldBeamSteps& operator=(const HeldBeamSteps&) = delete;
};

// The series-limits dialog when it is wanted, and the limits the user typed in it (refused
// values show their message and the dialog again); BeamOrdersFromDialog and the window's
// limits follow.
void seriesLimits(Form1& f, BeamPass& pass);

// "s = ", "Length = " and "Q = " under the graph, when the values are listed.
void listBeamValues(Form1& f, const BeamPass& pass);

// Within 10 s radians of 0 degrees the Mie sums of a beam are shown with the incident beam's own
// far field: the Information panel says so, with that angle, in its distance row (in the row of
// the cubic interpolation where the distance row is in use, on the power graph). ClearForwardNote
// takes such a line away again when the caption of the calculation changes.
void ShowForwardNote(Form1& f, double s);
void ClearForwardNote(Form1& f);

// The timing box cleared, and one of its lines.
void clearTimingBox(Form1& f);
void timingLine(Form1& f, double y, const char* label, double seconds);
void printAt(Form1& f, double x, double y, const std::string& text);
double now();

// The beam-shape coefficients of the pass on all cores, with their listing lines in the
// expert mode or with the values listed. Empty (status Stopped) when stopped; Jmax and MinValue
// follow.
beams::BeamShapeCoefficients beamShape(Form1& f, const BeamPass& pass);
// The listing lines of the beam-shape coefficients of `in` whose last order's series stopped at
// jmaxFirstPass and jmax (in the expert mode or with the values listed); Jmax follows.
void listBeamShape(Form1& f, const beams::BeamShapeInput& in, std::int32_t jmaxFirstPass, std::int32_t jmax);

// What the convergence records keep of the sums (the maps of the hidden menu).
using Records = beams::BeamMapRecords;

// The records of a run sized for the maps that are checked ("Angle v M" wins when both are),
// and the window's records and map arrays created, zeroed. `mieRule`: the S1 or S2 terms by
// the polarisation box; otherwise always S1.
Records makeRecords(Form1& f, std::int32_t lmax, std::int32_t mmax, std::int32_t angleRows, bool mieRule);
// The records into the window's MieGConvTerm1 .. 3.
void keepRecords(Form1& f, const Records& r);

// The "L v M" map is run and drawn: ticked alone (with both switches ticked, as a settings file
// may hold them, "Angle v M" alone over the whole range, as a run request takes it).
bool termsMapShown(Form1& f);
// The angle index of the angle of txtAngle on the grid of cboStep (the "L v M" map).
std::int32_t mapAngleIndex(Form1& f);

// The angles of a pass, without their sets of terms: index 1 at the graph's minimum on the angle
// road (its points count from there), at 0 where a fixed angle is indexed on the grid from 0
// degrees; the step AngleStep; the series limits of the pass.
beams::BeamAngleRun angleRun(Form1& f, const BeamPass& pass);

// Adds the sums of the angles first .. last into S1 and S2 (their elements already hold what
// earlier passes gave), on all cores. `progress` gets the angles done. False when stopped: the
// angles not finished keep what they held.
bool sumAngles(Form1& f, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last, Records& records,
               Array2<double>& S1, Array2<double>& S2, const std::function<void(std::int32_t anglesDone)>& progress);

// The amplitude arrays sized for the window and the grid (index 0 .. the larger of last and
// 2 NANG - 1), zeroed.
void sizeAmplitudes(Array2<double>& S1, Array2<double>& S2, std::int32_t nang, std::int32_t last);

} // namespace beam_steps
