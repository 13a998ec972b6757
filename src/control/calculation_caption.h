#pragma once
// The caption that says which calculation the settings describe: the method with its ray
// orders, beam and model parameters, for the label under the graph and the window title.
// Composing it also turns the text of the ray-order box into the selected orders when that
// text is a single order or a negative number (orders 0 to its magnitude).
//
// Texts are UTF-8; "\r" is the line break inside a label.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "settings/kinds.h"
#include "settings/settings.h"

namespace control {

enum class InhomProfile { None, Linear, Cosine, ModifiedLuneburg, Exponential, Polynomial, Luneburg, ThreeLayer };

struct CaptionInputs {
    kinds::Method method = kinds::Method::Mie;
    std::string methodName;  // text of the method list
    std::string rays;        // text of the ray-order box

    // Illumination and display menus.
    bool planeWave = true, gaussian = false, topHat = false, multBeams = false, centralBeam = false;
    bool dataVisible = false, goDebye = false, mieDebye = false;
    bool surfaceBoth = false, surfaceShort = false, surfaceLong = false;

    // Beam dialog: centre, half-width, tilt; Lock's definition of polarisation.
    std::string beamX, beamY, beamZ, beamW, beamPhi;
    bool lock = false;
    std::int32_t lmax = 0, mmax = 0, mmax1 = 0;
    bool beamOrdersFromDialog = false;

    // Ray-order dialog: step mode with its texts, diffraction added.
    bool stepMode = false, diffraction = false;
    std::string pMin, pMax, pStep;

    // Partial waves of the Debye series.
    bool partialWaves = false;
    std::string partialMin, partialMax;

    // Coated sphere.
    bool coatedDebye = false;
    std::string coatedN, coatedA, coatedB;
    std::int16_t coatedVariant = 0;

    // Heiligenschein.
    std::string heiligenscheinDistance, heiligenscheinSlope;

    // Inhomogeneous sphere.
    InhomProfile profile = InhomProfile::None;
    std::string layers, exponentialFormula, polynomialFormula, luneburgB, luneburgC, modifiedLuneburgF;
    double inhomN1 = 0, inhomN2 = 0, inhomR1 = 0, inhomR2 = 0, radius = 0;

    // Names for the title bar.
    bool userSphereIndex = false;
    std::string sphereMaterial, mediumName;
};

// The inputs the settings value holds (the main window's and its dialogs'), for `method`; the
// caller adds what the window keeps beside them (the beam's series limits, the coated sphere's
// dialog, the inhomogeneous sphere's profile figures and radius, the materials' names).
CaptionInputs captionInputsOf(const settings::Settings& s, kinds::Method method);

// The selected ray orders: a flag per order (indices 0 .. at least 50), their number and the
// highest order the loops visit.
struct RayOrders {
    std::vector<std::int16_t> flags;
    std::int32_t count = 0;
    std::int32_t max = 0;
};

struct Caption {
    std::optional<std::string> label;  // nothing: the label stays as it is
    std::optional<std::string> title;  // nothing: the title bar stays as it is
    // Inhomogeneous sphere: the profile texts of the sphere and medium labels.
    std::optional<std::string> sphereText, mediumText;
};

// The caption of the settings; `orders` is updated as the ray-order box says.
Caption composeCaption(const CaptionInputs& in, RayOrders& orders);

// How many orders a single entry of the ray-order box `rays` selects, as its selection counts
// them: 1 for an order p, n + 1 for -n; nothing for "Multiple" (the dialog's orders) or an order
// the selection refuses. The caption names a single order once it is counted so.
std::optional<std::int32_t> boxOrderCount(const std::string& rays);

// The title bar a finished run or a read result file gives the methods whose caption leaves it
// (Mie, Rayleigh, diffraction): their words and the two materials, "Mie scattering:  Water in
// Air"; nothing for the others, whose caption wrote it.
std::optional<std::string> closingTitle(kinds::Method method, const std::string& sphere, const std::string& medium);

} // namespace control
