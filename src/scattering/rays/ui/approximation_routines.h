#pragma once
// The approximation methods as the window runs them: each fills the amplitude arrays S1 and S2
// ((part, angle index), part 0 real, 1 imaginary) over the angle window first .. last of the
// grid of NANG angles from 0 to 90 degrees, with its window-level effects (caption, angle
// grid values, progress, the event pump, the ray arrays, efficiencies where it sets them).
// The argument sets are those of the driver's service table.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "mainwindow/state/arrays.h"
#include "scattering/rays/angle_window.h"
#include "scattering/rays/cross_section.h"

class Form1;
namespace engine {
struct RunResult;
}

// The engine's run of the method's amplitudes, called by a routine "on the engine" between its
// window steps: the result, or nothing when no run was made.
using EngineRun = std::function<const engine::RunResult*()>;

// Fraunhofer diffraction ("Diffraction", or "Diffraction new" while CalcVariant is 1). Writes
// only the window; a clear sphere (settings::clearToRays) gets Qext = Qsca = 2, Qabs = 0.
void Diffraction(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                 double& Qsca, double& Qback, double& g, std::int32_t first, std::int32_t last);

// Rayleigh scattering. Writes only the window and AngleCos; in the expert mode
// Qext = Qsca = (8/3) x^4 K^2.
void Rayleigh(Form1& f, double x, double mRe, double mIm, std::int32_t& NANG, Array2<double>& S1,
              Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g, std::int32_t first,
              std::int32_t last);

// Airy theory of the rainbow over the selected ray orders (those without a rainbow at the
// index add nothing). The radius is the one of the size parameter x at the wavelength in the
// medium; the Radius argument is not used.
void Airy(Form1& f, double x, double Radius, double Wavelength, double mRe, double mIm, std::int32_t& NANG,
          Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
          std::int32_t first, std::int32_t last);

// Huygens wavefront integration over the selected ray orders with the number of rays typed in
// txtAngle; the rays of the last order stay in the ray arrays (coordinates in micrometres of
// the radius R). Stop ends it after the angle being computed.
void Huygens(Form1& f, double x, double Radius, double Wavelength, double mRe, double mIm, std::int32_t& NANG,
             Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
             std::int32_t first, std::int32_t last);

// The aperture phasor sum with the number of strips typed in txtAngle, over 0 .. 90 degrees;
// S1 and S2 are made anew over the indices 0 .. last.
void Aperture(Form1& f, double x, double Radius, double Wavelength, double mRe, double mIm, std::int32_t& NANG,
              Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
              std::int32_t first, std::int32_t last);

// The van de Hulst glory with the coefficients typed in cboQmin and cboQmax, over the backward
// half; the rest of the grid is 0.
void vdh(Form1& f, double x, double Radius, double Wavelength, double mRe, double mIm, std::int32_t& NANG,
         Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
         std::int32_t first, std::int32_t last);

// The routines above with their amplitudes (and the efficiencies they form from them) taken from
// the engine's run, their window steps before and after kept: false when the run was refused or
// the routine stopped before it. Each writes the arrays as its routine does (GO in a plane wave).
bool DiffractionOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                         double& Qsca, std::int32_t first, std::int32_t last, const EngineRun& run);
bool RayleighOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                      double& Qsca, std::int32_t first, std::int32_t last, const EngineRun& run);
bool GOOnEngine(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                double& Qsca, std::int32_t first, std::int32_t last, const EngineRun& run);
bool AiryOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                  std::int32_t last, const EngineRun& run);
// Huygens keeps the engine's rays of the last order in the ray arrays (coordinates in micrometres
// of the radius R).
bool HuygensOnEngine(Form1& f, double Radius, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
                     std::int32_t first, std::int32_t last, const EngineRun& run);
bool ApertureOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                      std::int32_t last, const EngineRun& run);
bool vdhOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                 std::int32_t last, const EngineRun& run);
// GO's window steps before its sums (its settings read, the beam's grid, the arrays, the ray
// orders, the progress; the diffraction's steps where its term is chosen) without the sums, for
// sums the engine computes: false where GO stops there. The window's method code says which sum.
bool GOWindowSteps(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                   double& Qsca, std::int32_t first, std::int32_t last);
// The surface waves; under the central beam added to Young mod's ray sums, whose window steps are
// kept and whose efficiencies a clear sphere takes.
bool SurfaceWaveOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                         std::int32_t last, const EngineRun& run);

// The diffraction's window steps alone (caption, grid, cross section, a clear sphere's
// efficiencies), for a sum whose diffraction term the engine computed.
void DiffractionWindowSteps(Form1& f, std::int32_t NANG, double x, double& Qext, double& Qsca);

// The scattering cross section and efficiency of AmplitudeS1 and AmplitudeS2 over the whole
// grid of AngleCount angles, with the step of cboStep and the radius of the size unit ticked
// (kept in CrossSectionRadius; with none ticked, the radius of the last sum).
rays::CrossSectionSum CrossSection(Form1& f);

// The most rays (Huygens) or strips (aperture) a calculation takes from txtAngle.
inline constexpr std::int32_t kMostRays = rays::kMostRaysOrStrips;

// The number of rays or strips typed in txtAngle (halves to even), or nothing when it lies
// outside 1 .. kMostRays.
std::optional<std::int32_t> RaysOfBox(Form1& f);

// The van de Hulst coefficients typed in cboQmin and cboQmax, or nothing when either box does
// not hold one number.
std::optional<std::pair<float, float>> GloryCoefficientsOfBoxes(Form1& f);

// Surface waves of the ray order in cboRays over the mode orders of cboQmin .. cboQmax (into
// QMin and QMax), formed as the "Surface wave" menu says (formulation, paths, phase
// correction) with the factor of txtSWAmp. S1 and S2 are made anew over the whole grid; with
// "Central beam" ticked the Young-mod rays fill them first and the waves are added. The 0- and
// 180-degree values are those of their neighbours. The radius is the one of the size parameter
// x at the wavelength in the medium; the Radius argument is not used.
void SurfaceWave(Form1& f, double x, double Radius, double Wavelength, double mRe, double mIm,
                 std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
                 double& Qback, double& g, std::int32_t first, std::int32_t last);
