/*
 * Keeps the rules on which methods, graphs and options may go with a shaped beam. The refusal
 * functions work from their arguments alone and return either nothing, meaning that this one rule
 * does not object, or the text to show. No function here calls all the checks, so a caller has to
 * ask each one that applies to its run. The remaining functions work out settings: the beam after
 * a choice of light, the amplitude a map records, and the window values after a click.
 */
#include "settings/beam_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

LightChoice gaussianChosen(const BeamValues& beam, kinds::Method method)
{
    // The caller's beam is copied, and only Young mod overwrites its centre and tilt; a tilt of 90
    // is the untilted beam. Fields not set here keep the caller's values.
    LightChoice c{kinds::Illumination::Gaussian, beam};
    if (method == kinds::Method::YoungMod) {
        c.beam.x0 = "0";
        c.beam.z0 = "0";
        c.beam.tilt = "90";
    }
    return c;
}

std::optional<std::string> topHatRefusal(kinds::Method method)
{
    if (method == kinds::Method::YoungMod)
        return std::nullopt;
    return std::string("Top hat beams are not available for this calculation method");
}

std::optional<TopHatRunRefusal> topHatRunRefusal(kinds::Method method, bool anglesAlongX)
{
    const std::string title = "Error: Top hat beam";
    // Only the presence of the menu's refusal matters here, as a run has its own wording. The
    // method is tested before the graph, so a wrong method on a wrong graph is told about the
    // method.
    if (topHatRefusal(method))
        return TopHatRunRefusal{"Top hat beam calculations are available only for the Young mod calculation method", title};
    if (!anglesAlongX)
        return TopHatRunRefusal{
            "Top hat beam calculations by the Young mod method are available only for graphs against scattering angle",
            title};
    return std::nullopt;
}

std::optional<BeamGraphRefusal> gaussianBeamMethodRefusal(kinds::Method method, bool anglesAlongX)
{
    const std::string title = "Error: Gaussian beam";
    if (!kinds::isSphereSeries(method) && method != kinds::Method::YoungMod)
        return BeamGraphRefusal{
            "Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods", title};
    // The graph matters for Young mod alone: a sphere series passes this check whatever
    // anglesAlongX says.
    if (method == kinds::Method::YoungMod && !anglesAlongX)
        return BeamGraphRefusal{"Gaussian beam calculations by the Young mod method are available only for graphs "
                                "against scattering angle",
                                title};
    return std::nullopt;
}

std::optional<BeamGraphRefusal> gaussianBeamGraphRefusal(kinds::Illumination light, kinds::GraphFamily family,
                                                         std::int16_t variant)
{
    const kinds::ParticleCells cells = kinds::particleCellsOf(family, variant);
    // The family alone does not settle a map, since the same family can hold efficiencies or
    // intensities; the cells found from family and variant do.
    const bool efficiencyCells = cells == kinds::ParticleCells::Efficiencies || cells == kinds::ParticleCells::Reduced;
    // Any one of the three graph tests is enough to refuse, but only in a Gaussian beam; a top-hat
    // beam passes through here.
    if (light != kinds::Illumination::Gaussian ||
        !(kinds::isEfficiencyFamily(family) || kinds::isSingleQuantity(family) || efficiencyCells))
        return std::nullopt;
    return BeamGraphRefusal{"The graphs of efficiencies, cross sections, asymmetry and albedo are computed for a plane "
                            "wave alone: turn the illumination back to a plane wave",
                            "Error: Gaussian beam"};
}

std::optional<BeamGraphRefusal> beamLessRaysRefusal(kinds::Illumination light, kinds::Method method, bool lessRays,
                                                    bool oneDropAngles, bool beamMaps)
{
    // (The sphere's series of ray orders, the Debye series, is the one with rays to take away.)
    const bool orders = kinds::rowOf(method).sphereSeries && kinds::rowOf(method).rayOrders;
    // The subtraction passes only with one drop on an angle graph and no maps: oneDropAngles true
    // with beamMaps true is refused, and so is oneDropAngles false with beamMaps false.
    if (light != kinds::Illumination::Gaussian || !orders || !lessRays || (oneDropAngles && !beamMaps))
        return std::nullopt;
    return BeamGraphRefusal{"In a Gaussian beam the Debye series less geometrical optics (\"Surface wave "
                            "subtraction\") is calculated for one drop on the graphs against scattering angle, "
                            "without the convergence maps: untick \"Surface wave subtraction\" (Advanced, Special) "
                            "or choose a plane wave",
                            "Error: Gaussian beam"};
}

namespace {

// A convergence map of the beam ticked (`ticked`) in a Gaussian beam by the Mie or the Debye series
// on a graph its records cannot serve (`graph`): refused in `text`.
std::optional<BeamGraphRefusal> beamMapRefusal(kinds::Illumination light, bool sphereSeries, bool ticked, bool graph,
                                               const char* text)
{
    // All four conditions must hold for a refusal. What `graph` means is up to the caller: an
    // angle map for the terms map, an impulse response for the beam maps in general.
    if (light != kinds::Illumination::Gaussian || !sphereSeries || !ticked || !graph)
        return std::nullopt;
    return BeamGraphRefusal{text, "Error: Gaussian beam"};
}

} // namespace

std::optional<BeamGraphRefusal> beamTermsMapRefusal(kinds::Illumination light, bool sphereSeries,
                                                    kinds::GraphFamily family, bool termsMap)
{
    return beamMapRefusal(light, sphereSeries, termsMap, kinds::isAngleMap(family),
                          "The convergence map \"L v M\" sums one angle of one drop: for an angle map untick it, "
                          "or tick \"Angle v M\"");
}

std::int16_t termsMapAmplitude(std::string_view polarisation)
{
    // The match is on the exact text. "Both" gives 1, so its map holds the terms of S1 and none of
    // S2.
    if (polarisation == "Perpendicular" || polarisation == "Both")
        return 1;
    return polarisation == "Parallel" ? 2 : 0;
}

std::optional<BeamGraphRefusal> termsMapAmplitudeRefusal(kinds::Illumination light, bool termsMap,
                                                         std::int16_t amplitude)
{
    // Amplitudes 1 and 2 pass alike; 0, as termsMapAmplitude gives for "Unpolarised", is refused
    // once the map is ticked.
    if (light != kinds::Illumination::Gaussian || !termsMap || amplitude != 0)
        return std::nullopt;
    return BeamGraphRefusal{"The convergence map \"L v M\" shows the terms of one amplitude: choose Perpendicular, "
                            "Parallel or Both as the polarisation.",
                            "Input error"};
}

std::optional<BeamGraphRefusal> beamImpulseMapRefusal(kinds::Illumination light, bool sphereSeries,
                                                      kinds::GraphFamily family, bool beamMaps)
{
    return beamMapRefusal(light, sphereSeries, beamMaps, kinds::isImpulseResponse(family),
                          "The convergence maps of the Gaussian beam record the sums of one drop at one wavelength: "
                          "for the impulse response untick \"L v M\" and \"Angle v M\"");
}

bool multipleBeamsClicked(const WindowValues& v)
{
    // The result is the new state of the tick: a ticked box in a Gaussian beam gives false, an
    // unticked one true, and a plane wave gives false either way.
    return v.illumination != kinds::Illumination::PlaneWave && !v.multipleBeams;
}

WindowValues convergenceMapTicked(const WindowValues& v, bool anglesByM)
{
    // The changes go into a copy, so the caller's values stand until it takes the result.
    WindowValues next = v;
    // Both flags come from the one argument, so exactly one map is ticked afterwards whatever was
    // ticked before.
    next.gaussianConvergenceAngle = anglesByM;
    next.gaussianConvergenceLM = !anglesByM;
    // Only "L v M" touches the step; choosing "Angle v M" afterwards leaves it at 10 and does not
    // bring back the earlier value.
    if (!anglesByM)
        next.step = "10";
    next.sizes = Sizes::Monodisperse;
    return next;
}

} // namespace settings
