#include "mainwindow/graph_scale.h"

#include "settings/kinds_rows.h"

using kinds::Graph;
using kinds::ScaleWrites;
using kinds::VerticalScale;
using settings::Scale;
using window_layout::Choices;

namespace selection {

namespace {

// Whether the family writes its scale on this choice, whatever the scale before.
bool familyWritesScale(const Choices& now, const DefaultsRule& rule)
{
    switch (kinds::rowOf(now.family()).scaleWrites) {
    case ScaleWrites::OnEntryOrChangedInputs: return rule.newFamily || rule.inputsChanged;
    case ScaleWrites::OnEntry: return rule.newFamily;
    case ScaleWrites::UnlessKeptOrRead: return rule.own;
    case ScaleWrites::Always: return true;
    case ScaleWrites::Never: break;
    }
    return false;
}

} // namespace

YScale graphScale(Graph g)
{
    switch (kinds::axesOf(g).vertical) {
    case VerticalScale::ZeroToOne: return {Scale::Linear, "0", "1"};
    case VerticalScale::FromZero: return {Scale::Linear, "0", "Automatic"};
    case VerticalScale::Log: break;
    }
    return {Scale::Log, "Automatic", "Automatic"};
}

std::optional<YScale> scaleChosen(const Choices& now, const Choices& before, const DefaultsRule& rule)
{
    const YScale own = graphScale(now.graph);
    // A scale of fixed limits (the probability's 0 to 1) is no choice: it is written whenever
    // its graph is chosen.
    const bool fixed = kinds::axesOf(now.graph).vertical == VerticalScale::ZeroToOne;
    if (own != graphScale(before.graph) || fixed || familyWritesScale(now, rule))
        return own;
    return std::nullopt;
}

} // namespace selection
