#include "control/calculation_caption.h"

#include <algorithm>
#include <vector>

#include "platform/core/numbers.h"
#include "scattering/mie/ray_order_limits.h"
#include "settings/debye_comparison_choice.h"
#include "settings/kinds_rows.h"

using kinds::Method;

namespace control {

namespace {

constexpr const char* kCR = "\r";
constexpr const char* kDegree = "\u00B0";
constexpr const char* kMicro = "\u00B5";
constexpr const char* kSlashedO = "\u00D8";

std::string number(double x) { return plainText(x); }

// The centre, width and tilt of the beam.
std::string beamLine(const CaptionInputs& in)
{
    return "x0 = " + in.beamX + "   y0 = " + in.beamY + "   z0 = " + in.beamZ + "   w0 = " + in.beamW + "  " +
           kSlashedO + " = " + in.beamPhi + kDegree;
}

// The line under the beam line: the orders of the beam sums, or what the beam menus add.
std::string extraLine(const CaptionInputs& in)
{
    if (in.beamOrdersFromDialog || in.dataVisible)
        return "Lmax = " + signedText(in.lmax) + "  Mmax = " + signedText(in.mmax) + "  Mmax1 = " +
               signedText(in.mmax1);
    if (in.multBeams && in.centralBeam)
        return "Multiple beams and Central beam";
    if (in.centralBeam)
        return "Central beam";
    if (in.multBeams)
        return "Multiple beams";
    if (in.lock)
        return "Lock's definition of polarisation";
    return "";
}

std::string methodTitle(const CaptionInputs& in)
{
    switch (in.method) {
    case Method::Debye: {
        std::string t = "Debye series";
        if (in.goDebye)
            t = "Debye series - GO";
        if (in.mieDebye)
            t = "Mie - Debye series";
        if (in.partialWaves)
            t = "Debye series: " + in.partialMin + "x - " + in.partialMax + "x";
        return t;
    }
    default: {
        // A method without a title of its own (van de Hulst's glory) is named as the list names it:
        // the caption, and the method line of a batch record written from it, must name the method.
        const kinds::MethodRow& row = kinds::rowOf(in.method);
        return std::string(row.title.empty() ? row.name : row.title);
    }
    }
}

// The ray orders of the caption; a single or negative entry in the ray-order box also
// becomes the selection.
void appendOrders(const CaptionInputs& in, std::string& t, RayOrders& orders)
{
    if (in.rays != "Multiple") {
        // An order the ray-order selection refuses changes nothing here either.
        const auto order = mie::wholeRayOrder(textValue(in.rays));
        if (!order) {
            t += in.rays + ")";
            return;
        }
        const std::int32_t q = *order;
        orders.max = q;
        if (q >= 0) {
            if (orders.count == 1) {
                t += in.rays + ")";
                orders.flags.assign(static_cast<std::size_t>(std::max(q, 50)) + 1, 0);
                orders.flags[static_cast<std::size_t>(q)] = 1;
            }
        } else {
            const std::int32_t m = -q;
            orders.max = m;
            t += "0 to " + number(m) + ")";
            if (m > 50)
                orders.flags.assign(static_cast<std::size_t>(m) + 1, 0);
            std::fill(orders.flags.begin(), orders.flags.begin() + m + 1, std::int16_t{1});
            orders.count = m + 1;
        }
        return;
    }
    if (in.stepMode) {
        t += ": Pmin = " + in.pMin + ", Pmax = " + in.pMax + ", Step = " + in.pStep;
        return;
    }
    std::vector<std::int32_t> chosen;
    const std::int32_t top = std::min<std::int32_t>(50, static_cast<std::int32_t>(orders.flags.size()) - 1);
    for (std::int32_t p = 0; p <= top; ++p)
        if (orders.flags[static_cast<std::size_t>(p)] == 1)
            chosen.push_back(p);
    // Each order follows a blank of its own and ends with ", ", the order that completes the
    // count with ") ". A run of kShortestRun or more orders in a row is written by its ends
    // ("0 to 50"), as a negative entry is: listed one by one, all 51 orders would need twice
    // the lines the information frame gives the caption.
    constexpr std::size_t kShortestRun = 4;
    const auto ending = [&](std::size_t k) {
        return static_cast<std::int32_t>(k + 1) == orders.count ? ") " : ", ";
    };
    for (std::size_t i = 0; i < chosen.size();) {
        std::size_t j = i;
        while (j + 1 < chosen.size() && chosen[j + 1] == chosen[j] + 1 && static_cast<std::int32_t>(j + 1) != orders.count)
            ++j;
        if (j - i + 1 >= kShortestRun) {
            t += " " + std::to_string(chosen[i]) + " to " + std::to_string(chosen[j]) + ending(j);
        } else {
            for (std::size_t k = i; k <= j; ++k)
                t += " " + std::to_string(chosen[k]) + ending(k);
        }
        i = j + 1;
    }
}

std::string profileWord(InhomProfile p)
{
    switch (p) {
    case InhomProfile::Linear: return " (linear transition)";
    case InhomProfile::Cosine: return " (sinusoidal transition)";
    case InhomProfile::ModifiedLuneburg: return " (Mod. Luneburg)";
    case InhomProfile::Exponential: return " (exponential)";
    case InhomProfile::Polynomial: return " (polynomial)";
    case InhomProfile::Luneburg: return " (Luneburg)";
    case InhomProfile::ThreeLayer: return " (3-layer)";
    case InhomProfile::None: break;
    }
    return "";
}

void inhomogeneousCaption(const CaptionInputs& in, Caption& c)
{
    const std::string word = profileWord(in.profile);
    c.label = in.methodName + word + " " + in.layers;
    c.title = in.methodName + word;
    std::string sphere, medium;
    const std::string um = std::string(" ") + kMicro + "m";
    switch (in.profile) {
    case InhomProfile::Linear:
    case InhomProfile::Cosine:
        sphere = "n1 = " + number(in.inhomN1) + " from r = 0 to r = " + number(in.inhomR1 * in.radius) + um;
        medium = "n2 = " + number(in.inhomN2) + " from r = " + number(in.inhomR2 * in.radius) + um + " to r = " +
                 number(in.radius) + um;
        break;
    case InhomProfile::Exponential: sphere = in.exponentialFormula; break;
    case InhomProfile::Polynomial: sphere = in.polynomialFormula; break;
    case InhomProfile::Luneburg: sphere = "B = " + in.luneburgB + ", C = " + in.luneburgC; break;
    case InhomProfile::ModifiedLuneburg: sphere = "F = " + in.modifiedLuneburgF; break;
    case InhomProfile::ThreeLayer:
    case InhomProfile::None: break;
    }
    c.sphereText = sphere;
    c.mediumText = medium;
}

} // namespace

namespace {

// The caption's profile of the dialog's (the sinusoidal one has no caption lines of its own).
InhomProfile profileOf(settings::Profile p)
{
    using settings::Profile;
    switch (p) {
    case Profile::Linear: return InhomProfile::Linear;
    case Profile::Cosine: return InhomProfile::Cosine;
    case Profile::ModifiedLuneburg: return InhomProfile::ModifiedLuneburg;
    case Profile::Exponential: return InhomProfile::Exponential;
    case Profile::Polynomial: return InhomProfile::Polynomial;
    case Profile::Luneburg: return InhomProfile::Luneburg;
    case Profile::ThreeLayer: return InhomProfile::ThreeLayer;
    case Profile::Sinusoidal:
    case Profile::None: break;
    }
    return InhomProfile::None;
}

} // namespace

CaptionInputs captionInputsOf(const settings::Settings& s, kinds::Method method)
{
    const settings::WindowValues& w = s.window;
    CaptionInputs in;
    in.method = method;
    in.methodName = w.method;
    in.rays = w.rays;
    in.planeWave = w.illumination == kinds::Illumination::PlaneWave;
    in.gaussian = w.illumination == kinds::Illumination::Gaussian;
    in.topHat = w.illumination == kinds::Illumination::TopHat;
    in.multBeams = w.multipleBeams;
    in.centralBeam = w.centralBeam;
    in.dataVisible = w.dataVisible;
    // (One comparison, the one the run makes.)
    in.goDebye = settings::debyeComparisonOf(w) == settings::DebyeComparison::GeometricOptics;
    in.mieDebye = settings::debyeComparisonOf(w) == settings::DebyeComparison::Mie;
    in.surfaceBoth = w.surfacePaths == settings::SurfacePaths::Both;
    in.surfaceShort = w.surfacePaths == settings::SurfacePaths::Short;
    in.surfaceLong = w.surfacePaths == settings::SurfacePaths::Long;

    in.beamX = s.beam.x0;
    in.beamY = s.beam.y0;
    in.beamZ = s.beam.z0;
    in.beamW = s.beam.w0;
    in.beamPhi = s.beam.tilt;
    in.lock = s.beam.lock == 1;

    // The ray-order dialog: step mode with its entries, and the diffraction term.
    in.stepMode = s.rayOrders.stepMode == 1;
    in.diffraction = s.rayOrders.diffraction == 1;
    in.pMin = s.rayOrders.pmin;
    in.pMax = s.rayOrders.pmax;
    in.pStep = s.rayOrders.pstep;

    in.partialWaves = s.partialWaves.waves == settings::PartialWaves::Partial;
    in.partialMin = s.partialWaves.min;
    in.partialMax = s.partialWaves.max;

    in.heiligenscheinDistance = s.heiligenschein.distance;
    in.heiligenscheinSlope = s.heiligenschein.slope;

    // The inhomogeneous sphere: the chosen profile, the layer count and the profile's formula.
    const settings::InhomogeneousValues& profile = s.inhomogeneous;
    in.profile = profileOf(profile.profile);
    in.layers = profile.layers;
    in.exponentialFormula = settings::exponentialFormula(profile.j, profile.k, profile.l);
    in.polynomialFormula = settings::polynomialFormula(profile.j1, profile.k1, profile.l1, profile.m1);
    in.luneburgB = profile.lb;
    in.luneburgC = profile.lc;
    in.modifiedLuneburgF = profile.f;
    return in;
}

Caption composeCaption(const CaptionInputs& in, RayOrders& orders)
{
    Caption c;
    if (orders.flags.size() < 51)
        orders.flags.resize(51, 0);
    const std::string beam = beamLine(in);
    if (in.method == Method::Mie) {
        if (in.planeWave)
            c.label = "Mie (plane wave)";
        if (in.gaussian)
            c.label = "Mie (Gaussian beam)" + std::string(kCR) + beam + kCR + extraLine(in);
        return c;
    }

    // Rayleigh and diffraction follow no ray orders and have no title of their own: the label is
    // the method as the list names it (as choosing it writes it), and the title bar stays for their
    // run to write. (An empty title with the ray orders' tail would name no method at all.)
    const kinds::MethodRow& row = kinds::rowOf(in.method);
    if (kinds::captionedByListName(in.method) && row.title.empty()) {
        c.label = in.methodName.empty() ? std::string(row.name) : in.methodName;
        return c;
    }

    std::string t = methodTitle(in);
    std::string b, e;
    if (in.method == Method::Debye || in.method == Method::YoungMod) {
        e = extraLine(in);
        if (in.gaussian || in.topHat)
            b = beam;
        if (in.gaussian)
            t += " (Gaussian beam)";
        if (in.topHat)
            t += " (Top hat)";
    }
    // Heiligenschein follows no ray orders: its title is its name.
    const bool orderless = in.method == Method::Heiligenschein;
    if (!in.stepMode && !orderless)
        t += " (p = ";
    if (in.method == Method::SurfaceWave) {
        if (in.surfaceBoth)
            t = "Surface wave: short + long paths (p = ";
        if (in.surfaceShort)
            t = "Surface wave: short path (p = ";
        if (in.surfaceLong)
            t = "Surface wave: long path (p = ";
    }
    if (!orderless)
        appendOrders(in, t, orders);
    if (in.diffraction)
        t += "+ Diffraction";
    c.title = in.userSphereIndex ? t : t + " " + in.sphereMaterial + " in " + in.mediumName;

    if (kinds::hasCoreAndMantle(in.method)) {
        if (in.coatedVariant == 1 || in.coatedVariant == 2) {
            const std::string head = "Coated sphere " + std::to_string(in.coatedVariant);
            if (!in.coatedDebye)
                c.label = head;
            else
                c.label = head + ": Debye N = " + number(textValue(in.coatedN)) + ", A = " +
                          number(textValue(in.coatedA)) + ", B = " + number(textValue(in.coatedB));
        }
        return c;
    }
    if (kinds::hasRadialProfile(in.method)) {
        inhomogeneousCaption(in, c);
        return c;
    }
    if (in.method == Method::Heiligenschein)
        t = "Heiligenschein (L = " + in.heiligenscheinDistance + ", gamma = " + in.heiligenscheinSlope + kDegree +
            ")";
    if (in.gaussian || in.topHat)
        t += kCR + b + kCR + e;
    c.label = t;
    return c;
}

std::optional<std::int32_t> boxOrderCount(const std::string& rays)
{
    if (rays == "Multiple")
        return std::nullopt;
    const auto p = mie::wholeRayOrder(textValue(rays));
    if (!p)
        return std::nullopt;
    return *p < 0 ? 1 - *p : 1;
}

std::optional<std::string> closingTitle(kinds::Method method, const std::string& sphere, const std::string& medium)
{
    const std::string_view words = kinds::rowOf(method).titleBar;
    if (words.empty())
        return std::nullopt;
    return std::string(words) + ":  " + sphere + " in " + medium;
}

} // namespace control
