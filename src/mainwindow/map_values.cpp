// The values the colour images (the maps, the Lee diagrams) write when they are chosen, against a
// ValuesTarget (graph_values.h): the window and a batch without one write them by the same rules.
#include "mainwindow/graph_values.h"

#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

namespace selection {

namespace {

using WindowInputs = settings::WindowValues;

bool byTheUser(const GraphChoice& c) { return c.why == Why::User || c.why == Why::Start; }

void range(ValuesTarget& t, const char* minimum, const char* maximum, const char* step)
{
    put(t, &WindowInputs::xmin, minimum);
    put(t, &WindowInputs::xmax, maximum);
    put(t, &WindowInputs::step, step);
}

void secondParameter(ValuesTarget& t, const char* fixed, const char* minimum, const char* maximum, const char* steps)
{
    if (fixed)
        put(t, &WindowInputs::f9fixed, fixed);
    put(t, &WindowInputs::f9min, minimum);
    put(t, &WindowInputs::f9max, maximum);
    put(t, &WindowInputs::f9step, steps);
}

// The maps step their parameters evenly: a tick of "Logarithmic steps" left from another graph
// goes (and a user who picked the map is told, since the tick stays away for the graphs after).
void logarithmicStepsOff(ValuesTarget& t)
{
    if (!t.values().logSteps)
        return;
    put(t, &WindowInputs::logSteps, false);
    t.logarithmicStepsUnticked();
}

// The values every map ends with: the image's scale, the graph size and the radius as the size
// unit.
void mapEnding(ValuesTarget& t, const GraphChoice& c)
{
    put(t, &WindowInputs::lee, !byTheUser(c) ? "Absolute" : "Normalised");
    t.colourImageSize();
    put(t, &WindowInputs::sizeUnit, settings::SizeUnit::Radius);
    put(t, &WindowInputs::sizes, settings::Sizes::Monodisperse);
}

// A drop of water of radius 10 (held in the angle box) in a vacuum, one wavelength, over the
// primary rainbow's angles, its second parameter from `minimum` to `maximum` in four steps.
void waterDropOverTheRainbow(ValuesTarget& t, const char* minimum, const char* maximum)
{
    secondParameter(t, nullptr, minimum, maximum, "4");
    range(t, "137", "145", "0.05");
    put(t, &WindowInputs::angle, "10");
    put(t, &WindowInputs::wavelengths, "1");
    waterAndVacuum(t);
}

void angleMaps(ValuesTarget& t, const GraphChoice& c)
{
    const bool own = c.rule.newAxis;
    t.falseColours();
    // What the map steps along its horizontal axis.
    switch (kinds::axesOf(c.now.graph).x) {
    case kinds::XTitle::RefractiveIndex:
        if (own) {
            put(t, &WindowInputs::wavelengths, "1");
            if (kinds::indexAxisOf(c.now.graph) == kinds::IndexAxis::Sphere) {
                t.fixedSphereIndex();
                t.fixedMediumIndex();
            } else {
                t.waterByFormula();
                t.fixedMediumIndex();
            }
            secondParameter(t, "0", "1.1", "1.5", "4");
            range(t, "178", "180", "0.05");
        }
        // The drop's radius, whenever no file brings its own.
        if (byTheUser(c))
            put(t, &WindowInputs::angle, plainText(10.0));
        break;
    case kinds::XTitle::ImaginaryIndex:
        if (own) {
            waterDropOverTheRainbow(t, "0.001", "0.01");
            defaultWavelength(t);
            // The fixed real part is the water's at that wavelength (looked up by the water's
            // choice, under a layered sphere as well), written as the index boxes write an index.
            put(t, &WindowInputs::f9fixed, t.sphereRealIndexText());
        }
        break;
    case kinds::XTitle::Radius:
        secondParameter(t, nullptr, "5", "20", "4");
        if (own) {
            waterAndVacuum(t);
            defaultWavelength(t);
            put(t, &WindowInputs::radius, "10");
            put(t, &WindowInputs::polarisation, "Both");
            range(t, "137", "145", "0.05");
        }
        t.wavelengthChanged();
        put(t, &WindowInputs::wavelengths, "1");
        break;
    default:
        if (own) {
            waterDropOverTheRainbow(t, "400", "700");
            put(t, &WindowInputs::lambda, "0.65");
            put(t, &WindowInputs::polarisation, "Both");
        }
        break;
    }
    if (own)
        logarithmicStepsOff(t);
    // The maps against the index of sphere or medium leave the sizes as they are.
    if (kinds::indexAxisOf(c.now.graph) == kinds::IndexAxis::None)
        singleSizes(t);
    radiusUnit(t);
    mapEnding(t, c);
}

void particleMaps(ValuesTarget& t, const GraphChoice& c)
{
    const bool againstReal = kinds::axesOf(c.now.graph).x == kinds::XTitle::RefractiveIndex;
    // The particle maps are computed by Mie theory.
    t.mieMethod();
    t.falseColours();
    put(t, &WindowInputs::mapNormalise, false);
    // The map's parameters are written unless a file brings its own and parameters are kept.
    if (!(c.rule.fromAFile && c.rule.keep)) {
        if (againstReal)
            secondParameter(t, "0", "1.1", "1.5", "4");
        else
            secondParameter(t, "1.3333", "0", "0.5", "5");
        range(t, "1", "100", "10");
        put(t, &WindowInputs::wavelengths, "1");
        if (kinds::mapAtOneAngle(c.now.graph))
            put(t, &WindowInputs::angle, "170");
    }
    mapEnding(t, c);
}

// Over the real and imaginary index at one size parameter.
void fixedSizeMap(ValuesTarget& t, const GraphChoice& c)
{
    t.mieMethod();
    t.falseColours();
    put(t, &WindowInputs::mapNormalise, false);
    if (c.rule.newAxis) {
        secondParameter(t, "100", "1.1", "1.5", "4");
        range(t, "0.0001", "1", "4");
        put(t, &WindowInputs::wavelengths, "1");
    }
    t.wavelengthChanged();
    mapEnding(t, c);
    logarithmicStepsOff(t);
}

// The Lee diagram against the index: its lowest index in the size box and the drop's radius in
// the angle box, whatever the method; the sources only where the method takes them (the
// inhomogeneous sphere takes its indices from its own profile, and ticks no source).
void leeIndexBlock(ValuesTarget& t)
{
    const bool sources = !kinds::hasRadialProfile(t.method());
    if (sources) {
        // The medium's box holds the index of a vacuum, and both indices are fixed.
        t.fixedSphereIndex();
        t.vacuumMedium();
    }
    put(t, &WindowInputs::radius, "1");
    if (sources) {
        t.fixedSphereIndex();
        t.fixedMediumIndex();
        t.mediumCaptionFixed();
    }
    put(t, &WindowInputs::angle, "10");
}

} // namespace

void leeDefaults(ValuesTarget& t, const GraphChoice& c)
{
    const bool radius = kinds::axesOf(c.now.graph).x == kinds::XTitle::Radius;
    // The ranges are written unless a file brings its own or parameters are kept; the block of the
    // diagram's sources and drop runs unless parameters are kept, also while a file is read.
    const bool block = !c.rule.keep;
    if (c.rule.own) {
        range(t, radius ? "178" : "170", "180", radius ? "0.05" : "0.1");
        put(t, &WindowInputs::wavelengths, "3");
        put(t, &WindowInputs::rmax, radius ? "20" : "2");
        put(t, &WindowInputs::rstep, radius ? "4" : "10");
    } else if (t.values().wavelengths == "1") {
        // A Lee diagram is drawn in white light: the one wavelength a graph before it kept (the
        // impulse response's, which ticks "Keep parameters") is no count for it.
        put(t, &WindowInputs::wavelengths, "3");
    }
    // The diagram against the index holds the drop's radius in the angle box.
    if (radius)
        put(t, &WindowInputs::angle, "0");
    singleSizes(t);
    if (radius && block) {
        radiusUnit(t);
        put(t, &WindowInputs::radius, "5");
        waterAndVacuum(t);
    }
    if (!radius && block)
        leeIndexBlock(t);
    put(t, &WindowInputs::inverseWavelength, true);
    // The diagram is drawn in true colours: a map's false colours, which hold the scale at
    // "Absolute", go before the scale is written.
    t.trueColours();
    put(t, &WindowInputs::lee, "Normalised");
    t.colourImageSize();
    put(t, &WindowInputs::sizeUnit, settings::SizeUnit::Radius);
}

void mapDefaults(ValuesTarget& t, const GraphChoice& c)
{
    const kinds::GraphFamily family = c.now.family();
    if (kinds::isAngleMap(family))
        angleMaps(t, c);
    if (kinds::isSizeParameterMap(family) || kinds::curvesOf(c.now.graph) == kinds::Curves::Contour)
        particleMaps(t, c);
    if (kinds::isTwoParameterMap(family) && !kinds::isSizeParameterMap(family))
        fixedSizeMap(t, c);
}

} // namespace selection
