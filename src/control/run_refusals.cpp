#include "control/run_refusals.h"

#include "control/form_access.h"
#include "control/term_limit.h"
#include "platform/messages.h"
#include "scattering/beams/ui/beam_routines.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

Road roadOf(kinds::GraphFamily graphType, int graphSubtype)
{
    const auto gt = graphType;
    const auto graph = kinds::graphOf(gt, static_cast<std::int16_t>(graphSubtype));
    if (graph == kinds::Graph::Contour2Angle)
        return Road::Contour;
    if (gt == GraphFamily::Angle || gt == GraphFamily::LeeDiagram)
        return Road::Angle;
    if (gt == GraphFamily::ImpulseResponse || kinds::isMap(gt))
        return Road::Map;
    if (kinds::isVolume(gt))
        return Road::Volume;
    if (graph == kinds::Graph::DebyeAnalysis)
        return Road::DebyeAnalysis;
    return Road::XScan;
}

bool methodHasRoutine(kinds::Method method) { return kinds::rowOf(method).oneWavelength; }

QString methodUnavailableText(const QString& method, kinds::Method code, const QString& what)
{
    if (code == Method::Burgeroid)
        return method + " computes only the outline of a drop, for the radius in the size box and the shape of "
                        "its dialog; no graph is drawn from it. Choose another method to draw a graph.";
    return method + " calculations are not available for " + what + ".";
}

std::optional<Refusal> runRefusal(Form1& f)
{
    const auto& svc = services();
    const auto& s = st(f);
    auto judge = [&](const RefusalRule& rule) -> std::optional<Refusal> { return rule ? rule(f) : std::nullopt; };
    if (auto beam = beamRunRefusal(f))
        return beam;
    auto roadRule = [&]() -> std::optional<Refusal> {
        switch (roadOf(s.GraphType, s.GraphSubtype)) {
        case Road::Angle: return judge(svc.angleRoadRefuses);
        case Road::XScan: return judge(svc.xScanRoadRefuses);
        case Road::Contour: return judge(svc.contourGraphRefuses);
        case Road::DebyeAnalysis: return judge(svc.debyeAnalysisRefuses);
        case Road::Map: return judge(svc.mapRoadRefuses);
        case Road::Volume: return judge(svc.volumeRoadRefuses);
        }
        return std::nullopt;
    };
    if (auto refusal = roadRule())
        return refusal;
    // What the road would meet inside its run: a series beyond the term limit.
    return seriesTooLong(f);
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
