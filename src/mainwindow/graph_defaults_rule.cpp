#include "mainwindow/graph_defaults_rule.h"

#include "settings/kinds_rows.h"
#include "settings/layout_steps_model.h"

using kinds::Graph;
using kinds::GraphFamily;
using window_layout::Choices;

namespace selection {

Axis axisOf(Graph g)
{
    const GraphFamily family = kinds::rowOf(g).family;
    // The contour takes its ranges from its own dialog; each map and Lee diagram has its own
    // parameters.
    if (kinds::curvesOf(g) == kinds::Curves::Contour || kinds::isColourImage(family) || kinds::isVolume(family))
        return Axis::Own;
    // The impulse response of the efficiencies is computed over wavelengths but drawn against time.
    if (kinds::efficiencyOf(g) == kinds::Efficiency::Impulse)
        return Axis::Time;
    // A family whose every graph is against wavelength has the one axis.
    if (kinds::rowOf(family).againstWavelength)
        return Axis::Family;
    switch (kinds::scannedOf(g)) {
    case kinds::Scanned::Radius: return Axis::Radius;
    case kinds::Scanned::SizeParameter: return Axis::SizeParameter;
    case kinds::Scanned::Diameter: return Axis::Diameter;
    case kinds::Scanned::Wavelength: return Axis::Wavelength;
    default: return Axis::Family;
    }
}

bool sameAxis(Graph a, Graph b)
{
    if (kinds::rowOf(a).family != kinds::rowOf(b).family)
        return false;
    return axisOf(a) == axisOf(b) && (axisOf(a) != Axis::Own || a == b);
}

bool givesBackWhatTheGraphHid(Graph now, Graph before, Why why)
{
    return why == Why::Batch || why == Why::ResultFile || !sameAxis(now, before);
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
