// The values each graph family writes when it is chosen, under the one rule of graph_defaults.h.
// The families run in a fixed order, each testing the graph itself; the dialogs a graph needs
// (the incident intensity, the impulse, the Debye analysis) are shown here as well. The defaults
// of the maps and the Lee diagrams are written by the rules both the window and a batch without
// one follow (map_values.cpp).
#include "mainwindow/graph_defaults.h"

#include "engine/impulse.h"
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
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "settings/layout_steps_model.h"
#include "timedomain/impulse_pulse.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/run_display.h"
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

// ---- Efficiencies, asymmetry and albedo (14 to 17); the scattered power (18). Their values are
// written by the shared rules (graph_values.cpp); here the window's steps that follow them.

// The band of the impulse response's Q calculation from the impulse set-up; a set-up without a
// window keeps the previous band.
void impulseBand(Form1& f)
{
    if (f.TimeIndexFirst == 0 || f.TimeIndexLast == 0)
        return;
    const timedomain::BandLimits limits =
        timedomain::bandLimits(f.PulseCarrierBin, f.TimeIndexFirst, f.TimeIndexLast, textValue(f.values().lambda));
    f.LambdaMax = limits.lambdaMax;
    f.LambdaMin = limits.lambdaMin;
}

// The pulse dialog given the carrier of the wavelength box (its calculation runs), shown when
// `shown`, and the pulse's band in the hidden range boxes.
void pulseAboutTheBox(Form1& f, bool shown)
{
    auto& impulse = f.dialog<dlogImpulse>();
    impulse.bound.change(&settings::ImpulseValues::wavelength, f.values().lambda);
    if (shown)
        tk::showModal(impulse);
    impulseBand(f);
    const settings::WindowValues range = engine::withPulseRange(f.values(), f.LambdaMin, f.LambdaMax);
    putDefault(f, &WindowInputs::xmin, range.xmin);
    putDefault(f, &WindowInputs::xmax, range.xmax);
    putDefault(f, &WindowInputs::step, range.step);
}

void impulseOfEfficiencies(Step& s)
{
    Form1& f = s.f;
    putDefault(f, &WindowInputs::logSteps, false);
    // The x axis is time, linear and with negative values.
    putDefault(f, &WindowInputs::xScale, settings::Scale::Linear);
    putDefault(f, &WindowInputs::radius, "10");
    putDefault(f, &WindowInputs::lambda, "0.65");
    pulseAboutTheBox(f, !s.fromAFile());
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

// The impulse's dialog, for the carrier the shared rules left in the wavelength box.
void impulse(Step& s)
{
    Form1& f = s.f;
    dlogImpulse& d = f.dialog<dlogImpulse>();
    d.bound.change(&settings::ImpulseValues::wavelength, f.values().lambda);
    if (!s.fromAFile())
        tk::showModal(d);
    f.dialog<dlogTimePlot>().offerCoatedPath(kinds::hasCoreAndMantle(s.now.method));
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
    }
};

} // namespace

void pulseAboutTheWavelengthBox(Form1& f)
{
    if (kinds::efficiencyOf(f.GraphType, f.GraphSubtype) == kinds::Efficiency::Impulse &&
        engine::pulseCarrierMoved(f.values(), f.dialog<dlogImpulse>().values()))
        pulseAboutTheBox(f, false);
}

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
