#include "mainwindow/graph_defaults_rule.h"

#include "settings/kinds_rows.h"
#include "settings/layout_steps_model.h"

using kinds::Graph;
using kinds::GraphFamily;
using window_layout::Choices;

namespace selection {

Axis axisOf(Graph g)
{
    if (window_layout::sizeParameterAxis(g))
        return Axis::SizeParameter;
    switch (g) {
    case Graph::IntensityRadius:
    case Graph::QRadius:
    case Graph::CRadius:
    case Graph::QbackRadius:
    case Graph::QradarRadius:
    case Graph::AsymmetryRadius:
    case Graph::AlbedoRadius:
    case Graph::PowerRadius: return Axis::Radius;
    case Graph::IntensityDiameter:
    case Graph::QDiameter:
    case Graph::CDiameter:
    case Graph::QbackDiameter:
    case Graph::QradarDiameter:
    case Graph::PowerDiameter: return Axis::Diameter;
    case Graph::AsymmetryWavelength:
    case Graph::AlbedoWavelength:
    case Graph::PowerWavelength: return Axis::Wavelength;
    case Graph::QImpulseResponse: return Axis::Time;
    // The contour takes its ranges from its own dialog; each map and Lee diagram has its own
    // parameters.
    case Graph::Contour2Angle: return Axis::Own;
    default: break;
    }
    const int code = kinds::codeOf(kinds::rowOf(g).family);
    return code >= kinds::codeOf(GraphFamily::LeeDiagram) ? Axis::Own : Axis::Family;
}

bool sameAxis(Graph a, Graph b)
{
    if (kinds::rowOf(a).family != kinds::rowOf(b).family)
        return false;
    return axisOf(a) == axisOf(b) && (axisOf(a) != Axis::Own || a == b);
}

DefaultsRule defaultsRule(const Choices& now, const Choices& before, Why why, bool keepParameters,
                          bool inputsChanged)
{
    DefaultsRule r;
    r.keep = keepParameters;
    r.fromAFile = why == Why::ResultFile;
    r.own = !r.fromAFile && !keepParameters;
    const bool anew = why == Why::Batch || why == Why::Start;
    r.newAxis = r.own && (anew || !sameAxis(now.graph, before.graph));
    r.newFamily = !r.fromAFile && (anew || now.family() != before.family());
    r.inputsChanged = !r.fromAFile && inputsChanged;
    return r;
}

} // namespace selection
