#include "control/run_refusals.h"

#include "control/form_access.h"
#include "control/term_limit.h"
#include "mainwindow/run_memory_check.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "scattering/beams/ui/beam_routines.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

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
    // What the road would meet inside its run: a series beyond the term limit, or more memory
    // than the process may take (mainwindow/run_memory_check.h).
    if (auto series = seriesTooLong(f))
        return series;
    return runMemoryRefusal(f);
}

bool refusedBeforeRun(Form1& f)
{
    const auto refusal = runRefusal(f);
    if (!refusal)
        return false;
    if (refusal->marks)
        refusal->marks->setBackColor(tk::kRed);
    tk::MsgBox(refusal->prompt, tk::OkOnly, refusal->title);
    return true;
}

} // namespace control
