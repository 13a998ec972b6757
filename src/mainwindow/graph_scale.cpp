#include "mainwindow/graph_scale.h"

#include "settings/kinds_rows.h"

using kinds::Graph;
using kinds::GraphFamily;
using settings::Scale;
using window_layout::Choices;

namespace selection {

namespace {

const YScale kLog{Scale::Log, "Automatic", "Automatic"};
const YScale kLinear{Scale::Linear, "0", "Automatic"};

// Whether the family writes its scale on this choice, whatever the scale before.
bool familyWritesScale(const Choices& now, const DefaultsRule& rule)
{
    switch (now.family()) {
    case GraphFamily::Angle: return rule.newFamily || rule.inputsChanged;
    case GraphFamily::Wavelength: return rule.own;
    case GraphFamily::Radius:
    case GraphFamily::RefractiveIndex:
    case GraphFamily::Convergence:
    case GraphFamily::EfficiencyWavelength:
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo:
    case GraphFamily::ScatteredPower:
    case GraphFamily::ImpulseResponse: return true;
    case GraphFamily::EfficiencyRadius: return rule.newFamily;
    default: return false;
    }
}

} // namespace

YScale graphScale(Graph g)
{
    switch (g) {
    case Graph::Cpdf: return {Scale::Linear, "0", "1"};
    case Graph::CRadius:
    case Graph::CSize:
    case Graph::CDiameter:
    case Graph::QImpulseResponse:
    case Graph::PowerRadius:
    case Graph::PowerDiameter: return kLog;
    default: break;
    }
    switch (kinds::rowOf(g).family) {
    case GraphFamily::Wavelength:
    case GraphFamily::Radius:
    case GraphFamily::RefractiveIndex:
    case GraphFamily::EfficiencyRadius:
    case GraphFamily::EfficiencyWavelength:
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo:
    case GraphFamily::ScatteredPower: return kLinear;
    default: return kLog;
    }
}

std::optional<YScale> scaleChosen(const Choices& now, const Choices& before, const DefaultsRule& rule)
{
    const YScale own = graphScale(now.graph);
    if (own != graphScale(before.graph) || now.graph == Graph::Cpdf || familyWritesScale(now, rule))
        return own;
    return std::nullopt;
}

} // namespace selection
