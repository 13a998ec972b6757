/*
 * Reduces a settings value, the graph and method given, and the window's own facts to the Choices
 * a layout is made from. It keeps no state, so equal arguments give Choices that compare equal.
 * Every field of Choices is assigned here; one left out would keep its default and hide a change
 * of its setting from that comparison.
 */
#include "settings/choices_of.h"

namespace window_layout {

namespace {

SizeUnit sizeUnitOf(settings::SizeUnit u)
{
    switch (u) {
    case settings::SizeUnit::Diameter: return SizeUnit::Diameter;
    case settings::SizeUnit::SizeParameter: return SizeUnit::SizeParameter;
    // Any other unit counts as the radius, which is also the default in Choices.
    default: return SizeUnit::Radius;
    }
}

} // namespace

Choices choicesOf(const settings::WindowValues& v, kinds::Graph graph, kinds::Method method, const WindowFacts& facts)
{
    Choices c;
    c.graph = graph;
    c.method = method;
    c.illumination = v.illumination;
    c.multipleBeams = v.multipleBeams;
    c.centralBeam = v.centralBeam;
    c.waves = v.wavelengths;
    c.expert = facts.expert;
    c.special = facts.special;
    c.specialItemsShown = facts.specialItemsShown;
    c.sizesFromDistribution = facts.sizesFromDistribution;
    c.sizeUnit = sizeUnitOf(v.sizeUnit);
    c.disperse = v.sizes == settings::Sizes::Disperse;
    c.distribution = v.distribution;
    c.sphereFixed = v.sphereIndex == settings::SphereIndex::Fixed;
    c.mediumFixed = v.mediumIndex == settings::MediumIndex::Fixed;
    // Choices holds one map at a time: with both flags set, the first one tested wins and gives
    // TermsAgainstM.
    c.convergenceMap = v.gaussianConvergenceLM      ? ConvergenceMap::TermsAgainstM
                       : v.gaussianConvergenceAngle ? ConvergenceMap::AnglesAgainstM
                                                    : ConvergenceMap::None;
    c.logarithmicSteps = v.logSteps;
    c.logY = v.yScale == settings::Scale::Log;
    c.logX = v.xScale == settings::Scale::Log;
    c.intensityPhase = v.ampPhase;
    c.intensityPolarisation = v.intPol;
    c.interpolation = v.interpolate;
    c.hideLogo = v.hideLogo;
    c.screenWidthPx = facts.screenWidthPx;
    c.veryLargeGraph = v.graphSize == settings::GraphSize::VeryLarge;
    return c;
}

} // namespace window_layout
