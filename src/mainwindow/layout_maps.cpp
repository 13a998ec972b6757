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
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/spectrum_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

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
        txtF9_fixed(f).setText(fixed);
    txtF9_min(f).setText(minimum);
    txtF9_max(f).setText(maximum);
    txtF9_step(f).setText(steps);
}

void range(Form1& f, const char* minimum, const char* maximum, const char* step)
{
    txtXmin(f).setText(minimum);
    txtXmax(f).setText(maximum);
    cboStep(f).setText(step);
}

void falseColours(Form1& f)
{
    services().PlotLineColour(f);
    mnuFalseColours(f).setChecked(true);
    mnuFalseColours(f).setVisible(true);
}

// The maps step their parameters evenly: a tick of "Logarithmic steps" left from another graph
// goes (the angle maps would lose their vertical scale to it), and a user who picked the map is
// told, since the tick stays for the graphs that follow.
void logarithmicStepsOff(Form1& f)
{
    if (!mnuXStepLog(f).checked())
        return;
    mnuXStepLog(f).setChecked(false);
    if (tk::userPicking(cboGraph(f)))
        tk::MsgBox("The maps step their parameters evenly: \"Logarithmic steps\" has been unticked.", tk::OkOnly,
                   mnuXStepLog(f).caption());
}

// Offered, and off where the map writes its own (linear) range.
void logarithmicStepsOffered(Form1& f)
{
    mnuXStepLog(f).setEnabled(true);
    mnuXStepLog(f).setVisible(true);
    if (writesDefaults(f))
        logarithmicStepsOff(f);
}

// What every map ends with: the image controls instead of the polarisation, the graph size and
// the radius as the size unit.
void mapEnding(Form1& f)
{
    hide({&Label12(f), &cboPol(f)});
    show({&Label26(f), &cboLee(f)});
    cboLee(f).setText(f.LoadingFile == 1 ? "Absolute" : "Normalised");
    cboLee(f).setEnabled(false);
    show({&cboBright(f), &Label18(f), &Label27(f)});
    hide({&chkComponents(f), &Frame8(f)});
    colourImageSize(f);
    mnuRadiusDiameter(f).setVisible(false);
    mnuDiameter(f).setChecked(false);
    mnuRadiusX(f).setChecked(false);
    mnuRadius(f).setChecked(true);
    Label7(f).setCaption("Radius (" + kMicro + "m)");
    lblLogo(f).setVisible(false);
}

// ---- Angle maps.

// Step 1: the frame of the second parameter, by map.
void angleMapFrame(Form1& f)
{
    const auto t = f.GraphType;
    const bool sphere = t == GraphFamily::MapAngleIndex && f.GraphSubtype == 1;
    // The drop's radius of an angle map is typed beside the graph list, so the drop size frame
    // goes, and with it nothing lies under the second parameter's frame.
    Frame3(f).setVisible(false);
    const QString caption = t == GraphFamily::MapAngleIndex
                                ? (sphere ? "Refractive index sphere" : "Refractive index medium")
                            : t == GraphFamily::MapAngleImaginary ? "Refractive index sphere"
                            : t == GraphFamily::MapAngleRadius    ? "Radius"
                                                                  : "Wavelength (nm)";
    Frame9(f).setCaption(caption);
    Frame9(f).setVisible(true);
    if (sphere || t == GraphFamily::MapAngleImaginary) {
        Label30(f).setCaption(sphere ? "Imaginary part" : "Real part");
        Label30(f).setVisible(true);
    } else {
        Label30(f).setVisible(false);
    }
    if (t == GraphFamily::MapAngleIndex || t == GraphFamily::MapAngleImaginary) {
        Label32(f).setCaption(t == GraphFamily::MapAngleImaginary ? "Imaginary part" : "Real part");
        Label32(f).setVisible(true);
    } else {
        Label32(f).setVisible(false);
    }
    if (t != GraphFamily::MapAngleImaginary)
        txtF9_fixed(f).setVisible(sphere);
    if (t == GraphFamily::MapAngleIndex) {
        // The index boxes follow what the map steps: the sphere's or the medium's.
        show({&Label8(f), &Label9(f), &Label10(f), &txtRefractReal(f), &txtRefractImag(f)}, !sphere);
        show({&Label14(f), &txtRefractMedium(f)}, sphere);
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
        cboWave(f).setText("1");
        if (f.GraphSubtype == 1) {
            svc.mnuRI_Fixed1_Click(f);
            lblSphere(f).setCaption("Sphere: Variable refractive index");
            svc.mnuRI_Fixed2_Click(f);
        } else {
            svc.mnuRI_IAPWS_Click(f);
            svc.mnuRI_Fixed2_Click(f);
            lblRI_Medium(f).setCaption("Medium: Variable refractive index");
        }
        secondParameter(f, "0", "1.1", "1.5", "4");
        range(f, "178", "180", "0.05");
        return;
    case GraphFamily::MapAngleImaginary:
        txtF9_fixed(f).setVisible(true);
        secondParameter(f, nullptr, "0.001", "0.01", "4");
        range(f, "137", "145", "0.05");
        txtAngle(f).setText("10");
        cboWave(f).setText("1");
        waterAndVacuum(f);
        defaultWavelength(f);
        // The fixed real part is the water's at that wavelength, written as the index boxes
        // write an index: its fifteen digits would not fit the box, which would show their end.
        txtF9_fixed(f).setText(QString::fromStdString(refractive::index_box_text(f.RefractReal)));
        return;
    case GraphFamily::MapAngleRadius:
        waterAndVacuum(f);
        defaultWavelength(f);
        txtRadius(f).setText("10");
        cboPol(f).setText("Both");
        range(f, "137", "145", "0.05");
        return;
    case GraphFamily::MapAngleWavelength:
        secondParameter(f, nullptr, "400", "700", "4");
        range(f, "137", "145", "0.05");
        txtAngle(f).setText("10");
        cboWave(f).setText("1");
        waterAndVacuum(f);
        txtLambda(f).setText("0.65");
        cboPol(f).setText("Both");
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
        cboWave(f).setText("1");
    }
    const bool radiusInAngleBox = t != GraphFamily::MapAngleRadius;
    if (radiusInAngleBox)
        Label19(f).setCaption(kRadiusCaption);
    show({&Label19(f), &txtAngle(f)}, radiusInAngleBox);
    if (t == GraphFamily::MapAngleIndex && f.LoadingFile == 0)
        txtAngle(f).setText(QString::fromStdString(plainText(10.0)));
    show({&Label6(f), &txtLambda(f)}, t != GraphFamily::MapAngleWavelength);
    if (t == GraphFamily::MapAngleImaginary || t == GraphFamily::MapAngleRadius || t == GraphFamily::MapAngleWavelength)
        Label4(f).setVisible(t != GraphFamily::MapAngleWavelength);
    if (t != GraphFamily::MapAngleIndex) {
        show({&Label8(f), &Label9(f), &Label10(f), &txtRefractReal(f), &txtRefractImag(f)},
             t == GraphFamily::MapAngleRadius);
        show({&Label14(f), &txtRefractMedium(f)}, t != GraphFamily::MapAngleWavelength);
        optMono(f).setValue(true);
        cboDistrib(f).setText("Log-normal");
    }
}

// Step 6.
void angleMapEnd(Form1& f)
{
    cboWave(f).setVisible(true);
    cboWave(f).setEnabled(false);
    chkComponents(f).setVisible(false);
    radiusUnit(f);
    Frame5(f).setVisible(true);
    mapEnding(f);
    optMono(f).setValue(true);
    if (f.GraphType == GraphFamily::MapAngleWavelength)
        mnuSpectrum(f).setVisible(true);
}

// ---- Maps over two particle parameters.

void particleMapFrame(Form1& f, const QString& frame, const QString& label5)
{
    Frame1(f).setVisible(false);
    Frame2(f).setCaption(frame);
    Label5(f).setCaption(label5);
    Label2(f).setCaption("Maximum value");
    Label3(f).setCaption("Minimum value");
    mnuXStepLog(f).setEnabled(true);
    mnuXStepLog(f).setVisible(true);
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
        txtF9_fixed(f).setVisible(false);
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
    Frame3(f).setVisible(false);
    Frame9(f).setCaption("Refractive index sphere");
    Frame9(f).setVisible(true);
    Frame5(f).setVisible(false);
    Frame4(f).setVisible(true);
    Label4(f).setVisible(false);
    Label30(f).setVisible(true);
    cboType(f).setListIndex(0);
    cboType(f).setEnabled(false);
    if (!contour) {
        Label30(f).setCaption(againstReal ? "Imaginary part" : "Real part");
        Label32(f).setCaption(againstReal ? "Real part" : "Imaginary part");
    }
    Label32(f).setVisible(true);
    falseColours(f);
    mnuMapNormalise(f).setChecked(false);
    txtF9_fixed(f).setVisible(true);
    // Unlike the other maps, either a file being read or kept parameters alone still lets the
    // defaults be written.
    if (!(f.LoadingFile == 1 && mnuKeepParameters(f).checked())) {
        if (againstReal)
            secondParameter(f, "0", "1.1", "1.5", "4");
        else
            secondParameter(f, "1.3333", "0", "0.5", "5");
        range(f, "1", "100", "10");
        cboWave(f).setText("1");
        if (againstReal && f.GraphSubtype == 4)
            txtAngle(f).setText("170");
    }
    particleMapFrame(f, "Size parameter x", "No. of steps");
    // The wavelength's colour goes with its box (a count of one written above lays it out again).
    hide({&Label19(f), &txtAngle(f), &chkComponents(f), &txtLambda(f), &Label4(f), &txtRefractReal(f), &txtRefractImag(f),
          &Label6(f), &Label8(f), &Label9(f), &Label10(f)});
    cboWave(f).setVisible(true);
    cboWave(f).setEnabled(false);
    show({&txtRefractMedium(f), &Label14(f)});
    mapEnding(f);
    // Hidden, its tick kept for the graphs that follow (these maps step the size parameter in
    // their own way).
    mnuXStepLog(f).setVisible(false);
    optMono(f).setValue(true);
    if (againstReal && f.GraphSubtype == 4) {
        show({&txtAngle(f), &Label19(f)});
        Frame8(f).setCaption("Vertical scale");
        Frame8(f).setVisible(true);
    } else {
        Frame8(f).setCaption("Horizontal scale");
    }
    if (contour) {
        // The contour takes its ranges of angle, index and radius from its own dialog and
        // computes at the window's wavelength and medium index: the frame of the map's first
        // parameter and the map's colour scale set nothing here, the wavelength does.
        hide({&Frame2(f), &Label18(f), &cboBright(f)});
        show({&Label6(f), &txtLambda(f)});
    }
}

void fixedSizeMapLayout(Form1& f)
{
    if (f.GraphType != GraphFamily::MapRealImaginary)
        return;
    Frame9(f).setCaption("Particle");
    Frame9(f).setVisible(true);
    // The particle's size is in the second parameter's frame, which takes the drop size's place.
    hide({&Frame8(f), &Frame5(f), &Frame3(f)});
    Frame4(f).setVisible(true);
    cboType(f).setListIndex(0);
    cboType(f).setEnabled(false);
    Label30(f).setCaption("Size parameter x");
    Label30(f).setVisible(true);
    Label32(f).setCaption("Refractive index (real)");
    Label32(f).setVisible(true);
    falseColours(f);
    mnuMapNormalise(f).setChecked(false);
    if (writesDefaults(f)) {
        txtF9_fixed(f).setVisible(true);
        secondParameter(f, "100", "1.1", "1.5", "4");
        range(f, "0.0001", "1", "4");
        cboWave(f).setText("1");
    }
    particleMapFrame(f, "Refractive index (imag)", "No. of steps");
    hide({&Label19(f), &txtAngle(f), &chkComponents(f)});
    cboWave(f).setVisible(true);
    cboWave(f).setEnabled(false);
    txtLambda(f).setVisible(true);
    services().txtLambda_change(f);
    hide({&txtRefractReal(f), &txtRefractImag(f)});
    show({&txtRefractMedium(f), &Label14(f), &Label6(f)});
    hide({&Label8(f), &Label9(f), &Label10(f)});
    mapEnding(f);
    logarithmicStepsOff(f);
    mnuXStepLog(f).setVisible(false);
    optMono(f).setValue(true);
    if (f.GraphSubtype == 3)
        show({&Label19(f), &txtAngle(f)});
}
