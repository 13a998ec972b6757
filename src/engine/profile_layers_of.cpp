// The inhomogeneous sphere's layers of a settings value: its dialog's profile taken at the middle
// of each of N layers of equal thickness.
#include "engine/request_of.h"

#include "platform/core/numbers.h"
#include "settings/profile_keywords.h"
#include "settings/profile_values.h"

namespace engine {

bool profileLayersOf(const settings::Settings& s, RunRequest& r, RequestOf& out)
{
    const settings::InhomogeneousValues& v = s.inhomogeneous;
    const std::int16_t n = settings::layerCountOf(v);
    out.title = "Input error";
    // The series joins the layers pairwise, so their count must halve down to one.
    if (!layered::IsLayerCount(n)) {
        out.reason = "The number of layers must be a power of 2 from 2 to 8192";
        out.setting = "inhomogeneous.layers";
        return false;
    }
    // Transition points out of order or an index not above 0 would make layers no one meant.
    if (const auto fault = settings::profileFault(v)) {
        out.reason = fault->reason;
        out.setting = fault->setting;
        return false;
    }
    const auto indices = layered::LayerIndices(settings::profileOf(v), n);
    if (!indices) {
        out.reason = "The modified Luneburg profile has no refractive index where 1 + F - F r^2 is 0 or less";
        out.setting = "inhomogeneous.f";
        return false;
    }
    out.title.clear();
    Layers layers;
    const double radius = r.sphere.radius;
    for (std::int16_t j = 1; j <= n; ++j) {
        layers.radii.push_back(radius * j / n);
        // A profile's index does not change with the wavelength.
        layers.index.emplace_back(r.light.wavelengths.size(), ComplexIndex{(*indices)[static_cast<std::size_t>(j - 1)], 0});
    }
    layers.code = settings::inhomCodeOf(v);
    // The surface the light meets first: the outer layer's (the index boxes are not read; they
    // hold whatever an earlier method left there).
    r.sphere.index = layers.index.back();
    // The medium as the sources taken over hold it, the box's, at every wavelength.
    r.sphere.medium.assign(r.light.wavelengths.size(), textValue(s.window.refractMedium));
    r.layers = std::move(layers);
    return true;
}

} // namespace engine
