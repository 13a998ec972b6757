/*
 * Decides from the graph, the method and two menu settings which quantity a graph's intensity is,
 * and words that decision for column headings and axis labels. intensityQuantity makes the
 * decision once, as two flags. The text functions read only those flags and the polarisation, so
 * headings built from one IntensityQuantity agree on power, divisor and unit.
 */
#include "files/intensity_quantity.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;
using kinds::Method;

namespace files {

IntensityQuantity intensityQuantity(GraphFamily graphType, int graphSubtype, Method calcMethod,
                                    bool inverseWavelength, bool amplitude)
{
    IntensityQuantity q;
    q.moduli = amplitude;
    // The graphs whose series are divided by the wave number as the menu says.
    const bool followsMenu = kinds::isAngleGraph(graphType) ||
                             kinds::isOneOf(kinds::graphOf(graphType, static_cast<std::int16_t>(graphSubtype)),
                                            {kinds::Graph::IntensityWavelength, kinds::Graph::IntensitySizeParameter});
    // All three conditions must hold: a coated sphere drops the division even on an angle graph
    // with the menu set.
    q.perWaveNumber = followsMenu && inverseWavelength && !kinds::hasCoreAndMantle(calcMethod);
    return q;
}

std::string intensityHeading(const IntensityQuantity& q, int polarisation)
{
    const std::string power = q.moduli ? "" : "^2";
    const std::string k = q.perWaveNumber ? (q.moduli ? "/k" : "/k^2") : "";
    const std::string unit = q.perWaveNumber ? (q.moduli ? " (m)" : " (m^2)") : "";
    // Any value other than 1 or 2 counts as unpolarised, as in polarisationHeading.
    if (polarisation == 1 || polarisation == 2) {
        const std::string s = polarisation == 1 ? "|S1|" : "|S2|";
        return s + power + k + unit;
    }
    // The slash already stands before the 2 of the mean, so k joins the denominator without one:
    // moduli divided by k give "(|S1| + |S2|)/2k (m)".
    const std::string k2 = q.perWaveNumber ? (q.moduli ? "k" : "k^2") : "";
    return "(|S1|" + power + " + |S2|" + power + ")/2" + k2 + unit;
}

std::string axisQuantity(const IntensityQuantity& q)
{
    const std::string square = "\u00B2";
    if (q.moduli)
        return q.perWaveNumber ? "|S|/k (m)" : "|S|";
    return q.perWaveNumber ? "|S|" + square + "/k" + square + " (m" + square + ")" : "|S|" + square;
}

std::string polarisationHeading(const IntensityQuantity& q, int polarisation)
{
    const char* name = polarisation == 1 ? "Perpendicular" : polarisation == 2 ? "Parallel" : "Unpolarised";
    return std::string(name) + " " + intensityHeading(q, polarisation);
}

} // namespace files
