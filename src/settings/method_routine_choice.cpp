#include "settings/method_routine_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

std::string methodUnavailableText(kinds::Method method, std::string_view what)
{
    const std::string name(kinds::rowOf(method).name);
    if (method == kinds::Method::Burgeroid)
        return name + " computes only the outline of a drop, for the radius in the size box and the shape of its "
                      "dialog; no graph is drawn from it. Choose another method to draw a graph.";
    return name + " calculations are not available for " + std::string(what) + ".";
}

namespace {

// Whether the road the graph takes has a routine for the method. The contour (its spheres by the
// Mie series whatever the method), the Debye analysis and the volume ask nothing of it; the others
// need a method that computes a graph of one wavelength at all.
bool roadTakes(const kinds::MethodRow& method, kinds::Graph graph)
{
    const kinds::GraphFamily family = kinds::rowOf(graph).family;
    if (kinds::curvesOf(graph) == kinds::Curves::Contour)
        return true;
    if (kinds::computedOnAngleGrid(family))
        return method.oneWavelength;
    if (kinds::isImpulseResponse(family) || kinds::isMap(family))
        return (kinds::isTwoParameterMap(family) ? method.scanPoint : method.angleMapColumn) && method.oneWavelength;
    if (kinds::isVolume(family) || kinds::scannedOf(graph) == kinds::Scanned::None)
        return true;
    // The convergence graph shows the terms of a series: the rays and approximations sum none, and
    // would leave a column of zeros reported as computed.
    if (kinds::scansSeriesTerms(family))
        return method.sphereSeries || method.coreAndMantle;
    return method.scanPoint && method.oneWavelength;
}

} // namespace

std::optional<MethodRoutineRefusal> methodRoutineRefusal(kinds::Method method, kinds::Graph graph)
{
    const kinds::MethodRow& row = kinds::rowOf(method);
    // (No method chosen is no method of the list: the request is refused before it.)
    if (row.name.empty() || roadTakes(row, graph))
        return std::nullopt;
    return MethodRoutineRefusal{methodUnavailableText(method), "Option not available", "method"};
}

std::optional<MethodRoutineRefusal> phaseFunctionMethodRefusal(kinds::Method method, kinds::Graph graph)
{
    // (The sphere's whole series, not by ray orders, is the Mie series.)
    const kinds::MethodRow& row = kinds::rowOf(method);
    if ((row.sphereSeries && !row.rayOrders) || kinds::curvesOf(graph) != kinds::Curves::PhaseFunction)
        return std::nullopt;
    return MethodRoutineRefusal{"This graph type is available only for Mie calculations", "Error", "graph"};
}

std::optional<MethodRoutineRefusal> matrixMethodRefusal(kinds::Method method, kinds::Graph graph,
                                                        bool centralBeamRays)
{
    // (Against angle or against wavelength: either graph forms its panels from the same two amplitudes.)
    if (kinds::curvesOf(graph) != kinds::Curves::Matrix)
        return std::nullopt;
    // (The sphere's series of ray orders, the Debye series, is the one whose central beam adds rays.)
    const kinds::MethodRow& row = kinds::rowOf(method);
    if (centralBeamRays && row.sphereSeries && row.rayOrders)
        return MethodRoutineRefusal{"The central beam adds its rays to the Gaussian beam's sums as intensities, "
                                    "without phases, and the scattering matrix's S33 and S34 need the phase between "
                                    "S1 and S2: untick \"Central beam\" (Advanced, Illumination) for this graph",
                                    "Error", "centralBeam"};
    if (!row.intensitiesAlone)
        return std::nullopt;
    return MethodRoutineRefusal{std::string(row.name) +
                                    " forms intensities without phases, and the scattering matrix's S33 and S34 need "
                                    "the phase between S1 and S2: choose a method that forms amplitudes (Mie, Debye, "
                                    "Young, Young mod ...) for this graph",
                                "Error", "method"};
}

std::optional<MethodRoutineRefusal> realIndexMapRefusal(kinds::Method method, kinds::Graph graph)
{
    const kinds::MethodRow& row = kinds::rowOf(method);
    // (Along the x axis, or down the rows of the map over the real and the imaginary index.)
    const bool stepsImaginary = kinds::axesOf(graph).x == kinds::XTitle::ImaginaryIndex ||
                                kinds::imaginaryIndexInRows(kinds::rowOf(graph).family);
    if (!row.realIndexOnly || !stepsImaginary)
        return std::nullopt;
    return MethodRoutineRefusal{std::string(row.sentenceName) + " takes a real refractive index.",
                                "Real refractive index", "refractImag"};
}

bool readsTheSphereIndexBoxes(kinds::Graph graph) { return !kinds::isTwoParameterMap(kinds::rowOf(graph).family); }

} // namespace settings
