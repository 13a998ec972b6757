// Fraunhofer diffraction, Rayleigh scattering and the cross section by angular integration
// that both run when the graph spans the whole angle range.
#include <cmath>

#include "engine/result.h"
#include "mainwindow/form1.h"
#include "numeric/sphere_size.h"
#include "platform/controls.h"
#include "scattering/rays/cross_section.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/rayleigh.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/routine_helpers.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/controls/mnuHidden.h"
#include "settings/ray_efficiencies.h"

using namespace rays_ui;

namespace {

bool wholeAngleRange(const Form1& f) { return f.XMin == 0 && f.XMax == 180; }

void setGrid(Form1& f, std::int32_t nang)
{
    f.AngleStep = rays::angleStep(nang);
    f.AngleCountFull = 2 * nang - 1;
}

} // namespace

namespace {

// The diffraction's window side before its amplitudes: caption and grid.
void BeginDiffraction(Form1& f, std::int32_t nang)
{
    ShowMethodCaption(f, "Diffraction");
    setGrid(f, nang);
}

// The diffraction's window side after its amplitudes: the cross section over the whole range and,
// for a clear sphere (settings::clearToRays), the efficiencies.
void EndDiffraction(Form1& f, bool clear, double& Qext, double& Qsca)
{
    if (wholeAngleRange(f))
        CrossSection(f);
    if (clear) {
        // The optical theorem with the forward amplitude x^2/2, whether or not the window
        // holds the forward direction.
        Qext = rays::kDiffractionEfficiency;
        Qsca = Qext;
        f.Qabs = 0;
    }
}

// Rayleigh's window side before its amplitudes: caption, grid and the cosines of the forward half.
void BeginRayleigh(Form1& f, std::int32_t nang)
{
    ShowMethodCaption(f, "Rayleigh scattering");
    setGrid(f, nang);
    const std::vector<double> cosines = rays::forwardCosines(nang);
    if (f.AngleCos.upper() < nang)
        f.AngleCos.redim(nang);
    for (std::int32_t j = 1; j <= nang; ++j)
        f.AngleCos[j] = cosines[static_cast<std::size_t>(j)];
}

// Rayleigh's window side after its amplitudes: the cross section over the whole range and, in the
// expert mode, the efficiencies.
void EndRayleigh(Form1& f, double efficiency, double& Qext, double& Qsca)
{
    if (wholeAngleRange(f))
        CrossSection(f);
    if (mnuHidden(f).enabled()) {
        Qext = efficiency;
        Qsca = Qext;
    }
}

} // namespace

void Diffraction(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                 double& Qsca, double&, double&, std::int32_t first, std::int32_t last)
{
    BeginDiffraction(f, NANG);
    const auto variant = f.CalcVariant == 1 ? rays::DiffractionVariant::PartialWaves : rays::DiffractionVariant::Disc;
    StoreAmplitudes(rays::diffractionAmplitudes(x, variant, NANG, first, last), S1, S2);
    EndDiffraction(f, settings::clearToRays(x, f.RelIndexIm), Qext, Qsca);
}

void DiffractionWindowSteps(Form1& f, std::int32_t NANG, double x, double& Qext, double& Qsca)
{
    BeginDiffraction(f, NANG);
    EndDiffraction(f, settings::clearToRays(x, f.RelIndexIm), Qext, Qsca);
}

void Rayleigh(Form1& f, double x, double mRe, double, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
              double& Qext, double& Qsca, double&, double&, std::int32_t first, std::int32_t last)
{
    BeginRayleigh(f, NANG);
    StoreAmplitudes(rays::rayleighAmplitudes(x, mRe, NANG, first, last), S1, S2);
    EndRayleigh(f, rays::rayleighEfficiency(x, mRe), Qext, Qsca);
}

bool DiffractionOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                         double& Qsca, std::int32_t first, std::int32_t last, const EngineRun& run)
{
    BeginDiffraction(f, NANG);
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    // (The engine judged the drop clear or not by the same rule.)
    EndDiffraction(f, result->series.efficiencies, Qext, Qsca);
    return true;
}

bool RayleighOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                      double& Qsca, std::int32_t first, std::int32_t last, const EngineRun& run)
{
    BeginRayleigh(f, NANG);
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    EndRayleigh(f, result->efficiencies.qext, Qext, Qsca);
    return true;
}

rays::CrossSectionSum CrossSection(Form1& f)
{
    const std::int32_t nang = f.AngleCount;
    f.AngleStep = rays::angleStep(nang);
    double r = f.CrossSectionRadius;
    const double box = runRadius(f);
    if (f.values().sizeUnit == settings::SizeUnit::Radius)
        r = box;
    if (f.values().sizeUnit == settings::SizeUnit::Diameter)
        r = box / 2;
    if (f.values().sizeUnit == settings::SizeUnit::SizeParameter)
        r = radiusForSizeParameter(box, runLambda(f), f.RefractMedium);
    const Array2<double>& s1 = f.AmplitudeS1;
    const Array2<double>& s2 = f.AmplitudeS2;
    auto amplitude = [&](std::int32_t j) {
        if (!s1.contains(1, j) || !s2.contains(1, j))
            return 0.0;
        return std::sqrt(s1(0, j) * s1(0, j) + s1(1, j) * s1(1, j) + s2(0, j) * s2(0, j) + s2(1, j) * s2(1, j));
    };
    f.CrossSectionRadius = r;
    return rays::angularCrossSection(nang, runStep(f), f.Wavelength, r, amplitude);
}
