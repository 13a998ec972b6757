// Surface waves as the window runs them, and the handlers of their options.
#include <algorithm>

#include "control/services.h"
#include "engine/request_of.h"
#include "engine/result.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection_services.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/controls.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/rays/surface_waves.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/routine_helpers.h"
#include "scattering/rays/ui/surface_wave_options.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/surface_wave_menu.h"

using namespace rays_ui;

namespace {

// The 0-degree value is the next angle's and the 180-degree value the one before, where the
// window holds them (what the arrays hold there otherwise: 0, or the central beam's).
void CopyEndValues(Array2<double>& S1, Array2<double>& S2, std::int32_t first, std::int32_t last,
                   std::int32_t end)
{
    auto copy = [&](std::int32_t to, std::int32_t from) {
        const std::int32_t top = std::max(to, from);
        if (!S1.contains(1, top) || !S2.contains(1, top))
            return;
        for (std::int32_t k = 0; k <= 1; ++k) {
            S1(k, to) = S1(k, from);
            S2(k, to) = S2(k, from);
        }
    };
    if (end < 2)
        return;
    if (first == 1)
        copy(1, 2);
    if (last == end)
        copy(end, end - 1);
}

// Moves the check mark of a group to `chosen`.
void CheckOnly(tk::MenuItem& chosen, std::initializer_list<tk::MenuItem*> group)
{
    for (tk::MenuItem* item : group)
        item->setChecked(item == &chosen);
}

void FormulationClick(Form1& f, tk::MenuItem& chosen)
{
    CheckOnly(chosen, {&mnuKhare(f), &mnuLock(f), &mnuNussenzveig(f), &mnuSW_Exp(f)});
}

void PathClick(Form1& f, tk::MenuItem& chosen)
{
    if (chosen.checked())
        return;
    CheckOnly(chosen, {&mnuSurfaceShort(f), &mnuSurfaceLong(f), &mnuSurfaceBoth(f)});
    selection::services().RaysCheck(f);
    selection::services().DebyeLabel(f);
}

} // namespace

namespace {

// The surface waves' window side before their sum: the mode orders kept, the ray-order check
// (false, with its message, when it refuses), the grid and the arrays cleared over it.
bool BeginSurfaceWave(Form1& f, std::int32_t NANG, Array2<double>& S1, Array2<double>& S2)
{
    f.QMin = clampedInt16(textValue(f.values().qmin));
    f.QMax = clampedInt16(textValue(f.values().qmax));
    if (!SelectRayOrders(f, f.dialog<dlogP>().values().diffraction == 1))
        return false;
    const std::int32_t end = 2 * NANG - 1;
    f.AngleCountFull = end;
    f.AngleStep = rays::angleStep(NANG);
    S1.redim(1, end);
    S2.redim(1, end);
    return true;
}

} // namespace

bool SurfaceWaveOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                         std::int32_t last, const EngineRun& run)
{
    if (!BeginSurfaceWave(f, NANG, S1, S2))
        return false;
    if (f.values().centralBeam) {
        // Young mod's ray sums come first, as the window's own road runs them.
        double qext = f.Qext, qsca = f.Qsca;
        f.CalcMethod = kinds::Method::YoungMod;
        const bool steps = GOWindowSteps(f, f.SizeParameter, NANG, S1, S2, qext, qsca, first, last);
        f.CalcMethod = kinds::Method::SurfaceWave;
        if (!steps)
            return false;
    }
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    // The engine's sum holds the end values at 0 and 180 degrees.
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    // The ray sums' order loop ends past the highest order, as Young mod's own routine leaves it.
    if (f.values().centralBeam && result->complete())
        f.RayOrder = f.RayOrderMax + 1;
    if (result->complete() && result->series.efficiencies) {
        f.Qext = result->efficiencies.qext;
        f.Qsca = f.Qext;
        f.Qabs = 0;
    }
    return true;
}

void SurfaceWave(Form1& f, double x, double, double Wavelength, double mRe, double, std::int32_t& NANG,
                 Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca, double& Qback, double& g,
                 std::int32_t first, std::int32_t last)
{
    if (!BeginSurfaceWave(f, NANG, S1, S2))
        return;
    rays::SurfaceWaveSettings s;
    s.x = x;
    s.m = mRe;
    // The radius of the size parameter, so that every sample of a size distribution has its own.
    s.radius = radiusForSizeParameter(x, Wavelength, f.RefractMedium);
    s.wavelength = Wavelength;
    s.qMin = f.QMin;
    s.qMax = f.QMax;
    s.p = clampedInt32(textValue(f.values().rays));  // 0 for "Multiple"
    s.factor = textValue(f.values().surfaceWaveFactor);
    s.form = engine::surfaceWaveFormOf(f.values());
    s.paths = engine::surfaceWavePathsOf(f.values());
    s.phaseCorrection = f.values().surfacePhase;
    const std::int32_t end = 2 * NANG - 1;
    if (f.values().centralBeam && control::services().GO) {
        f.CalcMethod = kinds::Method::YoungMod;
        control::services().GO(f, x, NANG, S1, S2, Qext, Qsca, Qback, g, first, last);
        f.CalcMethod = kinds::Method::SurfaceWave;
    }
    rays::WindowAmplitudes w = WindowOf(S1, S2, NANG, first, last);
    rays::addSurfaceWaves(s, w);
    StoreAmplitudes(w, S1, S2);
    CopyEndValues(S1, S2, first, last, end);
}

void mnuKhare_Click(Form1& f) { FormulationClick(f, mnuKhare(f)); }
void mnuLock_Click(Form1& f) { FormulationClick(f, mnuLock(f)); }
void mnuNussenzveig_Click(Form1& f) { FormulationClick(f, mnuNussenzveig(f)); }
void mnuSW_Exp_Click(Form1& f) { FormulationClick(f, mnuSW_Exp(f)); }

void mnuSurfaceShort_Click(Form1& f) { PathClick(f, mnuSurfaceShort(f)); }
void mnuSurfaceLong_Click(Form1& f) { PathClick(f, mnuSurfaceLong(f)); }
void mnuSurfaceBoth_Click(Form1& f) { PathClick(f, mnuSurfaceBoth(f)); }

void mnuSWPhase_Click(Form1& f) { mnuSWPhase(f).setChecked(!f.values().surfacePhase); }
void mnuSWsub_Click(Form1& f) { mnuSWsub(f).setChecked(!f.values().surfaceWaveSubtraction); }
