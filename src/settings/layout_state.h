#pragma once
// What the main window's layout follows besides the choices: pieces of the window's state that
// no setting holds, given to the layout as one typed value. The window keeps them (stateOf in
// mainwindow/apply_layout.h); the handlers that change them ask for the layout afterwards.

#include <cstdint>
#include <optional>
#include <string>

namespace window_layout {

// A row of the Information panel that names a display option: empty until the option is first
// used, then saying whether it is on.
enum class OptionRow : std::uint8_t { Unnamed, On, Off };

// The commands of the drawing on show, as the last drawing and the changes since left them:
// Replot redraws the results in memory with other display options, Overplot draws new results
// over them. New plot is always offered.
struct CommandOffer {
    bool replotShown = false;
    bool replotEnabled = false;
    bool overplotShown = false;
    bool overplotEnabled = false;
    friend bool operator==(const CommandOffer&, const CommandOffer&) = default;
};

// Captions that name what the window's index sources hold, as the routines choosing a source (or
// a method whose dialog gives the sphere) left them: the Information panel's rows of the sphere
// and the medium, and the index menus' items that name their parameters (the air's and the
// water's temperature, the water tables' complex index). None: the caption as designed.
struct SourceCaptions {
    std::optional<std::string> sphere, medium;
    std::optional<std::string> sphereAir, mediumAir, sphereWater, mediumWater, segelstein, ray;
    friend bool operator==(const SourceCaptions&, const SourceCaptions&) = default;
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
    SourceCaptions sources;

    // The wavelength (um) whose indices were last looked up, which the colour swatch names when
    // it lies outside the visible band; none before the first look-up.
    std::optional<double> swatchWavelength;

    friend bool operator==(const LayoutState&, const LayoutState&) = default;
};

} // namespace window_layout
