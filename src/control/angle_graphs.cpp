// The angle road: preparation of the grid and window, choice of road, method dispatch and the
// second pass of the comparisons with the Debye series.
#include "control/angle_graphs.h"

#include <cmath>

#include "control/angle_results.h"
#include "control/debye_label.h"
#include "control/form_access.h"
#include "control/run_refusals.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/mie/ui/series_routines.h"

namespace control {

// What the angle road cannot compute of the settings.
std::optional<Refusal> angleGraphRefusal(Form1& f)
{
    const auto& s = st(f);
    const auto& svc = services();
    const QString method = f.cboType.text();
    auto refuse = [](const QString& prompt) { return std::optional<Refusal>(Refusal{prompt}); };
    if (f.optDisp.value() && s.WavelengthCount == 1) {
        if (s.GraphType >= 20)
            return std::nullopt;
        if (!svc.DispCalc)
            return refuse("Size distributions are not available for this graph type in this version.");
        if (svc.DispCalcRefuses)
            return svc.DispCalcRefuses(f);
        return std::nullopt;
    }
    if (s.GraphType >= 20 || s.WavelengthCount != 1)
        return refuse("Calculations for this graph type are not available in this version.");
    if (!methodRoutineAvailable(svc, s.CalcMethod))
        return refuse(method + " calculations are not available for this graph type.");
    if (s.CalcMethod == 2 && f.mnuGODebye.checked() && !svc.GO)
        return refuse("The comparison with geometrical optics is not available in this version.");
    if (s.GraphType == 1 && s.GraphSubtype == 6 && !svc.Mueller)
        return refuse("The scattering matrix is not available in this version.");
    return std::nullopt;
}

namespace {

// Size parameter, angle grid, displayed range, wave numbers, result arrays and the window of
// angle indices to compute.
void prepareAngleGrid(Form1& f)
{
    auto& s = st(f);
    s.SizeParameter = sizeParameterFor(s.Radius, s.Wavelength, s.RefractMedium);
    s.XStep = valueOf(f.cboStep);
    const AnglePointRange range = anglePointRange(s.XStep, s.XMin, s.XMax, s.CalcXMin, f.mnuPlaneWave.checked(),
                                                  s.CalcMethod == 16);
    s.AngleCount = range.angleCount;
    s.FirstPointIndex = range.firstPoint;
    s.LastPointIndex = range.lastPoint;
    s.AnglePoints = range.anglePoints;
    s.MediumWaveNumber = f.mnuInvWavelength.checked() ? mediumWaveNumber(s.RefractMedium, s.Wavelength) : 1.0;
    s.MediumWaveNumberSq =
        f.mnuAmplitude.checked() ? s.MediumWaveNumber : s.MediumWaveNumber * s.MediumWaveNumber;

    const std::int32_t n = toInt32(s.AnglePoints).value_or(0);
    s.AmplitudeS1.redim(1, n);
    s.AmplitudeS2.redim(1, n);
    for (auto* a : {&s.XValues, &s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol, &s.PlotPerp, &s.PlotPara,
                    &s.PlotUnpol})
        a->redim(n);
    s.AngleCos.redim(s.AngleCount);

    services().SunCorrection(f);
    s.XMin = valueOf(f.txtXmin);
    s.XMax = valueOf(f.txtXmax);
    s.XStep = valueOf(f.cboStep);
    s.CalcXMin = s.XMin;
    s.CalcXMax = s.XMax;
    const AngleWindow w = calculationWindow(s.FirstPointIndex, s.LastPointIndex, s.SunDiscSteps, s.AnglePoints);
    s.FirstCalcIndex = w.first;
    s.LastCalcIndex = w.last;

    if (s.CalcMethod == 13) {
        // The coated sphere: its layers at the wavelength of the box, in the medium of the box;
        // its amplitudes are not divided by a wave number.
        auto& coated = f.dialog<dlogCoatedSphere>();
        s.Wavelength = valueOf(f.txtLambda);
        s.RefractMedium = valueOf(f.txtRefractMedium);
        s.CoreRadius = static_cast<float>(valueOf(coated.txtCoreRadius));
        s.MantleRadius = static_cast<float>(valueOf(coated.txtMantleRadius));
        RIcoat(f, 1, s.Wavelength, coated.cboRIcore.text(), s.CoreIndex);
        RIcoat(f, 2, s.Wavelength, coated.cboRIshell.text(), s.ShellIndex);
        s.MediumWaveNumberSq = 1;
    }
}

// The reference of a comparison with the Debye series, into PartialS1 and PartialS2: the Mie
// series, then (overwriting it) geometrical optics.
void secondPass(Form1& f)
{
    auto& s = st(f);
    if (f.mnuMieDebye.checked()) {
        s.CalcMethod = 1;
        BHMIE(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext,
              s.Qsca, s.Qback, s.Asymmetry, s.FirstCalcIndex, s.LastCalcIndex);
    }
    if (f.mnuGODebye.checked()) {
        s.CalcMethod = 8;
        services().GO(f, s.SizeParameter, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext, s.Qsca, s.Qback,
                      s.Asymmetry, s.FirstCalcIndex, s.LastCalcIndex);
    }
}

// The reference minus the Debye orders over the computed window.
void subtractDebyeOrders(Form1& f)
{
    auto& s = st(f);
    for (s.LoopIndexN = s.FirstCalcIndex; s.LoopIndexN <= s.LastCalcIndex; ++s.LoopIndexN) {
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

} // namespace

void dispatch(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    auto& svc = services();
    switch (s.CalcMethod) {
    case 1:
        BHMIE(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext,
              s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case 2:
        if (f.mnuHidden.enabled()) {
            f.dialog<dlogPartial>().showModal();
            DebyeLabel(f);
        }
        DebyeSeries(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2,
                    s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
        return;
    case 3:
        svc.Rayleigh(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2,
                     s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last);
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
        svc.CoatedSphere(f, s.CoreRadius, s.CoreIndex, s.MantleRadius - s.CoreRadius, s.ShellIndex, s.Wavelength,
                         s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback, s.Asymmetry,
                         first, last);
        return;
    case 16:
        svc.Heiligenschein(f, s.SizeParameter, s.Wavelength, s.RelIndexRe, s.AmplitudeS1, s.AmplitudeS2,
                           first, last);
        return;
    case 17:
        // InhomLayers is set from the layer box of the inhomogeneous-sphere dialog, which comes
        // with the routine.
        svc.Inhomogeneous(f, s.Radius, s.InhomLayers, s.Wavelength, s.AmplitudeS1, s.AmplitudeS2,
                          first, last);
        return;
    default:
        return;
    }
}

RoadEnd angleGraphRoad(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    prepareAngleGrid(f);
    // The input checks refuse a wavelength, size or step that gives no grid or size parameter,
    // with their own messages, before a run; the road never computes from such values.
    if (!(s.XStep > 0) || !std::isfinite(s.SizeParameter) || s.AngleCount < 2) {
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }

    if (f.optDisp.value() && s.WavelengthCount == 1) {
        if (s.GraphType < 20)
            svc.DispCalc(f);
        return RoadEnd::CommonTail;
    }

    dispatch(f, s.FirstCalcIndex, s.LastCalcIndex);
    if (f.mnuMieGConv.checked() || f.mnuMieGConv2.checked() || s.RunState == kRunStop)
        return RoadEnd::StopTest;
    if (s.CalcMethod == 2 && (f.mnuMieDebye.checked() || f.mnuGODebye.checked())) {
        secondPass(f);
        // A stop in the reference pass leaves half a reference: nothing is drawn from it.
        if (s.RunState == kRunStop) {
            s.CalcMethod = 2;
            return RoadEnd::StopTest;
        }
        subtractDebyeOrders(f);
    }
    angleGraphResults(f);
    return RoadEnd::CommonTail;
}

} // namespace control
