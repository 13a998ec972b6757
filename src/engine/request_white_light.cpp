// The light of an angle graph under white light: the wavelengths of the "Number of wavelengths"
// box over the colour band, with the indices, the source's power and the colour weights at each.
#include <algorithm>
#include <cmath>
#include <string>

#include "colour/solar_tables.h"
#include "colour/wavelength_grid.h"
#include "engine/request_of.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

// The built-in solar spectra, filled once.
const SolarSpectra& solarSpectra()
{
    static const SolarSpectra tables = [] {
        SolarSpectra t;
        fillSolarSpectra(t);
        return t;
    }();
    return tables;
}

colour::Source sourceOf(settings::Spectrum s)
{
    using colour::Source;
    switch (s) {
    case settings::Spectrum::Wernand: return Source::SunWernand;
    case settings::Spectrum::Elevation: return Source::SunElevation;
    case settings::Spectrum::File: return Source::File;
    case settings::Spectrum::Flat: return Source::Flat;
    case settings::Spectrum::BlackBody: return Source::BlackBody;
    default: return Source::SunLee;
    }
}

// The light source of the Spectrum menu with the boxes of its dialogs; the built-in tables and
// the samples of the spectrum file read in.
colour::SourceSettings sourceSettingsOf(const settings::Settings& s, const IndexData& data)
{
    const SolarSpectra& t = solarSpectra();
    colour::SourceSettings c;
    c.source = sourceOf(s.window.spectrum);
    c.tables = {t.SunLeeSpectrum, t.SunWernandSpectrum, t.SunElevationIrradiance, t.SunElevationTransmittance};
    // The temperature is kept in single precision, as the window keeps it.
    c.temperature = static_cast<float>(textValue(s.blackBody.temperature));
    c.elevation = textValue(s.elevation.elevation);
    const std::size_t points = std::min(data.spectrumFileWavelengths.size(), data.spectrumFileValues.size());
    c.fileWavelengths = std::span<const double>(data.spectrumFileWavelengths.data(), points);
    c.fileValues = std::span<const double>(data.spectrumFileValues.data(), points);
    return c;
}

} // namespace

bool whiteLightOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    const settings::WindowValues& w = s.window;
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    // Colour images and Lee diagrams step a size or an index: not an angle graph's light. The
    // two-angle contour computes at the wavelength box's light, whatever count the greyed list kept
    // from an earlier graph.
    if (!kinds::isAngleGraph(family) || kinds::isColourImage(family) || kinds::isLeeDiagram(family) ||
        kinds::scannedOf(r.graph) != kinds::Scanned::None || kinds::curvesOf(r.graph) == kinds::Curves::Contour ||
        w.wavelengths == "1")
        return true;
    const std::int32_t n = colour::wavelengthCountFor(w.wavelengths, r.sphere.radius);
    // One wavelength from a text other than "1" ("Low" for a drop of over a millimetre) is the
    // wavelength box's monochromatic light.
    if (n == 1)
        return true;
    return spectrumOf(s, data, n, r, out);
}

bool coatedWhiteLightOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out)
{
    // The light a sphere of the boxes' index would have: a source of the sphere's own, which the
    // layers do not read (a table that ends inside the band, say), refuses nothing and warns of
    // nothing, and the layers give the indices afterwards.
    settings::Settings boxes = s;
    boxes.window.sphereIndex = settings::SphereIndex::Fixed;
    boxes.window.method = "Mie";
    return whiteLightOf(boxes, data, r, out);
}

bool spectrumOf(const settings::Settings& s, const IndexData& data, std::int32_t n, RunRequest& r, RequestOf& out)
{
    const settings::WindowValues& w = s.window;
    // Counts the tables cannot hold are refused by the input checks before any run.
    if (n < 2 || n > kMostWavelengths) {
        out.reason = "The number of wavelengths must be from 1 to " + std::to_string(kMostWavelengths);
        out.title = "Input error";
        out.setting = "wavelengths";
        return false;
    }
    const colour::SpectralGrid g = colour::spectralGrid(
        n, w.wavelengths == "RGB", static_cast<float>(textValue(s.band.min) / 1000),
        static_cast<float>(textValue(s.band.max) / 1000), sourceSettingsOf(s, data));

    Light::Spectrum& spectrum = r.light.spectrum;
    spectrum = {};
    // "RGB" and up to 7 wavelengths keep a row each ("Show components" is ticked for them).
    spectrum.components = n <= 7;
    r.light.wavelengths.clear();
    r.sphere.index.clear();
    r.sphere.medium.clear();
    refractive::IndexSources sources = indexSourcesOf(s, data, n);
    sources.wavelengthFrom = refractive::WavelengthFrom::WhiteLight;
    for (std::size_t k = 0; k < g.wavelengths.size(); ++k) {
        const double lambda = g.wavelengths[k];
        const refractive::IndexOutcome looked = refractive::evaluate_indices(sources, lambda);
        keepIndexWarnings(looked, static_cast<std::int32_t>(k), r);
        if (!looked.values) {
            refuseIndex(looked, "wavelengths", out);
            return false;
        }
        r.light.wavelengths.push_back(lambda);
        r.sphere.index.push_back({looked.values->n, looked.values->k});
        r.sphere.medium.push_back(looked.values->medium);
        spectrum.weights.push_back(g.spectrumWeights[k]);
        spectrum.red.push_back(g.colours[k].weights.red);
        spectrum.green.push_back(g.colours[k].weights.green);
        spectrum.blue.push_back(g.colours[k].weights.blue);
    }
    return true;
}

} // namespace engine
