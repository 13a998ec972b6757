// The defaults every graph of the lists writes into the settings value when the user chooses it
// after a graph of another family (no input changed since, parameters not kept), held against a
// table typed by hand from the graph-type layouts: ranges and steps, the fixed angle, the drop,
// the wavelength and its count, the scales, the logarithmic steps, the second parameter's boxes,
// the index sources, the size unit and mode, the polarisation, the ticks some graphs set. Each
// graph is chosen twice, over two values that differ from each other in every member the table
// names, so a default a graph fails to write (or writes wrongly) shows whichever value it meets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "graph/dlogIncident.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/core/numbers.h"
#include "platform/keys.h"
#include "settings/kind_traits.h"
#include "settings/settings.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/dlogTwoAngle.h"

namespace graph_defaults_table {

using settings::Settings;
using settings::WindowValues;

// One graph: its text, the graph chosen before it (of another family), the dialogs and messages
// its choice opens, and what it writes as "key=value" items separated by ";". A value "-" says the member
// keeps what it held; "water" says the sphere becomes water by the formula unless it is water
// already; "count" says "Inverse Wavelength" is ticked for more than one wavelength, as the count
// ticks it, and not for one; "a|b" gives the value with logarithmic steps off and on (the graphs against size keep
// the user's kind of step and write a step of that kind).
struct Row {
    const char* graph;
    const char* before;
    const char* dialogs;  // "incident", "two-angle", "impulse", "even-steps", separated by blanks
    const char* writes;
};

constexpr const char* kAngle = "Intensity v. scattering angle";
constexpr const char* kWavelength = "Intensity v. wavelength";

// The angle graphs entered from another family: the whole angle range, the logarithmic scale with
// automatic limits, the wavelength 0.65 um in water and a vacuum, radius as the size unit, no
// logarithmic steps nor Fourier analysis. The drop, the polarisation and the count of
// wavelengths are the window's own values on these graphs, written at start-up only: the user's
// stay (and come back when a graph that hid them is left). The graphs of watts, cross section and
// contour tick the inverse wavelength, the others leave it as the count has it (ticked for more
// than one wavelength); the cumulative distribution is linear up to 1; the contour ends with the
// layout (and defaults) of the map against the imaginary index.
const char* const kAngleFamily =
    "xmin=0;xmax=180;step=0.1;y=log;ymin=Automatic;lambda=0.65;sphere=water;medium=Vacuum;unit=radius;"
    "steps=off;fft=off;waves=-;radius=-;pol=-";

const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        {"Intensity v. scattering angle", kWavelength, "", "inv=count"},
        {"Phase function", kWavelength, "", "inv=count"},
        {"Watts/sq. m. v. scattering angle", kWavelength, "incident", "inv=on"},
        {"Differential cross-section v. angle", kWavelength, "", "inv=on"},
        {"Contour 2-angle", kWavelength, "incident two-angle",
         "inv=on;waves=1;f9fixed=1.3333;f9min=0;f9max=0.5;f9step=5;xmin=1;xmax=100;step=10"},
        {"Scattering matrix", kWavelength, "", "inv=count"},
        {"CPDF", kWavelength, "", "inv=count;y=lin;ymin=0;ymax=1"},

        // Against wavelength: 490 to 510 nm at the fixed angle 175, linear from 0.
        {"Intensity v. wavelength", kAngle, "",
         "xmin=490;xmax=510;step=0.01;y=lin;ymin=0;angle=175;waves=1;radius=10;steps=off;sphere=water;"
         "medium=Vacuum;unit=radius;sizes=mono;inv=on"},
        {"Scattering matrix: wavelength", kAngle, "",
         "xmin=490;xmax=510;step=0.01;y=lin;ymin=0;angle=175;waves=1;radius=10;steps=off;sphere=water;"
         "medium=Vacuum;unit=radius;sizes=mono;inv=off"},
        // Against size: around the first supernumerary bow at 178 degrees.
        {"Intensity v. radius", kAngle, "",
         "xmin=8.8;xmax=9.2;step=0.001|100;y=lin;ymin=0;angle=178;waves=1;radius=10;lambda=0.65;pol=Both;"
         "sphere=water;medium=Vacuum;unit=radius;sizes=mono;steps=-"},
        {"Intensity v. size parameter x", kAngle, "",
         "xmin=88;xmax=92;step=0.01|100;y=lin;ymin=0;angle=178;waves=1;radius=10;lambda=0.65;pol=Both;"
         "sphere=water;medium=Vacuum;unit=x;sizes=mono;steps=-"},
        {"Intensity v. diameter", kAngle, "",
         "xmin=17.6;xmax=18.4;step=0.002|100;y=lin;ymin=0;angle=178;waves=1;radius=10;lambda=0.65;pol=Both;"
         "sphere=water;medium=Vacuum;unit=diameter;sizes=mono;steps=-"},
        // The index as the axis: the sphere's index typed, the medium a vacuum.
        {"Intensity v. refractive index", kAngle, "",
         "xmin=1.33;xmax=1.34;step=1E-05;steps=off;y=lin;ymin=0;angle=170;radius=10;waves=1;sphere=Fixed;"
         "medium=Vacuum;lambda=0.65;unit=radius;sizes=mono;dist=Log-normal;pol=Both"},
        {"Convergence", kAngle, "",
         "xmin=1;xmax=200;step=1;y=log;ymax=Automatic;ymin=Automatic;angle=178;radius=10;waves=1;"
         "lambda=0.65;unit=radius;sizes=mono;dist=Log-normal;pol=Both;sphere=-;medium=-"},

        // Efficiencies against size: logarithmic steps (1000 of them), the cross sections on a
        // logarithmic scale; every polarisation; the unit menu only shows the axis's unit.
        {"Qext/Qsca/Qabs v. radius", kAngle, "", "xmin=0.01;xmax=100;step=1000;y=lin;x=log;steps=on;waves=1;lambda=0.65;radius=10;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Cext/Csca/Cabs v. radius", kAngle, "", "xmin=0.01;xmax=100;step=1000;y=log;x=log;steps=on;waves=1;lambda=0.65;radius=10;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Qext/Qsca/Qabs v. size x", kAngle, "", "xmin=0.1;xmax=1000;step=1000;y=lin;x=log;steps=on;waves=1;lambda=0.65;radius=10;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Cext/Csca/Cabs v. size x", kAngle, "", "xmin=0.1;xmax=1000;step=1000;y=log;x=log;steps=on;waves=1;lambda=0.65;radius=10;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Qext/Qsca/Qabs v. diameter", kAngle, "", "xmin=0.02;xmax=200;step=1000;y=lin;x=log;steps=on;waves=1;lambda=0.65;radius=10;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Cext/Csca/Cabs v. diameter", kAngle, "", "xmin=0.02;xmax=200;step=1000;y=log;x=log;steps=on;waves=1;lambda=0.65;radius=10;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Qback v. radius", kAngle, "", "xmin=0.01;xmax=100;step=1000;y=lin;x=log;steps=on;waves=1;pol=All 3"},
        {"Qback v. diameter", kAngle, "", "xmin=0.02;xmax=200;step=1000;y=lin;x=log;steps=on;waves=1;pol=All 3"},
        {"Qback v. size x", kAngle, "", "xmin=0.1;xmax=1000;step=1000;y=lin;x=log;steps=on;waves=1;pol=All 3"},
        {"Qradar v. radius", kAngle, "", "xmin=0.01;xmax=100;step=1000;y=lin;x=log;steps=on;waves=1;pol=All 3"},
        {"Qradar v. diameter", kAngle, "", "xmin=0.02;xmax=200;step=1000;y=lin;x=log;steps=on;waves=1;pol=All 3"},
        {"Qradar v. size x", kAngle, "", "xmin=0.1;xmax=1000;step=1000;y=lin;x=log;steps=on;waves=1;pol=All 3"},
        // Efficiencies against wavelength: 200 to 1000 nm in 1000 logarithmic steps, a drop of 1 um.
        {"Qext/Qsca/Qabs v. wavelength", kAngle, "", "xmin=200;xmax=1000;step=1000;y=lin;ymin=0;x=log;steps=on;minorX=on;waves=1;radius=1;unit=radius;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Cext/Csca/Cabs v. wavelength", kAngle, "", "xmin=200;xmax=1000;step=1000;y=lin;ymin=0;x=log;steps=on;minorX=on;waves=1;radius=1;unit=radius;sphere=water;medium=Vacuum;pol=All 3"},
        {"Qback v. wavelength", kAngle, "", "xmin=200;xmax=1000;step=1000;y=lin;ymin=0;x=log;steps=on;waves=1;radius=1;unit=radius;pol=All 3"},
        {"Qradar v. wavelength", kAngle, "", "xmin=200;xmax=1000;step=1000;y=lin;ymin=0;x=log;steps=on;waves=1;radius=1;unit=radius;pol=All 3"},
        // Their pulse: a drop of 10 um at 0.65 um, the time axis instead of the range's steps.
        {"Qext/Qsca/Qabs impulse response", kAngle, "impulse", "y=log;steps=off;radius=10;lambda=0.65;waves=1;pol=All 3"},
        // Asymmetry and albedo: against radius and size parameter at 0.65 um, against
        // wavelength (10 nm to 10 um) for a drop of 1 um.
        {"Asymmetry g v. radius", kAngle, "", "xmin=0.01;xmax=100;step=1000;y=lin;ymin=0;x=log;steps=on;minorX=on;waves=1;radius=10;lambda=0.65;unit=radius;sphere=water;medium=Vacuum;angle=0;sizes=mono"},
        {"Asymmetry g v. size x", kAngle, "", "xmin=0.1;xmax=1000;step=1000;y=lin;ymin=0;x=log;steps=on;minorX=on;waves=1;radius=10;lambda=0.65;unit=x;sphere=water;medium=Vacuum;angle=0;sizes=mono"},
        {"Asymmetry g v. wavelength", kAngle, "", "xmin=10;xmax=10000;step=2000;y=lin;ymin=0;x=log;steps=on;waves=1;radius=1;unit=radius;sphere=water;medium=Vacuum;angle=0;sizes=mono;pol=All 3"},
        {"Albedo v. radius", kAngle, "", "xmin=0.01;xmax=100;step=1000;y=lin;ymin=0;x=log;steps=on;minorX=on;waves=1;radius=10;lambda=0.65;unit=radius;sphere=water;medium=Vacuum;angle=0;sizes=mono"},
        {"Albedo v. size x", kAngle, "", "xmin=0.1;xmax=1000;step=1000;y=lin;ymin=0;x=log;steps=on;minorX=on;waves=1;radius=10;lambda=0.65;unit=x;sphere=water;medium=Vacuum;angle=0;sizes=mono"},
        {"Albedo v. wavelength", kAngle, "", "xmin=10;xmax=10000;step=2000;y=lin;ymin=0;x=log;steps=on;waves=1;radius=1;unit=radius;sphere=water;medium=Vacuum;angle=0;sizes=mono;pol=All 3"},
        // The power scattered between 90 and 180 degrees: against size in 4 logarithmic steps,
        // against wavelength (400 to 700 nm by 100) for a drop of 10 um held in the angle box.
        {"Scattered power v. radius", kAngle, "incident", "xmin=0.01;xmax=100;step=4;y=log;x=log;steps=on;minorX=on;unit=radius;f9min=90;f9max=180;f9step=0.1;waves=1;lambda=0.65;sphere=water;medium=Vacuum;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Scattered power v. diameter", kAngle, "incident", "xmin=0.02;xmax=200;step=4;y=log;x=log;steps=on;minorX=on;unit=diameter;f9min=90;f9max=180;f9step=0.1;waves=1;lambda=0.65;sphere=water;medium=Vacuum;sizes=mono;dist=Log-normal;pol=All 3"},
        {"Scattered power v. wavelength", kAngle, "incident", "xmin=400;xmax=700;step=100;y=lin;x=lin;steps=off;angle=10;unit=diameter;f9min=90;f9max=180;f9step=0.1;waves=1;sphere=water;medium=Vacuum;sizes=mono;pol=All 3;inv=off"},
        // The impulse response: a point source, one wavelength, and parameters kept from now on.
        {"Impulse response", kAngle, "impulse", "y=log;steps=off;light=point;ymin=Automatic;angle=0;waves=1;keep=on"},

        // The Lee diagrams: three wavelengths, the inverse wavelength, the image normalised.
        {"Lee diagram: radius", kAngle, "", "xmin=178;xmax=180;step=0.05;waves=3;rmax=20;rstep=4;radius=5;unit=radius;sphere=water;medium=Vacuum;angle=0;sizes=mono;dist=Log-normal;inv=on;lee=Normalised"},
        {"Lee diagram: refractive index", kAngle, "", "xmin=170;xmax=180;step=0.1;waves=3;rmax=2;rstep=10;radius=1;angle=10;unit=radius;sphere=Fixed;medium=Fixed;sizes=mono;dist=Log-normal;inv=on;lee=Normalised"},
        // The angle maps: the drop's radius of 10 um in the angle box, one wavelength.
        {"Map: angle v. RI of sphere", kAngle, "even-steps", "waves=1;f9fixed=0;f9min=1.1;f9max=1.5;f9step=4;xmin=178;xmax=180;step=0.05;angle=10;sphere=Fixed;medium=Fixed;unit=radius;sizes=mono;steps=off"},
        {"Map: angle v. RI of medium", kAngle, "even-steps", "waves=1;f9fixed=0;f9min=1.1;f9max=1.5;f9step=4;xmin=178;xmax=180;step=0.05;angle=10;sphere=IAPWS;medium=Fixed;unit=radius;sizes=mono;steps=off"},
        {"Map: angle v. imaginary RI", kAngle, "even-steps", "f9min=0.001;f9max=0.01;f9step=4;xmin=137;xmax=145;step=0.05;angle=10;waves=1;sphere=water;medium=Vacuum;lambda=0.65;unit=radius;sizes=mono;dist=Log-normal;steps=off"},
        {"Map: angle v. radius", kAngle, "even-steps", "f9min=5;f9max=20;f9step=4;sphere=water;medium=Vacuum;lambda=0.65;radius=10;pol=Both;xmin=137;xmax=145;step=0.05;waves=1;unit=radius;sizes=mono;dist=Log-normal;steps=off"},
        {"Map: angle v. wavelength", kAngle, "even-steps", "f9min=400;f9max=700;f9step=4;xmin=137;xmax=145;step=0.05;angle=10;waves=1;sphere=water;medium=Vacuum;lambda=0.65;pol=Both;unit=radius;sizes=mono;dist=Log-normal;steps=off"},
        // The particle maps, by Mie theory.
        {"Map: Q v. RI & size x", kAngle, "", "f9fixed=0;f9min=1.1;f9max=1.5;f9step=4;xmin=1;xmax=100;step=10;waves=1;method=Mie;unit=radius;sizes=mono"},
        {"Map: Q1 v. RI and size x", kAngle, "", "f9fixed=0;f9min=1.1;f9max=1.5;f9step=4;xmin=1;xmax=100;step=10;waves=1;method=Mie"},
        {"Map: RI v. size x", kAngle, "", "f9fixed=0;f9min=1.1;f9max=1.5;f9step=4;xmin=1;xmax=100;step=10;waves=1;angle=170;method=Mie"},
        {"Map: Q v. Imag RI & size x", kAngle, "", "f9fixed=1.3333;f9min=0;f9max=0.5;f9step=5;xmin=1;xmax=100;step=10;waves=1;method=Mie"},
        {"Map: Q v. Real RI & Imag RI", kAngle, "", "f9fixed=100;f9min=1.1;f9max=1.5;f9step=4;xmin=0.0001;xmax=1;step=4;waves=1;steps=off;method=Mie"},
        {"Map: real RI v. imag RI", kAngle, "", "f9fixed=100;f9min=1.1;f9max=1.5;f9step=4;xmin=0.0001;xmax=1;step=4;waves=1;steps=off;method=-"},
    };
    return r;
}

// ---- The settings members the table names, as text.

std::string onOff(bool b) { return b ? "on" : "off"; }

std::string sphereName(settings::SphereIndex s)
{
    using S = settings::SphereIndex;
    switch (s) {
    case S::IAPWS: return "IAPWS";
    case S::Segelstein: return "Segelstein";
    case S::Fixed: return "Fixed";
    default: return "other " + std::to_string(static_cast<int>(s));
    }
}

std::string mediumName(settings::MediumIndex m)
{
    using M = settings::MediumIndex;
    switch (m) {
    case M::Vacuum: return "Vacuum";
    case M::Air: return "Air";
    case M::Fixed: return "Fixed";
    default: return "other " + std::to_string(static_cast<int>(m));
    }
}

std::string unitName(settings::SizeUnit u)
{
    using U = settings::SizeUnit;
    return u == U::Radius ? "radius" : u == U::Diameter ? "diameter" : u == U::SizeParameter ? "x" : "none";
}

const std::map<std::string, std::function<std::string(const WindowValues&)>>& members()
{
    using W = WindowValues;
    static const std::map<std::string, std::function<std::string(const W&)>> m = {
        {"xmin", [](const W& w) { return w.xmin; }},
        {"xmax", [](const W& w) { return w.xmax; }},
        {"step", [](const W& w) { return w.step; }},
        {"angle", [](const W& w) { return w.angle; }},
        {"radius", [](const W& w) { return w.radius; }},
        {"lambda", [](const W& w) { return w.lambda; }},
        {"pol", [](const W& w) { return w.polarisation; }},
        {"waves", [](const W& w) { return w.wavelengths; }},
        {"ymin", [](const W& w) { return w.ymin; }},
        {"ymax", [](const W& w) { return w.ymax; }},
        {"f9min", [](const W& w) { return w.f9min; }},
        {"f9max", [](const W& w) { return w.f9max; }},
        {"f9step", [](const W& w) { return w.f9step; }},
        {"f9fixed", [](const W& w) { return w.f9fixed; }},
        {"rmax", [](const W& w) { return w.rmax; }},
        {"rstep", [](const W& w) { return w.rstep; }},
        {"dist", [](const W& w) { return w.distribution; }},
        {"lee", [](const W& w) { return w.lee; }},
        {"method", [](const W& w) { return w.method; }},
        {"y", [](const W& w) { return std::string(w.yScale == settings::Scale::Log ? "log" : "lin"); }},
        {"x", [](const W& w) { return std::string(w.xScale == settings::Scale::Log ? "log" : "lin"); }},
        {"steps", [](const W& w) { return onOff(w.logSteps); }},
        {"minorX", [](const W& w) { return onOff(w.minorGridX); }},
        {"inv", [](const W& w) { return onOff(w.inverseWavelength); }},
        {"keep", [](const W& w) { return onOff(w.keepParameters); }},
        {"fft", [](const W& w) { return onOff(w.fft); }},
        {"sizes", [](const W& w) { return std::string(w.sizes == settings::Sizes::Disperse ? "disp" : "mono"); }},
        {"light", [](const W& w) { return std::string(w.lightSource == settings::LightSource::Sun ? "sun" : "point"); }},
        {"unit", [](const W& w) { return unitName(w.sizeUnit); }},
        {"sphere", [](const W& w) { return sphereName(w.sphereIndex); }},
        {"medium", [](const W& w) { return mediumName(w.mediumIndex); }},
    };
    return m;
}

// Two values to choose each graph over, unlike each other and unlike the defaults in every
// member the table names (the sphere of water by the table is water already and stays).
WindowValues valueA(WindowValues w)
{
    w.xmin = "7", w.xmax = "8", w.step = "0.7", w.angle = "33", w.radius = "3", w.lambda = "0.5";
    w.polarisation = "Parallel", w.wavelengths = "7", w.ymin = "0.5", w.ymax = "9";
    w.f9min = "2", w.f9max = "3", w.f9step = "6", w.f9fixed = "0.25", w.rmax = "7", w.rstep = "6";
    w.distribution = "Gamma", w.lee = "Absolute";
    w.yScale = settings::Scale::Log, w.xScale = settings::Scale::Log, w.logSteps = true, w.minorGridX = true;
    w.inverseWavelength = true, w.keepParameters = false, w.fft = true, w.sizes = settings::Sizes::Disperse;
    w.lightSource = settings::LightSource::Sun, w.sizeUnit = settings::SizeUnit::Diameter;
    w.sphereIndex = settings::SphereIndex::Fixed, w.mediumIndex = settings::MediumIndex::Fixed;
    return w;
}

WindowValues valueB(WindowValues w)
{
    w.xmin = "5", w.xmax = "6", w.step = "0.3", w.angle = "44", w.radius = "4", w.lambda = "0.45";
    w.polarisation = "Perpendicular", w.wavelengths = "10", w.ymin = "0.25", w.ymax = "8";
    w.f9min = "3", w.f9max = "4", w.f9step = "7", w.f9fixed = "0.5", w.rmax = "9", w.rstep = "5";
    w.distribution = "Haze", w.lee = "Absolute";
    w.yScale = settings::Scale::Linear, w.xScale = settings::Scale::Linear, w.logSteps = false, w.minorGridX = false;
    w.inverseWavelength = false, w.keepParameters = false, w.fft = false, w.sizes = settings::Sizes::Monodisperse;
    w.lightSource = settings::LightSource::Point, w.sizeUnit = settings::SizeUnit::SizeParameter;
    w.sphereIndex = settings::SphereIndex::Segelstein, w.mediumIndex = settings::MediumIndex::Air;
    return w;
}

// The items of a row's writes; a later item of a key replaces an earlier one (a graph's own
// over its family's).
std::map<std::string, std::string> itemsOf(const std::string& writes)
{
    std::map<std::string, std::string> items;
    std::stringstream in(writes);
    std::string item;
    while (std::getline(in, item, ';')) {
        const auto eq = item.find('=');
        items[item.substr(0, eq)] = item.substr(eq + 1);
    }
    return items;
}

// What the table's value means over the value the graph was chosen over.
std::string expected(const std::string& key, const std::string& value, const WindowValues& over)
{
    if (value == "-")
        return members().at(key)(over);
    if (value == "count")
        return "count";
    if (value == "water")
        return over.sphereIndex == settings::SphereIndex::Segelstein ? "Segelstein" : "IAPWS";
    const auto bar = value.find('|');
    if (bar != std::string::npos)
        return over.logSteps ? value.substr(bar + 1) : value.substr(0, bar);
    return value;
}

class GraphDefaultsTable : public StartedWindow {
protected:
    void openExpertMode()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
    }
    void expectDialogs(const std::string& dialogs, const WindowValues& over)
    {
        Form1& w = *f;
        // The maps step their parameters evenly: a tick of logarithmic steps goes, and the user
        // who picked the map is told.
        if (dialogs.find("even-steps") != std::string::npos && over.logSteps)
            script().expectMessage("Logarithmic steps", tk::Ok);
        if (dialogs.find("incident") != std::string::npos)
            script().expectDialog("dlogIncident", [&w](QWidget&) { w.dialog<dlogIncident>().OKButton.userClick(); });
        if (dialogs.find("two-angle") != std::string::npos)
            script().expectDialog("dlogTwoAngle", [&w](QWidget&) { w.dialog<dlogTwoAngle>().OKButton.userClick(); });
        if (dialogs.find("impulse") != std::string::npos)
            script().expectDialog("dlogImpulse", [&w](QWidget&) { w.dialog<dlogImpulse>().OKButton.userClick(); });
    }
    // The graph before, drawn: nothing changed since it was computed.
    void onShow(const char* graph)
    {
        choose(graph);
        f->PrevGraphType = f->GraphType;
        f->PrevGraphSubtype = f->GraphSubtype;
        f->InputsChanged = 0;
    }
};

TEST_F(GraphDefaultsTable, EveryGraphWritesItsDefaultsOverAnyValue)
{
    openExpertMode();
    for (const Row& r : rows()) {
        for (auto valueOf : {valueA, valueB}) {
            onShow(r.before);
            Settings over = settingsOf(*f);
            over.window = valueOf(over.window);
            putSettings(*f, over);
            const WindowValues before = settingsOf(*f).window;
            expectDialogs(r.dialogs, before);
            choose(r.graph);
            const WindowValues after = settingsOf(*f).window;
            std::string writes = r.writes;
            if (kinds::rowOf(f->graphKind().value()).family == kinds::GraphFamily::Angle)
                writes = std::string(kAngleFamily) + ";" + writes;
            for (const auto& [key, value] : itemsOf(writes)) {
                ASSERT_TRUE(members().count(key)) << key;
                std::string e = expected(key, value, before);
                if (e == "count")
                    e = onOff(after.wavelengths != "1");
                EXPECT_EQ(members().at(key)(after), e)
                    << r.graph << " over value " << (valueOf == valueA ? "A" : "B") << ": " << key;
            }
            EXPECT_EQ(after.graph, r.graph);
        }
    }
}

// Every graph of the lists has its row.
TEST(GraphDefaultsRows, EveryGraphOfTheListsHasARow)
{
    for (const kinds::GraphRow& g : kinds::graphRows()) {
        if (g.offered == kinds::Offered::None)
            continue;
        int n = 0;
        for (const Row& r : rows())
            n += std::string(r.graph) == g.text;
        EXPECT_EQ(n, 1) << g.text;
    }
}

} // namespace graph_defaults_table
