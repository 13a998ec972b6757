#include "graph/axis_titles.h"

#include <initializer_list>

using kinds::GraphFamily;

namespace graph {

namespace {

const char* const kMicro = "\xC2\xB5";  // the micro sign

bool oneOf(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (x == v)
            return true;
    return false;
}

}  // namespace

std::string xAxisTitle(kinds::GraphFamily type, int sub, bool fourier)
{
    const std::string radius = std::string("Radius (") + kMicro + "m)";
    const std::string diameter = std::string("Diameter (") + kMicro + "m)";
    // Rows are tested in order and the last match wins.
    std::string t;
    if (type == GraphFamily::Angle)
        t = fourier ? "Frequency (1/deg.)" : "Scattering angle (deg.)";
    // The two-angle square plots the power scattered into one range of angles against that
    // scattered into the other.
    if (type == GraphFamily::Angle && sub == 5)
        t = "Power in angle range 1 (W)";
    if (type == GraphFamily::Wavelength || type == GraphFamily::EfficiencyWavelength)
        t = fourier ? "Frequency (1/nm)" : "Wavelength (nm)";
    if (type == GraphFamily::EfficiencyWavelength && sub == 13)
        t = "Time (femtoseconds)";  // the response of the efficiencies in time
    if (type == GraphFamily::Radius) {
        if (sub == 1)
            t = radius;
        if (sub == 2)
            t = "Size parameter x";
        if (sub == 3)
            t = diameter;
        if ((sub == 1 || sub == 3) && fourier)
            t = std::string("Frequency (1/") + kMicro + "m)";
    }
    if (type == GraphFamily::RefractiveIndex)
        t = "Refractive index";
    if (type == GraphFamily::Convergence)
        t = "Convergence";
    if (type == GraphFamily::EfficiencyRadius) {
        if (oneOf(sub, {1, 2, 7, 10}))
            t = radius;
        if (oneOf(sub, {3, 4, 9, 12}))
            t = "Size parameter x";
        if (oneOf(sub, {5, 6, 8, 11}))
            t = diameter;
    }
    if (type == GraphFamily::Asymmetry || type == GraphFamily::Albedo) {
        if (sub == 1)
            t = radius;
        if (sub == 2)
            t = "Size parameter x";
        if (sub == 3)
            t = "Wavelength (nm)";
    }
    if (type == GraphFamily::ScatteredPower) {
        if (sub == 1)
            t = radius;
        if (sub == 2)
            t = diameter;
        if (sub == 3)
            t = "Wavelength (nm)";
    }
    return t;
}

std::vector<TitlePiece> yAxisTitle(kinds::GraphFamily type, int sub, double top, double bottom, const YTitleOptions& o)
{
    const double mid = (top + bottom) / 2;
    const bool efficiency = type == GraphFamily::EfficiencyRadius || type == GraphFamily::EfficiencyWavelength;
    if (efficiency && (sub == 2 || sub == 4))
        return {{"Area (sq m)", 50, top - 500}};
    if (efficiency && oneOf(sub, {7, 8, 9}))
        return {{"Qback", 30, mid, false, true}};
    if (efficiency && oneOf(sub, {10, 11, 12}))
        return {{"Qradar", 30, mid, false, true}};
    // These titles start below the command buttons (which end 540 twips above the graph) and
    // end above the top value of the axis.
    if (type == GraphFamily::Asymmetry)
        return {{"Asymmetry", 50, top - 520}, {"Parameter", 50, top - 320}};
    if (type == GraphFamily::Albedo)
        return {{"Albedo", 50, top - 520}};
    if (type == GraphFamily::ScatteredPower)
        return {{"Power (W)", 50, top - 520}};
    if (type == GraphFamily::Angle && sub == 5)
        return {{"Power in angle range 2 (W)", 50, top - 520}};
    if (type == GraphFamily::Angle && sub == 3) {
        TitlePiece sup{"2", 770, top - 530};
        sup.font = "Small Fonts";
        sup.size = 7;
        return {{"Watts/m", 140, top - 480}, sup};
    }
    const bool intensityLike = (type == GraphFamily::Angle && sub == 1) ||
                               (type == GraphFamily::Wavelength && sub == 1) || type == GraphFamily::Radius ||
                               type == GraphFamily::RefractiveIndex;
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
