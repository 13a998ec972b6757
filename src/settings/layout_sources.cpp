// The captions that name the index sources and what the results on show were computed for, as the
// window's state holds them: the Information panel's rows of the sphere and the medium, of the
// light source, the pulse, the samples and the method, a beam's forward note, and the index items
// that name their parameters; and which rows of the light source and the average the graph on
// show has.
#include <optional>

#include "settings/kinds_rows.h"
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

namespace {

// A graph whose axis gives a side's index computes with the axis's values, whatever source that
// side has: the row says so, whatever routine named a source last (the graph's defaults fix it,
// a run looking the indices up names the fixed source, the user may choose it again). The
// inhomogeneous sphere takes no index from a source or an axis: chosen, its rows name the sources
// it took over until its run names its profile.
const std::optional<std::string>& variableIndex(const Choices& c, bool sphere)
{
    static const std::optional<std::string> none, sphereRow{"Sphere: Variable refractive index"},
        mediumRow{"Medium: Variable refractive index"};
    if (profiledSphere(c.method))
        return none;
    const kinds::IndexAxis axis = kinds::indexAxisOf(c.graph);
    if (sphere)
        return axis == kinds::IndexAxis::Sphere ? sphereRow : none;
    return axis == kinds::IndexAxis::Medium ? mediumRow : none;
}

} // namespace

void sourceCaptions(WindowLayout& l, const Choices& c, const LayoutState& s)
{
    // Each caption is decided, also before a routine named it (the design's caption stands then):
    // a window given back a state in which nothing was named shows the design's captions again.
    const SourceCaptions& n = s.sources;
    const bool layers = kinds::hasCoreAndMantle(c.method);
    // The inhomogeneous sphere's profile is named by the run that computes it: chosen, the sphere
    // leaves the rows of the graph on show (the sources it took over) until then, and left, its
    // profile stays described while its graph is on show.
    const bool profile = profiledSphere(s.computedWith.method);
    const auto row = [&](const std::optional<std::string>& layer, const std::optional<std::string>& profiled,
                         const std::optional<std::string>& source, bool sphere) -> const std::optional<std::string>& {
        if (layers && layer)
            return layer;
        if (profile)
            return profiled ? profiled : source;
        const std::optional<std::string>& variable = variableIndex(c, sphere);
        return variable ? variable : source;
    };
    for (const auto& [id, caption] :
         {std::pair{lblSphere, &row(n.layersSphere, n.profileSphere, n.sphere, true)},
          std::pair{lblRI_Medium, &row(n.layersMedium, n.profileMedium, n.medium, false)}}) {
        if (*caption)
            l[id].caption = **caption;
        l[id].decided |= kCaption;
    }
    for (const auto& [id, caption] :
         {std::pair{mnuRI_Air1, &n.sphereAir}, std::pair{mnuRI_Air2, &n.mediumAir}, std::pair{mnuRI_IAPWS, &n.sphereWater},
          std::pair{mnuRI_IAPWS2, &n.mediumWater}, std::pair{mnuRI_Segelstein, &n.segelstein}, std::pair{mnuRI_Ray, &n.ray},
          std::pair{mnuBlackBody, &n.blackBody}, std::pair{mnuSpectrumBand, &s.rows.band}}) {
        if (*caption)
            l[id].caption = **caption;
        l[id].decided |= kCaption;
    }
    // The light source and its band describe a graph of several wavelengths (a Lee diagram also of
    // one); the three colours of "RGB" are fixed wavelengths, with no band. The average's row
    // stands in their place beside a graph of one wavelength. Each follows the graph on show, not
    // a count chosen since.
    const ComputedWith& w = s.computedWith;
    const bool spectrum = spectrumLayout(w.waves, w.family);
    l[lblSpectrum].visible = spectrum;
    l[lblSpectrumBand].visible = spectrum && w.waves != "RGB";
    l[lblAverage].visible = !spectrum;
    const InformationRows& r = s.rows;
    for (const auto& [id, caption] : {std::pair{lblSpectrum, &r.spectrum}, std::pair{lblSpectrumBand, &r.band},
                                      std::pair{lblWatts, &r.watts}, std::pair{lblDistance, &r.distance},
                                      std::pair{lblDebyeRays, &r.method}}) {
        if (*caption)
            l[id].caption = **caption;
        l[id].decided |= kCaption;
    }
    // The note takes the first free row of the two; with neither free it is not shown. (The
    // interpolation's row is laid out before: displayOptions.)
    for (ControlId id : {lblDistance, lblCubic}) {
        if (!l[id].caption.empty())
            continue;
        l[id].caption = r.forwardNote.value_or("");
        l[id].decided |= kCaption;
        break;
    }
}

} // namespace window_layout
