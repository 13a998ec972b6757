#include "control/run_refusals.h"

#include "control/form_access.h"
#include "control/term_limit.h"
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

bool methodHasRoutine(int method) { return method >= 1 && method <= 17 && method != 15; }

QString methodUnavailableText(const QString& method, int code, const QString& what)
{
    if (code == 15)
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
