// The layout steps of the maps: the angle maps (scattering angle against a stepped property of
// the sphere or light), the maps over two particle parameters (and the two-angle contour graph,
// which takes the layout of the map against the imaginary index), and the map at a fixed size
// parameter. Captions, the boxes each map reads, default ranges, sources and the image's size.
#include "mainwindow/layout_maps.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/messages.h"
#include "platform/user_pick.h"
#include "refractive/relative_index.h"

using kinds::GraphFamily;

using namespace selection;

namespace {

const QString kRadiusCaption = "Radius (" + kMicro + "m):";

// Defaults of the angle maps and of the map at a fixed size: not while a file is read nor
// while the user keeps the parameters.
bool writesDefaults(Form1& f) { return layoutWritesDefaults(f); }

void secondParameter(Form1& f, const char* fixed, const char* minimum, const char* maximum, const char* steps)
{
    if (fixed)
        f.txtF9_fixed.setText(fixed);
    f.txtF9_min.setText(minimum);
    f.txtF9_max.setText(maximum);
    f.txtF9_step.setText(steps);
}

void range(Form1& f, const char* minimum, const char* maximum, const char* step)
{
    f.txtXmin.setText(minimum);
    f.txtXmax.setText(maximum);
    f.cboStep.setText(step);
}

void falseColours(Form1& f)
{
    services().PlotLineColour(f);
    f.mnuFalseColours.setChecked(true);
    f.mnuFalseColours.setVisible(true);
}

// The maps step their parameters evenly: a tick of "Logarithmic steps" left from another graph
// goes (the angle maps would lose their vertical scale to it), and a user who picked the map is
// told, since the tick stays for the graphs that follow.
void logarithmicStepsOff(Form1& f)
{
    if (!f.mnuXStepLog.checked())
        return;
    f.mnuXStepLog.setChecked(false);
    if (tk::userPicking(f.cboGraph))
        tk::MsgBox("The maps step their parameters evenly: \"Logarithmic steps\" has been unticked.", tk::OkOnly,
                   f.mnuXStepLog.caption());
}

// Offered, and off where the map writes its own (linear) range.
void logarithmicStepsOffered(Form1& f)
{
    f.mnuXStepLog.setEnabled(true);
    f.mnuXStepLog.setVisible(true);
    if (writesDefaults(f))
        logarithmicStepsOff(f);
}

// What every map ends with: the image controls instead of the polarisation, the graph size and
// the radius as the size unit.
void mapEnding(Form1& f)
{
    hide({&f.Label12, &f.cboPol});
    show({&f.Label26, &f.cboLee});
    f.cboLee.setText(f.LoadingFile == 1 ? "Absolute" : "Normalised");
    f.cboLee.setEnabled(false);
    show({&f.cboBright, &f.Label18, &f.Label27});
    hide({&f.chkComponents, &f.Frame8});
    colourImageSize(f);
    f.mnuRadiusDiameter.setVisible(false);
    f.mnuDiameter.setChecked(false);
    f.mnuRadiusX.setChecked(false);
    f.mnuRadius.setChecked(true);
    f.Label7.setCaption("Radius (" + kMicro + "m)");
    f.lblLogo.setVisible(false);
}

// ---- Angle maps.

// Step 1: the frame of the second parameter, by map.
void angleMapFrame(Form1& f)
{
    const auto t = f.GraphType;
    const bool sphere = t == GraphFamily::MapAngleIndex && f.GraphSubtype == 1;
    // The drop's radius of an angle map is typed beside the graph list, so the drop size frame
    // goes, and with it nothing lies under the second parameter's frame.
    f.Frame3.setVisible(false);
    const QString caption = t == GraphFamily::MapAngleIndex
                                ? (sphere ? "Refractive index sphere" : "Refractive index medium")
                            : t == GraphFamily::MapAngleImaginary ? "Refractive index sphere"
                            : t == GraphFamily::MapAngleRadius    ? "Radius"
                                                                  : "Wavelength (nm)";
    f.Frame9.setCaption(caption);
    f.Frame9.setVisible(true);
    if (sphere || t == GraphFamily::MapAngleImaginary) {
        f.Label30.setCaption(sphere ? "Imaginary part" : "Real part");
        f.Label30.setVisible(true);
    } else {
        f.Label30.setVisible(false);
    }
    if (t == GraphFamily::MapAngleIndex || t == GraphFamily::MapAngleImaginary) {
        f.Label32.setCaption(t == GraphFamily::MapAngleImaginary ? "Imaginary part" : "Real part");
        f.Label32.setVisible(true);
    } else {
        f.Label32.setVisible(false);
    }
    if (t != GraphFamily::MapAngleImaginary)
        f.txtF9_fixed.setVisible(sphere);
    if (t == GraphFamily::MapAngleIndex) {
        // The index boxes follow what the map steps: the sphere's or the medium's.
        show({&f.Label8, &f.Label9, &f.Label10, &f.txtRefractReal, &f.txtRefractImag}, !sphere);
        show({&f.Label14, &f.txtRefractMedium}, sphere);
    }
}

// Step 3: the defaults.
void angleMapDefaults(Form1& f)
{
    if (!writesDefaults(f))
        return;
    Services& svc = services();
    switch (f.GraphType) {
    case GraphFamily::MapAngleIndex:
        f.cboWave.setText("1");
        if (f.GraphSubtype == 1) {
            svc.mnuRI_Fixed1_Click(f);
            f.lblSphere.setCaption("Sphere: Variable refractive index");
            svc.mnuRI_Fixed2_Click(f);
        } else {
            svc.mnuRI_IAPWS_Click(f);
            svc.mnuRI_Fixed2_Click(f);
            f.lblRI_Medium.setCaption("Medium: Variable refractive index");
        }
        secondParameter(f, "0", "1.1", "1.5", "4");
        range(f, "178", "180", "0.05");
        return;
    case GraphFamily::MapAngleImaginary:
        f.txtF9_fixed.setVisible(true);
        secondParameter(f, nullptr, "0.001", "0.01", "4");
        range(f, "137", "145", "0.05");
        f.txtAngle.setText("10");
        f.cboWave.setText("1");
        waterAndVacuum(f);
        defaultWavelength(f);
        // The fixed real part is the water's at that wavelength, written as the index boxes
        // write an index: its fifteen digits would not fit the box, which would show their end.
        f.txtF9_fixed.setText(QString::fromStdString(refractive::index_box_text(f.RefractReal)));
        return;
    case GraphFamily::MapAngleRadius:
        waterAndVacuum(f);
        defaultWavelength(f);
        f.txtRadius.setText("10");
        f.cboPol.setText("Both");
        range(f, "137", "145", "0.05");
        return;
    case GraphFamily::MapAngleWavelength:
        secondParameter(f, nullptr, "400", "700", "4");
        range(f, "137", "145", "0.05");
        f.txtAngle.setText("10");
        f.cboWave.setText("1");
        waterAndVacuum(f);
        f.txtLambda.setText("0.65");
        f.cboPol.setText("Both");
        return;
    default:
        return;
    }
}

// Step 5: the boxes each map reads.
void angleMapBoxes(Form1& f)
{
    const auto t = f.GraphType;
    // One wavelength first: a change of the count lays out the light boxes in its own way,
    // which the map's boxes below then override.
    if (t == GraphFamily::MapAngleRadius) {
        services().txtLambda_change(f);
        f.cboWave.setText("1");
    }
    const bool radiusInAngleBox = t != GraphFamily::MapAngleRadius;
    if (radiusInAngleBox)
        f.Label19.setCaption(kRadiusCaption);
    show({&f.Label19, &f.txtAngle}, radiusInAngleBox);
    if (t == GraphFamily::MapAngleIndex && f.LoadingFile == 0)
        f.txtAngle.setText(QString::fromStdString(plainText(10.0)));
    show({&f.Label6, &f.txtLambda}, t != GraphFamily::MapAngleWavelength);
    if (t == GraphFamily::MapAngleImaginary || t == GraphFamily::MapAngleRadius || t == GraphFamily::MapAngleWavelength)
        f.Label4.setVisible(t != GraphFamily::MapAngleWavelength);
    if (t != GraphFamily::MapAngleIndex) {
        show({&f.Label8, &f.Label9, &f.Label10, &f.txtRefractReal, &f.txtRefractImag},
             t == GraphFamily::MapAngleRadius);
        show({&f.Label14, &f.txtRefractMedium}, t != GraphFamily::MapAngleWavelength);
        f.optMono.setValue(true);
        f.cboDistrib.setText("Log-normal");
    }
}

// Step 6.
void angleMapEnd(Form1& f)
{
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(false);
    f.chkComponents.setVisible(false);
    radiusUnit(f);
    f.Frame5.setVisible(true);
    mapEnding(f);
    f.optMono.setValue(true);
    if (f.GraphType == GraphFamily::MapAngleWavelength)
        f.mnuSpectrum.setVisible(true);
}

// ---- Maps over two particle parameters.

void particleMapFrame(Form1& f, const QString& frame, const QString& label5)
{
    f.Frame1.setVisible(false);
    f.Frame2.setCaption(frame);
    f.Label5.setCaption(label5);
    f.Label2.setCaption("Maximum value");
    f.Label3.setCaption("Minimum value");
    f.mnuXStepLog.setEnabled(true);
    f.mnuXStepLog.setVisible(true);
}

} // namespace

void angleMapLayout(Form1& f)
{
    const auto t = f.GraphType;
    if (!kinds::isAngleMap(t))
        return;
    if (t == GraphFamily::MapAngleRadius) {
        angleMapFrame(f);
        falseColours(f);
        f.txtF9_fixed.setVisible(false);
        secondParameter(f, nullptr, "5", "20", "4");
        angleFrame(f);
        angleMapDefaults(f);
        logarithmicStepsOffered(f);
    } else {
        if (t == GraphFamily::MapAngleIndex)
            angleMapDefaults(f);
        angleMapFrame(f);
        falseColours(f);
        if (t != GraphFamily::MapAngleIndex)
            angleMapDefaults(f);
        angleFrame(f);
        logarithmicStepsOffered(f);
    }
    angleMapBoxes(f);
    angleMapEnd(f);
}

void particleMapLayout(Form1& f)
{
    const bool contour = f.GraphType == GraphFamily::Angle && f.GraphSubtype == 5;
    const bool againstReal = f.GraphType == GraphFamily::MapIndexSize;
    if (!againstReal && f.GraphType != GraphFamily::MapImaginarySize && !contour)
        return;
    // The size is the map's first parameter: the drop size frame, which the second
    // parameter's frame would lie over, is not needed.
    f.Frame3.setVisible(false);
    f.Frame9.setCaption("Refractive index sphere");
    f.Frame9.setVisible(true);
    f.Frame5.setVisible(false);
    f.Frame4.setVisible(true);
    f.Label4.setVisible(false);
    f.Label30.setVisible(true);
    f.cboType.setListIndex(0);
    f.cboType.setEnabled(false);
    if (!contour) {
        f.Label30.setCaption(againstReal ? "Imaginary part" : "Real part");
        f.Label32.setCaption(againstReal ? "Real part" : "Imaginary part");
    }
    f.Label32.setVisible(true);
    falseColours(f);
    f.mnuMapNormalise.setChecked(false);
    f.txtF9_fixed.setVisible(true);
    // Unlike the other maps, either a file being read or kept parameters alone still lets the
    // defaults be written.
    if (!(f.LoadingFile == 1 && f.mnuKeepParameters.checked())) {
        if (againstReal)
            secondParameter(f, "0", "1.1", "1.5", "4");
        else
            secondParameter(f, "1.3333", "0", "0.5", "5");
        range(f, "1", "100", "10");
        f.cboWave.setText("1");
        if (againstReal && f.GraphSubtype == 4)
            f.txtAngle.setText("170");
    }
    particleMapFrame(f, "Size parameter x", "No. of steps");
    // The wavelength's colour goes with its box (a count of one written above lays it out again).
    hide({&f.Label19, &f.txtAngle, &f.chkComponents, &f.txtLambda, &f.Label4, &f.txtRefractReal, &f.txtRefractImag,
          &f.Label6, &f.Label8, &f.Label9, &f.Label10});
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(false);
    show({&f.txtRefractMedium, &f.Label14});
    mapEnding(f);
    // Hidden, its tick kept for the graphs that follow (these maps step the size parameter in
    // their own way).
    f.mnuXStepLog.setVisible(false);
    f.optMono.setValue(true);
    if (againstReal && f.GraphSubtype == 4) {
        show({&f.txtAngle, &f.Label19});
        f.Frame8.setCaption("Vertical scale");
        f.Frame8.setVisible(true);
    } else {
        f.Frame8.setCaption("Horizontal scale");
    }
    if (contour) {
        // The contour takes its ranges of angle, index and radius from its own dialog and
        // computes at the window's wavelength and medium index: the frame of the map's first
        // parameter and the map's colour scale set nothing here, the wavelength does.
        hide({&f.Frame2, &f.Label18, &f.cboBright});
        show({&f.Label6, &f.txtLambda});
    }
}

void fixedSizeMapLayout(Form1& f)
{
    if (f.GraphType != GraphFamily::MapRealImaginary)
        return;
    f.Frame9.setCaption("Particle");
    f.Frame9.setVisible(true);
    // The particle's size is in the second parameter's frame, which takes the drop size's place.
    hide({&f.Frame8, &f.Frame5, &f.Frame3});
    f.Frame4.setVisible(true);
    f.cboType.setListIndex(0);
    f.cboType.setEnabled(false);
    f.Label30.setCaption("Size parameter x");
    f.Label30.setVisible(true);
    f.Label32.setCaption("Refractive index (real)");
    f.Label32.setVisible(true);
    falseColours(f);
    f.mnuMapNormalise.setChecked(false);
    if (writesDefaults(f)) {
        f.txtF9_fixed.setVisible(true);
        secondParameter(f, "100", "1.1", "1.5", "4");
        range(f, "0.0001", "1", "4");
        f.cboWave.setText("1");
    }
    particleMapFrame(f, "Refractive index (imag)", "No. of steps");
    hide({&f.Label19, &f.txtAngle, &f.chkComponents});
    f.cboWave.setVisible(true);
    f.cboWave.setEnabled(false);
    f.txtLambda.setVisible(true);
    services().txtLambda_change(f);
    hide({&f.txtRefractReal, &f.txtRefractImag});
    show({&f.txtRefractMedium, &f.Label14, &f.Label6});
    hide({&f.Label8, &f.Label9, &f.Label10});
    mapEnding(f);
    logarithmicStepsOff(f);
    f.mnuXStepLog.setVisible(false);
    f.optMono.setValue(true);
    if (f.GraphSubtype == 3)
        show({&f.Label19, &f.txtAngle});
}
