// The layout steps of the graphs against a variable with the scattering angle fixed (against
// wavelength, size, refractive index, and the convergence of the series) and of the
// efficiency, asymmetry and albedo graphs: captions of the horizontal axis, default ranges,
// the boxes each family needs, scales, size units and refractive-index sources. Nothing is
// computed here.
#include "mainwindow/selection.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/messages.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace selection;

namespace {

const QString kStepMicro = "Step (" + kMicro + "m)";
const QString kMaximumMicro = "Maximum (" + kMicro + "m)";
const QString kMinimumMicro = "Minimum (" + kMicro + "m)";

bool kept(Form1& f) { return mnuKeepParameters(f).checked(); }

void axisCaptions(Form1& f, const QString& frame, const QString& step, const QString& maximum,
                  const QString& minimum)
{
    Frame2(f).setCaption(frame);
    Frame2(f).setToolTipText("");
    if (!step.isNull())
        Label5(f).setCaption(step);
    Label2(f).setCaption(maximum);
    Label3(f).setCaption(minimum);
}

void range(Form1& f, const char* minimum, const char* maximum, const QString& step)
{
    txtXmin(f).setText(minimum);
    txtXmax(f).setText(maximum);
    cboStep(f).setText(step);
}

void logarithmicSteps(Form1& f, bool checked)
{
    mnuXStepLog(f).setEnabled(true);
    mnuXStepLog(f).setVisible(true);
    mnuXStepLog(f).setChecked(checked);
}

// The wavelength and the indices vary along the axis: their boxes are hidden.
void hideLightBoxes(Form1& f)
{
    hide({&txtLambda(f), &txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f),
          &Label8(f), &Label9(f), &Label10(f)});
}
void showLightBoxes(Form1& f)
{
    show({&txtLambda(f), &txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f),
          &Label8(f), &Label9(f), &Label10(f)});
}

void radiusBoxUnlessCoated(Form1& f)
{
    if (f.CalcMethod != Method::CoatedSphere)
        show({&txtRadius(f), &Label7(f)});
}

void oneWavelengthShown(Form1& f)
{
    cboWave(f).setText("1");
    cboWave(f).setEnabled(false);
    cboWave(f).setVisible(true);
}
// Single sizes and both polarisations.
void singleSizesBothPolarisations(Form1& f)
{
    optMono(f).setValue(true);
    cboDistrib(f).setText("Log-normal");
    radiusBoxUnlessCoated(f);
    cboPol(f).setVisible(true);
    cboPol(f).setText("Both");
    Label27(f).setVisible(true);
}

// A drop of radius 10 um in light of one wavelength.
void tenMicrometreDrop(Form1& f)
{
    radiusUnit(f);
    txtRadius(f).setText("10");
    radiusBoxUnlessCoated(f);
    oneWavelengthShown(f);
}

void oneWavelengthHidden(Form1& f)
{
    cboWave(f).setText("1");
    cboWave(f).setEnabled(false);
    cboWave(f).setVisible(false);
}

void fixedAngle(Form1& f, const char* angle)
{
    Label19(f).setCaption("Scattering angle");
    show({&Label19(f), &txtAngle(f)});
    if (angle)
        txtAngle(f).setText(angle);
}
void noFixedAngle(Form1& f)
{
    hide({&Label19(f), &txtAngle(f)});
    txtAngle(f).setText("0");
}

// ---- Against wavelength (10).

void againstWavelength(Form1& f)
{
    const int sub = f.GraphSubtype;
    axisCaptions(f, "Wavelength scale", "Step (nm)", "Maximum (nm)", "Minimum (nm)");
    if (!kept(f)) {
        range(f, "490", "510", "0.01");
        optLinear(f).setValue(true);
        cboYmin(f).setText("0");
        txtAngle(f).setText("175");
        cboWave(f).setText("1");
        txtRadius(f).setText("10");
        waterAndVacuum(f);
    }
    // Offered whatever graph came before; "Keep parameters" keeps only the tick.
    logarithmicSteps(f, kept(f) && mnuXStepLog(f).checked());
    fixedAngle(f, nullptr);
    oneWavelengthHidden(f);
    hideLightBoxes(f);
    optMono(f).setVisible(true);
    optDisp(f).setVisible(sub == 1);
    optMono(f).setValue(true);
    radiusUnit(f);
    radiusBoxUnlessCoated(f);
    show({&Frame3(f), &cboPol(f), &Label12(f), &Frame8(f)});
    hide({&Label27(f), &Frame5(f), &cboBright(f), &Label18(f)});
    if (sub == 2) {
        hide({&Label12(f), &cboPol(f), &Label21(f)});
        hideAndClear(mnuPolarPlot(f));
    }
    if (sub == 10) {
        Frame6(f).setVisible(false);
        // Modal, so that the angle the user types is the one the analysis takes; a result file
        // being read asks nothing and brings its own angle.
        auto& analysis = f.dialog<dlogDebyeSeq>();
        if (f.LoadingFile == 0)
            tk::showModal(analysis);
        txtAngle(f).setText(analysis.txtAngle.text());
        services().mnuRadiusX_Click(f);
    }
}

// ---- Against size (11).

void againstSize(Form1& f)
{
    Services& svc = services();
    const int sub = f.GraphSubtype;
    const bool sizeParameter = sub == 2;
    const bool logarithmic = mnuXStepLog(f).checked();
    Frame2(f).setCaption(sub == 1 ? "Radius of sphere" : sizeParameter ? "Size parameter x" : "Diameter of sphere");
    Frame2(f).setToolTipText("");
    logarithmicSteps(f, logarithmic);
    Label5(f).setCaption(logarithmic ? QString("No. of steps") : sizeParameter ? QString("Step") : kStepMicro);
    if (!kept(f)) {
        waterAndVacuum(f);
        defaultWavelength(f);
        txtRadius(f).setText("10");
        cboPol(f).setText("Both");
    }
    Label2(f).setCaption(sizeParameter ? QString("Maximum") : kMaximumMicro);
    Label3(f).setCaption(sizeParameter ? QString("Minimum") : kMinimumMicro);
    if (!kept(f)) {
        const char* ranges[][2] = {{"8.8", "9.2"}, {"88", "92"}, {"17.6", "18.4"}};
        txtXmin(f).setText(ranges[sub - 1][0]);
        txtXmax(f).setText(ranges[sub - 1][1]);
        if (!logarithmic) {
            const char* steps[] = {"0.001", "0.01", "0.002"};
            Label5(f).setCaption(sizeParameter ? QString("Step") : kStepMicro);
            cboStep(f).setText(steps[sub - 1]);
        } else {
            Label5(f).setCaption("No. of steps");
            cboStep(f).setText("100");
            if (sizeParameter)
                mnuMinorGridX(f).setChecked(true);
        }
    }
    mnuRadiusDiameter(f).setVisible(true);
    if (sub == 1)
        svc.mnuRadius_Click(f);
    else if (sizeParameter)
        svc.mnuRadiusX_Click(f);
    else
        svc.mnuDiameter_Click(f);
    mnuRadius(f).setVisible(sub == 1);
    mnuRadiusX(f).setVisible(sizeParameter);
    mnuDiameter(f).setVisible(sub == 3);
    optLinear(f).setValue(true);
    cboYmin(f).setText("0");
    fixedAngle(f, "178");
    // Right after the hidden key sequence the sizes may come from a distribution.
    const bool distributions = f.ExpertKeyState == 2;
    show({&optMono(f), &optDisp(f), &Frame3(f)}, distributions);
    if (distributions)
        txtRadius(f).setVisible(false);
    optMono(f).setValue(true);
    hide({&txtRadius(f), &Label7(f)});
    showLightBoxes(f);
    cboPol(f).setVisible(true);
    oneWavelengthShown(f);
    Label27(f).setVisible(true);
    Frame5(f).setVisible(false);
    Frame8(f).setVisible(true);
    hide({&cboBright(f), &Label18(f)});
}

// ---- Against the refractive index (12).

void againstIndex(Form1& f)
{
    Services& svc = services();
    axisCaptions(f, "Refractive index scale", "Step", "Maximum", "Minimum");
    range(f, "1.33", "1.34", QString::fromStdString(plainText(0.00001)));
    mnuXStepLog(f).setChecked(false);
    mnuXStepLog(f).setEnabled(false);
    mnuXStepLog(f).setVisible(false);
    optLinear(f).setValue(true);
    cboYmin(f).setText("0");
    fixedAngle(f, "170");
    tenMicrometreDrop(f);
    if (!kept(f)) {
        svc.mnuRI_Fixed1_Click(f);
        svc.mnuRI_Vacuum2_Click(f);
        defaultWavelength(f);
        txtRadius(f).setText("10");
    }
    show({&txtLambda(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f), &Label8(f),
          &Label10(f), &Frame3(f), &optMono(f), &optDisp(f)});
    hide({&txtRefractReal(f), &Label9(f)});
    singleSizesBothPolarisations(f);
    hide({&Frame5(f), &Frame8(f), &cboBright(f), &Label18(f)});
    lblSphere(f).setCaption("Sphere: Variable refractive index");
}

// ---- Convergence of the series (13).

void convergence(Form1& f)
{
    axisCaptions(f, "Iterations", "Step", "Maximum", "Minimum");
    // The iterations are counted one by one: logarithmic steps are not offered (the tick stays
    // for the graphs that take them).
    mnuXStepLog(f).setEnabled(false);
    range(f, "1", "200", "1");
    OptLog(f).setValue(true);
    cboYmax(f).setText("Automatic");
    cboYmin(f).setText("Automatic");
    fixedAngle(f, "178");
    tenMicrometreDrop(f);
    if (!kept(f))
        txtLambda(f).setText("0.65");
    show({&txtLambda(f), &txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f),
          &Frame3(f), &optMono(f)});
    hide({&Label8(f), &Label9(f), &Label10(f), &optDisp(f)});
    singleSizesBothPolarisations(f);
    Frame2(f).setVisible(true);
    hide({&Frame5(f), &Frame8(f), &cboBright(f), &Label18(f)});
}

// ---- Efficiencies against size (14).

enum class SizeAxis { Radius, SizeParameter, Diameter };
SizeAxis sizeAxisOf(int subtype)
{
    switch (subtype) {
    case 3:
    case 4:
    case 9:
    case 12: return SizeAxis::SizeParameter;
    case 5:
    case 6:
    case 8:
    case 11: return SizeAxis::Diameter;
    default: return SizeAxis::Radius;
    }
}

void efficienciesAgainstSize(Form1& f)
{
    const int sub = f.GraphSubtype;
    const SizeAxis axis = sizeAxisOf(sub);
    cboWave(f).setText("1");
    f.WavelengthCount = 1;
    if (axis == SizeAxis::SizeParameter) {
        axisCaptions(f, "Size parameter x", QString(), "Maximum", "Minimum");
        mnuRadius(f).setVisible(false);
        mnuRadiusDiameter(f).setVisible(false);
        mnuRadiusX(f).setVisible(true);
    } else {
        axisCaptions(f, axis == SizeAxis::Radius ? "Radius" : "Diameter", QString(), kMaximumMicro, kMinimumMicro);
        mnuDiameter(f).setVisible(false);
    }
    optXLog(f).setValue(true);
    logarithmicSteps(f, true);
    if (f.GraphType != f.PrevGraphType) {
        // Another family was on screen: the group's range and the scale of its quantity.
        if (sub == 2 || sub == 4 || sub == 6)
            OptLog(f).setValue(true);
        else
            optLinear(f).setValue(true);
        switch (axis) {
        case SizeAxis::Radius: range(f, "0.01", "100", "1000"); break;
        case SizeAxis::SizeParameter: range(f, "0.1", "1000", "1000"); break;
        case SizeAxis::Diameter: range(f, "0.02", "200", "1000"); break;
        }
        if (!kept(f))
            txtLambda(f).setText("0.65");
        txtLambda(f).setVisible(true);
    }
    if (!kept(f)) {
        waterAndVacuum(f);
        defaultWavelength(f);
        txtRadius(f).setText("10");
    }
    Label5(f).setCaption("No. of steps");
    noFixedAngle(f);
    optMono(f).setVisible(false);
    optMono(f).setValue(true);
    cboDistrib(f).setText("Log-normal");
    hide({&optDisp(f), &txtRadius(f), &Label7(f)});
    show({&txtRefractReal(f), &txtRefractImag(f), &txtRefractMedium(f), &Label14(f), &Label4(f), &Label6(f), &Label8(f),
          &Label9(f), &Label10(f)});
    hide({&Frame3(f), &Label12(f), &cboPol(f)});
    cboPol(f).setText("All 3");
    oneWavelengthShown(f);
    Label27(f).setVisible(true);
    Frame5(f).setVisible(false);
    Frame8(f).setVisible(true);
    hide({&cboBright(f), &Label18(f)});
    overplotOverTheSameGraph(f);
}

// ---- Efficiencies against wavelength and their impulse response (15).

// The band of the impulse response's Q calculation from the impulse set-up; a set-up without
// a window keeps the previous band.
void impulseBand(Form1& f)
{
    if (f.TimeIndexFirst == 0 || f.TimeIndexLast == 0)
        return;
    const double lambda = valueOf(txtLambda(f));
    f.LambdaMax = static_cast<float>(f.Temp17 / f.TimeIndexFirst * lambda);
    f.LambdaMin = static_cast<float>(f.Temp17 / f.TimeIndexLast * lambda);
}

void impulseOfEfficiencies(Form1& f)
{
    OptLog(f).setValue(true);
    Frame2(f).setVisible(false);
    Frame3(f).setVisible(true);
    Frame9(f).setVisible(true);
    // The time axis takes the place of the hidden horizontal-scale frame: further right it would
    // stand over the intensity scale's boxes.
    secondParameterFrame(f, Frame2(f).left(), 1815, "Time axis", 700, false, "Time (femtoseconds)");
    mnuXStepLog(f).setChecked(false);
    // The x axis is time, linear and with negative values: no choice of scale.
    OptXLinear(f).setValue(true);
    Frame8(f).setVisible(false);
    txtRadius(f).setText("10");
    txtLambda(f).setText("0.65");
    auto& impulse = f.dialog<dlogImpulse>();
    impulse.txtWavelength.setText(txtLambda(f).text());
    if (f.LoadingFile == 0)
        tk::showModal(impulse);
    impulseBand(f);
    // The wavelength range is the pulse's band, whatever graph came before: the hidden range
    // boxes hold it (in nm) so that the checks of the graphs against wavelength pass them.
    const bool band = f.LambdaMin > 0 && f.LambdaMax > f.LambdaMin;
    txtXmin(f).setText(band ? QString::number(f.LambdaMin * 1000.0, 'f', 2) : QStringLiteral("200"));
    txtXmax(f).setText(band ? QString::number(f.LambdaMax * 1000.0, 'f', 2) : QStringLiteral("1000"));
    cboStep(f).setText("1");
    f.PulseBandBoxes = {txtXmin(f).text().toStdString(), txtXmax(f).text().toStdString(), cboStep(f).text().toStdString()};
}

void efficienciesAgainstWavelength(Form1& f)
{
    const int sub = f.GraphSubtype;
    cboWave(f).setText("1");
    f.WavelengthCount = 1;
    if (sub == 2 || sub == 13)
        OptLog(f).setValue(true);
    else if (sub == 1 || sub == 9 || sub == 12)
        OptLog(f).setValue(false);
    Frame2(f).setCaption("Wavelength scale");
    Frame2(f).setToolTipText("");
    logarithmicSteps(f, true);
    optXLog(f).setValue(true);
    mnuMinorGridX(f).setChecked(true);
    Label5(f).setCaption("No. of steps");
    Label2(f).setCaption("Maximum (nm)");
    Label3(f).setCaption("Minimum (nm)");
    if (!kept(f)) {
        range(f, "200", "1000", "1000");
        radiusUnit(f);
        txtRadius(f).setText("1");
        waterAndVacuum(f);
        cboPol(f).setText("Both");
    }
    optLinear(f).setValue(true);
    cboYmin(f).setText("0");
    noFixedAngle(f);
    oneWavelengthHidden(f);
    hideLightBoxes(f);
    show({&optMono(f), &optDisp(f)});
    optMono(f).setValue(true);
    cboDistrib(f).setText("Log-normal");
    radiusBoxUnlessCoated(f);
    Frame3(f).setCaption("Drop size");
    Frame3(f).setVisible(true);
    hide({&Label12(f), &cboPol(f)});
    cboPol(f).setText("All 3");
    hide({&Label27(f), &Frame5(f), &Frame4(f)});
    Frame8(f).setVisible(true);
    hide({&cboBright(f), &Label18(f)});
    if (f.CalcMethod == Method::CoatedSphere)
        tk::showModal(f.dialog<dlogCoatedSphere>());
    if (sub >= 13)
        impulseOfEfficiencies(f);
}

// ---- Asymmetry parameter and albedo (16, 17).

void asymmetryAndAlbedo(Form1& f)
{
    Services& svc = services();
    const int sub = f.GraphSubtype;
    cboWave(f).setText("1");
    f.WavelengthCount = 1;
    optLinear(f).setValue(true);
    cboYmin(f).setText("0");
    Label19(f).setVisible(false);
    oneWavelengthHidden(f);
    hide({&Label27(f), &txtAngle(f)});
    txtAngle(f).setText("0");
    Frame2(f).setToolTipText("");
    Frame8(f).setVisible(true);
    // The light source's sun disc smooths angle graphs only; its frame would lie over the
    // horizontal scale.
    hide({&Frame3(f), &Frame5(f), &cboBright(f), &Label18(f), &Label12(f), &cboPol(f)});
    optMono(f).setVisible(true);
    optDisp(f).setVisible(false);
    optMono(f).setValue(true);
    logarithmicSteps(f, true);
    optXLog(f).setValue(true);
    Label5(f).setCaption("No. of steps");

    switch (sub) {
    case 2:
        Frame2(f).setCaption("Size parameter x");
        Label2(f).setCaption("Maximum");
        Label3(f).setCaption("Minimum");
        if (!mnuRadiusX(f).checked())
            svc.mnuRadiusX_Click(f);
        break;
    case 3:
        Frame2(f).setCaption("Wavelength scale");
        Label2(f).setCaption("Maximum (nm)");
        Label3(f).setCaption("Minimum (nm)");
        radiusUnit(f);
        break;
    default:
        Frame2(f).setCaption("Radius");
        Label2(f).setCaption(kMaximumMicro);
        Label3(f).setCaption(kMinimumMicro);
        radiusUnit(f);
        break;
    }
    mnuRadiusDiameter(f).setVisible(false);
    if (!kept(f)) {
        if (sub == 2)
            range(f, "0.1", "1000", "1000");
        else if (sub == 3)
            range(f, "10", "10000", "2000");
        else
            range(f, "0.01", "100", "1000");
        txtRadius(f).setText(sub == 3 ? "1" : "10");
        waterAndVacuum(f);
        if (sub != 2 && sub != 3)
            defaultWavelength(f);
    }
    if (sub != 3) {
        txtLambda(f).setText("0.65");
        txtLambda(f).setVisible(true);
        svc.txtLambda_change(f);
        showLightBoxes(f);
        mnuMinorGridX(f).setChecked(true);
        return;
    }
    noFixedAngle(f);
    oneWavelengthHidden(f);
    hideLightBoxes(f);
    radiusBoxUnlessCoated(f);
    Frame3(f).setVisible(true);
    cboPol(f).setText("All 3");
    hide({&Label27(f), &Frame5(f), &Frame4(f)});
    Frame8(f).setVisible(true);
}

} // namespace

void layoutVariableGraphs(Form1& f)
{
    switch (f.GraphType) {
    case GraphFamily::Wavelength: return againstWavelength(f);
    case GraphFamily::Radius: return againstSize(f);
    case GraphFamily::RefractiveIndex: return againstIndex(f);
    case GraphFamily::Convergence: return convergence(f);
    default: return;
    }
}

void layoutEfficiencyGraphs(Form1& f)
{
    if (f.GraphType == GraphFamily::EfficiencyRadius)
        efficienciesAgainstSize(f);
    if (f.GraphType == GraphFamily::EfficiencyWavelength)
        efficienciesAgainstWavelength(f);
    // Every type but the graphs against wavelength of the efficiencies shows the light frame.
    if (f.GraphType != GraphFamily::EfficiencyWavelength)
        Frame4(f).setVisible(true);
    if (f.GraphType == GraphFamily::Asymmetry || f.GraphType == GraphFamily::Albedo)
        asymmetryAndAlbedo(f);
}
