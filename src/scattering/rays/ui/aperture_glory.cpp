// The aperture phasor sum and the van de Hulst glory: two expert-mode approximations whose
// parameters are typed in boxes that other methods use for other things (txtAngle, cboQmin and
// cboQmax).
#include <algorithm>

#include "mainwindow/run_numbers.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"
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

void Aperture(Form1& f, double x, double, double, double, double, std::int32_t& NANG, Array2<double>& S1,
              Array2<double>& S2, double&, double&, double&, double&, std::int32_t first, std::int32_t last)
{
    const auto strips = RaysOfBox(f);
    if (!strips) {
        // The input checks refuse such a number before a run.
        f.RunState = kRunStop;
        return;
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
    StoreAmplitudes(rays::apertureAmplitudes(x, *strips, NANG, first, last), S1, S2);
}

void vdh(Form1& f, double x, double, double, double, double, std::int32_t& NANG, Array2<double>& S1,
         Array2<double>& S2, double&, double&, double&, double&, std::int32_t first, std::int32_t last)
{
    const auto coefficients = GloryCoefficientsOfBoxes(f);
    if (!coefficients) {
        // The input checks refuse such a text before a run.
        f.RunState = kRunStop;
        return;
    }
    f.AngleCountFull = 2 * NANG - 1;
    f.AngleStep = rays::angleStep(NANG);
    // The whole grid starts at 0, whatever the window.
    const rays::WindowAmplitudes zero(NANG, 1, f.AngleCountFull);
    StoreAmplitudes(zero, S1, S2);
    StoreAmplitudes(rays::gloryAmplitudes(x, coefficients->first, coefficients->second, NANG, first, last), S1, S2);
}
