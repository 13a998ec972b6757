#include "control/method_dispatch.h"

#include "control/form_access.h"
#include "control/services.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/series_routines.h"

namespace control {

void runScatteringRoutine(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    auto& svc = services();
    switch (s.CalcMethod) {
    case 1:
        BHMIE(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext,
              s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case 2:
        DebyeSeries(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2,
                    s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case 3:
        svc.Rayleigh(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1,
                     s.AmplitudeS2, s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case 5:
    case 9:
    case 10:
    case 11:
    case 12: {
        auto& routine = s.CalcMethod == 5   ? svc.Airy
                        : s.CalcMethod == 9  ? svc.Huygens
                        : s.CalcMethod == 10 ? svc.Aperture
                        : s.CalcMethod == 11 ? svc.SurfaceWave
                                             : svc.vdh;
        routine(f, s.SizeParameter, s.Radius, s.Wavelength, s.RelIndexRe, s.RelIndexIm, s.AngleCount,
                s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    }
    case 4:
    case 6:
    case 7:
    case 8:
    case 14: {
        auto& routine = s.CalcMethod == 4 ? svc.Diffraction : svc.GO;
        routine(f, s.SizeParameter, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback,
                s.Asymmetry, first, last);
        return;
    }
    case 13:
        svc.CoatedSphere(f, s.CoreRadius, s.CoreIndex, s.MantleRadius - s.CoreRadius, s.ShellIndex,
                         s.Wavelength, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback,
                         s.Asymmetry, first, last);
        return;
    case 16:
        svc.Heiligenschein(f, s.SizeParameter, s.Wavelength, s.RelIndexRe, s.AmplitudeS1, s.AmplitudeS2, first,
                           last);
        return;
    case 17:
        svc.Inhomogeneous(f, s.Radius, s.InhomLayers, s.Wavelength, s.AmplitudeS1, s.AmplitudeS2, first, last);
        return;
    default:
        return;
    }
}

void debyeReferencePass(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    if (f.mnuMieDebye.checked()) {
        s.CalcMethod = 1;
        BHMIE(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext,
              s.Qsca, s.Qback, s.Asymmetry, first, last);
    }
    if (f.mnuGODebye.checked()) {
        s.CalcMethod = 8;
        services().GO(f, s.SizeParameter, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext, s.Qsca, s.Qback,
                      s.Asymmetry, first, last);
    }
}

void subtractDebyeOrders(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    for (s.LoopIndexN = first; s.LoopIndexN <= last; ++s.LoopIndexN) {
        const std::int32_t j = s.LoopIndexN;
        for (std::int32_t k = 0; k <= 1; ++k) {
            if (!s.AmplitudeS1.contains(k, j) || !s.PartialS1.contains(k, j))
                continue;
            s.AmplitudeS1(k, j) = s.PartialS1(k, j) - s.AmplitudeS1(k, j);
            s.AmplitudeS2(k, j) = s.PartialS2(k, j) - s.AmplitudeS2(k, j);
        }
    }
    s.CalcMethod = 2;
}

void coatedSphereLayers(Form1& f, double radiusFactor)
{
    auto& s = st(f);
    const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
    s.CoreRadius = static_cast<float>(valueOf(qs(coated.coreRadius)) * radiusFactor);
    s.MantleRadius = static_cast<float>(valueOf(qs(coated.overallRadius)) * radiusFactor);
    CoatedLayerIndices(f, s.Wavelength);
}

} // namespace control
