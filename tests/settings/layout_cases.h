#pragma once
// The combinations of choices the layout's tests walk: every graph of the lists as it is chosen
// (Mie, a plane wave, single sizes, the count of wavelengths its choice sets), every method of
// the method list, every count of wavelengths the list offers and every illumination. The table
// of rules and the approved snapshot both walk them, so what one covers the other does.
#include <string>
#include <vector>

#include "settings/choices.h"
#include "settings/kinds_rows.h"

namespace layout_cases {

// The entries of the list of wavelength counts.
inline const std::vector<std::string>& waveCounts()
{
    static const std::vector<std::string> counts = {"1",   "3",   "7",    "10",   "15",  "30",   "60",   "100", "200",
                                                    "300", "500", "1000", "2000", "RGB", "High", "Med.", "Low"};
    return counts;
}

struct MethodCase {
    kinds::Method method;
    bool expert;  // offered in the expert mode only
};

inline const std::vector<MethodCase>& methodCases()
{
    using kinds::Method;
    static const std::vector<MethodCase> methods = {
        {Method::Mie, false},         {Method::Debye, false},        {Method::Rayleigh, false},
        {Method::Airy, false},        {Method::Diffraction, false},  {Method::Descartes, false},
        {Method::Young, false},       {Method::YoungMod, false},     {Method::YoungAiry, false},
        {Method::SurfaceWave, false}, {Method::CoatedSphere, false}, {Method::Aperture, true},
        {Method::Huygens, true},      {Method::VanDeHulst, true},    {Method::Burgeroid, true},
        {Method::Heiligenschein, true}, {Method::Inhomogeneous, true},
    };
    return methods;
}

inline const std::vector<kinds::Illumination>& illuminations()
{
    static const std::vector<kinds::Illumination> lights = {
        kinds::Illumination::PlaneWave, kinds::Illumination::Gaussian, kinds::Illumination::TopHat};
    return lights;
}

inline bool expertOnly(kinds::Graph g) { return kinds::rowOf(g).offered == kinds::Offered::Expert; }

inline std::string countOfTheGraph(kinds::Graph g)
{
    return kinds::rowOf(g).family == kinds::GraphFamily::LeeDiagram ? "3" : "1";
}

// The choices right after the graph is chosen.
inline window_layout::Choices plain(kinds::Graph g)
{
    window_layout::Choices c;
    c.graph = g;
    c.waves = countOfTheGraph(g);
    c.expert = expertOnly(g);
    // The graphs that take logarithmic steps tick them when chosen, but those against wavelength
    // and size and the power against wavelength, which leave them off.
    const auto family = kinds::rowOf(g).family;
    using F = kinds::GraphFamily;
    c.logarithmicSteps = (family == F::EfficiencyRadius || family == F::EfficiencyWavelength ||
                          family == F::Asymmetry || family == F::Albedo || family == F::ScatteredPower) &&
                         g != kinds::Graph::PowerWavelength && g != kinds::Graph::QImpulseResponse;
    return c;
}

// Calls each(choices) for every combination of the lists a user can reach: every graph the
// lists offer with every method, count and illumination, in the expert mode and (for what it
// offers) outside it.
template <class Each> void forEveryCombination(Each each)
{
    for (const kinds::GraphRow& g : kinds::graphRows()) {
        if (g.offered == kinds::Offered::None)
            continue;
        for (const MethodCase& m : methodCases())
            for (const std::string& waves : waveCounts())
                for (kinds::Illumination light : illuminations())
                    for (bool expert : {false, true}) {
                        if (!expert && (g.offered == kinds::Offered::Expert || m.expert))
                            continue;
                        window_layout::Choices c = plain(g.graph);
                        c.method = m.method;
                        c.waves = waves;
                        c.illumination = light;
                        c.expert = expert;
                        if (!each(c))
                            return;
                    }
    }
}

} // namespace layout_cases
