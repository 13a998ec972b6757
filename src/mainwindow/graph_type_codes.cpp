/*
 * Supplies label positions, optical scaling and a wavelength test for a chosen graph, each
 * computed afresh from the arguments with no state kept between calls.
 */
#include "mainwindow/graph_type_codes.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "settings/kinds_rows.h"

namespace selection {

InformationLayout informationLayout(kinds::GraphFamily family)
{
    // Values follow the member order of InformationLayout; the last label must end inside the
    // frame, here 1440 + 200 = 1640 of 1800, below 1680 + 945 = 2625 of 2775.
    if (kinds::isPictureFamily(family) || kinds::isVolume(family))
        return {720, 960, 960, 1200, 1440, 200, 1800};
    return {960, 720, 1200, 1440, 1680, 945, 2775};
}

std::optional<double> sizeParameter(double radius, double wavelength, double mediumIndex)
{
    if (wavelength == 0 || !std::isfinite(wavelength))
        return std::nullopt;
    return sizeParameterFor(radius, wavelength, mediumIndex);
}

std::optional<PhysicalScaling> physicalScaling(std::optional<double> radius, double wavelength,
                                               double mediumIndex)
{
    // Past this guard the same test inside sizeParameter also passes, so a missing radius is not
    // confused with a bad wavelength.
    if (wavelength == 0 || !std::isfinite(wavelength))
        return std::nullopt;
    PhysicalScaling s{};
    if (radius)
        s.sizeParameter = sizeParameter(*radius, wavelength, mediumIndex);
    s.mediumWaveNumber = mediumWaveNumber(mediumIndex, wavelength);
    s.mediumWaveNumberSq = s.mediumWaveNumber * s.mediumWaveNumber;
    return s;
}

bool isWavelengthGraph(kinds::GraphFamily family, std::int16_t subtype)
{
    // The curves against wavelength, and the angle map stepping through wavelengths.
    const auto g = kinds::graphOrFirst(family, subtype);
    // The family test alone can miss a map, so its x title decides; g is checked before it is
    // dereferenced.
    return kinds::isAgainstWavelength(family, subtype) || (g && kinds::axesOf(*g).x == kinds::XTitle::Wavelength);
}

} // namespace selection
