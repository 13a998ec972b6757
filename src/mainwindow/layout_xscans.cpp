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

using kinds::GraphFamily;
using kinds::Method;

using namespace selection;

namespace {

const QString kStepMicro = "Step (" + kMicro + "m)";
const QString kMaximumMicro = "Maximum (" + kMicro + "m)";
const QString kMinimumMicro = "Minimum (" + kMicro + "m)";

// Reads the "Keep parameters" tick. Each layout step decides for itself which of its defaults the
// tick protects; several ranges, angles and scales below are written regardless of it.
bool kept(Form1& f) { return f.mnuKeepParameters.checked(); }

// A null step leaves Label5 as it is, for callers that write that caption themselves later. The
// test is for null, so an empty but non-null string would blank the caption.
void axisCaptions(Form1& f, const QString& frame, const QString& step, const QString& maximum,
                  const QString& minimum)
{
    f.Frame2.setCaption(frame);
    f.Frame2.setToolTipText("");
    if (!step.isNull())
        f.Label5.setCaption(step);
    f.Label2.setCaption(maximum);
    f.Label3.setCaption(minimum);
}

// The third text is an increment with linear steps but a number of steps with logarithmic ones.
// The caller must therefore pass the kind that matches the tick and the caption of Label5.
void range(Form1& f, const char* minimum, const char* maximum, const QString& step)
{
    f.txtXmin.setText(minimum);
    f.txtXmax.setText(maximum);
    f.cboStep.setText(step);
}

// Makes the item available and sets its tick in one go. A caller that wants to preserve the user's
// tick has to read it and pass it back in.
void logarithmicSteps(Form1& f, bool checked)
{
    f.mnuXStepLog.setEnabled(true);
    f.mnuXStepLog.setVisible(true);
    f.mnuXStepLog.setChecked(checked);
}

// The wavelength and the indices vary along the axis: their boxes are hidden.
void hideLightBoxes(Form1& f)
{
    hide({&f.txtLambda, &f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6,
          &f.Label8, &f.Label9, &f.Label10});
}
void showLightBoxes(Form1& f)
{
    show({&f.txtLambda, &f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6,
          &f.Label8, &f.Label9, &f.Label10});
}

void radiusBoxUnlessCoated(Form1& f)
{
    // With a coated sphere the box is neither shown nor hidden here; finalMenusAndLabels hides it
    // at the end of the layout.
    if (f.CalcMethod != Method::CoatedSphere)
        show({&f.txtRadius, &f.Label7});
}

void oneWavelengthShown(Form1& f)
{
    // The count is forced to one and locked, yet stays in view, so the user sees that a single
    // wavelength applies. oneWavelengthHidden is the counterpart for graphs where the choice has
    // no place on screen.
    f.cboWave.setText("1");
    f.cboWave.setEnabled(false);
    f.cboWave.setVisible(true);
}
// Single sizes and both polarisations.
void singleSizesBothPolarisations(Form1& f)
{
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    radiusBoxUnlessCoated(f);
    f.cboPol.setVisible(true);
    f.cboPol.setText("Both");
    f.Label27.setVisible(true);
}

// A drop of radius 10 um in light of one wavelength.
void tenMicrometreDrop(Form1& f)
{
    radiusUnit(f);
    f.txtRadius.setText("10");
    radiusBoxUnlessCoated(f);
    oneWavelengthShown(f);
}

void oneWavelengthHidden(Form1& f)
{
    f.cboWave.setText("1");
    f.cboWave.setEnabled(false);
    f.cboWave.setVisible(false);
}

// A null angle shows the box with the text it already has, for callers that have set the angle or
// want to keep the user's.
void fixedAngle(Form1& f, const char* angle)
{
    f.Label19.setCaption("Scattering angle");
    show({&f.Label19, &f.txtAngle});
    if (angle)
        f.txtAngle.setText(angle);
}
void noFixedAngle(Form1& f)
{
    // The hidden box is also set to 0, so that no angle from an earlier graph lingers in it.
    hide({&f.Label19, &f.txtAngle});
    f.txtAngle.setText("0");
}

// ---- Against wavelength (10).

void againstWavelength(Form1& f)
{
    const int sub = f.GraphSubtype;
    axisCaptions(f, "Wavelength scale", "Step (nm)", "Maximum (nm)", "Minimum (nm)");
    // The defaults are a narrow band in fine steps: 490 to 510 nm at 0.01 nm is 2000 steps. With
    // parameters kept, all of these boxes hold what the user had.
    if (!kept(f)) {
        range(f, "490", "510", "0.01");
        f.optLinear.setValue(true);
        f.cboYmin.setText("0");
        f.txtAngle.setText("175");
        f.cboWave.setText("1");
        f.txtRadius.setText("10");
        waterAndVacuum(f);
    }
    // Offered whatever graph came before; "Keep parameters" keeps only the tick.
    logarithmicSteps(f, kept(f) && f.mnuXStepLog.checked());
    // Null, because the angle was either set to 175 above or is being kept.
    fixedAngle(f, nullptr);
    oneWavelengthHidden(f);
    hideLightBoxes(f);
    f.optMono.setVisible(true);
    f.optDisp.setVisible(sub == 1);
    f.optMono.setValue(true);
    radiusUnit(f);
    radiusBoxUnlessCoated(f);
    show({&f.Frame3, &f.cboPol, &f.Label12, &f.Frame8});
    hide({&f.Label27, &f.Frame5, &f.cboBright, &f.Label18});
    // Must follow the show call above, which has just made Label12 and the polarisation list
    // visible for the other variants.
    if (sub == 2) {
        hide({&f.Label12, &f.cboPol, &f.Label21});
        hideAndClear(f.mnuPolarPlot);
    }
    if (sub == 10) {
        f.Frame6.setVisible(false);
        // Modal, so that the angle the user types is the one the analysis takes; a result file
        // being read asks nothing and brings its own angle.
        auto& analysis = f.dialog<dlogDebyeSeq>();
        if (f.LoadingFile == 0)
            tk::showModal(analysis);
        // The angle is copied even when the dialog was not shown, so it replaces the 175 set above
        // and also a kept angle.
        f.txtAngle.setText(analysis.txtAngle.text());
        // Runs after radiusUnit above, so this variant ends with the size parameter as its unit.
        services().mnuRadiusX_Click(f);
    }
}

// ---- Against size (11).

void againstSize(Form1& f)
{
    Services& svc = services();
    const int sub = f.GraphSubtype;
    const bool sizeParameter = sub == 2;
    // Read before the menu item is touched: the tick is handed back unchanged and also decides
    // below whether the step box holds an increment or a count.
    const bool logarithmic = f.mnuXStepLog.checked();
    f.Frame2.setCaption(sub == 1 ? "Radius of sphere" : sizeParameter ? "Size parameter x" : "Diameter of sphere");
    f.Frame2.setToolTipText("");
    logarithmicSteps(f, logarithmic);
    f.Label5.setCaption(logarithmic ? QString("No. of steps") : sizeParameter ? QString("Step") : kStepMicro);
    if (!kept(f)) {
        waterAndVacuum(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
        f.cboPol.setText("Both");
    }
    f.Label2.setCaption(sizeParameter ? QString("Maximum") : kMaximumMicro);
    f.Label3.setCaption(sizeParameter ? QString("Minimum") : kMinimumMicro);
    if (!kept(f)) {
        // Indexed by variant less one, so the variant must be 1, 2 or 3. The diameters are twice
        // the radii (8.8 to 9.2 becomes 17.6 to 18.4), which keeps the same drops on the axis.
        const char* ranges[][2] = {{"8.8", "9.2"}, {"88", "92"}, {"17.6", "18.4"}};
        f.txtXmin.setText(ranges[sub - 1][0]);
        f.txtXmax.setText(ranges[sub - 1][1]);
        if (!logarithmic) {
            // Each increment divides its range into 400 steps: 0.4 / 0.001, 4 / 0.01 and 0.8 /
            // 0.002. A changed range needs its step changed with it.
            const char* steps[] = {"0.001", "0.01", "0.002"};
            f.Label5.setCaption(sizeParameter ? QString("Step") : kStepMicro);
            f.cboStep.setText(steps[sub - 1]);
        } else {
            f.Label5.setCaption("No. of steps");
            // With logarithmic steps the same box holds a count, so an increment such as 0.001
            // would make no sense here.
            f.cboStep.setText("100");
            if (sizeParameter)
                f.mnuMinorGridX.setChecked(true);
        }
    }
    f.mnuRadiusDiameter.setVisible(true);
    if (sub == 1)
        svc.mnuRadius_Click(f);
    else if (sizeParameter)
        svc.mnuRadiusX_Click(f);
    else
        svc.mnuDiameter_Click(f);
    // Of the three units just the one on the axis stays in the menu, so that the unit cannot be
    // switched away from the range in the boxes.
    f.mnuRadius.setVisible(sub == 1);
    f.mnuRadiusX.setVisible(sizeParameter);
    f.mnuDiameter.setVisible(sub == 3);
    // The linear scale, its zero minimum and the angle of 178 are set even when parameters are
    // kept.
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    fixedAngle(f, "178");
    // Right after the hidden key sequence the sizes may come from a distribution.
    const bool distributions = f.ExpertKeyState == 2;
    show({&f.optMono, &f.optDisp, &f.Frame3}, distributions);
    if (distributions)
        f.txtRadius.setVisible(false);
    f.optMono.setValue(true);
    // The size is the variable on the axis, so a single radius has no box; its text is still
    // filled in above.
    hide({&f.txtRadius, &f.Label7});
    showLightBoxes(f);
    f.cboPol.setVisible(true);
    oneWavelengthShown(f);
    f.Label27.setVisible(true);
    f.Frame5.setVisible(false);
    f.Frame8.setVisible(true);
    hide({&f.cboBright, &f.Label18});
}

// ---- Against the refractive index (12).

void againstIndex(Form1& f)
{
    Services& svc = services();
    axisCaptions(f, "Refractive index scale", "Step", "Maximum", "Minimum");
    // The range of 0.01 in increments of 0.00001 gives 1000 steps. It is written whether or not
    // parameters are kept, as are the angle and the radius; the tick protects just the sources and
    // the wavelength.
    range(f, "1.33", "1.34", QString::fromStdString(plainText(0.00001)));
    // The tick is removed as well as the item, because the step box now holds an increment. The
    // convergence graph, by contrast, leaves the tick in place.
    f.mnuXStepLog.setChecked(false);
    f.mnuXStepLog.setEnabled(false);
    f.mnuXStepLog.setVisible(false);
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    fixedAngle(f, "170");
    tenMicrometreDrop(f);
    if (!kept(f)) {
        // The sphere's source is set to a fixed index rather than the water formula, since here
        // the real part comes from the axis and not from the wavelength.
        svc.mnuRI_Fixed1_Click(f);
        svc.mnuRI_Vacuum2_Click(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
    }
    show({&f.txtLambda, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6, &f.Label8,
          &f.Label10, &f.Frame3, &f.optMono, &f.optDisp});
    // The real part is the variable, so its box and label go; the imaginary part stays a fixed
    // input.
    hide({&f.txtRefractReal, &f.Label9});
    singleSizesBothPolarisations(f);
    hide({&f.Frame5, &f.Frame8, &f.cboBright, &f.Label18});
    // Set at the end, after the source handlers have run, so that this caption is the one left on
    // screen.
    f.lblSphere.setCaption("Sphere: Variable refractive index");
}

// ---- Convergence of the series (13).

void convergence(Form1& f)
{
    axisCaptions(f, "Iterations", "Step", "Maximum", "Minimum");
    // The iterations are counted one by one: logarithmic steps are not offered (the tick stays
    // for the graphs that take them).
    f.mnuXStepLog.setEnabled(false);
    // One step per iteration from 1 to 200. Keeping parameters does not protect this range; below,
    // it protects the wavelength alone.
    range(f, "1", "200", "1");
    f.OptLog.setValue(true);
    // Both ends are automatic: the zero minimum that the linear graphs use has no place on a
    // logarithmic scale.
    f.cboYmax.setText("Automatic");
    f.cboYmin.setText("Automatic");
    fixedAngle(f, "178");
    tenMicrometreDrop(f);
    if (!kept(f))
        f.txtLambda.setText("0.65");
    show({&f.txtLambda, &f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6,
          &f.Frame3, &f.optMono});
    hide({&f.Label8, &f.Label9, &f.Label10, &f.optDisp});
    singleSizesBothPolarisations(f);
    f.Frame2.setVisible(true);
    hide({&f.Frame5, &f.Frame8, &f.cboBright, &f.Label18});
}

// ---- Efficiencies against size (14).

enum class SizeAxis { Radius, SizeParameter, Diameter };
// Maps a variant of the efficiency graphs to the quantity on its axis. Numbers without a case, 1,
// 2, 7 and 10 among them, fall to the radius, so a new variant with another axis must be added
// here.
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
    // The count is written both to the list and to the form's own number, so that the two agree
    // whether or not the text change sets off a handler.
    f.cboWave.setText("1");
    f.WavelengthCount = 1;
    if (axis == SizeAxis::SizeParameter) {
        // The step caption is passed as null because Label5 becomes "No. of steps" further down
        // for all three axes.
        axisCaptions(f, "Size parameter x", QString(), "Maximum", "Minimum");
        f.mnuRadius.setVisible(false);
        f.mnuRadiusDiameter.setVisible(false);
        f.mnuRadiusX.setVisible(true);
    } else {
        axisCaptions(f, axis == SizeAxis::Radius ? "Radius" : "Diameter", QString(), kMaximumMicro, kMinimumMicro);
        f.mnuDiameter.setVisible(false);
    }
    f.optXLog.setValue(true);
    logarithmicSteps(f, true);
    // Within the family the range and the vertical scale stay as they are when the user moves from
    // one variant to another. On arrival from another family they are reset, even with parameters
    // kept.
    if (f.GraphType != f.PrevGraphType) {
        // Another family was on screen: the group's range and the scale of its quantity.
        if (sub == 2 || sub == 4 || sub == 6)
            f.OptLog.setValue(true);
        else
            f.optLinear.setValue(true);
        // Each range spans four decades, so 1000 logarithmic steps give 250 to a decade. The
        // diameter's limits are twice the radius's.
        switch (axis) {
        case SizeAxis::Radius: range(f, "0.01", "100", "1000"); break;
        case SizeAxis::SizeParameter: range(f, "0.1", "1000", "1000"); break;
        case SizeAxis::Diameter: range(f, "0.02", "200", "1000"); break;
        }
        if (!kept(f))
            f.txtLambda.setText("0.65");
        f.txtLambda.setVisible(true);
    }
    if (!kept(f)) {
        waterAndVacuum(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
    }
    f.Label5.setCaption("No. of steps");
    noFixedAngle(f);
    f.optMono.setVisible(false);
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    hide({&f.optDisp, &f.txtRadius, &f.Label7});
    show({&f.txtRefractReal, &f.txtRefractImag, &f.txtRefractMedium, &f.Label14, &f.Label4, &f.Label6, &f.Label8,
          &f.Label9, &f.Label10});
    hide({&f.Frame3, &f.Label12, &f.cboPol});
    // The list has just been hidden, but its text still counts as the setting and has to be
    // written.
    f.cboPol.setText("All 3");
    oneWavelengthShown(f);
    f.Label27.setVisible(true);
    f.Frame5.setVisible(false);
    f.Frame8.setVisible(true);
    hide({&f.cboBright, &f.Label18});
    overplotOverTheSameGraph(f);
}

// ---- Efficiencies against wavelength and their impulse response (15).

// The band of the impulse response's Q calculation from the impulse set-up; a set-up without
// a window keeps the previous band.
void impulseBand(Form1& f)
{
    // A zero index marks a set-up without a window and would also be a divisor below, so the band
    // is left untouched.
    if (f.TimeIndexFirst == 0 || f.TimeIndexLast == 0)
        return;
    const double lambda = valueOf(f.txtLambda);
    // The wavelength falls as the index rises, so the first index gives the longest wavelength.
    // With Temp17 = 40, a wavelength of 0.65, first index 20 and last index 40, the band runs from
    // 0.65 (40 / 40 * 0.65) to 1.3 (40 / 20 * 0.65).
    f.LambdaMax = static_cast<float>(f.Temp17 / f.TimeIndexFirst * lambda);
    f.LambdaMin = static_cast<float>(f.Temp17 / f.TimeIndexLast * lambda);
}

void impulseOfEfficiencies(Form1& f)
{
    // Comes after the caller has chosen the linear scale, so the impulse variants end on the
    // logarithmic one.
    f.OptLog.setValue(true);
    f.Frame2.setVisible(false);
    f.Frame3.setVisible(true);
    f.Frame9.setVisible(true);
    // The time axis takes the place of the hidden horizontal-scale frame: further right it would
    // stand over the intensity scale's boxes.
    secondParameterFrame(f, f.Frame2.left(), 1815, "Time axis", 700, false, "Time (femtoseconds)");
    // The caller ticked logarithmic steps for the wavelength range; the step of 1 written below is
    // an increment, so the tick has to go.
    f.mnuXStepLog.setChecked(false);
    // The x axis is time, linear and with negative values: no choice of scale.
    f.OptXLinear.setValue(true);
    f.Frame8.setVisible(false);
    // These two values replace the caller's radius of 1 and any kept values. They are set before
    // the dialog opens because it is given the wavelength from this box.
    f.txtRadius.setText("10");
    f.txtLambda.setText("0.65");
    auto& impulse = f.dialog<dlogImpulse>();
    impulse.txtWavelength.setText(f.txtLambda.text());
    if (f.LoadingFile == 0)
        tk::showModal(impulse);
    // Must wait until the dialog has closed, since the band is worked out from the set-up as it
    // stands then.
    impulseBand(f);
    // The wavelength range is the pulse's band, whatever graph came before: the hidden range
    // boxes hold it (in nm) so that the checks of the graphs against wavelength pass them.
    const bool band = f.LambdaMin > 0 && f.LambdaMax > f.LambdaMin;
    // The band is held in micrometres and the boxes in nanometres: 0.65 becomes "650.00". An
    // empty, reversed or non-positive band falls back to 200 to 1000.
    f.txtXmin.setText(band ? QString::number(f.LambdaMin * 1000.0, 'f', 2) : QStringLiteral("200"));
    f.txtXmax.setText(band ? QString::number(f.LambdaMax * 1000.0, 'f', 2) : QStringLiteral("1000"));
    f.cboStep.setText("1");
    // A copy of the three texts as the boxes now hold them, so it must be taken after they are
    // filled. Filling them differently later without renewing the copy would leave the two out of
    // step.
    f.PulseBandBoxes = {f.txtXmin.text().toStdString(), f.txtXmax.text().toStdString(), f.cboStep.text().toStdString()};
}

void efficienciesAgainstWavelength(Form1& f)
{
    const int sub = f.GraphSubtype;
    f.cboWave.setText("1");
    f.WavelengthCount = 1;
    if (sub == 2 || sub == 13)
        f.OptLog.setValue(true);
    else if (sub == 1 || sub == 9 || sub == 12)
        f.OptLog.setValue(false);
    f.Frame2.setCaption("Wavelength scale");
    f.Frame2.setToolTipText("");
    logarithmicSteps(f, true);
    f.optXLog.setValue(true);
    f.mnuMinorGridX.setChecked(true);
    f.Label5.setCaption("No. of steps");
    f.Label2.setCaption("Maximum (nm)");
    f.Label3.setCaption("Minimum (nm)");
    // The range, the radius of 1, the sources and the polarisation give way to kept parameters.
    // The logarithmic steps, the fixed angle and the single size do not.
    if (!kept(f)) {
        range(f, "200", "1000", "1000");
        radiusUnit(f);
        f.txtRadius.setText("1");
        waterAndVacuum(f);
        f.cboPol.setText("Both");
    }
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    noFixedAngle(f);
    oneWavelengthHidden(f);
    hideLightBoxes(f);
    show({&f.optMono, &f.optDisp});
    f.optMono.setValue(true);
    f.cboDistrib.setText("Log-normal");
    radiusBoxUnlessCoated(f);
    f.Frame3.setCaption("Drop size");
    f.Frame3.setVisible(true);
    hide({&f.Label12, &f.cboPol});
    f.cboPol.setText("All 3");
    // Frame4 holds the light and index boxes. It is hidden here, and fixedIndexBoxes can bring it
    // back later in the layout when an index source is fixed.
    hide({&f.Label27, &f.Frame5, &f.Frame4});
    f.Frame8.setVisible(true);
    hide({&f.cboBright, &f.Label18});
    if (f.CalcMethod == Method::CoatedSphere)
        tk::showModal(f.dialog<dlogCoatedSphere>());
    // Has to come last: it hides Frame2 and Frame8 and overwrites the range, radius and scales
    // that the steps above have just set.
    if (sub >= 13)
        impulseOfEfficiencies(f);
}

// ---- Asymmetry parameter and albedo (16, 17).

void asymmetryAndAlbedo(Form1& f)
{
    Services& svc = services();
    const int sub = f.GraphSubtype;
    f.cboWave.setText("1");
    f.WavelengthCount = 1;
    f.optLinear.setValue(true);
    f.cboYmin.setText("0");
    f.Label19.setVisible(false);
    oneWavelengthHidden(f);
    hide({&f.Label27, &f.txtAngle});
    f.txtAngle.setText("0");
    f.Frame2.setToolTipText("");
    f.Frame8.setVisible(true);
    // The light source's sun disc smooths angle graphs only; its frame would lie over the
    // horizontal scale.
    hide({&f.Frame3, &f.Frame5, &f.cboBright, &f.Label18, &f.Label12, &f.cboPol});
    f.optMono.setVisible(true);
    f.optDisp.setVisible(false);
    f.optMono.setValue(true);
    // The steps are made logarithmic whatever the tick was before, which is why the step box is
    // captioned as a count and the default ranges below pass one.
    logarithmicSteps(f, true);
    f.optXLog.setValue(true);
    f.Label5.setCaption("No. of steps");

    switch (sub) {
    case 2:
        f.Frame2.setCaption("Size parameter x");
        f.Label2.setCaption("Maximum");
        f.Label3.setCaption("Minimum");
        // The handler is skipped when the size parameter is already the unit, much as radiusUnit
        // does nothing when the radius is.
        if (!f.mnuRadiusX.checked())
            svc.mnuRadiusX_Click(f);
        break;
    case 3:
        f.Frame2.setCaption("Wavelength scale");
        f.Label2.setCaption("Maximum (nm)");
        f.Label3.setCaption("Minimum (nm)");
        radiusUnit(f);
        break;
    default:
        f.Frame2.setCaption("Radius");
        f.Label2.setCaption(kMaximumMicro);
        f.Label3.setCaption(kMinimumMicro);
        radiusUnit(f);
        break;
    }
    // The whole unit menu is withdrawn, so the unit chosen in the switch above is the one that
    // stays.
    f.mnuRadiusDiameter.setVisible(false);
    if (!kept(f)) {
        // Variant 3 runs from 10 to 10000 nm, three decades in 2000 steps. The other two cover
        // four decades in 1000.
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
    // Where the wavelength is not the axis, a single one of 0.65 is written even if parameters are
    // kept. The text goes in before the handler is called, so that the handler works from the new
    // value.
    if (sub != 3) {
        f.txtLambda.setText("0.65");
        f.txtLambda.setVisible(true);
        svc.txtLambda_change(f);
        showLightBoxes(f);
        f.mnuMinorGridX.setChecked(true);
        return;
    }
    // Reached by variant 3 alone. The wavelength is now the axis and the radius a fixed input, so
    // Frame3, hidden at the top, is shown again for the radius box.
    noFixedAngle(f);
    oneWavelengthHidden(f);
    hideLightBoxes(f);
    radiusBoxUnlessCoated(f);
    f.Frame3.setVisible(true);
    f.cboPol.setText("All 3");
    hide({&f.Label27, &f.Frame5, &f.Frame4});
    f.Frame8.setVisible(true);
}

} // namespace

// Picks the step for the four families that plot against a variable at a fixed angle; for other
// types it does nothing, so it can be called whatever the graph.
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

// Not limited to the efficiency graphs: for any type other than the efficiencies against
// wavelength it also shows Frame4.
void layoutEfficiencyGraphs(Form1& f)
{
    if (f.GraphType == GraphFamily::EfficiencyRadius)
        efficienciesAgainstSize(f);
    if (f.GraphType == GraphFamily::EfficiencyWavelength)
        efficienciesAgainstWavelength(f);
    // Every type but the graphs against wavelength of the efficiencies shows the light frame.
    if (f.GraphType != GraphFamily::EfficiencyWavelength)
        f.Frame4.setVisible(true);
    // Runs after Frame4 has been shown, because variant 3 of these graphs hides that frame again.
    if (f.GraphType == GraphFamily::Asymmetry || f.GraphType == GraphFamily::Albedo)
        asymmetryAndAlbedo(f);
}
