// The values each graph family writes when it is chosen, under the one rule of graph_defaults.h.
// The families run in a fixed order, each testing the graph itself; the dialogs a graph needs
// (the incident intensity, the impulse, the Debye analysis) are shown here as well.
#include "mainwindow/graph_defaults.h"

#include "graph/dlogIncident.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/messages.h"
#include "platform/user_pick.h"
#include "refractive/relative_index.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "settings/layout_steps_model.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"

using kinds::Graph;
using kinds::GraphFamily;
using kinds::Method;
using window_layout::Choices;

namespace selection {

namespace {

// The quantity along the horizontal axis, within a family: a graph of another one starts from
// its own range.
enum class Axis { Family, Radius, SizeParameter, Diameter, Wavelength, Time, Own };

Axis axisOf(Graph g)
{
    if (window_layout::sizeParameterAxis(g))
        return Axis::SizeParameter;
    switch (g) {
    case Graph::IntensityRadius:
    case Graph::QRadius:
    case Graph::CRadius:
    case Graph::QbackRadius:
    case Graph::QradarRadius:
    case Graph::AsymmetryRadius:
    case Graph::AlbedoRadius:
    case Graph::PowerRadius: return Axis::Radius;
    case Graph::IntensityDiameter:
    case Graph::QDiameter:
    case Graph::CDiameter:
    case Graph::QbackDiameter:
    case Graph::QradarDiameter:
    case Graph::PowerDiameter: return Axis::Diameter;
    case Graph::AsymmetryWavelength:
    case Graph::AlbedoWavelength:
    case Graph::PowerWavelength: return Axis::Wavelength;
    case Graph::QImpulseResponse: return Axis::Time;
    // The contour takes its ranges from its own dialog; each map and Lee diagram has its own
    // parameters.
    case Graph::Contour2Angle: return Axis::Own;
    default: break;
    }
    const int code = kinds::codeOf(kinds::rowOf(g).family);
    return code >= kinds::codeOf(GraphFamily::LeeDiagram) ? Axis::Own : Axis::Family;
}

bool sameAxis(Graph a, Graph b)
{
    if (kinds::rowOf(a).family != kinds::rowOf(b).family)
        return false;
    return axisOf(a) == axisOf(b) && (axisOf(a) != Axis::Own || a == b);
}

// The graphs that compute every polarisation at once and set the list to "All 3".
bool allPolarisations(Graph g)
{
    const GraphFamily f = kinds::rowOf(g).family;
    return f == GraphFamily::EfficiencyRadius || f == GraphFamily::EfficiencyWavelength ||
           f == GraphFamily::ScatteredPower || g == Graph::AsymmetryWavelength || g == Graph::AlbedoWavelength;
}

struct Step {
    Form1& f;
    const Choices& now;
    const Choices& before;
    Why why;
    DefaultsRule rule;
    Services& s;

    GraphFamily family() const { return now.family(); }
    bool is(GraphFamily g) const { return now.family() == g; }
    int variant() const { return now.variant(); }
    bool fromAFile() const { return why == Why::ResultFile; }
    bool byTheUser() const { return why == Why::User || why == Why::Start; }
};

void range(Form1& f, const char* minimum, const char* maximum, const QString& step)
{
    f.txtXmin.setText(minimum);
    f.txtXmax.setText(maximum);
    f.cboStep.setText(step);
}

void secondParameter(Form1& f, const char* fixed, const char* minimum, const char* maximum, const char* steps)
{
    if (fixed)
        f.txtF9_fixed.setText(fixed);
    f.txtF9_min.setText(minimum);
    f.txtF9_max.setText(maximum);
    f.txtF9_step.setText(steps);
}

// ---- Against scattering angle (1).

void angleGraphs(Step& s)
{
    Form1& f = s.f;
    if (!s.is(GraphFamily::Angle))
        return;
    // Entering the family sets its scale and count whatever is kept; after a changed input the
    // range starts again at 0 to 180 degrees, also when parameters are kept.
    const bool entering = s.rule.newFamily;
    const bool changed = s.rule.inputsChanged;
    if (!entering && !changed && !s.rule.newAxis)
        return;
    if (entering || changed) {
        // The cumulative probability keeps the linear scale of its row of the code table.
        if (s.now.graph != Graph::Cpdf) {
            f.OptLog.setValue(true);
            f.cboYmin.setText("Automatic");
        }
    }
    // The count is the family's own: it stays through another angle graph, whatever ran or
    // changed before.
    if (entering)
        f.cboWave.setText("1");
    if (entering)
        f.mnuFFT.setChecked(false);
    if (changed && !s.rule.keep) {
        // The radius and polarisation the user set stay.
        range(f, "0", "180", "0.1");
        f.txtAngle.setText("0");
        waterAndVacuum(f);
        defaultWavelength(f);
        radiusUnit(f);
        return;
    }
    if (changed) {
        range(f, "0", "180", "0.1");
        f.txtAngle.setText("0");
        return;
    }
    if (!s.rule.newAxis)
        return;
    range(f, "0", "180", "0.1");
    f.txtAngle.setText("0");
    waterAndVacuum(f);
    defaultWavelength(f);
    radiusUnit(f);
    f.txtRadius.setText("10");
    f.cboPol.setText("Both");
}

// ---- Against wavelength, size, index; the convergence (10 to 13).

void againstWavelength(Step& s)
{
    Form1& f = s.f;
    if (s.rule.newAxis) {
        range(f, "490", "510", "0.01");
        f.optLinear.setValue(true);
        f.cboYmin.setText("0");
        f.txtAngle.setText("175");
        f.txtRadius.setText("10");
        waterAndVacuum(f);
        f.mnuXStepLog.setChecked(false);
    }
    f.cboWave.setText("1");
    f.optMono.setValue(true);
    radiusUnit(f);
    if (s.now.graph == Graph::DebyeAnalysis) {
        // The analysis draws where the information panel stands.
        f.Frame6.setVisible(false);
        // Modal, so that the angle the user types is the one the analysis takes; a result file
        // being read asks nothing and brings its own angle.
        auto& analysis = f.dialog<dlogDebyeSeq>();
        if (!s.fromAFile())
            tk::showModal(analysis);
        f.txtAngle.setText(analysis.txtAngle.text());
        s.s.mnuRadiusX_Click(f);
    }
}

void againstSize(Step& s)
{
    Form1& f = s.f;
    const int sub = s.variant();
    const bool sizeParameter = sub == 2;
    if (s.rule.newAxis) {
        waterAndVacuum(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
        f.cboPol.setText("Both");
        const char* ranges[][2] = {{"8.8", "9.2"}, {"88", "92"}, {"17.6", "18.4"}};
        f.txtXmin.setText(ranges[sub - 1][0]);
        f.txtXmax.setText(ranges[sub - 1][1]);
        if (!f.mnuXStepLog.checked()) {
            const char* steps[] = {"0.001", "0.01", "0.002"};
            f.cboStep.setText(steps[sub - 1]);
        } else {
            f.cboStep.setText("100");
            if (sizeParameter)
                f.mnuMinorGridX.setChecked(true);
        }
    }
    if (sub == 1)
        s.s.mnuRadius_Click(f);
    else if (sizeParameter)
        s.s.mnuRadiusX_Click(f);
    else
        s.s.mnuDiameter_Click(f);
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    f.txtAngle.setText("178");
    f.optMono.setValue(true);
    f.cboWave.setText("1");
}

void againstIndex(Step& s)
{
    Form1& f = s.f;
    range(f, "1.33", "1.34", QString::fromStdString(plainText(0.00001)));
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    f.txtAngle.setText("170");
    radiusUnit(f);
    f.txtRadius.setText("10");
    f.cboWave.setText("1");
    if (s.rule.newAxis && s.now.method != Method::Inhomogeneous) {
        s.s.mnuRI_Fixed1_Click(f);
        s.s.mnuRI_Vacuum2_Click(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
    }
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    f.cboPol.setText("Both");
    if (s.now.method != Method::Inhomogeneous)
        f.lblSphere.setCaption("Sphere: Variable refractive index");
}

void convergence(Step& s)
{
    Form1& f = s.f;
    range(f, "1", "200", "1");
    f.OptLog.setValue(true);
    f.cboYmax.setText("Automatic");
    f.cboYmin.setText("Automatic");
    f.txtAngle.setText("178");
    radiusUnit(f);
    f.txtRadius.setText("10");
    f.cboWave.setText("1");
    if (s.rule.newAxis)
        f.txtLambda.setText("0.65");
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    f.cboPol.setText("Both");
}

void variableGraphs(Step& s)
{
    switch (s.family()) {
    case GraphFamily::Wavelength: return againstWavelength(s);
    case GraphFamily::Radius: return againstSize(s);
    case GraphFamily::RefractiveIndex: return againstIndex(s);
    case GraphFamily::Convergence: return convergence(s);
    default: return;
    }
}

// ---- Efficiencies, asymmetry and albedo (14 to 17).

void singleSizes(Form1& f)
{
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
}

void efficienciesAgainstSize(Step& s)
{
    Form1& f = s.f;
    const int sub = s.variant();
    f.cboWave.setText("1");
    f.WavelengthCount = 1;
    f.optXLog.setValue(true);
    f.mnuXStepLog.setChecked(true);
    // The range and scale are written on entering the family, kept parameters or not; within the
    // family they stay.
    if (s.rule.newFamily) {
        // The scale of the quantity: logarithmic for the cross sections.
        if (sub == 2 || sub == 4 || sub == 6)
            f.OptLog.setValue(true);
        else
            f.optLinear.setValue(true);
        switch (axisOf(s.now.graph)) {
        case Axis::SizeParameter: range(f, "0.1", "1000", "1000"); break;
        case Axis::Diameter: range(f, "0.02", "200", "1000"); break;
        default: range(f, "0.01", "100", "1000"); break;
        }
    }
    if (s.rule.own) {
        waterAndVacuum(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
    }
    f.txtAngle.setText("0");
    singleSizes(f);
    f.cboPol.setText("All 3");
    overplotOverTheSameGraph(f);
}

// The band of the impulse response's Q calculation from the impulse set-up; a set-up without a
// window keeps the previous band.
void impulseBand(Form1& f)
{
    if (f.TimeIndexFirst == 0 || f.TimeIndexLast == 0)
        return;
    const double lambda = valueOf(f.txtLambda);
    f.LambdaMax = static_cast<float>(f.Temp17 / f.TimeIndexFirst * lambda);
    f.LambdaMin = static_cast<float>(f.Temp17 / f.TimeIndexLast * lambda);
}

void impulseOfEfficiencies(Step& s)
{
    Form1& f = s.f;
    f.OptLog.setValue(true);
    f.mnuXStepLog.setChecked(false);
    // The x axis is time, linear and with negative values.
    f.OptXLinear.setValue(true);
    f.txtRadius.setText("10");
    f.txtLambda.setText("0.65");
    auto& impulse = f.dialog<dlogImpulse>();
    impulse.txtWavelength.setText(f.txtLambda.text());
    if (!s.fromAFile())
        tk::showModal(impulse);
    impulseBand(f);
    // The wavelength range is the pulse's band: the hidden range boxes hold it (in nm) so that the
    // checks of the graphs against wavelength pass them.
    const bool band = f.LambdaMin > 0 && f.LambdaMax > f.LambdaMin;
    f.txtXmin.setText(band ? QString::number(f.LambdaMin * 1000.0, 'f', 2) : QStringLiteral("200"));
    f.txtXmax.setText(band ? QString::number(f.LambdaMax * 1000.0, 'f', 2) : QStringLiteral("1000"));
    f.cboStep.setText("1");
}

void efficienciesAgainstWavelength(Step& s)
{
    Form1& f = s.f;
    const int sub = s.variant();
    f.cboWave.setText("1");
    f.WavelengthCount = 1;
    if (sub == 2 || sub == 13)
        f.OptLog.setValue(true);
    else if (sub == 1 || sub == 9 || sub == 12)
        f.OptLog.setValue(false);
    f.mnuXStepLog.setChecked(true);
    f.optXLog.setValue(true);
    f.mnuMinorGridX.setChecked(true);
    if (s.rule.newAxis) {
        range(f, "200", "1000", "1000");
        radiusUnit(f);
        f.txtRadius.setText("1");
        waterAndVacuum(f);
    }
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    f.txtAngle.setText("0");
    singleSizes(f);
    f.cboPol.setText("All 3");
    if (s.now.method == Method::CoatedSphere)
        tk::showModal(f.dialog<dlogCoatedSphere>());
    if (s.now.graph == Graph::QImpulseResponse)
        impulseOfEfficiencies(s);
}

void asymmetryAndAlbedo(Step& s)
{
    Form1& f = s.f;
    const int sub = s.variant();
    f.cboWave.setText("1");
    f.WavelengthCount = 1;
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    f.txtAngle.setText("0");
    f.optMono.setValue(true);
    f.mnuXStepLog.setChecked(true);
    f.optXLog.setValue(true);
    if (sub == 2) {
        if (!f.mnuRadiusX.checked())
            s.s.mnuRadiusX_Click(f);
    } else {
        radiusUnit(f);
    }
    if (s.rule.newAxis) {
        if (sub == 2)
            range(f, "0.1", "1000", "1000");
        else if (sub == 3)
            range(f, "10", "10000", "2000");
        else
            range(f, "0.01", "100", "1000");
        f.txtRadius.setText(sub == 3 ? "1" : "10");
        waterAndVacuum(f);
        if (sub != 2 && sub != 3)
            defaultWavelength(f);
    }
    if (sub != 3) {
        f.txtLambda.setText("0.65");
        s.s.txtLambda_change(f);
        f.mnuMinorGridX.setChecked(true);
        return;
    }
    f.cboPol.setText("All 3");
}

void efficiencyGraphs(Step& s)
{
    if (s.is(GraphFamily::EfficiencyRadius))
        efficienciesAgainstSize(s);
    if (s.is(GraphFamily::EfficiencyWavelength))
        efficienciesAgainstWavelength(s);
    if (s.is(GraphFamily::Asymmetry) || s.is(GraphFamily::Albedo))
        asymmetryAndAlbedo(s);
}

// ---- The scattered power (18) and the impulse response (19).

void power(Step& s)
{
    Form1& f = s.f;
    const bool wavelengthAxis = s.now.graph == Graph::PowerWavelength;
    // The unit handler runs whatever the unit is: it also sets what goes with it.
    if (s.now.graph == Graph::PowerRadius)
        s.s.mnuRadius_Click(f);
    else
        s.s.mnuDiameter_Click(f);
    if (!wavelengthAxis) {
        f.optXLog.setValue(true);
        f.OptLog.setValue(true);
        f.mnuXStepLog.setChecked(true);
        f.mnuMinorGridX.setChecked(true);
    } else {
        // The drop radius goes into the angle box.
        if (s.byTheUser())
            f.txtAngle.setText("10");
        f.txtAngle.setBackColor(tk::kWhite);
        f.OptXLinear.setValue(true);
        f.optLinear.setValue(true);
        f.mnuXStepLog.setChecked(false);
    }
    if (s.rule.newAxis) {
        waterAndVacuum(f);
        defaultWavelength(f);
    }
    singleSizes(f);
    f.cboPol.setText("All 3");
    f.cboWave.setText("1");
    overplotOverTheSameGraph(f);
    // The scattering angles over which the power is collected.
    f.txtF9_min.setText("90");
    f.txtF9_max.setText("180");
    f.txtF9_step.setText("0.1");
    if (s.rule.newAxis) {
        const char* ranges[][3] = {{"0.01", "100", "4"}, {"0.02", "200", "4"}, {"400", "700", "100"}};
        const auto& r = ranges[wavelengthAxis ? 2 : s.now.graph == Graph::PowerDiameter ? 1 : 0];
        range(f, r[0], r[1], r[2]);
    }
    s.s.txtLambda_change(f);
    f.optMono.setValue(true);
    colourImageSize(f);
    // The incident power density; the distance has no meaning for a power.
    dlogIncident& d = f.dialog<dlogIncident>();
    d.txtDistance.setText("1");
    d.txtDistance.setEnabled(false);
    d.txtDistance.setVisible(false);
    d.Label1.setVisible(false);
    d.setWindowTitle("Calculation of power");
    // The dialog asks for the incident power over the window without its intensity scale, which
    // the layout shows again once the graph's values are written.
    f.Frame1.setVisible(false);
    tk::showModal(d);
    f.lblDistance.setCaption("");
}

// The colour scale the impulse response starts with: its arrivals span many decades below its
// forward peak.
const char* const kImpulseColourScale = "3";

void impulse(Step& s)
{
    Form1& f = s.f;
    f.OptLog.setValue(true);
    f.mnuXStepLog.setChecked(false);
    f.optPoint.setValue(true);
    f.cboYmin.setText("Automatic");
    // The angle box holds the aperture's number of points.
    if (s.now.method != Method::Aperture)
        f.txtAngle.setText("0");
    f.cboWave.setText("1");
    s.s.txtLambda_change(f);
    f.mnuKeepParameters.setChecked(true);
    f.cboBright.setText(kImpulseColourScale);
    f.mnuFalseColours.setChecked(true);
    f.mnuTrueColour.setChecked(false);
    dlogImpulse& d = f.dialog<dlogImpulse>();
    d.txtWavelength.setText(f.txtLambda.text());
    if (!s.fromAFile())
        tk::showModal(d);
    f.dialog<dlogTimePlot>().offerCoatedPath(s.now.method == Method::CoatedSphere);
}

// ---- Lee diagrams (20).

void leeDiagrams(Step& s)
{
    Form1& f = s.f;
    const bool radius = s.now.graph == Graph::LeeRadius;
    // The ranges are written unless a file brings its own or parameters are kept; the block of the
    // diagram's sources and drop runs unless parameters are kept, also while a file is read.
    const bool block = !s.rule.keep;
    if (s.rule.own) {
        range(f, radius ? "178" : "170", "180", radius ? "0.05" : "0.1");
        f.cboWave.setText("3");
        f.txtRmax.setText(radius ? "20" : "2");
        f.txtRstep.setText(radius ? "4" : "10");
    }
    // The diagram against the index holds the drop's radius in the angle box.
    if (radius)
        f.txtAngle.setText("0");
    singleSizes(f);
    if (radius && block) {
        radiusUnit(f);
        f.txtRadius.setText("5");
        waterAndVacuum(f);
    }
    if (!radius && block && s.now.method != Method::Inhomogeneous) {
        // The medium's box holds the index of a vacuum, and both indices are fixed.
        s.s.mnuRI_Fixed1_Click(f);
        s.s.mnuRI_Vacuum2_Click(f);
        f.txtRadius.setText("1");
        s.s.mnuRI_Fixed1_Click(f);
        f.lblSphere.setCaption("Sphere: Variable refractive index");
        s.s.mnuRI_Fixed2_Click(f);
        f.lblRI_Medium.setCaption("Medium: Fixed refractive index");
        f.txtAngle.setText("10");
    }
    f.mnuInvWavelength.setChecked(true);
    // The diagram is drawn in true colours: a map's false colours, which hold the scale at
    // "Absolute", go before the scale is written.
    trueColours(f);
    f.cboLee.setText("Normalised");
    colourImageSize(f);
    f.mnuDiameter.setChecked(false);
    f.mnuRadiusX.setChecked(false);
    f.mnuRadius.setChecked(true);
}

// ---- Maps (22 to 28, and the two-angle contour).

void falseColours(Step& s)
{
    s.s.PlotLineColour(s.f);
    s.f.mnuFalseColours.setChecked(true);
}

// The maps step their parameters evenly: a tick of "Logarithmic steps" left from another graph
// goes, and a user who picked the map is told, since the tick stays away for the graphs after.
void logarithmicStepsOff(Form1& f)
{
    if (!f.mnuXStepLog.checked())
        return;
    f.mnuXStepLog.setChecked(false);
    if (tk::userPicking(f.cboGraph))
        tk::MsgBox("The maps step their parameters evenly: \"Logarithmic steps\" has been unticked.", tk::OkOnly,
                   f.mnuXStepLog.caption());
}

// The values every map ends with: the image's scale, the graph size and the radius as the size
// unit.
void mapEnding(Step& s)
{
    Form1& f = s.f;
    f.cboLee.setText(!s.byTheUser() ? "Absolute" : "Normalised");
    colourImageSize(f);
    f.mnuDiameter.setChecked(false);
    f.mnuRadiusX.setChecked(false);
    f.mnuRadius.setChecked(true);
    f.optMono.setValue(true);
}

void angleMaps(Step& s)
{
    Form1& f = s.f;
    const GraphFamily family = s.family();
    const bool own = s.rule.newAxis;
    falseColours(s);
    switch (family) {
    case GraphFamily::MapAngleIndex:
        if (own) {
            f.cboWave.setText("1");
            if (s.now.graph == Graph::MapAngleSphereIndex) {
                s.s.mnuRI_Fixed1_Click(f);
                f.lblSphere.setCaption("Sphere: Variable refractive index");
                s.s.mnuRI_Fixed2_Click(f);
            } else {
                s.s.waterByFormula(f);
                s.s.mnuRI_Fixed2_Click(f);
                f.lblRI_Medium.setCaption("Medium: Variable refractive index");
            }
            secondParameter(f, "0", "1.1", "1.5", "4");
            range(f, "178", "180", "0.05");
        }
        // The drop's radius, whenever no file brings its own.
        if (s.byTheUser())
            f.txtAngle.setText(QString::fromStdString(plainText(10.0)));
        break;
    case GraphFamily::MapAngleImaginary:
        if (own) {
            secondParameter(f, nullptr, "0.001", "0.01", "4");
            range(f, "137", "145", "0.05");
            f.txtAngle.setText("10");
            f.cboWave.setText("1");
            waterAndVacuum(f);
            defaultWavelength(f);
            // The fixed real part is the water's at that wavelength, written as the index boxes
            // write an index.
            f.txtF9_fixed.setText(QString::fromStdString(refractive::index_box_text(f.RefractReal)));
        }
        break;
    case GraphFamily::MapAngleRadius:
        secondParameter(f, nullptr, "5", "20", "4");
        if (own) {
            waterAndVacuum(f);
            defaultWavelength(f);
            f.txtRadius.setText("10");
            f.cboPol.setText("Both");
            range(f, "137", "145", "0.05");
        }
        s.s.txtLambda_change(f);
        f.cboWave.setText("1");
        break;
    default:
        if (own) {
            secondParameter(f, nullptr, "400", "700", "4");
            range(f, "137", "145", "0.05");
            f.txtAngle.setText("10");
            f.cboWave.setText("1");
            waterAndVacuum(f);
            f.txtLambda.setText("0.65");
            f.cboPol.setText("Both");
        }
        break;
    }
    if (own)
        logarithmicStepsOff(f);
    if (family != GraphFamily::MapAngleIndex)
        singleSizes(f);
    radiusUnit(f);
    mapEnding(s);
}

void particleMaps(Step& s)
{
    Form1& f = s.f;
    const bool againstReal = s.is(GraphFamily::MapIndexSize);
    // The particle maps are computed by Mie theory.
    f.cboType.setListIndex(0);
    falseColours(s);
    f.mnuMapNormalise.setChecked(false);
    // The map's parameters are written unless a file brings its own and parameters are kept.
    if (!(s.rule.fromAFile && s.rule.keep)) {
        if (againstReal)
            secondParameter(f, "0", "1.1", "1.5", "4");
        else
            secondParameter(f, "1.3333", "0", "0.5", "5");
        range(f, "1", "100", "10");
        f.cboWave.setText("1");
        if (s.now.graph == Graph::MapIndexSize)
            f.txtAngle.setText("170");
    }
    mapEnding(s);
}

void fixedSizeMap(Step& s)
{
    Form1& f = s.f;
    f.cboType.setListIndex(0);
    falseColours(s);
    f.mnuMapNormalise.setChecked(false);
    if (s.rule.newAxis) {
        secondParameter(f, "100", "1.1", "1.5", "4");
        range(f, "0.0001", "1", "4");
        f.cboWave.setText("1");
    }
    s.s.txtLambda_change(f);
    mapEnding(s);
    logarithmicStepsOff(f);
}

void maps(Step& s)
{
    const int code = kinds::codeOf(s.family());
    if (code >= kinds::codeOf(GraphFamily::MapAngleIndex) && code <= kinds::codeOf(GraphFamily::MapAngleWavelength))
        angleMaps(s);
    if (s.is(GraphFamily::MapIndexSize) || s.is(GraphFamily::MapImaginarySize) || s.now.graph == Graph::Contour2Angle)
        particleMaps(s);
    if (s.is(GraphFamily::MapRealImaginary))
        fixedSizeMap(s);
}

// ---- What the graph after another one gets back.

// The range boxes as the efficiencies' impulse response left them hold its pulse band in nm: a
// graph over scattering angle chosen next would compute angles beyond 180 degrees from them.
void angleRangeAfterThePulseBand(Step& s)
{
    const bool angleScale = s.is(GraphFamily::Angle) || s.is(GraphFamily::ImpulseResponse);
    if (s.before.graph == Graph::QImpulseResponse && s.now.graph != Graph::QImpulseResponse && angleScale &&
        !s.fromAFile())
        range(s.f, "0", "180", "0.1");
}

// A box whose value a graph forces over the user's: the user's value is set aside while the
// graph is chosen and comes back with the next graph that does not force one, unless the user
// changed the box meanwhile (then the user's new value stays).
void forcedValue(Step& s, tk::ComboBox& box, Form1::ValueAside& aside, bool forcedBefore, bool forcedNow)
{
    if (!forcedBefore && forcedNow)
        aside.before = box.text().toStdString();
    if (forcedBefore && !forcedNow) {
        if (!s.fromAFile() && !aside.before.empty() && box.text().toStdString() == aside.written)
            box.setText(QString::fromStdString(aside.before));
        aside = {};
    }
}

// What the forcing graph wrote, once its values are written.
void forcedWritten(const tk::ComboBox& box, Form1::ValueAside& aside, bool forcedNow)
{
    if (forcedNow)
        aside.written = box.text().toStdString();
}

} // namespace

Why whyOf(const Form1& f)
{
    if (f.BatchRunning)
        return Why::Batch;
    return f.LoadingFile != 0 ? Why::ResultFile : Why::User;
}

DefaultsRule defaultsRule(const Choices& now, const Choices& before, Why why, bool keepParameters,
                          bool inputsChanged)
{
    DefaultsRule r;
    r.keep = keepParameters;
    r.fromAFile = why == Why::ResultFile;
    r.own = !r.fromAFile && !keepParameters;
    const bool anew = why == Why::Batch || why == Why::Start;
    r.newAxis = r.own && (anew || !sameAxis(now.graph, before.graph));
    r.newFamily = !r.fromAFile && (anew || now.family() != before.family());
    r.inputsChanged = !r.fromAFile && inputsChanged;
    return r;
}

void graphDefaults(Form1& f, const Choices& before, Why why, bool inputsChanged)
{
    const Choices now = choicesOf(f);
    Step s{f, now, before, why,
           defaultsRule(now, before, why, f.mnuKeepParameters.checked(), inputsChanged), services()};
    const bool polarisationsNow = allPolarisations(now.graph), scaleNow = now.graph == Graph::ImpulseResponse;
    forcedValue(s, f.cboPol, f.PolarisationAside, allPolarisations(before.graph), polarisationsNow);
    forcedValue(s, f.cboBright, f.ColourScaleAside, before.graph == Graph::ImpulseResponse, scaleNow);
    angleRangeAfterThePulseBand(s);
    angleGraphs(s);
    variableGraphs(s);
    efficiencyGraphs(s);
    if (s.is(GraphFamily::ScatteredPower))
        power(s);
    else
        wattsIncidentDialog(f);
    if (s.is(GraphFamily::ImpulseResponse))
        impulse(s);
    if (s.is(GraphFamily::LeeDiagram))
        leeDiagrams(s);
    maps(s);
    forcedWritten(f.cboPol, f.PolarisationAside, polarisationsNow);
    forcedWritten(f.cboBright, f.ColourScaleAside, scaleNow);
}

} // namespace selection
