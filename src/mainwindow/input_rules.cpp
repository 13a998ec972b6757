#include "mainwindow/input_rules.h"

#include <cmath>
#include <utility>

#include "colour/wavelength_grid.h"
#include "control/array_sizing.h"
#include "mainwindow/check_rules.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

namespace input_rules {

using kinds::GraphFamily;
using kinds::Method;

namespace {

const std::string kCR = "\r";
const std::string kMicro = "\xC2\xB5";
const std::string kApertureRange = "The aperture sum covers the scattering angles from 0 to 90 degrees";

Refusal refusal(std::string prompt, std::vector<Field> marks = {}, std::string title = "Input error")
{
    return Refusal{std::move(prompt), std::move(title), std::move(marks)};
}

bool logSteps(const Inputs& in) { return in.w.logSteps; }
double step(const Inputs& in) { return number(in.w.step); }
bool planeWave(const Inputs& in) { return in.w.illumination == kinds::Illumination::PlaneWave; }
bool disperse(const Inputs& in) { return in.w.sizes == settings::Sizes::Disperse; }
bool sun(const Inputs& in) { return in.w.lightSource == settings::LightSource::Sun; }
double pointCount(const Inputs& in, double lo, double hi) { return logSteps(in) ? step(in) : (hi - lo) / step(in); }
// The graph the window's codes name; none for codes of no graph.
std::optional<kinds::Graph> graphOf(const Inputs& in) { return kinds::graphOf(in.type, in.subtype); }
bool pulseBand(const Inputs& in) { return graphOf(in) == kinds::Graph::QImpulseResponse; }

// The relative index of the sphere in the medium (a medium of 0 or less counts as 1).
double relativeIndex(const Inputs& in)
{
    const double medium = number(in.w.refractMedium);
    return number(in.w.refractReal) / (medium > 0 ? medium : 1);
}

// The first angle of a window comes before its last (or equals it when `oneAngle`).
Verdict angleOrder(Field minBox, Field maxBox, double lo, double hi, bool oneAngle)
{
    if (lo < hi || (lo == hi && oneAngle))
        return std::nullopt;
    return refusal(lo > hi ? "Minimum angle > Maximum angle" : "Minimum angle = Maximum angle", {minBox, maxBox});
}

// An angle window on the grid of its step: a step above zero that divides 90 degrees, ends
// within 0 .. 180 degrees when `within180` (beyond 180 allowed when `beyond180`), the first end
// not beyond the last (nor equal to it unless `oneAngle`), and arrays of the grid that fit in
// memory.
struct AngleWindow {
    Field stepBox;
    std::string stepText;
    Field minBox, maxBox;
    double step, lo, hi;
};
Verdict angleWindow(const AngleWindow& b, bool within180, bool beyond180, bool oneAngle)
{
    if (b.step <= 0)
        return refusal("Step size must be greater than zero", {b.stepBox});
    if (!check_rules::isSubMultipleOf90(b.step))
        return refusal("Must be a sub-multiple of 90 degrees", {b.stepBox});
    if (within180) {
        if (b.lo < 0)
            return refusal("Minimum angle < 0 degrees", {b.minBox});
        if (b.lo > 180 && !beyond180)
            return refusal("Minimum angle > 180 degrees", {b.minBox});
        if (b.hi < 0)
            return refusal("Maximum angle < 0 degrees", {b.maxBox});
        if (b.hi > 180 && !beyond180)
            return refusal("Maximum angle > 180 degrees", {b.maxBox});
    }
    if (auto v = angleOrder(b.minBox, b.maxBox, b.lo, b.hi, oneAngle))
        return v;
    const double points = control::anglePointsFor(b.step, b.lo, b.hi);
    if (points <= control::kMaxAnglePoints + 0.5)
        return std::nullopt;
    return refusal("A step of " + b.stepText + " degrees gives " + formatNumber(points, "#,##0") +
                       " angles, more than the result arrays can hold in memory (" +
                       formatNumber(control::kMaxAnglePoints, "#,##0") + " at most)." + kCR +
                       "The smallest step for this range is " + plainText(control::smallestAngleStepFor(b.lo, b.hi)) +
                       " degrees.",
                   {b.stepBox});
}

// The cells of the maps over two parameters: a whole step at least, geometric steps from a
// minimum above 0, and a size parameter for the map at fixed size.
Verdict innerSteps(const Inputs& in)
{
    const bool equalSteps =
        graphOf(in) == kinds::Graph::MapIndexSize && in.w.xScale != settings::Scale::Log;
    if (!equalSteps && number(in.w.xmin) <= 0)
        return refusal("Value must be positive", {Field::Xmin});
    if (step(in) < 1)
        return refusal("Number of steps must be 1 or more", {Field::Step});
    if (in.type == GraphFamily::MapRealImaginary && number(in.w.f9fixed) <= 0)
        return refusal("Value must be positive", {Field::F9fixed});
    return std::nullopt;
}

// The steps of the angle maps: at least one interval, and a sphere, medium and light that a
// series can take at both ends of the range (every step lies between them).
Verdict angleMapParameter(const Inputs& in)
{
    if (clampedInt32(number(in.w.f9step)) < 1)
        return refusal("Number of steps must be 1 or more", {Field::F9step});
    const bool positiveRange = in.type != GraphFamily::MapAngleImaginary;
    for (auto [text, box] : {std::pair{&in.w.f9min, Field::F9min}, std::pair{&in.w.f9max, Field::F9max}}) {
        const double v = number(*text);
        if (positiveRange ? v <= 0 : v < 0)
            return refusal(positiveRange ? "Value must be positive" : "Value must be positive or zero", {box});
    }
    if (graphOf(in) == kinds::Graph::MapAngleSphereIndex && number(in.w.f9fixed) < 0)
        return refusal("Value must be positive or zero", {Field::F9fixed});
    if (in.type == GraphFamily::MapAngleImaginary && number(in.w.f9fixed) <= 0)
        return refusal("Value must be positive", {Field::F9fixed});
    if (in.type != GraphFamily::MapAngleRadius && number(in.w.angle) <= 0)
        return refusal("Value must be positive", {Field::Angle});
    return std::nullopt;
}

bool secondParameterGraph(const Inputs& in)
{
    return in.type == GraphFamily::ImpulseResponse || kinds::isTwoParameterMap(in.type);
}

// Graphs against size or wavelength: range, step against the range, point count.
Verdict xScan(const Inputs& in, const std::string& orderPrompt, const std::string& positivePrompt, bool pointLimit)
{
    const double lo = number(in.w.xmin);
    const double hi = number(in.w.xmax);
    if (lo >= hi)
        return refusal(orderPrompt, {Field::Xmin, Field::Xmax});
    if (lo <= 0)
        return refusal(positivePrompt, {Field::Xmin});
    if (!logSteps(in) && step(in) > 0.45 * (hi - lo))
        return refusal("Select a smaller step size", {Field::Step});
    if (pointLimit && !logSteps(in) && (hi - lo) / step(in) > 18000 && !in.w.expert)
        return refusal("Select a larger step size", {Field::Step});
    if (logSteps(in) && step(in) < 1)
        return refusal("Number of steps must be >=1", {Field::Step});
    return std::nullopt;
}

} // namespace

std::string metalPrompt(const std::string& name)
{
    return "The values for refractive index of " + name + " are valid only for the 188 - 1934 nm band";
}

std::string segelsteinPrompt()
{
    return "Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + kMicro + "m - 1E7 " + kMicro + "m) band";
}

double number(const std::string& text) { return textValue(text); }

double radiusOfBox(const Inputs& in)
{
    const double v = number(in.w.radius);
    if (in.w.sizeUnit == settings::SizeUnit::Diameter)
        return v / 2;
    if (in.w.sizeUnit == settings::SizeUnit::SizeParameter)
        return radiusForSizeParameter(v, number(in.w.lambda), in.lastMediumIndex);
    return v;
}

Verdict unknownMethod(const Inputs& in)
{
    if (in.method != Method::None)
        return std::nullopt;
    return refusal("Unknown calculation method", {Field::Type}, "Error");
}

Verdict powerLogSteps(const Inputs& in)
{
    if (!(logSteps(in) && in.type == GraphFamily::ScatteredPower && step(in) < 1))
        return std::nullopt;
    return refusal("Number of steps must be 1 or more", {Field::Step});
}

// The power graphs sum over the angle window of the second-parameter boxes, on the grid of
// their step over 0 .. 180 degrees: a step of 0 would size that grid without end.
Verdict powerAngleWindow(const Inputs& in)
{
    if (in.type != GraphFamily::ScatteredPower)
        return std::nullopt;
    return angleWindow({Field::F9step, in.w.f9step, Field::F9min, Field::F9max, number(in.w.f9step),
                        number(in.w.f9min), number(in.w.f9max)},
                       true, false, true);
}

Verdict secondParameterRange(const Inputs& in)
{
    if (kinds::isAngleMap(in.type))
        return angleMapParameter(in);
    if (!secondParameterGraph(in))
        return std::nullopt;
    const double lo = number(in.w.f9min), hi = number(in.w.f9max);
    if (hi <= lo)
        return refusal("Minimum value must be less than maximum value", {Field::F9min, Field::F9max});
    if (in.type != GraphFamily::ImpulseResponse && lo < 0)
        return refusal("Value must be positive or zero", {Field::F9min});
    if (hi <= 0)
        return refusal("Value must be positive", {Field::F9max});
    if (number(in.w.f9fixed) < 0)
        return refusal("Value must be positive or zero", {Field::F9fixed});
    return std::nullopt;
}

Verdict secondParameterSteps(const Inputs& in)
{
    if (kinds::isAngleMap(in.type) || !secondParameterGraph(in))
        return std::nullopt;
    const bool impulse = in.type == GraphFamily::ImpulseResponse;
    // The impulse response steps through its pulse's band: its step box is hidden and unread.
    if (!impulse && !(in.type == GraphFamily::MapIndexSize && in.subtype == kinds::kTwoRangeMapVariant) && number(in.w.f9step) <= 1)
        return refusal("Number of steps must be greater than 1", {Field::F9step});
    const double lo = number(in.w.xmin), hi = number(in.w.xmax);
    if (hi <= lo)
        return refusal("Minimum value must be less than maximum value", {Field::Xmin, Field::Xmax});
    if (lo < 0 && planeWave(in) && !impulse)
        return refusal("Value must be positive or zero", {Field::Xmin});
    if (hi <= 0)
        return refusal("Value must be positive", {Field::Xmax});
    return impulse ? std::nullopt : innerSteps(in);
}

Verdict polarPlot(const Inputs& in)
{
    if (!in.w.polarPlot || (in.w.ampPhase && !in.w.intPol))
        return std::nullopt;
    std::string prompt;
    if (in.w.intPol)
        prompt = "Polar plots are not available for graphs of Intensity and Polarisation";
    else if (in.count > 1)
        prompt = "Polar plots are available only for" + kCR + " single wavelength calculations";
    else if (planeWave(in)) {
        if (in.xMin == 0 && in.xMax == 180)
            return std::nullopt;
        prompt = "Polar plots are available only when scattering angles" + kCR + "cover entire range from 0 to 180 degrees";
    } else {
        if (!(kinds::isSphereSeries(in.method) && in.xMax - in.xMin != 360))
            return std::nullopt;
        prompt = "Polar plots for Gaussian beams are available" + kCR + "only when scattering angles cover entire" + kCR +
                 "range of 360 degrees";
    }
    return refusal(prompt, {}, "Option not available");
}

Verdict cubicInterpolation(const Inputs& in)
{
    if (!(in.w.interpolate && in.count > 1 && in.count <= 7))
        return std::nullopt;
    return refusal("Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths", {}, "Error");
}

Verdict angleGraphVariants(const Inputs& in)
{
    if (in.type != GraphFamily::Angle && in.type != GraphFamily::ImpulseResponse)
        return std::nullopt;
    const auto graph = graphOf(in);
    if (in.method != Method::Mie && graph == kinds::Graph::PhaseFunction)
        return refusal("This graph type is available only for Mie calculations", {Field::Graph}, "Error");
    if (disperse(in) && graph == kinds::Graph::ScatteringMatrix)
        return refusal("This graph type is available only for monodisperse calculations", {}, "Error");
    if (in.count > 1 && kinds::isOneOf(graph, {kinds::Graph::PhaseFunction, kinds::Graph::WattsAngle,
                                              kinds::Graph::ScatteringMatrix}))
        return refusal("This graph type is available only for single wavelength calculations", {Field::Wave}, "Error");
    return std::nullopt;
}

Verdict efficiencyGraphMethods(const Inputs& in)
{
    if (kinds::rowOf(in.method).efficiencies || !kinds::needsSphereSeries(in.type) || in.w.expert)
        return std::nullopt;
    return refusal("Selected graph type is available only for Mie and Debye calculations", {Field::Graph}, "Error");
}

Verdict fixedAngleRange(const Inputs& in)
{
    if (!kinds::isXScan(in.type) || graphOf(in) == kinds::Graph::PowerWavelength)
        return std::nullopt;
    const double theta = number(in.w.angle);
    if (theta < 0)
        return refusal("Scattering angle < 0", {Field::Angle});
    if (theta > 180)
        return refusal("Scattering angle > 180", {Field::Angle});
    return std::nullopt;
}

Verdict stepPositive(const Inputs& in)
{
    if (step(in) > 0)
        return std::nullopt;
    return refusal("Step size must be greater than zero", {Field::Step});
}

// Both Lee diagrams (and the "Lee diagram" line of a batch file) step from the lower box to the
// upper: a range that does not rise is refused before anything is computed. A diagram being
// redrawn from a result file is drawn from its stored rows.
bool leeDiagramRun(const Inputs& in)
{
    return (in.type == GraphFamily::LeeDiagram && !in.loadingFile) || in.w.graph == "Lee diagram";
}

Verdict leeRadiusSteps(const Inputs& in)
{
    if (number(in.w.rstep) > 0)
        return std::nullopt;
    Refusal r = refusal("Number of steps not valid", {Field::Rstep});
    r.unmarkAfter = true;
    return r;
}

Verdict leeRadiusRange(const Inputs& in)
{
    if (number(in.w.radius) < number(in.w.rmax))
        return std::nullopt;
    return refusal("Minimum value >= Maximum value", {Field::Rmax, Field::Radius});
}

Verdict colourCount(const Inputs& in)
{
    const std::string& text = in.w.wavelengths;
    // A text the list does not offer ("1expt": keys meant for the window that went into the
    // box) counts as its leading number elsewhere; it is no choice.
    if (in.waveListShown && !check_rules::isWavelengthCountText(text))
        return refusal("\"" + text +
                           "\" is not a number of wavelengths: choose one from the list, or type a whole number from "
                           "1 to 2000",
                       {Field::Wave});
    if (in.count < 1)
        return refusal("The number of wavelengths must be 1 or more", {Field::Wave});
    if (colour::isNamedWavelengthChoice(text) || number(text) <= 2000)
        return std::nullopt;
    return refusal("Maximum number of colors = 2000", {Field::Wave});
}

Verdict leeDistribution(const Inputs& in)
{
    if (!(disperse(in) && in.type == GraphFamily::LeeDiagram && in.w.distribution != "Log-normal"))
        return std::nullopt;
    return refusal("Log-normal distribution must be used for Lee diagrams", {Field::Distribution});
}

Verdict debyeSeries(const Inputs& in)
{
    if (in.method != Method::Debye)
        return std::nullopt;
    if (in.w.rays.empty())
        return refusal("Specify a value for p", {Field::Rays});
    // The absorption test takes the size parameter in vacuum, without the medium's index.
    const double x = sizeParameterFor(number(in.w.radius), number(in.w.lambda), 1.0);
    if (number(in.w.refractImag) * x > 100 && in.w.rays != "0")
        return refusal("Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary "
                       "value of the refractive index",
                       {Field::RefractImag}, "Debye series");
    return std::nullopt;
}

Verdict diffraction(const Inputs& in)
{
    if (in.method != Method::Diffraction || number(in.w.refractReal) > 1)
        return std::nullopt;
    return refusal("Refractive index must be greater than 1 for this calculation method", {Field::RefractReal});
}

Verdict surfaceWaves(const Inputs& in)
{
    if (in.method != Method::SurfaceWave)
        return std::nullopt;
    const double jMin = number(in.w.qmin);
    const double jMax = number(in.w.qmax);
    if (jMin < 1)
        return refusal("Jmin must be >=1", {Field::Qmin});
    if (jMax < 1)
        return refusal("Jmax must be >=1", {Field::Qmax});
    if (jMin > jMax)
        return refusal("Jmin > Jmax", {Field::Qmin, Field::Qmax});
    if (jMin > 25)
        return refusal("Jmin must be <=25", {Field::Qmin});
    if (jMax > 25)
        return refusal("Jmax must be <=25", {Field::Qmax});
    if (number(in.w.rays) <= 0)
        return refusal("Surface wave calculations are valid only for p > 0", {Field::Rays});
    // The critical angle arcsin(1/m) and sqrt(m^2 - 1) need a relative index above 1.
    if (!(relativeIndex(in) > 1))
        return refusal("Refractive index must be greater than 1 for this calculation method", {Field::RefractReal});
    return std::nullopt;
}

Verdict sizeGraphs(const Inputs& in)
{
    if (in.type != GraphFamily::Radius)
        return std::nullopt;
    switch (in.subtype) {
    case 1:
        return xScan(in, "Minimum value of radius must be less than maximum value", "Radius must be > 0", true);
    case 2:
        return xScan(in, "Minimum value must be less than maximum value", "Size parameter x must be > 0", true);
    default:
        return xScan(in, "Minimum value of diameter must be less than maximum value", "Diameter must be > 0", true);
    }
}

Verdict wavelengthGraphs(const Inputs& in)
{
    if (graphOf(in) != kinds::Graph::IntensityWavelength)
        return std::nullopt;
    return xScan(in, "Minimum value of wavelength must be less than maximum value", "Wavelength must be > 0", false);
}

Verdict pointSource(const Inputs& in)
{
    if (!(sun(in) && (kinds::isXScan(in.type) || in.type == GraphFamily::ImpulseResponse)))
        return std::nullopt;
    Refusal r = refusal("Point source only for these calculations", {}, "Input parameters");
    r.severity = Severity::Warn;
    return r;
}

Verdict leeSteps(const Inputs& in)
{
    if (in.type != GraphFamily::LeeDiagram)
        return std::nullopt;
    const double steps = number(in.w.rstep);
    if (steps > 400 || steps < 1) {
        Refusal r = refusal(steps > 400 ? "Maximum number of steps = 400" : "Number of steps must be 1 or more",
                            {Field::Rstep});
        r.unmarkAfter = true;
        return r;
    }
    // The diagram's rows run from the first angle up to the last: a window that does not rise
    // has no row to colour.
    if (auto v = angleOrder(Field::Xmin, Field::Xmax, in.xMin, in.xMax, false))
        return v;
    if (pointCount(in, in.xMin, in.xMax) > 1000)
        return refusal("Increase the step size or reduce the maximum/minimum range", {Field::Step});
    return std::nullopt;
}

// The deviation is judged on the radius grid of the diagram about to be drawn (from the size
// boxes), not on the grid of the last one; a grid without rising radii has no step to judge
// against and is refused as a range.
Verdict leeDeviation(const Inputs& in)
{
    if (!(in.type == GraphFamily::LeeDiagram && disperse(in)))
        return std::nullopt;
    if (auto v = leeRadiusRange(in))
        return v;
    const auto grid =
        check_rules::leeRadiusGrid(number(in.w.radius), number(in.w.rmax), number(in.w.rstep));
    const auto verdict = check_rules::leeDeviationVerdict(check_rules::single(number(in.w.deviation) / 100), grid);
    if (verdict == check_rules::DeviationVerdict::Accepted)
        return std::nullopt;
    Refusal r = refusal(verdict == check_rules::DeviationVerdict::TooLarge
                            ? "Reduce the Standard Deviation"
                            : "Increase the Standard Deviation to at least" + check_rules::leastDeviationText(grid) + "%",
                        {Field::Deviation});
    r.unmarkAfter = true;
    return r;
}

Verdict variableGraphs(const Inputs& in)
{
    const auto t = in.type;
    if (!kinds::isXScan(t) || graphOf(in) == kinds::Graph::DebyeAnalysis)
        return std::nullopt;
    if (in.xMin <= 0)
        return refusal("Value must be > 0", {Field::Xmin});
    if (in.xMax <= 0)
        return refusal("Value must be > 0", {Field::Xmax});
    if (in.xMin >= in.xMax)
        return refusal("Minimum value >= Maximum value", {Field::Xmin, Field::Xmax});
    if (pointCount(in, in.xMin, in.xMax) > 18000 && !in.w.expert && t != GraphFamily::Wavelength && !pulseBand(in)) {
        Refusal r = refusal("Increase the step size or reduce the maximum/minimum range", {Field::Step});
        r.severity = Severity::RefuseLater;
        return r;
    }
    return std::nullopt;
}

Verdict sunDisc(const Inputs& in)
{
    if (!(sun(in) && step(in) >= 0.25))
        return std::nullopt;
    Refusal r = refusal("Sun requires angular resolution < 0.25 degrees", {Field::Step});
    r.unmarkAfter = true;
    return r;
}

// A warning only: the angle and amplitude checks still follow.
Verdict rayleighWarning(const Inputs& in)
{
    if (in.method != Method::Rayleigh)
        return std::nullopt;
    const double r = radiusOfBox(in);
    if (!(r > 0 && number(in.w.lambda) / r < 13))
        return std::nullopt;
    Refusal w = refusal("Rayleigh approximation is valid only when r << wavelength", {}, "Warning . . .");
    w.severity = Severity::Warn;
    return w;
}

Verdict angleRange(const Inputs& in)
{
    // The angle maps and the impulse response compute on the grid of their step over
    // 0 .. 180 degrees whatever the light: an angle beyond it has no row to compute.
    const bool angleMap = kinds::isAngleMap(in.type);
    const bool impulse = in.type == GraphFamily::ImpulseResponse;
    if (in.type != GraphFamily::Angle && !angleMap && !impulse)
        return std::nullopt;
    return angleWindow({Field::Step, in.w.step, Field::Xmin, Field::Xmax, step(in), in.xMin, in.xMax},
                       planeWave(in) || angleMap || impulse, in.method == Method::Heiligenschein && !impulse, false);
}

// The aperture sum computes the angles from 0 to 90 degrees only: a range wholly beyond them
// would draw an empty graph; a range across 90 degrees is computed up to 90 only.
Verdict apertureAngles(const Inputs& in)
{
    if (in.method != Method::Aperture || in.type != GraphFamily::Angle)
        return std::nullopt;
    if (in.xMin > 90)
        return refusal(kApertureRange, {Field::Xmin});
    if (in.xMax <= 90)
        return std::nullopt;
    Refusal w = refusal(kApertureRange + kCR + "The angles beyond 90 degrees are left at 0.", {}, "Warning . . .");
    w.severity = Severity::Warn;
    return w;
}

// A limit that reads "Automatic" is not compared: its value is only the last graph's.
Verdict logScaleMinimum(const Inputs& in)
{
    if (in.type != GraphFamily::Angle || in.w.ymin == "Automatic" || in.w.yScale != settings::Scale::Log ||
        in.yMin > 0)
        return std::nullopt;
    return refusal("Minimum amplitude <= 0 not valid for logarithmic scale", {Field::Ymin});
}

Verdict amplitudeLimits(const Inputs& in)
{
    const bool autoMin = in.w.ymin == "Automatic";
    const bool autoMax = in.w.ymax == "Automatic";
    if (in.type != GraphFamily::Angle || autoMax)
        return std::nullopt;
    if (in.w.yScale == settings::Scale::Log && in.yMax <= 0)
        return refusal("Maximum amplitude <= 0 not valid for logarithmic scale", {Field::Ymax});
    if (!autoMin && in.yMin == in.yMax)
        return refusal("Minimum amplitude = Maximum amplitude", {Field::Ymax, Field::Ymin});
    if (!autoMin && in.yMin > in.yMax)
        return refusal("Minimum amplitude > Maximum amplitude", {Field::Ymax, Field::Ymin});
    if (logSteps(in) && step(in) < 1)
        return refusal("Number of steps must be >=1", {Field::Step});
    return std::nullopt;
}

} // namespace input_rules
