// The main window's traits of the graphs and families (settings/kinds_rows.h): the lists its
// layout and a graph's defaults look up.

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "settings/kinds_rows.h"

namespace kinds {

namespace {

// Finds k by a linear search, so a kind missing from a list simply lacks that trait: a new graph
// answers false to each of these lookups until it is entered. N is deduced from the array, so
// entries can be added without changing a count. Kind is deduced from both arguments, so asking a
// list of graphs about a family does not compile.
template <class Kind, std::size_t N> bool inWindowTraitList(const Kind (&list)[N], Kind k)
{
    return std::find(std::begin(list), std::end(list), k) != std::end(list);
}

constexpr Graph kPolarCurves[] = {Graph::IntensityAngle, Graph::PhaseFunction, Graph::WattsAngle};

// Contains all of kPolarCurves, so a graph that offers the polar plot offers amplitudes too;
// nothing but these two lists keeps that so.
constexpr Graph kAmplitudeGraphs[] = {
    // Over angle,
    Graph::IntensityAngle, Graph::PhaseFunction, Graph::WattsAngle, Graph::CrossSectionAngle, Graph::Contour2Angle,
    Graph::ScatteringMatrix, Graph::Cpdf,
    // against wavelength and size.
    Graph::IntensityWavelength, Graph::IntensityRadius, Graph::IntensitySizeParameter, Graph::IntensityDiameter};

// Holds only graphs that have an enumerator: the map of kTwoRangeMapVariant has none and cannot be
// entered here.
constexpr Graph kMethodListFixed[] = {Graph::MapQIndexSize, Graph::MapQ1IndexSize, Graph::MapIndexSize,
                                      Graph::MapQImaginarySize, Graph::MapQRealImaginary};

// Listed by graph because the family does not settle it: asymmetry and albedo appear against
// wavelength only, while the scattered power appears against radius and diameter as well.
constexpr Graph kAllPolarisations[] = {
    // The efficiencies and cross sections against size,
    Graph::QRadius, Graph::CRadius, Graph::QSize, Graph::CSize, Graph::QDiameter, Graph::CDiameter, Graph::QbackRadius,
    Graph::QbackDiameter, Graph::QbackSize, Graph::QradarRadius, Graph::QradarDiameter, Graph::QradarSize,
    // against wavelength, and their impulse response;
    Graph::QWavelength, Graph::CWavelength, Graph::QbackWavelength, Graph::QradarWavelength, Graph::QImpulseResponse,
    // the asymmetry and albedo against wavelength; the scattered power.
    Graph::AsymmetryWavelength, Graph::AlbedoWavelength, Graph::PowerRadius, Graph::PowerDiameter,
    Graph::PowerWavelength};

constexpr Graph kOwnColourScale[] = {Graph::ImpulseResponse};

// Entered as a single graph because the other curves of the scattered power run over size; a flag
// on the family's row would take them in too.
constexpr Graph kDropRadiusInAngleBox[] = {Graph::PowerWavelength};

constexpr Graph kTicksInverseWavelength[] = {Graph::WattsAngle, Graph::CrossSectionAngle, Graph::Contour2Angle,
                                             Graph::IntensityWavelength, Graph::DebyeAnalysis};

constexpr GraphFamily kKeepsOverplot[] = {GraphFamily::EfficiencyRadius};

constexpr Method kCaptionedByListName[] = {Method::Mie, Method::Rayleigh, Method::Diffraction, Method::Aperture};

constexpr Method kDebyeOptions[] = {Method::Debye};

constexpr GraphFamily kMeanSizeAlongX[] = {GraphFamily::Radius};

// A family entry covers every variant, so the efficiencies against wavelength count here even when
// the graph is not their impulse response.
constexpr GraphFamily kSecondParameterOnAxes[] = {GraphFamily::EfficiencyWavelength, GraphFamily::ScatteredPower};

} // namespace

bool offersPolarPlot(Graph g) { return inWindowTraitList(kPolarCurves, g); }

bool offersAmplitudes(Graph g) { return inWindowTraitList(kAmplitudeGraphs, g); }

bool methodListFixed(Graph g) { return inWindowTraitList(kMethodListFixed, g); }

bool forcesAllPolarisations(Graph g) { return inWindowTraitList(kAllPolarisations, g); }

bool forcesColourScale(Graph g) { return inWindowTraitList(kOwnColourScale, g); }

// Both tests are needed: efficiencyOf also gives None for graphs that are no map, such as the
// intensity against angle, and the family test keeps those out.
bool mapAtOneAngle(Graph g) { return isTwoParameterMap(rowOf(g).family) && efficiencyOf(g) == Efficiency::None; }

// The family's row answers for the angle maps, and the list adds the one graph whose family as a
// whole lacks the trait.
bool dropRadiusInAngleBox(Graph g) { return radiusInAngleBox(rowOf(g).family) || inWindowTraitList(kDropRadiusInAngleBox, g); }

bool ticksInverseWavelength(Graph g) { return inWindowTraitList(kTicksInverseWavelength, g); }

bool keepsOverplot(GraphFamily f) { return inWindowTraitList(kKeepsOverplot, f); }

bool captionedByListName(Method m) { return inWindowTraitList(kCaptionedByListName, m); }

bool offersDebyeOptions(Method m) { return inWindowTraitList(kDebyeOptions, m); }

bool meanSizeAlongX(GraphFamily f) { return inWindowTraitList(kMeanSizeAlongX, f); }

bool secondParameterOnAxes(GraphFamily f) { return inWindowTraitList(kSecondParameterOnAxes, f); }

} // namespace kinds
