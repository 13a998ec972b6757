#pragma once
// The graph types by the texts of the graph-type list, and the pair of codes (family and
// variant) on which calculation, drawing, saving and the checks dispatch. Also the small
// tables of the graph-type selection that depend only on the codes.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace selection {

// Where a graph-type text comes from.
enum class Offered {
    Startup,  // the list holds it from start-up
    Expert,   // added when the hidden expert mode opens
    None,     // no list offers it: reached only through a result file, after which the
              // graph list holds it (the Debye analysis; the volume graphs are refused)
};

struct GraphTypeRow {
    std::string_view text;
    std::int16_t type;
    std::optional<std::int16_t> subtype;  // empty: the previous subtype stays
    Offered offered;
};

// Every row, in the order in which the selection compares them.
std::span<const GraphTypeRow> graphTypeRows();

// The texts the expert mode appends to the graph-type list, in their order.
inline constexpr std::string_view kExpertGraphTypes[] = {
    "Contour 2-angle", "Differential cross-section v. angle", "Map: Q1 v. RI and size x", "Convergence",
    "Qext/Qsca/Qabs impulse response"};

// Compares `text` exactly with every row in order and writes the codes of each row that
// matches; a text that matches no row leaves both codes as they were. Returns whether a row
// matched.
bool applyGraphTypeText(std::string_view text, std::int16_t& type, std::int16_t& subtype);

// Places of the information labels (tops and heights in twips), by graph type: the colour
// images (19 and above) have a shorter information frame. Below them the caption of the
// calculation has four lines, as a beam's caption with its wrapped beam line needs. The
// averaging shares the row of the spectrum's name and band: it is offered for one wavelength
// only, when the spectrum's row is hidden (side by side with the interpolation, "Cubic
// interpolation OFF" and "Average ON: " with its width do not fit the frame).
struct InformationLayout {
    int cubicTop, averageTop, wattsTop, distanceTop, debyeRaysTop, debyeRaysHeight, frameHeight;
};
InformationLayout informationLayout(std::int16_t graphType);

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

// True for the graphs against wavelength, whose layouts offer the fixed-index boxes.
bool isWavelengthGraph(std::int16_t type, std::int16_t subtype);

} // namespace selection
