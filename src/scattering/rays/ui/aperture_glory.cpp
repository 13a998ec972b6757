// The aperture phasor sum and the van de Hulst glory: two expert-mode approximations whose
// parameters are typed in boxes that other methods use for other things (txtAngle, cboQmin and
// cboQmax).
#include <algorithm>

#include "mainwindow/run_numbers.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "engine/result.h"
#include "platform/core/numbers.h"
#include "scattering/rays/aperture.h"
#include "scattering/rays/glory.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/routine_helpers.h"

using namespace rays_ui;

std::optional<std::int32_t> RaysOfBox(Form1& f)
{
    const double n = wholeNumber(runValue(f, &settings::WindowValues::angle));
    if (!(n >= 1 && n <= kMostRays))
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::optional<std::pair<float, float>> GloryCoefficientsOfBoxes(Form1& f)
{
    const auto a = rays::gloryCoefficient(f.values().qmin);
    const auto b = rays::gloryCoefficient(f.values().qmax);
    if (!a || !b)
        return std::nullopt;
    return std::pair{*a, *b};
}

namespace {

// The aperture's window side before its sum: the strips' table in the ray arrays, the grid, the
// arrays made anew over 0 .. last; the count of strips, or nothing when the angle box holds none
// (the input checks refuse it before a run).
std::optional<std::int32_t> BeginAperture(Form1& f, std::int32_t NANG, Array2<double>& S1, Array2<double>& S2,
                                          std::int32_t last)
{
    const auto strips = RaysOfBox(f);
    if (!strips) {
        f.RunState = kRunStop;
        return std::nullopt;
    }
    const rays::ApertureStrips s = rays::apertureStrips(*strips);
    f.RayAmpPerp.redim(*strips);
    f.RayPhasePerp.redim(*strips);
    f.HuygensRaysHeld = false;
    for (std::int32_t n = 0; n <= *strips; ++n) {
        f.RayAmpPerp[n] = s.centre[static_cast<std::size_t>(n)];
        f.RayPhasePerp[n] = s.weight[static_cast<std::size_t>(n)];
    }
    f.AngleCountFull = 2 * NANG - 1;
    f.AngleStep = rays::angleStep(NANG);
    f.AnglePoints = last;
    S1.redim(1, last);
    S2.redim(1, last);
    return strips;
}

// The glory's window side before its sum: the grid and the whole grid at 0; the coefficients, or
// nothing when a box holds no number (the input checks refuse it before a run).
std::optional<std::pair<float, float>> BeginGlory(Form1& f, std::int32_t NANG, Array2<double>& S1,
                                                  Array2<double>& S2)
{
    const auto coefficients = GloryCoefficientsOfBoxes(f);
    if (!coefficients) {
        f.RunState = kRunStop;
        return std::nullopt;
    }
    f.AngleCountFull = 2 * NANG - 1;
    f.AngleStep = rays::angleStep(NANG);
    // The whole grid starts at 0, whatever the window.
    const rays::WindowAmplitudes zero(NANG, 1, f.AngleCountFull);
    StoreAmplitudes(zero, S1, S2);
    return coefficients;
}

// The amplitudes of the engine's run, when it ran.
bool StoreRun(const EngineRun& run, Array2<double>& S1, Array2<double>& S2, std::int32_t first, std::int32_t last)
{
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    return true;
}

} // namespace

void Aperture(Form1& f, double x, double, double, double, double, std::int32_t& NANG, Array2<double>& S1,
              Array2<double>& S2, double&, double&, double&, double&, std::int32_t first, std::int32_t last)
{
    if (const auto strips = BeginAperture(f, NANG, S1, S2, last))
        StoreAmplitudes(rays::apertureAmplitudes(x, *strips, NANG, first, last), S1, S2);
}

bool ApertureOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                      std::int32_t last, const EngineRun& run)
{
    return BeginAperture(f, NANG, S1, S2, last) && StoreRun(run, S1, S2, first, last);
}

bool vdhOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                 std::int32_t last, const EngineRun& run)
{
    return BeginGlory(f, NANG, S1, S2) && StoreRun(run, S1, S2, first, last);
}

void vdh(Form1& f, double x, double, double, double, double, std::int32_t& NANG, Array2<double>& S1,
         Array2<double>& S2, double&, double&, double&, double&, std::int32_t first, std::int32_t last)
{
    const auto coefficients = BeginGlory(f, NANG, S1, S2);
    if (!coefficients)
        return;
    StoreAmplitudes(rays::gloryAmplitudes(x, coefficients->first, coefficients->second, NANG, first, last), S1, S2);
}
