#include "control/run_refusals.h"

#include "control/form_access.h"
#include "platform/messages.h"
#include "scattering/beams/ui/beam_routines.h"

namespace control {

Road roadOf(int graphType, int graphSubtype)
{
    const int gt = graphType;
    if (gt == 1 && graphSubtype == 5)
        return Road::Contour;
    if (gt < 10 || gt == 20)
        return Road::Angle;
    if (gt == 19 || (gt >= 22 && gt <= 28))
        return Road::Map;
    if (gt >= 30 && gt <= 33)
        return Road::Volume;
    if (gt == 10 && graphSubtype == 10)
        return Road::DebyeAnalysis;
    return Road::XScan;
}

bool methodRoutineAvailable(const Services& svc, int method)
{
    switch (method) {
    case 1:
    case 2: return true;
    case 3: return static_cast<bool>(svc.Rayleigh);
    case 4: return static_cast<bool>(svc.Diffraction);
    case 5: return static_cast<bool>(svc.Airy);
    case 6:
    case 7:
    case 8:
    case 14: return static_cast<bool>(svc.GO);
    case 9: return static_cast<bool>(svc.Huygens);
    case 10: return static_cast<bool>(svc.Aperture);
    case 11: return static_cast<bool>(svc.SurfaceWave);
    case 12: return static_cast<bool>(svc.vdh);
    case 13: return static_cast<bool>(svc.CoatedSphere);
    case 16: return static_cast<bool>(svc.Heiligenschein);
    case 17: return static_cast<bool>(svc.Inhomogeneous);
    default: return false; // the Burgeroid has no routine anywhere
    }
}

std::optional<Refusal> runRefusal(Form1& f)
{
    const auto& svc = services();
    const auto& s = st(f);
    auto judge = [&](bool built, const RefusalRule& rule) -> std::optional<Refusal> {
        if (!built)
            return Refusal{QStringLiteral("Calculations for this graph type are not available in this version.")};
        return rule ? rule(f) : std::nullopt;
    };
    if (auto beam = beamRunRefusal(f))
        return beam;
    switch (roadOf(s.GraphType, s.GraphSubtype)) {
    case Road::Angle: return judge(static_cast<bool>(svc.angleRoad), svc.angleRoadRefuses);
    case Road::XScan: return judge(static_cast<bool>(svc.xScanRoad), svc.xScanRoadRefuses);
    case Road::Contour: return judge(static_cast<bool>(svc.contourGraph), svc.contourGraphRefuses);
    case Road::DebyeAnalysis: return judge(static_cast<bool>(svc.debyeAnalysis), svc.debyeAnalysisRefuses);
    case Road::Map: return judge(static_cast<bool>(svc.Overplot_Map), svc.mapRoadRefuses);
    case Road::Volume: return judge(static_cast<bool>(svc.Volume1), svc.volumeRoadRefuses);
    }
    return std::nullopt;
}

bool refusedBeforeRun(Form1& f)
{
    const auto refusal = runRefusal(f);
    if (!refusal)
        return false;
    tk::MsgBox(refusal->prompt, tk::OkOnly, refusal->title);
    return true;
}

} // namespace control
