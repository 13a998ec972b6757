#include "mainwindow/graph_values.h"

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "mainwindow/graph_scale.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::Graph;
using kinds::GraphFamily;

namespace selection {

namespace {

using WindowInputs = settings::WindowValues;

void range(ValuesTarget& t, const char* minimum, const char* maximum, const std::string& step)
{
    put(t, &WindowInputs::xmin, minimum);
    put(t, &WindowInputs::xmax, maximum);
    put(t, &WindowInputs::step, step);
}

// ---- Against scattering angle (1).

void angleGraphs(ValuesTarget& t, const GraphChoice& c)
{
    // Entering the family sets its scale and count whatever is kept; after a changed input the
    // range starts again at 0 to 180 degrees, also when parameters are kept.
    const bool entering = c.rule.newFamily;
    const bool changed = c.rule.inputsChanged;
    if (!entering && !changed && !c.rule.newAxis)
        return;
    // The drop, the polarisation and the count are the window's start values, written at
    // start-up only: a value the user chose stays, and one another graph hid comes back when that
    // graph is left (giveBackHidden), so the angle graphs show the user's values.
    const bool start = c.why == Why::Start;
    if (entering && start)
        put(t, &WindowInputs::wavelengths, "1");
    if (entering)
        put(t, &WindowInputs::fft, false);
    if (changed && !c.rule.keep) {
        // The radius and polarisation the user set stay.
        range(t, "0", "180", "0.1");
        put(t, &WindowInputs::angle, "0");
        waterAndVacuum(t);
        defaultWavelength(t);
        // The user's drop given back keeps the unit the user gave it in: a diameter of 30 read as
        // a radius would be a drop twice as large.
        if (!c.dropGivenBack)
            radiusUnit(t);
        return;
    }
    if (changed) {
        range(t, "0", "180", "0.1");
        put(t, &WindowInputs::angle, "0");
        return;
    }
    if (!c.rule.newAxis)
        return;
    range(t, "0", "180", "0.1");
    put(t, &WindowInputs::angle, "0");
    waterAndVacuum(t);
    defaultWavelength(t);
    if (!c.dropGivenBack)
        radiusUnit(t);
    if (start) {
        put(t, &WindowInputs::radius, "10");
        put(t, &WindowInputs::polarisation, "Both");
    }
}

// ---- Against wavelength, size, index; the convergence (10 to 13).

void againstWavelength(ValuesTarget& t, const GraphChoice& c)
{
    if (c.rule.newAxis) {
        range(t, "490", "510", "0.01");
        put(t, &WindowInputs::angle, "175");
        put(t, &WindowInputs::radius, "10");
        waterAndVacuum(t);
        put(t, &WindowInputs::logSteps, false);
    }
    put(t, &WindowInputs::wavelengths, "1");
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
    radiusUnit(t);
    if (c.now.graph == Graph::DebyeAnalysis)
        t.debyeAnalysis(c);
}

void againstSize(ValuesTarget& t, const GraphChoice& c)
{
    const kinds::Scanned scanned = kinds::scannedOf(c.now.graph);
    const bool sizeParameter = scanned == kinds::Scanned::SizeParameter;
    // The rows of the tables below: radius, size parameter, diameter.
    const std::size_t axis = scanned == kinds::Scanned::Radius ? 0 : sizeParameter ? 1 : 2;
    if (c.rule.newAxis) {
        waterAndVacuum(t);
        defaultWavelength(t);
        put(t, &WindowInputs::radius, "10");
        put(t, &WindowInputs::polarisation, "Both");
        const char* ranges[][2] = {{"8.8", "9.2"}, {"88", "92"}, {"17.6", "18.4"}};
        put(t, &WindowInputs::xmin, ranges[axis][0]);
        put(t, &WindowInputs::xmax, ranges[axis][1]);
        if (!t.values().logSteps) {
            const char* steps[] = {"0.001", "0.01", "0.002"};
            put(t, &WindowInputs::step, steps[axis]);
        } else {
            put(t, &WindowInputs::step, "100");
            if (sizeParameter)
                put(t, &WindowInputs::minorGridX, true);
        }
    }
    t.sizeUnit(scanned == kinds::Scanned::Radius ? settings::SizeUnit::Radius
               : sizeParameter                   ? settings::SizeUnit::SizeParameter
                                                 : settings::SizeUnit::Diameter);
    put(t, &WindowInputs::angle, "178");
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
    put(t, &WindowInputs::wavelengths, "1");
}

void againstIndex(ValuesTarget& t, const GraphChoice& c)
{
    range(t, "1.33", "1.34", plainText(0.00001));
    put(t, &WindowInputs::angle, "170");
    radiusUnit(t);
    put(t, &WindowInputs::radius, "10");
    put(t, &WindowInputs::wavelengths, "1");
    // The sphere's row reads "Variable refractive index" while the graph scans its index (the
    // layout decides it: settings/layout_sources.cpp), as on the Lee diagram and the map against
    // the index.
    if (c.rule.newAxis && !kinds::hasRadialProfile(c.now.method)) {
        t.fixedSphereIndex();
        t.vacuumMedium();
        defaultWavelength(t);
        put(t, &WindowInputs::radius, "10");
    }
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
    put(t, &WindowInputs::distribution, "Log-normal");
    put(t, &WindowInputs::polarisation, "Both");
}

void convergence(ValuesTarget& t, const GraphChoice& c)
{
    range(t, "1", "200", "1");
    put(t, &WindowInputs::angle, "178");
    radiusUnit(t);
    put(t, &WindowInputs::radius, "10");
    put(t, &WindowInputs::wavelengths, "1");
    if (c.rule.newAxis)
        put(t, &WindowInputs::lambda, "0.65");
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
    put(t, &WindowInputs::distribution, "Log-normal");
    put(t, &WindowInputs::polarisation, "Both");
}

// ---- Efficiencies, asymmetry and albedo (14 to 17); the scattered power (18). Their x axes are
// logarithmic over decades, the step box holding the number of steps, except the power against
// wavelength over the visible band.

void efficienciesAgainstSize(ValuesTarget& t, const GraphChoice& c)
{
    put(t, &WindowInputs::wavelengths, "1");
    t.oneWavelength();
    put(t, &WindowInputs::xScale, settings::Scale::Log);
    put(t, &WindowInputs::logSteps, true);
    // The range and scale are written on entering the family, kept parameters or not; within the
    // family they stay.
    if (c.rule.newFamily) {
        switch (axisOf(c.now.graph)) {
        case Axis::SizeParameter: range(t, "0.1", "1000", "1000"); break;
        case Axis::Diameter: range(t, "0.02", "200", "1000"); break;
        default: range(t, "0.01", "100", "1000"); break;
        }
    }
    if (c.rule.own) {
        waterAndVacuum(t);
        defaultWavelength(t);
        put(t, &WindowInputs::radius, "10");
    }
    put(t, &WindowInputs::angle, "0");
    singleSizes(t);
    put(t, &WindowInputs::polarisation, "All 3");
}

void efficienciesAgainstWavelength(ValuesTarget& t, const GraphChoice& c)
{
    put(t, &WindowInputs::wavelengths, "1");
    t.oneWavelength();
    put(t, &WindowInputs::logSteps, true);
    put(t, &WindowInputs::xScale, settings::Scale::Log);
    put(t, &WindowInputs::minorGridX, true);
    if (c.rule.newAxis) {
        range(t, "200", "1000", "1000");
        radiusUnit(t);
        put(t, &WindowInputs::radius, "1");
        waterAndVacuum(t);
    }
    put(t, &WindowInputs::angle, "0");
    singleSizes(t);
    put(t, &WindowInputs::polarisation, "All 3");
}

void asymmetryAndAlbedo(ValuesTarget& t, const GraphChoice& c)
{
    const kinds::Scanned scanned = kinds::scannedOf(c.now.graph);
    const bool sizeParameter = scanned == kinds::Scanned::SizeParameter;
    const bool wavelength = scanned == kinds::Scanned::Wavelength;
    put(t, &WindowInputs::wavelengths, "1");
    t.oneWavelength();
    put(t, &WindowInputs::angle, "0");
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
    put(t, &WindowInputs::logSteps, true);
    put(t, &WindowInputs::xScale, settings::Scale::Log);
    if (sizeParameter) {
        if (t.values().sizeUnit != settings::SizeUnit::SizeParameter)
            t.sizeUnit(settings::SizeUnit::SizeParameter);
    } else {
        radiusUnit(t);
    }
    if (c.rule.newAxis) {
        if (sizeParameter)
            range(t, "0.1", "1000", "1000");
        else if (wavelength)
            range(t, "10", "10000", "2000");
        else
            range(t, "0.01", "100", "1000");
        put(t, &WindowInputs::radius, wavelength ? "1" : "10");
        waterAndVacuum(t);
        if (!sizeParameter && !wavelength)
            defaultWavelength(t);
    }
    if (!wavelength) {
        put(t, &WindowInputs::lambda, "0.65");
        t.wavelengthChanged();
        put(t, &WindowInputs::minorGridX, true);
        return;
    }
    put(t, &WindowInputs::polarisation, "All 3");
}

void power(ValuesTarget& t, const GraphChoice& c)
{
    const kinds::Scanned scanned = kinds::scannedOf(c.now.graph);
    const bool wavelengthAxis = scanned == kinds::Scanned::Wavelength;
    // The unit is chosen whatever it is: the choice also sets what goes with it.
    t.sizeUnit(scanned == kinds::Scanned::Radius ? settings::SizeUnit::Radius : settings::SizeUnit::Diameter);
    if (!wavelengthAxis) {
        put(t, &WindowInputs::xScale, settings::Scale::Log);
        put(t, &WindowInputs::logSteps, true);
        put(t, &WindowInputs::minorGridX, true);
    } else {
        // The drop radius goes into the angle box.
        if (c.why == Why::User || c.why == Why::Start)
            put(t, &WindowInputs::angle, "10");
        put(t, &WindowInputs::xScale, settings::Scale::Linear);
        put(t, &WindowInputs::logSteps, false);
    }
    if (c.rule.newAxis) {
        waterAndVacuum(t);
        defaultWavelength(t);
    }
    singleSizes(t);
    put(t, &WindowInputs::polarisation, "All 3");
    put(t, &WindowInputs::wavelengths, "1");
    // The scattering angles over which the power is collected.
    put(t, &WindowInputs::f9min, "90");
    put(t, &WindowInputs::f9max, "180");
    put(t, &WindowInputs::f9step, "0.1");
    if (c.rule.newAxis) {
        const char* ranges[][3] = {{"0.01", "100", "4"}, {"0.02", "200", "4"}, {"400", "700", "100"}};
        const auto& r = ranges[wavelengthAxis ? 2 : scanned == kinds::Scanned::Diameter ? 1 : 0];
        range(t, r[0], r[1], r[2]);
    }
    t.wavelengthChanged();
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
}

// ---- The impulse response (19).

// The colour scale the impulse response starts with: its arrivals span many decades below its
// forward peak.
const char* const kImpulseColourScale = "3";

void impulseResponse(ValuesTarget& t, const GraphChoice& c)
{
    put(t, &WindowInputs::logSteps, false);
    put(t, &WindowInputs::lightSource, settings::LightSource::Point);
    // The angle box holds the aperture's number of points.
    if (c.now.method != kinds::Method::Aperture)
        put(t, &WindowInputs::angle, "0");
    put(t, &WindowInputs::wavelengths, "1");
    t.wavelengthChanged();
    put(t, &WindowInputs::keepParameters, true);
    put(t, &WindowInputs::bright, kImpulseColourScale);
    put(t, &WindowInputs::lineColour, settings::LineColour::False);
}

// Each family's own defaults: those written here, then the window's own.
void familyDefaults(ValuesTarget& t, const GraphChoice& c)
{
    switch (c.now.family()) {
    case GraphFamily::Angle: angleGraphs(t, c); break;
    case GraphFamily::Wavelength: againstWavelength(t, c); break;
    case GraphFamily::Radius: againstSize(t, c); break;
    case GraphFamily::RefractiveIndex: againstIndex(t, c); break;
    case GraphFamily::Convergence: convergence(t, c); break;
    case GraphFamily::EfficiencyRadius: efficienciesAgainstSize(t, c); break;
    case GraphFamily::EfficiencyWavelength: efficienciesAgainstWavelength(t, c); break;
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo: asymmetryAndAlbedo(t, c); break;
    case GraphFamily::ScatteredPower: power(t, c); break;
    case GraphFamily::ImpulseResponse: impulseResponse(t, c); break;
    case GraphFamily::LeeDiagram: leeDefaults(t, c); break;
    default: break;
    }
    mapDefaults(t, c);
    t.otherFamilies(c);
}

// ---- What the graph after another one gets back.

// The range boxes as the efficiencies' impulse response left them hold its pulse band in nm: a
// graph over scattering angle chosen next would compute angles beyond 180 degrees from them.
void angleRangeAfterThePulseBand(ValuesTarget& t, const GraphChoice& c)
{
    const auto pulseBand = [](Graph g) { return kinds::efficiencyOf(g) == kinds::Efficiency::Impulse; };
    if (pulseBand(c.before.graph) && !pulseBand(c.now.graph) && kinds::anglesAlongX(c.now.family()) &&
        !c.fromAFile())
        range(t, "0", "180", "0.1");
}

// The vertical scale by its one rule (graph_scale.h). A linear scale already selected still gets
// what choosing it gives (no minor grid); a logarithmic one already selected keeps the window's
// lower limit and gets its limits' texts only.
void verticalScale(ValuesTarget& t, const GraphChoice& c)
{
    const std::optional<YScale> scale = scaleChosen(c.now, c.before, c.rule);
    if (!scale)
        return;
    const bool log = scale->scale == settings::Scale::Log;
    if (t.values().yScale != scale->scale)
        put(t, &WindowInputs::yScale, scale->scale);
    else if (!log)
        t.linearScaleClicked();
    put(t, &WindowInputs::ymin, scale->ymin);
    put(t, &WindowInputs::ymax, scale->ymax);
}

// The values a graph forced come back when a graph that does not force them is chosen, before it
// writes its own defaults, unless the user changed them meanwhile. No graph forces both the
// polarisation and the colour scale, so whichever was left, what is held for a forcing graph goes.
void giveBackForced(ValuesTarget& t, const GraphChoice& c)
{
    const bool left =
        (kinds::forcesAllPolarisations(c.before.graph) && !kinds::forcesAllPolarisations(c.now.graph)) ||
        (kinds::forcesColourScale(c.before.graph) && !kinds::forcesColourScale(c.now.graph));
    if (left)
        t.giveBack(t.aside().leave(t.values(), settings::Hider::ForcingGraph));
}

} // namespace

void singleSizes(ValuesTarget& t)
{
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
    put(t, &WindowInputs::distribution, "Log-normal");
}

void waterAndVacuum(ValuesTarget& t)
{
    if (kinds::hasRadialProfile(t.method()))
        return;
    const settings::WindowValues& v = t.values();
    if (v.sphereIndex != settings::SphereIndex::IAPWS && v.sphereIndex != settings::SphereIndex::Segelstein)
        t.waterByFormula();
    if (t.values().mediumIndex != settings::MediumIndex::Vacuum)
        t.vacuumMedium();
}

void defaultWavelength(ValuesTarget& t)
{
    put(t, &WindowInputs::lambda, "0.65");
    t.wavelengthChanged();
}

void radiusUnit(ValuesTarget& t)
{
    if (t.values().sizeUnit != settings::SizeUnit::Radius)
        t.sizeUnit(settings::SizeUnit::Radius);
}

bool giveBackHidden(ValuesTarget& t, kinds::Graph now, kinds::Graph before, Why why)
{
    if (why != Why::Start && !givesBackWhatTheGraphHid(now, before, why))
        return false;
    t.giveBack(t.aside().leave(t.values(), settings::Hider::Graph));
    const auto& back = t.aside().givenBack();
    return why != Why::Start && std::find(back.begin(), back.end(), settings::Held::Radius) != back.end();
}

void writeGraphValues(ValuesTarget& t, const GraphChoice& c)
{
    // The range first: a value given back may redraw at once (the polarisation's menu replots),
    // and the graph over angle would then check and compute the pulse band's nm as angles.
    angleRangeAfterThePulseBand(t, c);
    giveBackForced(t, c);
    const settings::WindowValues users = t.values();
    verticalScale(t, c);
    familyDefaults(t, c);
    // A result file's values are the user's; the values a graph chosen otherwise wrote over the
    // user's are held until it is left. What a graph forces is held until a graph that does not
    // force it comes, also where a file chose the graph (a file that holds the value writes it
    // afterwards, and one that holds none would otherwise leave the forced value no user chose).
    const bool polarisationsForced = kinds::forcesAllPolarisations(c.now.graph);
    if (!c.fromAFile()) {
        std::vector<settings::Held> hidden;
        for (const settings::Held m : settings::kGraphHides)
            if (!(polarisationsForced && m == settings::Held::Polarisation))
                hidden.push_back(m);
        t.aside().displaced(users, t.values(), settings::Hider::Graph, hidden);
    }
    if (polarisationsForced)
        t.aside().displaced(users, t.values(), settings::Hider::ForcingGraph, settings::kPolarisationForced);
    if (kinds::forcesColourScale(c.now.graph))
        t.aside().displaced(users, t.values(), settings::Hider::ForcingGraph, settings::kColourScaleForced);
}

settings::WindowValues clearedForAGraph(settings::WindowValues v)
{
    v.constantVolume = false;
    v.inverseWavelength = false;
    v.ampPhase = false;
    v.intPol = false;
    v.xScale = settings::Scale::Linear;
    return v;
}

settings::WindowValues entryValues(settings::WindowValues v, kinds::Graph graph, int wavelengthCount)
{
    if (graph == Graph::IntensityAngle)
        v.inverseWavelength = wavelengthCount != 1;
    if (graph == Graph::IntensityWavelength || graph == Graph::DebyeAnalysis) {
        v.inverseWavelength = true;
        v.intPol = false;
    }
    return v;
}

int colourComponents(const std::string& waves, kinds::GraphFamily family)
{
    return waves == "1" || kinds::isLeeDiagram(family) || textValue(waves) > 7 ? 0 : 1;
}

bool ticksInverseWavelength(kinds::Graph graph, const std::string& waves)
{
    return kinds::ticksInverseWavelength(graph) || kinds::isLeeDiagram(kinds::rowOf(graph).family) || waves != "1";
}

} // namespace selection
