#pragma once
// The rule of which defaults a choice of graph type writes, from the choices before and after and
// why they changed (graph_defaults.h says it in words). Qt-free, so that it is tested as a table.
#include "settings/choices.h"

namespace selection {

// Why the graph type changes. `Start`: the window's first graph type, chosen at start-up with all
// its defaults (no graph before it).
enum class Why { User, Batch, ResultFile, Start };

struct DefaultsRule {
    bool own = false;      // the graph's defaults may be written (no file read, parameters not kept)
    bool newAxis = false;  // ... and its axis is another than the graph's before
    // The graph's family is another than the one before (or a batch or start-up chooses it), no
    // file being read: the range and scale a family writes on entering it, kept parameters or not.
    bool newFamily = false;
    // An input changed since the graph on screen was drawn, no file being read: the angle graphs
    // start from their angle range again, kept parameters or not.
    bool inputsChanged = false;
    bool keep = false;      // "Keep parameters" ticked
    bool fromAFile = false; // a result file is being read
};
DefaultsRule defaultsRule(const window_layout::Choices& now, const window_layout::Choices& before, Why why,
                          bool keepParameters, bool inputsChanged = false);

// The quantity along the horizontal axis, within a family: a graph of another one starts from
// its own range.
enum class Axis { Family, Radius, SizeParameter, Diameter, Wavelength, Time, Own };
Axis axisOf(kinds::Graph g);
bool sameAxis(kinds::Graph a, kinds::Graph b);

// Whether choosing graph `now` after `before` gives back the user's values the graph before hid
// (settings::ValuesAside), before `now` writes its own: a graph of another family or of another
// axis of the family writes other defaults, or none, over them. A graph of the same family and
// axis writes the same defaults and keeps them hidden. A batch's graph keyword and a result file
// leave the graph on show whatever they name.
bool givesBackWhatTheGraphHid(kinds::Graph now, kinds::Graph before, Why why);

} // namespace selection
