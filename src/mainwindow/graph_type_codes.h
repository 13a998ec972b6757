#pragma once
// The small tables of the graph-type selection that depend only on the graph family and its
// variant. The graphs themselves, their texts and codes, are the rows of settings/kinds.h.

#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/kinds.h"

namespace selection {

// Places of the information labels (tops and heights in twips), by graph family: the
// pictures (the impulse response, the colour images) and the volume graphs have a shorter
// information frame. Below them the caption of the calculation has four lines, as a beam's caption with its wrapped beam line needs. The
// averaging shares the row of the spectrum's name and band: it is offered for one wavelength
// only, when the spectrum's row is hidden (side by side with the interpolation, "Cubic
// interpolation OFF" and "Average ON: " with its width do not fit the frame).
struct InformationLayout {
    int cubicTop, averageTop, wattsTop, distanceTop, debyeRaysTop, debyeRaysHeight, frameHeight;
};
InformationLayout informationLayout(kinds::GraphFamily family);

// Wave number in the medium (per metre) and its square, and the size parameter when the
// radius takes part, for the angle graphs that show watts per square metre or cross-sections.
struct PhysicalScaling {
    std::optional<double> sizeParameter;
    double mediumWaveNumber;
    double mediumWaveNumberSq;
};
// Radius and wavelength in micrometres. Empty when the wavelength is 0 or not a finite
// number (an empty or non-numeric wavelength box): the previous values then stay.
std::optional<PhysicalScaling> physicalScaling(std::optional<double> radius, double wavelength,
                                               double mediumIndex);

// The size parameter of the cumulative graph: 2 pi r / lambda times the medium's index. Empty
// for a wavelength of 0 or not finite.
std::optional<double> sizeParameter(double radius, double wavelength, double mediumIndex);

// True for the graphs against wavelength and the map against wavelength, whose layouts offer
// the fixed-index boxes.
bool isWavelengthGraph(kinds::GraphFamily family, std::int16_t subtype);

} // namespace selection
