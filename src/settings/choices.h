#pragma once
// The choices the main window's layout depends on: the graph, the method, the light, the size
// mode, the index sources that are fixed, the menus the hidden keys open, the screen. Nothing
// else: two windows with equal choices are laid out alike, whatever roads led them there.
//
// The window takes them from its settings value and its state (choicesOf in
// mainwindow/apply_layout.h), never from its controls.

#include <string>

#include "settings/kind_traits.h"
#include "settings/kinds.h"

namespace window_layout {

enum class SizeUnit : std::uint8_t { Radius, Diameter, SizeParameter };

// The maps of the Gaussian beam's convergence (Advanced > Hidden).
enum class ConvergenceMap : std::uint8_t { None, TermsAgainstM, AnglesAgainstM };

struct Choices {
    kinds::Graph graph = kinds::Graph::IntensityAngle;
    kinds::Method method = kinds::Method::Mie;
    kinds::Illumination illumination = kinds::Illumination::PlaneWave;
    bool multipleBeams = false;
    bool centralBeam = false;
    // The text of the number of wavelengths ("1", "30", "RGB", "High", or a typed count).
    std::string waves = "1";

    // The expert mode is open (the hidden key sequence typed once), the Special menu on.
    bool expert = false;
    bool special = false;
    // The Special menu was switched on at least once: the items it showed stay.
    bool specialItemsShown = false;
    // The graphs against size take a size distribution when they were chosen right after the
    // hidden key sequence: kept with the graph until another graph type is chosen.
    bool sizesFromDistribution = false;

    SizeUnit sizeUnit = SizeUnit::Radius;
    bool disperse = false;
    // The entry of the distribution list ("Log-normal", "Gamma", "Special", ...).
    std::string distribution = "Normal";

    // The sphere's and the medium's index are fixed (typed in their boxes).
    bool sphereFixed = false;
    bool mediumFixed = false;

    ConvergenceMap convergenceMap = ConvergenceMap::None;
    // "Logarithmic steps" ticked.
    bool logarithmicSteps = false;

    // The scales: a logarithmic vertical and horizontal axis chosen.
    bool logY = true;
    bool logX = false;
    // The two-panel layouts of the angle curves ticked: "Intensity + Phase", "Intensity +
    // Polarisation".
    bool intensityPhase = false;
    bool intensityPolarisation = false;
    // "Cubic interpolation" ticked.
    bool interpolation = false;
    // View > Hide logo ticked.
    bool hideLogo = false;

    // The screen in pixels (a wider one than 1024 gives the very large graph and more room).
    int screenWidthPx = 1024;
    // The graph size is Very large (also under Variable, which fits it to the window).
    bool veryLargeGraph = false;

    friend bool operator==(const Choices&, const Choices&) = default;

    kinds::GraphFamily family() const { return kinds::rowOf(graph).family; }
    // The variant code of the graph (the row's; 0 for the graphs without variants).
    int variant() const { return kinds::rowOf(graph).variant.value_or(0); }
    bool oneWavelength() const { return waves == "1"; }
};

} // namespace window_layout
