#pragma once
// What the main window's layout follows besides the choices: pieces of the window's state that
// no setting holds, given to the layout as one typed value. The window keeps them (stateOf in
// mainwindow/apply_layout.h); the handlers that change them ask for the layout afterwards.

#include <cstdint>
#include <optional>
#include <string>

#include "settings/kinds.h"

namespace window_layout {

// A row of the Information panel that names a display option: empty until the option is first
// used, then saying whether it is on.
enum class OptionRow : std::uint8_t { Unnamed, On, Off };

// The commands of the drawing on show, as the last drawing and the changes since left them:
// Replot redraws the results in memory with other display options, Overplot draws new results
// over them, Simulation paints the sky of the white-light graph on show. New plot is always
// offered (greyed only while the window is locked).
struct CommandOffer {
    bool replotShown = false;
    bool replotEnabled = false;
    bool overplotShown = false;
    bool overplotEnabled = false;
    bool simulationShown = false;
    bool simulationEnabled = false;
    friend bool operator==(const CommandOffer&, const CommandOffer&) = default;
};

// Where the radius of the size being computed stands while a run averages over a size
// distribution: in the foot of the size frame, or higher, above the radius range boxes of the
// graphs against radius.
enum class SampleRadius : std::uint8_t { Hidden, Shown, ShownAboveRange };

// What a run shows while it holds the window.
struct RunDisplay {
    // A calculation or a slow drawing holds the window: the inputs, the lists of graph type,
    // method and ray orders, and the commands other than Stop are greyed.
    bool locked = false;
    // A calculation runs: Stop is offered; `progress`: its method reports how far it has come.
    bool running = false;
    bool progress = false;
    SampleRadius sampleRadius = SampleRadius::Hidden;
    // Its caption: the radius of the size the run computes now.
    std::string sampleRadiusCaption;
    friend bool operator==(const RunDisplay&, const RunDisplay&) = default;
};

// The offers of the results on show that are no command button.
struct DrawingOffer {
    // The scale list of a colour image (Normalised, Absolute) redraws the image on show: offered
    // from its drawing until another graph type is chosen; false colours fix the scale.
    bool imageScale = false;
    // The brightness list redraws the colours on show (the sums of several wavelengths, an
    // image): offered from their drawing until another graph type is chosen.
    bool brightness = false;
    // The colour strips drawn under an angular graph show the brightness list beside them (it
    // redraws them), until another graph type is chosen.
    bool brightnessBesideStrips = false;
    // Window > Simulation: hidden while the sky is painted for the simulation window, offered
    // (also outside the expert mode) once that window has been opened.
    bool simulationItemShown = true;
    bool simulationWindowOpened = false;
    friend bool operator==(const DrawingOffer&, const DrawingOffer&) = default;
};

// The Information frame: shown (Information ON pressed), and further right where the window is
// wide enough to hold it beside a very large graph.
struct InformationFrame {
    bool shown = false;
    bool farRight = false;
    friend bool operator==(const InformationFrame&, const InformationFrame&) = default;
};

// Captions that name what the window's index sources hold, as the routines choosing a source (or
// a method whose dialog gives the sphere) left them: the Information panel's rows of the sphere
// and the medium, and the index menus' items that name their parameters (the air's and the
// water's temperature, the water tables' complex index). None: the caption as designed.
struct SourceCaptions {
    std::optional<std::string> sphere, medium;
    // The rows of the sphere and the medium that the coated sphere's dialog, its runs and its result
    // files name (the layers' radii and indices): shown in place of the two above while the coated
    // sphere is the method, so that any other method shows the index sources again.
    std::optional<std::string> layersSphere, layersMedium;
    // The rows of the sphere and the medium that the inhomogeneous sphere's runs and result files
    // name (its profile): shown in place of the sources' rows while the graph on show is of that
    // sphere.
    std::optional<std::string> profileSphere, profileMedium;
    std::optional<std::string> sphereAir, mediumAir, sphereWater, mediumWater, segelstein, ray;
    // The light source's item of a black body, named with its temperature.
    std::optional<std::string> blackBody;
    friend bool operator==(const SourceCaptions&, const SourceCaptions&) = default;
};

// Rows of the Information panel that a routine names: the light source and its band (the band
// also names its menu item), the pulse or the incident intensity, the samples of a pulse or the
// distance, the method of the run; and the note on a beam's forward angle, which stands in the
// first of the distance's and the interpolation's rows left empty. None: the caption as
// designed (no note).
struct InformationRows {
    std::optional<std::string> spectrum, band, watts, distance, method, forwardNote;
    friend bool operator==(const InformationRows&, const InformationRows&) = default;
};

// What the graph on show was computed with, as far as the Information panel's rows of a result
// follow it: its family, its count of wavelengths (the text of the count's list) and its method.
// A run takes them from the choices as it starts and a result file from those it brings; a run
// stopped or refused puts back those of the graph it leaves on show. A choice alone changes none
// of them: the rows of a spectrum's band or of a sphere's profile come with the run that computes
// them. (The start-up's, until the start-up's own run.)
struct ComputedWith {
    kinds::GraphFamily family = kinds::GraphFamily::Angle;
    std::string waves = "1";
    kinds::Method method = kinds::Method::Mie;
    friend bool operator==(const ComputedWith&, const ComputedWith&) = default;
};

struct LayoutState {
    // The screen's height in pixels (its width is a choice: it gives the graph sizes offered).
    int screenHeightPx = 768;

    // The cubic interpolation's row: named once the option was switched.
    bool interpolationNamed = false;
    // The average's row: on once a width was confirmed, off once averaging was switched off.
    OptionRow average = OptionRow::Unnamed;
    // The averaging width last confirmed; empty while none was.
    std::string averageWidth;

    CommandOffer commands;
    RunDisplay run;
    DrawingOffer drawing;
    InformationFrame information;
    SourceCaptions sources;
    InformationRows rows;
    ComputedWith computedWith;
    // The intensity scale put away while a question is asked over the window (the power graphs'
    // incident power).
    bool intensityScaleAway = false;

    // The wavelength (um) whose indices were last looked up, which the colour swatch names when
    // it lies outside the visible band; none before the first look-up.
    std::optional<double> swatchWavelength;

    friend bool operator==(const LayoutState&, const LayoutState&) = default;
};

} // namespace window_layout
