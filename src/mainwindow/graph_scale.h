#pragma once
// The vertical scale a choice of graph type writes: the option (linear or logarithmic) and the
// two limits, by one rule of the graph chosen and the graph before it.
//
// Every graph has a scale of its own: linear from 0 for the quantities that start at zero (the
// graphs against wavelength, size and index, the efficiencies, the asymmetry and albedo, the
// power against wavelength, and the cumulative probability up to 1), logarithmic with automatic
// limits for the intensities over angle, the cross sections, the convergence of the series, the
// power against size, the impulse responses. The colour images draw no vertical scale: theirs is
// the window's first, logarithmic.
//
// A choice writes the graph's own scale when
// - the graph's own scale is another than the graph's before (so that no scale one graph forces
//   stays on another: the probability's linear 0 to 1 goes with it), whatever is kept or read;
// - the cumulative probability is chosen (its 0 to 1 is no choice);
// - the family writes it on this choice: the angle graphs on entering their family and after a
//   changed input, the efficiencies against size on entering theirs, the graphs against wavelength
//   unless parameters are kept or a file is read, the families against size or index, the
//   convergence, the efficiencies against wavelength, the asymmetry, albedo, power and impulse
//   response on every choice.
// Otherwise the scale on screen stays (one the user chose for a graph stays for the next of the
// same scale). A result file writes its own scale after the choice.
#include <optional>
#include <string>

#include "mainwindow/graph_defaults_rule.h"
#include "settings/settings.h"

namespace selection {

struct YScale {
    settings::Scale scale = settings::Scale::Log;
    std::string ymin = "Automatic";
    std::string ymax = "Automatic";
    friend bool operator==(const YScale&, const YScale&) = default;
};

// The graph's own scale.
YScale graphScale(kinds::Graph g);

// The scale the choice of `now` after `before` writes, or nothing when the scale on screen stays.
std::optional<YScale> scaleChosen(const window_layout::Choices& now, const window_layout::Choices& before,
                                  const DefaultsRule& rule);

} // namespace selection
