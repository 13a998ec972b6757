#pragma once
// The rules New plot applies to the main window's inputs before a run, as pure functions of the
// window's settings value and of the kinds chosen: each gives the refusal (its message, its title,
// the boxes to mark red) or nothing. The window (check_input.cpp) shows what a rule gives, marks
// the boxes, and does the few corrections that go with a refusal (unticking a menu item, choosing
// a point source); the rules themselves read no control and change nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/kinds.h"
#include "settings/settings.h"

namespace input_rules {

// The inputs a refusal can mark, each one control of the main window.
enum class Field : std::int16_t {
    Xmin, Xmax, Step, F9min, F9max, F9step, F9fixed, Angle, Lambda, Radius, Rmax, Rstep, Qmin, Qmax, Rays,
    RefractReal, RefractImag, Ymin, Ymax, Wave, Graph, Type, Deviation, Distribution,
};

// How a verdict bears on the run: it ends it; it fails the run but the checks go on (the run is
// refused when they are over); it only warns.
enum class Severity : std::int16_t { Refuse, RefuseLater, Warn };

struct Refusal {
    std::string prompt;
    std::string title = "Input error";
    std::vector<Field> marks = {};
    // The marked boxes turn white again once the message is closed.
    bool unmarkAfter = false;
    Severity severity = Severity::Refuse;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};
using Verdict = std::optional<Refusal>;

// What the rules read: the main window's inputs, the graph and method they name, and the few
// figures the checks before them have settled.
struct Inputs {
    const settings::WindowValues& w;
    kinds::GraphFamily type = kinds::GraphFamily::Angle;
    std::int16_t subtype = 1;
    kinds::Method method = kinds::Method::Mie;
    std::int16_t count = 1;           // wavelengths of the coming calculation
    double xMin = 0, xMax = 0;        // the x range the run takes
    double yMin = 0, yMax = 0;        // the amplitude limits the run takes
    bool loadingFile = false;         // a result file is being drawn again
    bool waveListShown = true;        // the "Number of wavelengths" list is on the window
    double lastMediumIndex = 1;       // the medium's index of the last run (size parameter unit)
};

// The number a box's text means ("." the decimal sign, "Automatic" and "" 0).
double number(const std::string& text);

// The radius in micrometres that the size box means in the chosen unit.
double radiusOfBox(const Inputs& in);

// The refusals of the metal tables (for the sphere's material `name`) and of Segelstein's table.
std::string metalPrompt(const std::string& name);
std::string segelsteinPrompt();

// ---- The rules, in the order New plot applies them.
Verdict unknownMethod(const Inputs& in);
Verdict powerLogSteps(const Inputs& in);
Verdict powerAngleWindow(const Inputs& in);
// Maps and the impulse response: the second parameter's range and the fixed value (and the
// whole of an angle map's boxes) ...
Verdict secondParameterRange(const Inputs& in);
// ... then, after the impulse response's window has been corrected, the steps and the x range.
Verdict secondParameterSteps(const Inputs& in);
Verdict polarPlot(const Inputs& in);
Verdict cubicInterpolation(const Inputs& in);
Verdict angleGraphVariants(const Inputs& in);
Verdict efficiencyGraphMethods(const Inputs& in);
// The fixed scattering angle of the graphs against a variable (its text a number already).
Verdict fixedAngleRange(const Inputs& in);
Verdict stepPositive(const Inputs& in);
// The radius range of a Lee diagram (its boxes numbers already).
bool leeDiagramRun(const Inputs& in);
Verdict leeRadiusSteps(const Inputs& in);
Verdict leeRadiusRange(const Inputs& in);
// The "Number of wavelengths" list: a choice it offers, 1 .. 2000.
Verdict colourCount(const Inputs& in);
Verdict leeDistribution(const Inputs& in);
Verdict debyeSeries(const Inputs& in);
Verdict diffraction(const Inputs& in);
Verdict surfaceWaves(const Inputs& in);
Verdict sizeGraphs(const Inputs& in);
Verdict wavelengthGraphs(const Inputs& in);
Verdict pointSource(const Inputs& in);
Verdict leeSteps(const Inputs& in);
Verdict leeDeviation(const Inputs& in);
Verdict variableGraphs(const Inputs& in);
Verdict sunDisc(const Inputs& in);
Verdict rayleighWarning(const Inputs& in);
Verdict angleRange(const Inputs& in);
Verdict apertureAngles(const Inputs& in);
// The amplitude limits of angle graphs: a minimum of 0 or less on a logarithmic scale first
// (the window turns to the linear scale with it), then the others.
Verdict logScaleMinimum(const Inputs& in);
Verdict amplitudeLimits(const Inputs& in);

} // namespace input_rules
