/*
 * Answers by graph family, so a graph added to a listed family is accepted without a change here.
 * The overload for codes looks the graph up first and then asks the same rule.
 */
#include "scattering/layered/ui/coated_graphs.h"

namespace layered {

bool coatedSphereComputes(kinds::Graph g)
{
    using kinds::Graph;
    using kinds::GraphFamily;
    switch (kinds::rowOf(g).family) {
    case GraphFamily::Angle:
    case GraphFamily::Convergence:
    case GraphFamily::ImpulseResponse:
    case GraphFamily::EfficiencyRadius:
    case GraphFamily::Asymmetry:
    case GraphFamily::MapAngleRadius:
    case GraphFamily::MapAngleWavelength:
        return true;
    case GraphFamily::EfficiencyWavelength:
        // The one graph refused within an otherwise accepted family.
        return g != Graph::QImpulseResponse;
    default:
        return false;
    }
}

bool coatedSphereComputes(std::int16_t graphType, std::int16_t graphSubtype)
{
    const auto g = kinds::graphOfCodes(graphType, graphSubtype);
    return g && coatedSphereComputes(*g);
}

} // namespace layered
