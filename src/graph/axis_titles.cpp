#include "graph/axis_titles.h"

#include "settings/kinds_rows.h"

using kinds::XTitle;
using kinds::YTitle;

namespace graph {

namespace {

const char* const kMicro = "\xC2\xB5";  // the micro sign

}  // namespace

std::string xAxisTitle(kinds::GraphFamily type, int sub, bool fourier)
{
    // The pictures title their axes themselves (graph/map_axes.h).
    const auto g = kinds::graphOrFirst(type, static_cast<std::int16_t>(sub));
    if (!g || !kinds::isCurveFamily(type))
        return {};
    const kinds::GraphAxes& axes = kinds::axesOf(*g);
    const bool frequency = fourier && axes.frequencyUnderFourier;
    switch (axes.x) {
    case XTitle::None:
    case XTitle::ImaginaryIndex: break;
    case XTitle::Angle: return frequency ? "Frequency (1/deg.)" : "Scattering angle (deg.)";
    // The two-angle square plots the power scattered into one range of angles against that
    // scattered into the other.
    case XTitle::PowerInRange1: return "Power in angle range 1 (W)";
    case XTitle::Wavelength: return frequency ? "Frequency (1/nm)" : "Wavelength (nm)";
    case XTitle::Time: return "Time (femtoseconds)";  // the response of the efficiencies in time
    case XTitle::Radius:
        return frequency ? std::string("Frequency (1/") + kMicro + "m)" : std::string("Radius (") + kMicro + "m)";
    case XTitle::Diameter:
        return frequency ? std::string("Frequency (1/") + kMicro + "m)" : std::string("Diameter (") + kMicro + "m)";
    case XTitle::SizeParameter: return "Size parameter x";
    case XTitle::RefractiveIndex: return "Refractive index";
    case XTitle::Convergence: return "Convergence";
    }
    return {};
}

std::vector<TitlePiece> yAxisTitle(kinds::GraphFamily type, int sub, double top, double bottom, const YTitleOptions& o)
{
    const double mid = (top + bottom) / 2;
    const auto g = kinds::graphOrFirst(type, static_cast<std::int16_t>(sub));
    const YTitle title = g ? kinds::axesOf(*g).y : YTitle::None;
    // These titles start below the command buttons (which end 540 twips above the graph) and
    // end above the top value of the axis.
    switch (title) {
    case YTitle::None: return {};
    case YTitle::Area: return {{"Area (sq m)", 50, top - 500}};
    case YTitle::Qback: return {{"Qback", 30, mid, false, true}};
    case YTitle::Qradar: return {{"Qradar", 30, mid, false, true}};
    case YTitle::Asymmetry: return {{"Asymmetry", 50, top - 520}, {"Parameter", 50, top - 320}};
    case YTitle::Albedo: return {{"Albedo", 50, top - 520}};
    case YTitle::Power: return {{"Power (W)", 50, top - 520}};
    case YTitle::PowerInRange2: return {{"Power in angle range 2 (W)", 50, top - 520}};
    case YTitle::Irradiance: {
        TitlePiece sup{"2", 770, top - 530};
        sup.font = "Small Fonts";
        sup.size = 7;
        return {{"Watts/m", 140, top - 480}, sup};
    }
    case YTitle::Intensity: break;
    }
    if (!o.keepYLimits) {
        std::vector<TitlePiece> title = {{o.amplitude ? " Amplitude" : " Intensity", 50, top - 600, true}};
        if (!o.quantity.empty()) {
            // In the small font of the Watts/m2 title's exponent and drawn up into the title's
            // descenders, so that it ends above the label of the axis's top value.
            TitlePiece quantity{" " + o.quantity, 50, -45};
            quantity.nextLine = true;
            quantity.font = "Small Fonts";
            quantity.size = 7;
            title.push_back(quantity);
        }
        return title;
    }
    if (o.intPol)
        return {{"Degree of linear polarisation", 50, top - 350}};
    if (o.ampPhase)
        return {{"Phase angle", 50, top - 350}};
    return {};
}

}  // namespace graph
