// The values each graph family writes when it is chosen, under the one rule of graph_defaults.h.
// The families run in a fixed order, each testing the graph itself; the dialogs a graph needs
// (the incident intensity, the impulse, the Debye analysis) are shown here as well.
#include "mainwindow/graph_defaults.h"

#include "graph/display_options.h"
#include "graph/dlogIncident.h"
#include "mainwindow/graph_scale.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/user_pick.h"
#include "refractive/relative_index.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "settings/layout_steps_model.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtAngle.h"
#include "settings/kinds_rows.h"

using kinds::Graph;
using kinds::GraphFamily;
using kinds::Method;
using window_layout::Choices;

namespace selection {

namespace {

using WindowInputs = settings::WindowValues;

// A default is a setting: it is written into the window's value, which writes its box or menu
// item through the binding (the box's handler runs where the value changes, as for any write).
template <class T>
void putDefault(Form1& f, T WindowInputs::*member, std::type_identity_t<T> v)
{
    f.boundValues().change(member, std::move(v));
}

struct Step {
    Form1& f;
    const Choices& now;
    const Choices& before;
    Why why;
    DefaultsRule rule;
    Services& s;

    GraphFamily family() const { return now.family(); }
    bool fromAFile() const { return why == Why::ResultFile; }
    bool byTheUser() const { return why == Why::User || why == Why::Start; }
};

void range(Form1& f, const char* minimum, const char* maximum, const std::string& step)
{
    putDefault(f, &WindowInputs::xmin, minimum);
    putDefault(f, &WindowInputs::xmax, maximum);
    putDefault(f, &WindowInputs::step, step);
}

void secondParameter(Form1& f, const char* fixed, const char* minimum, const char* maximum, const char* steps)
{
    if (fixed)
        putDefault(f, &WindowInputs::f9fixed, fixed);
    putDefault(f, &WindowInputs::f9min, minimum);
    putDefault(f, &WindowInputs::f9max, maximum);
    putDefault(f, &WindowInputs::f9step, steps);
}

void singleSizes(Form1& f)
{
    FormValues t(f);
    singleSizes(t);
}

// ---- Efficiencies, asymmetry and albedo (14 to 17); the scattered power (18). Their values are
// written by the shared rules (graph_values.cpp); here the window's steps that follow them.

// The band of the impulse response's Q calculation from the impulse set-up; a set-up without a
// window keeps the previous band.
void impulseBand(Form1& f)
{
    if (f.TimeIndexFirst == 0 || f.TimeIndexLast == 0)
        return;
    const double lambda = textValue(f.values().lambda);
    f.LambdaMax = static_cast<float>(f.PulseCarrierBin / f.TimeIndexFirst * lambda);
    f.LambdaMin = static_cast<float>(f.PulseCarrierBin / f.TimeIndexLast * lambda);
}

void impulseOfEfficiencies(Step& s)
{
    Form1& f = s.f;
    putDefault(f, &WindowInputs::logSteps, false);
    // The x axis is time, linear and with negative values.
    putDefault(f, &WindowInputs::xScale, settings::Scale::Linear);
    putDefault(f, &WindowInputs::radius, "10");
    putDefault(f, &WindowInputs::lambda, "0.65");
    auto& impulse = f.dialog<dlogImpulse>();
    impulse.bound.change(&settings::ImpulseValues::wavelength, f.values().lambda);
    if (!s.fromAFile())
        tk::showModal(impulse);
    impulseBand(f);
    // The wavelength range is the pulse's band: the hidden range boxes hold it (in nm) so that the
    // checks of the graphs against wavelength pass them.
    const bool band = f.LambdaMin > 0 && f.LambdaMax > f.LambdaMin;
    putDefault(f, &WindowInputs::xmin, band ? QString::number(f.LambdaMin * 1000.0, 'f', 2).toStdString() : "200");
    putDefault(f, &WindowInputs::xmax, band ? QString::number(f.LambdaMax * 1000.0, 'f', 2).toStdString() : "1000");
    putDefault(f, &WindowInputs::step, "1");
}

void efficiencyGraphs(Step& s)
{
    switch (s.family()) {
    case GraphFamily::EfficiencyRadius: overplotOverTheSameGraph(s.f); return;
    case GraphFamily::EfficiencyWavelength:
        if (kinds::hasCoreAndMantle(s.now.method))
            tk::showModal(s.f.dialog<dlogCoatedSphere>());
        if (kinds::efficiencyOf(s.now.graph) == kinds::Efficiency::Impulse)
            impulseOfEfficiencies(s);
        return;
    default: return;
    }
}

// ---- The scattered power (18) and the impulse response (19).

void power(Step& s)
{
    Form1& f = s.f;
    if (kinds::scannedOf(s.now.graph) == kinds::Scanned::Wavelength)
        txtAngle(f).setBackColor(tk::kWhite);
    overplotOverTheSameGraph(f);
    colourImageSize(f);
    // The incident power density; the distance has no meaning for a power.
    dlogIncident& d = f.dialog<dlogIncident>();
    d.bound.change(&settings::IncidentValues::distance, "1");
    d.txtDistance.setEnabled(false);
    d.txtDistance.setVisible(false);
    d.Label1.setVisible(false);
    d.setWindowTitle("Calculation of power");
    // The dialog asks for the incident power over the window without its intensity scale, which
    // the layout shows again once the graph's values are written.
    putAwayIntensityScale(f, true);
    tk::showModal(d);
    putAwayIntensityScale(f, false);
    nameInformationRow(f, InformationRow::Distance, "");
}

// The colour scale the impulse response starts with: its arrivals span many decades below its
// forward peak.
const char* const kImpulseColourScale = "3";

void impulse(Step& s)
{
    Form1& f = s.f;
    putDefault(f, &WindowInputs::logSteps, false);
    putDefault(f, &WindowInputs::lightSource, settings::LightSource::Point);
    // The angle box holds the aperture's number of points.
    if (s.now.method != Method::Aperture)
        putDefault(f, &WindowInputs::angle, "0");
    putDefault(f, &WindowInputs::wavelengths, "1");
    s.s.txtLambda_change(f);
    putDefault(f, &WindowInputs::keepParameters, true);
    putDefault(f, &WindowInputs::bright, kImpulseColourScale);
    putDefault(f, &WindowInputs::lineColour, settings::LineColour::False);
    dlogImpulse& d = f.dialog<dlogImpulse>();
    d.bound.change(&settings::ImpulseValues::wavelength, f.values().lambda);
    if (!s.fromAFile())
        tk::showModal(d);
    f.dialog<dlogTimePlot>().offerCoatedPath(kinds::hasCoreAndMantle(s.now.method));
}

// ---- Lee diagrams (20).

// The diagram against the index: its lowest index in the size box and the drop's radius in the
// angle box, whatever the method; the sources only where the method takes them (the inhomogeneous
// sphere takes its indices from its own profile, and ticks no source).
void leeIndexBlock(Step& s)
{
    Form1& f = s.f;
    const bool sources = !kinds::hasRadialProfile(s.now.method);
    if (sources) {
        // The medium's box holds the index of a vacuum, and both indices are fixed.
        s.s.mnuRI_Fixed1_Click(f);
        s.s.mnuRI_Vacuum2_Click(f);
    }
    putDefault(f, &WindowInputs::radius, "1");
    if (sources) {
        s.s.mnuRI_Fixed1_Click(f);
        s.s.mnuRI_Fixed2_Click(f);
        nameMedium(f, "Medium: Fixed refractive index");
    }
    putDefault(f, &WindowInputs::angle, "10");
}

void leeDiagrams(Step& s)
{
    Form1& f = s.f;
    const bool radius = kinds::axesOf(s.now.graph).x == kinds::XTitle::Radius;
    // The ranges are written unless a file brings its own or parameters are kept; the block of the
    // diagram's sources and drop runs unless parameters are kept, also while a file is read.
    const bool block = !s.rule.keep;
    if (s.rule.own) {
        range(f, radius ? "178" : "170", "180", radius ? "0.05" : "0.1");
        putDefault(f, &WindowInputs::wavelengths, "3");
        putDefault(f, &WindowInputs::rmax, radius ? "20" : "2");
        putDefault(f, &WindowInputs::rstep, radius ? "4" : "10");
    } else if (f.values().wavelengths == "1") {
        // A Lee diagram is drawn in white light: the one wavelength a graph before it kept (the
        // impulse response's, which ticks "Keep parameters") is no count for it.
        putDefault(f, &WindowInputs::wavelengths, "3");
    }
    // The diagram against the index holds the drop's radius in the angle box.
    if (radius)
        putDefault(f, &WindowInputs::angle, "0");
    singleSizes(f);
    if (radius && block) {
        radiusUnit(f);
        putDefault(f, &WindowInputs::radius, "5");
        waterAndVacuum(f);
    }
    if (!radius && block)
        leeIndexBlock(s);
    putDefault(f, &WindowInputs::inverseWavelength, true);
    // The diagram is drawn in true colours: a map's false colours, which hold the scale at
    // "Absolute", go before the scale is written.
    trueColours(f);
    putDefault(f, &WindowInputs::lee, "Normalised");
    colourImageSize(f);
    putDefault(f, &WindowInputs::sizeUnit, settings::SizeUnit::Radius);
}

// ---- Maps (22 to 28, and the two-angle contour).

// The maps step their parameters evenly: a tick of "Logarithmic steps" left from another graph
// goes, and a user who picked the map is told, since the tick stays away for the graphs after.
void logarithmicStepsOff(Form1& f)
{
    if (!f.values().logSteps)
        return;
    putDefault(f, &WindowInputs::logSteps, false);
    if (tk::userPicking(cboGraph(f)))
        tk::MsgBox("The maps step their parameters evenly: \"Logarithmic steps\" has been unticked.", tk::OkOnly,
                   mnuXStepLog(f).caption());
}

// The values every map ends with: the image's scale, the graph size and the radius as the size
// unit.
void mapEnding(Step& s)
{
    Form1& f = s.f;
    putDefault(f, &WindowInputs::lee, !s.byTheUser() ? "Absolute" : "Normalised");
    colourImageSize(f);
    putDefault(f, &WindowInputs::sizeUnit, settings::SizeUnit::Radius);
    putDefault(f, &WindowInputs::sizes, settings::Sizes::Monodisperse);
}

void angleMaps(Step& s)
{
    Form1& f = s.f;
    const bool own = s.rule.newAxis;
    falseColours(s.f);
    // What the map steps along its horizontal axis.
    switch (kinds::axesOf(s.now.graph).x) {
    case kinds::XTitle::RefractiveIndex:
        if (own) {
            putDefault(f, &WindowInputs::wavelengths, "1");
            if (kinds::indexAxisOf(s.now.graph) == kinds::IndexAxis::Sphere) {
                s.s.mnuRI_Fixed1_Click(f);
                s.s.mnuRI_Fixed2_Click(f);
            } else {
                s.s.waterByFormula(f);
                s.s.mnuRI_Fixed2_Click(f);
            }
            secondParameter(f, "0", "1.1", "1.5", "4");
            range(f, "178", "180", "0.05");
        }
        // The drop's radius, whenever no file brings its own.
        if (s.byTheUser())
            putDefault(f, &WindowInputs::angle, plainText(10.0));
        break;
    case kinds::XTitle::ImaginaryIndex:
        if (own) {
            secondParameter(f, nullptr, "0.001", "0.01", "4");
            range(f, "137", "145", "0.05");
            putDefault(f, &WindowInputs::angle, "10");
            putDefault(f, &WindowInputs::wavelengths, "1");
            waterAndVacuum(f);
            defaultWavelength(f);
            // The fixed real part is the water's at that wavelength (looked up by the water's
            // choice, under a layered sphere as well), written as the index boxes write an index.
            putDefault(f, &WindowInputs::f9fixed, refractive::index_box_text(f.RefractReal));
        }
        break;
    case kinds::XTitle::Radius:
        secondParameter(f, nullptr, "5", "20", "4");
        if (own) {
            waterAndVacuum(f);
            defaultWavelength(f);
            putDefault(f, &WindowInputs::radius, "10");
            putDefault(f, &WindowInputs::polarisation, "Both");
            range(f, "137", "145", "0.05");
        }
        s.s.txtLambda_change(f);
        putDefault(f, &WindowInputs::wavelengths, "1");
        break;
    default:
        if (own) {
            secondParameter(f, nullptr, "400", "700", "4");
            range(f, "137", "145", "0.05");
            putDefault(f, &WindowInputs::angle, "10");
            putDefault(f, &WindowInputs::wavelengths, "1");
            waterAndVacuum(f);
            putDefault(f, &WindowInputs::lambda, "0.65");
            putDefault(f, &WindowInputs::polarisation, "Both");
        }
        break;
    }
    if (own)
        logarithmicStepsOff(f);
    // The maps against the index of sphere or medium leave the sizes as they are.
    if (kinds::indexAxisOf(s.now.graph) == kinds::IndexAxis::None)
        singleSizes(f);
    radiusUnit(f);
    mapEnding(s);
}

void particleMaps(Step& s)
{
    Form1& f = s.f;
    const bool againstReal = kinds::axesOf(s.now.graph).x == kinds::XTitle::RefractiveIndex;
    // The particle maps are computed by Mie theory.
    mieMethod(f);
    falseColours(s.f);
    putDefault(f, &WindowInputs::mapNormalise, false);
    // The map's parameters are written unless a file brings its own and parameters are kept.
    if (!(s.rule.fromAFile && s.rule.keep)) {
        if (againstReal)
            secondParameter(f, "0", "1.1", "1.5", "4");
        else
            secondParameter(f, "1.3333", "0", "0.5", "5");
        range(f, "1", "100", "10");
        putDefault(f, &WindowInputs::wavelengths, "1");
        if (kinds::mapAtOneAngle(s.now.graph))
            putDefault(f, &WindowInputs::angle, "170");
    }
    mapEnding(s);
}

void fixedSizeMap(Step& s)
{
    Form1& f = s.f;
    mieMethod(f);
    falseColours(s.f);
    putDefault(f, &WindowInputs::mapNormalise, false);
    if (s.rule.newAxis) {
        secondParameter(f, "100", "1.1", "1.5", "4");
        range(f, "0.0001", "1", "4");
        putDefault(f, &WindowInputs::wavelengths, "1");
    }
    s.s.txtLambda_change(f);
    mapEnding(s);
    logarithmicStepsOff(f);
}

void maps(Step& s)
{
    if (kinds::isAngleMap(s.family()))
        angleMaps(s);
    if (kinds::isSizeParameterMap(s.family()) || kinds::curvesOf(s.now.graph) == kinds::Curves::Contour)
        particleMaps(s);
    // Over the real and imaginary index at one size parameter.
    if (kinds::isTwoParameterMap(s.family()) && !kinds::isSizeParameterMap(s.family()))
        fixedSizeMap(s);
}

// The defaults of the families that graph_values.cpp does not write, in this order; and the
// window's own step of the Debye analysis.
class GraphTarget : public FormValues {
public:
    using FormValues::FormValues;
    void debyeAnalysis(const GraphChoice& c) override
    {
        // The analysis draws where the information panel stands.
        showInformation(f, false);
        // Modal, so that the angle the user types is the one the analysis takes; a result file
        // being read asks nothing and brings its own angle.
        auto& analysis = f.dialog<dlogDebyeSeq>();
        if (!c.fromAFile())
            tk::showModal(analysis);
        putDefault(f, &WindowInputs::angle, analysis.values().angle);
        services().mnuRadiusX_Click(f);
    }
    void otherFamilies(const GraphChoice& c) override
    {
        Step s{f, c.now, c.before, c.why, c.rule, services()};
        efficiencyGraphs(s);
        if (s.family() == GraphFamily::ScatteredPower)
            power(s);
        else
            wattsIncidentDialog(s.f);
        if (kinds::isImpulseResponse(s.family()))
            impulse(s);
        if (kinds::isLeeDiagram(s.family()))
            leeDiagrams(s);
        maps(s);
    }
};

} // namespace

Why whyOf(const Form1& f)
{
    if (f.BatchRunning)
        return Why::Batch;
    return f.LoadingFile != 0 ? Why::ResultFile : Why::User;
}

void graphDefaults(Form1& f, const Choices& before, Why why, bool inputsChanged)
{
    GraphTarget t(f);
    const bool dropGivenBack = giveBackHidden(t, choicesOf(f).graph, before.graph, why);
    const Choices now = choicesOf(f);
    GraphChoice c{now, before, why, defaultsRule(now, before, why, f.values().keepParameters, inputsChanged)};
    c.dropGivenBack = dropGivenBack;
    writeGraphValues(t, c);
}

} // namespace selection
