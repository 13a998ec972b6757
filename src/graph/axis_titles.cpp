#include "graph/axis_titles.h"

#include "settings/kinds_rows.h"

using kinds::Efficiency;
using kinds::Graph;
using kinds::GraphFamily;
using kinds::Scanned;

namespace graph {

namespace {

const char* const kMicro = "\xC2\xB5";  // the micro sign

}  // namespace

std::string xAxisTitle(kinds::GraphFamily type, int sub, bool fourier)
{
    const std::string radius = std::string("Radius (") + kMicro + "m)";
    const std::string diameter = std::string("Diameter (") + kMicro + "m)";
    const auto g = kinds::graphOf(type, static_cast<std::int16_t>(sub));
    const Scanned scanned = g ? kinds::scannedOf(*g) : Scanned::None;
    // Rows are tested in order and the last match wins.
    std::string t;
    if (type == GraphFamily::Angle)
        t = fourier ? "Frequency (1/deg.)" : "Scattering angle (deg.)";
    // The two-angle square plots the power scattered into one range of angles against that
    // scattered into the other.
    if (g == Graph::Contour2Angle)
        t = "Power in angle range 1 (W)";
    if (type == GraphFamily::Wavelength || type == GraphFamily::EfficiencyWavelength)
        t = fourier ? "Frequency (1/nm)" : "Wavelength (nm)";
    if (g == Graph::QImpulseResponse)
        t = "Time (femtoseconds)";  // the response of the efficiencies in time
    // The curves over the particle's size, and the wavelength graphs of the asymmetry, the albedo
    // and the scattered power (against wavelength without a Fourier axis).
    if (kinds::isOneOf(type, {GraphFamily::Radius, GraphFamily::EfficiencyRadius, GraphFamily::Asymmetry,
                              GraphFamily::Albedo, GraphFamily::ScatteredPower})) {
        if (scanned == Scanned::Radius)
            t = radius;
        if (scanned == Scanned::SizeParameter)
            t = "Size parameter x";
        if (scanned == Scanned::Diameter)
            t = diameter;
        if (scanned == Scanned::Wavelength)
            t = "Wavelength (nm)";
        if (type == GraphFamily::Radius && (scanned == Scanned::Radius || scanned == Scanned::Diameter) && fourier)
            t = std::string("Frequency (1/") + kMicro + "m)";
    }
    if (type == GraphFamily::RefractiveIndex)
        t = "Refractive index";
    if (type == GraphFamily::Convergence)
        t = "Convergence";
    return t;
}

std::vector<TitlePiece> yAxisTitle(kinds::GraphFamily type, int sub, double top, double bottom, const YTitleOptions& o)
{
    const double mid = (top + bottom) / 2;
    const auto g = kinds::graphOf(type, static_cast<std::int16_t>(sub));
    const Efficiency efficiency = g ? kinds::efficiencyOf(*g) : Efficiency::None;
    // The cross sections against radius, size parameter and wavelength (not against diameter).
    if (kinds::isOneOf(g, {Graph::CRadius, Graph::CSize, Graph::CWavelength}))
        return {{"Area (sq m)", 50, top - 500}};
    if (efficiency == Efficiency::Qback)
        return {{"Qback", 30, mid, false, true}};
    if (efficiency == Efficiency::Qradar)
        return {{"Qradar", 30, mid, false, true}};
    // These titles start below the command buttons (which end 540 twips above the graph) and
    // end above the top value of the axis.
    if (type == GraphFamily::Asymmetry)
        return {{"Asymmetry", 50, top - 520}, {"Parameter", 50, top - 320}};
    if (type == GraphFamily::Albedo)
        return {{"Albedo", 50, top - 520}};
    if (type == GraphFamily::ScatteredPower)
        return {{"Power (W)", 50, top - 520}};
    if (g == Graph::Contour2Angle)
        return {{"Power in angle range 2 (W)", 50, top - 520}};
    if (g == Graph::WattsAngle) {
        TitlePiece sup{"2", 770, top - 530};
        sup.font = "Small Fonts";
        sup.size = 7;
        return {{"Watts/m", 140, top - 480}, sup};
    }
    const bool intensityLike = kinds::isOneOf(g, {Graph::IntensityAngle, Graph::IntensityWavelength}) ||
                               type == GraphFamily::Radius || type == GraphFamily::RefractiveIndex;
    if (!intensityLike)
        return {};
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
