/*
 * Runs the scattering calculation selected by CalcMethod over an inclusive range of angle indices,
 * with inputs and results kept in the window's shared state. A comparison with the Debye series
 * takes three steps in order: the Debye orders go into the amplitude arrays, the reference goes
 * into the partial arrays, and the subtraction leaves the difference in the amplitude arrays.
 * CalcMethod changes during the second step and is set back by the third, so code that reads it in
 * between sees the reference's method.
 */
#include "control/method_dispatch.h"

#include "control/form_access.h"
#include "control/services.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/series_routines.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "settings/debye_comparison_choice.h"

using kinds::Method;

namespace control {

void runScatteringRoutine(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    auto& svc = services();
    switch (s.CalcMethod) {
    case Method::Mie:
        BHMIE(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext,
              s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case Method::Debye:
        DebyeSeries(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2,
                    s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case Method::Rayleigh:
        svc.Rayleigh(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1,
                     s.AmplitudeS2, s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case Method::Airy:
    case Method::Huygens:
    case Method::Aperture:
    case Method::SurfaceWave:
    case Method::VanDeHulst: {
        // These five take the same arguments, radius and wavelength included, so only the entry of
        // the service table differs. Binding by reference calls whatever the table holds at this
        // moment.
        auto& routine = s.CalcMethod == Method::Airy          ? svc.Airy
                        : s.CalcMethod == Method::Huygens     ? svc.Huygens
                        : s.CalcMethod == Method::Aperture    ? svc.Aperture
                        : s.CalcMethod == Method::SurfaceWave ? svc.SurfaceWave
                                                              : svc.vdh;
        routine(f, s.SizeParameter, s.Radius, s.Wavelength, s.RelIndexRe, s.RelIndexIm, s.AngleCount,
                s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    }
    case Method::Diffraction:
    case Method::Descartes:
    case Method::Young:
    case Method::YoungMod:
    case Method::YoungAiry: {
        // Diffraction has its own entry; the other four methods share GO, whose arguments do not
        // say which of them runs. CalcMethod still holds that.
        auto& routine = s.CalcMethod == Method::Diffraction ? svc.Diffraction : svc.GO;
        // Under a beam's central beam the rays' routine adds its rays onto the sums the arrays
        // hold, which the Debye series' beam routine leaves there before it. A method's own run has
        // no beam's sums before its rays: they start from nothing, not from the run before's (in
        // the loop over a distribution, the drop before's).
        if (f.values().centralBeam && f.values().illumination != kinds::Illumination::PlaneWave)
            for (Array2<double>* a : {&s.AmplitudeS1, &s.AmplitudeS2})
                a->redim(1, a->upper2());
        routine(f, s.SizeParameter, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback,
                s.Asymmetry, first, last);
        return;
    }
    // No size parameter is passed here: the sphere is described by its two radii and its indices,
    // so coatedSphereLayers has to have set the radii for this run first.
    case Method::CoatedSphere:
        svc.CoatedSphere(f, s.CoreRadius, s.CoreIndex, s.MantleRadius, s.ShellIndex,
                         s.RefractMedium, s.Wavelength, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback,
                         s.Asymmetry, first, last);
        return;
    case Method::Heiligenschein:
        svc.Heiligenschein(f, s.SizeParameter, s.Wavelength, s.RelIndexRe, s.AmplitudeS1, s.AmplitudeS2, first,
                           last);
        return;
    case Method::Inhomogeneous:
        svc.Inhomogeneous(f, s.Radius, s.InhomLayers, s.Wavelength, s.AmplitudeS1, s.AmplitudeS2, first, last);
        return;
    // The amplitudes and efficiencies keep whatever they held before the call.
    default:
        return;
    }
}

// The method comes from the argument and not from CalcMethod, and `run` is handed on to the chosen
// routine, which decides when to call it.
bool rayRoutineOnEngine(Form1& f, Method method, std::int32_t first, std::int32_t last,
                        const std::function<const engine::RunResult*()>& run)
{
    auto& s = st(f);
    switch (method) {
    case Method::Rayleigh:
        return RayleighOnEngine(f, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, first, last, run);
    case Method::Diffraction:
        return DiffractionOnEngine(f, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, first, last, run);
    case Method::Airy:
        return AiryOnEngine(f, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, first, last, run);
    case Method::Huygens:
        return HuygensOnEngine(f, s.Radius, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, first, last, run);
    case Method::Aperture:
        return ApertureOnEngine(f, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, first, last, run);
    case Method::VanDeHulst:
        return vdhOnEngine(f, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, first, last, run);
    case Method::SurfaceWave:
        return SurfaceWaveOnEngine(f, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, first, last, run);
    // Descartes, Young, YoungMod and YoungAiry arrive here, but so would a method not named above,
    // Mie for example, so the caller must pass only ray or approximation methods.
    default:
        return GOOnEngine(f, s.SizeParameter, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, first,
                          last, run);
    }
}

// Ask this before debyeReferencePass: that pass replaces CalcMethod, after which the answer is
// false until subtractDebyeOrders has run.
bool comparesDebyeWithReference(Form1& f)
{
    return st(f).CalcMethod == Method::Debye &&
           settings::debyeComparisonOf(f.values()) != settings::DebyeComparison::None;
}

// The reference is written to the partial arrays so that the Debye orders already in the amplitude
// arrays survive for the subtraction.
void debyeReferencePass(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    if (settings::debyeComparisonOf(f.values()) == settings::DebyeComparison::Mie) {
        s.CalcMethod = Method::Mie;
        BHMIE(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext,
              s.Qsca, s.Qback, s.Asymmetry, first, last);
    } else {
        // Every choice other than Mie ends here, None included, so the caller checks
        // comparesDebyeWithReference first.
        s.CalcMethod = Method::YoungMod;
        services().GO(f, s.SizeParameter, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext, s.Qsca, s.Qback,
                      s.Asymmetry, first, last);
    }
}

void subtractDebyeOrders(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    // The counter is a field of the shared state and stands at last + 1 after a full loop. An
    // empty range, first above last, changes no amplitude, yet the method is still set back below.
    for (s.LoopIndexN = first; s.LoopIndexN <= last; ++s.LoopIndexN) {
        const std::int32_t j = s.LoopIndexN;
        for (std::int32_t k = 0; k <= 1; ++k) {
            // Cells outside either S1 array are skipped. The S2 arrays are not tested, so they
            // must cover the same cells as their S1 partners.
            if (!s.AmplitudeS1.contains(k, j) || !s.PartialS1.contains(k, j))
                continue;
            // The difference replaces the Debye value in place: a reference of 5 and a Debye sum
            // of 3 leave 2. A second call over the same range would give 5 - 2 = 3, so each range
            // is subtracted once.
            s.AmplitudeS1(k, j) = s.PartialS1(k, j) - s.AmplitudeS1(k, j);
            s.AmplitudeS2(k, j) = s.PartialS2(k, j) - s.AmplitudeS2(k, j);
        }
    }
    // Without this the next pass of the run would dispatch to the reference's method instead of
    // the Debye series.
    s.CalcMethod = Method::Debye;
}

void coatedSphereLayers(Form1& f, double radiusFactor)
{
    auto& s = st(f);
    const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
    // Both radii are scaled alike, which keeps their ratio: dialog values 0.5 and 1 with a factor
    // of 10 give 5 and 10.
    s.CoreRadius = valueOf(qs(coated.coreRadius)) * radiusFactor;
    s.MantleRadius = valueOf(qs(coated.overallRadius)) * radiusFactor;
    // The indices are taken at the state's current wavelength, so Wavelength must be set before
    // this call and the call repeated when it changes.
    CoatedLayerIndices(f, s.Wavelength);
}

} // namespace control
