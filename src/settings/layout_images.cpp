// The layouts of the scattered power against size or wavelength, the impulse response, the Lee
// diagrams and the maps (the angle maps, the maps over two particle parameters with the two-angle
// contour graph, the map at a fixed size), with the steps every graph type runs among them: the
// second-parameter frame in its maps' form and the step-size menu.
#include "settings/kinds_rows.h"
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

namespace {

const std::string kRadiusCaption = "Radius (" + kMicro + "m):";

// The second-parameter frame in one of its forms: its place and caption, the width of its
// minimum and maximum boxes, whether the other boxes of the maps' second parameter are shown, and
// the caption of the lower box. Its visibility stays as it is.
void secondParameterFrame(WindowLayout& l, double left, double width, const std::string& caption, double boxWidth,
                          bool mapBoxes, const std::string& lowerCaption)
{
    l[Frame9].place.left = left;
    l[Frame9].place.width = width;
    l[Frame9].caption = caption;
    l[txtF9_min].place.width = boxWidth;
    l[txtF9_max].place.width = boxWidth;
    l.show({txtF9_fixed, txtF9_step, Label35, Label30}, mapBoxes);
    l[Label32].caption = lowerCaption;
}

// The angle scale of the colour images: no intensity scale, the range frame as an angle scale.
void angleFrame(WindowLayout& l)
{
    l[Frame1].visible = false;
    angleScaleCaptions(l);
}

// ---- The impulse response (19): a map of intensity over angle and time.

void impulseLayout(WindowLayout& l, const Choices& c)
{
    angleScaleCaptions(l);
    l[mnuXStepLog].offer(false);
    l[mnuXStepLog].checked = false;
    l[optSun].enabled = false;
    // The angle box holds the aperture's number of points (the method's controls show it).
    l.hide({Label19, txtAngle});
    l[cboWave].visible = true;
    l[cboWave].enabled = true;
    l[txtLambda].visible = true;
    l[Frame3].visible = true;
    l[Frame9].visible = true;
    // The response is drawn as a false-colour map whose colours follow the colour-scale list: the
    // time axis takes the intensity scale's place between the angle scale and the drop size.
    l[Frame1].visible = false;
    secondParameterFrame(l, 1950, 1755, "Time axis", 700, false, "Time (femtoseconds)");
    l[Label32].place.left = 60;
    l[Label32].place.width = 1635;
    l[txtF9_max].place.left = 900;
    l.show({optMono, optDisp});
    if (!c.disperse)
        l.show({txtRadius, Label7});
    else if (c.distribution == "Cumulus cloud" || c.distribution == "Multimodal" || c.distribution == "Haze")
        l.hide({txtRadius, Label7});
    l.show({Label27, Frame5, Label26, cboLee, cboBright, Label18});
    l.hide({Frame8, Label12, cboPol});
    l[mnuPolarPlot].takeAway();
    l[mnuFalseColours].visible = true;
    l[lblLogo].visible = false;
}

// ---- The scattered power (18): collected over a range of scattering angles.

void powerLayout(WindowLayout& l, const Choices& c)
{
    const kinds::Scanned scanned = kinds::scannedOf(c.graph);
    const bool wavelengthAxis = scanned == kinds::Scanned::Wavelength;
    const std::string maximumMicro = "Maximum (" + kMicro + "m)", minimumMicro = "Minimum (" + kMicro + "m)";
    l[Frame2].caption = scanned == kinds::Scanned::Radius     ? "Radius"
                        : scanned == kinds::Scanned::Diameter ? "Diameter"
                                                              : "Wavelength";
    l[Label2].caption = wavelengthAxis ? "Maximum (nm)" : maximumMicro;
    l[Label3].caption = wavelengthAxis ? "Minimum (nm)" : minimumMicro;
    l[mnuRadiusDiameter].enabled = false;
    const std::initializer_list<ControlId> lightBoxes = {Label4,    Label6,         Label8,         Label9,
                                                         Label10,   Label14,        txtLambda,      txtRefractReal,
                                                         txtRefractImag, txtRefractMedium};
    l[mnuXStepLog].offer(true);
    if (!wavelengthAxis) {
        l.hide({Label19, txtAngle});
        l.show(lightBoxes);
    } else {
        // The wavelength varies along the axis; the drop radius goes into the angle box.
        l[Label19].caption = "Radius (" + kMicro + "m):";
        l.show({Label19, txtAngle});
        l.hide(lightBoxes);
    }
    l[Frame2].toolTip = "";
    l[Label5].caption = wavelengthAxis ? "Step (nm)" : "No. of steps";
    l.hide({optMono, optDisp});
    if (!kinds::hasCoreAndMantle(c.method))
        l.show({txtRadius, Label7});
    l[cboWave].visible = true;
    l[cboWave].enabled = false;
    l[Frame8].visible = true;
    l.hide({cboBright, Label18, Frame5});
    // The scattering angles over which the power is collected.
    l.hide({Frame3, Label32, Label30, Frame1, txtF9_fixed});
    l[Label35].caption = "Step size";
    l[Frame9].toolTip = "Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree;
    l[Frame9].caption = "Scattering angle";
    l[Frame9].visible = true;
    l[chkComponents].visible = false;
    l.show({Label12, cboPol, Label27});
}

// ---- Lee diagrams (20).

// The lower limit of the radius or index range, in the place of the drop-size box, in a row with
// the upper limit and the step count: between the captions and the distribution list.
void lowerBox(WindowLayout& l)
{
    l[txtRadius].visible = true;
    l[txtRadius].place.top = 170;
    l[txtRadius].place.left = 1305;
    l[txtRadius].place.width = 480;
}

void lowerLabel(WindowLayout& l, const std::string& caption)
{
    l[Label7].visible = true;
    l[Label7].place.top = 230;
    l[Label7].place.left = 60;
    l[Label7].caption = caption;
}

// ---- Angle maps (22 to 25).

void angleMapFrame(WindowLayout& l, const Choices& c)
{
    const bool sphere = kinds::indexAxisOf(c.graph) == kinds::IndexAxis::Sphere;
    // What the map steps along its horizontal axis.
    const kinds::XTitle stepped = kinds::axesOf(c.graph).x;
    const bool index = stepped == kinds::XTitle::RefractiveIndex;
    const bool imaginary = stepped == kinds::XTitle::ImaginaryIndex;
    // The drop's radius of an angle map is typed beside the graph list, so the drop size frame
    // goes, and with it nothing lies under the second parameter's frame.
    l[Frame3].visible = false;
    l[Frame9].caption = index        ? (sphere ? "Refractive index sphere" : "Refractive index medium")
                        : imaginary ? "Refractive index sphere"
                        : stepped == kinds::XTitle::Radius ? "Radius"
                                                             : "Wavelength (nm)";
    l[Frame9].visible = true;
    if (sphere || imaginary) {
        l[Label30].caption = sphere ? "Imaginary part" : "Real part";
        l[Label30].visible = true;
    } else {
        l[Label30].visible = false;
    }
    if (index || imaginary) {
        l[Label32].caption = imaginary ? "Imaginary part" : "Real part";
        l[Label32].visible = true;
    } else {
        l[Label32].visible = false;
    }
    if (!imaginary)
        l[txtF9_fixed].visible = sphere;
    if (index) {
        // The index boxes follow what the map steps: the sphere's or the medium's.
        l.show({Label8, Label9, Label10, txtRefractReal, txtRefractImag}, !sphere);
        l.show({Label14, txtRefractMedium}, sphere);
    }
}

// What every map ends with: the image controls instead of the polarisation, the graph size and
// the radius as the size unit.
void mapEnding(WindowLayout& l)
{
    l.hide({Label12, cboPol});
    l.show({Label26, cboLee});
    l[cboLee].enabled = false;
    l.show({cboBright, Label18, Label27});
    l.hide({chkComponents, Frame8});
    l[mnuRadiusDiameter].visible = false;
    l[Label7].caption = "Radius (" + kMicro + "m)";
    l[lblLogo].visible = false;
}

void angleMapLayout(WindowLayout& l, const Choices& c)
{
    if (!kinds::isAngleMap(c.family()))
        return;
    angleMapFrame(l, c);
    l[mnuFalseColours].visible = true;
    // What the map steps along its horizontal axis.
    const kinds::XTitle stepped = kinds::axesOf(c.graph).x;
    const bool radiusMap = stepped == kinds::XTitle::Radius;
    if (radiusMap) {
        l[txtF9_fixed].visible = false;
    } else if (stepped == kinds::XTitle::ImaginaryIndex) {
        // The fixed real part beside the imaginary range.
        l[txtF9_fixed].visible = true;
    }
    angleFrame(l);
    l[mnuXStepLog].offer(true);
    // The boxes each map reads.
    const bool radiusInAngleBox = kinds::radiusInAngleBox(c.family());
    if (radiusInAngleBox)
        l[Label19].caption = kRadiusCaption;
    l.show({Label19, txtAngle}, radiusInAngleBox);
    const bool wavelengthMap = stepped == kinds::XTitle::Wavelength;
    l.show({Label6, txtLambda}, !wavelengthMap);
    if (stepped != kinds::XTitle::RefractiveIndex)
        l[Label4].visible = !wavelengthMap;
    if (stepped != kinds::XTitle::RefractiveIndex) {
        l.show({Label8, Label9, Label10, txtRefractReal, txtRefractImag}, radiusMap);
        l.show({Label14, txtRefractMedium}, !wavelengthMap);
    }
    l[cboWave].visible = true;
    l[cboWave].enabled = false;
    l[chkComponents].visible = false;
    l[Frame5].visible = true;
    mapEnding(l);
    if (wavelengthMap)
        l[mnuSpectrum].visible = true;
}

// ---- Maps over two particle parameters (26, 27) and the two-angle contour graph.

void particleMapFrame(WindowLayout& l, const std::string& frame, const std::string& label5)
{
    l[Frame1].visible = false;
    l[Frame2].caption = frame;
    l[Label5].caption = label5;
    l[Label2].caption = "Maximum value";
    l[Label3].caption = "Minimum value";
}

void particleMapLayout(WindowLayout& l, const Choices& c)
{
    const bool contour = kinds::curvesOf(c.graph) == kinds::Curves::Contour;
    const bool againstReal = kinds::axesOf(c.graph).x == kinds::XTitle::RefractiveIndex;
    if (!kinds::isSizeParameterMap(c.family()) && !contour)
        return;
    // The size is the map's first parameter: the drop size frame, which the second parameter's
    // frame would lie over, is not needed.
    l[Frame3].visible = false;
    l[Frame9].caption = "Refractive index sphere";
    l[Frame9].visible = true;
    l[Frame5].visible = false;
    l[Frame4].visible = true;
    l[Label4].visible = false;
    l[Label30].visible = true;
    l[cboType].enabled = false;
    if (!contour) {
        l[Label30].caption = againstReal ? "Imaginary part" : "Real part";
        l[Label32].caption = againstReal ? "Real part" : "Imaginary part";
    }
    l[Label32].visible = true;
    l[mnuFalseColours].visible = true;
    l[txtF9_fixed].visible = true;
    particleMapFrame(l, "Size parameter x", "No. of steps");
    // The wavelength's colour goes with its box.
    l.hide({Label19, txtAngle, chkComponents, txtLambda, Label4, txtRefractReal, txtRefractImag, Label6, Label8,
            Label9, Label10});
    l[cboWave].visible = true;
    l[cboWave].enabled = false;
    l.show({txtRefractMedium, Label14});
    mapEnding(l);
    // Hidden, its tick kept for the graphs that follow (these maps step the size parameter in
    // their own way).
    l[mnuXStepLog].enabled = true;
    l[mnuXStepLog].visible = false;
    if (kinds::mapAtOneAngle(c.graph)) {
        l.show({txtAngle, Label19});
        l[Frame8].caption = "Vertical scale";
        l[Frame8].visible = true;
    } else {
        l[Frame8].caption = "Horizontal scale";
    }
    if (contour) {
        // The contour takes its ranges of angle, index and radius from its own dialog and
        // computes at the window's wavelength and medium index.
        l.hide({Frame2, Label18, cboBright});
        l.show({Label6, txtLambda});
    }
}

// ---- The map at a fixed size parameter (28).

void fixedSizeMapLayout(WindowLayout& l, const Choices& c)
{
    // Over the real and imaginary index at one size parameter.
    if (!kinds::isTwoParameterMap(c.family()) || kinds::isSizeParameterMap(c.family()))
        return;
    l[Frame9].caption = "Particle";
    l[Frame9].visible = true;
    // The particle's size is in the second parameter's frame, which takes the drop size's place.
    l.hide({Frame8, Frame5, Frame3});
    l[Frame4].visible = true;
    l[cboType].enabled = false;
    l[Label30].caption = "Size parameter x";
    l[Label30].visible = true;
    l[Label32].caption = "Refractive index (real)";
    l[Label32].visible = true;
    l[mnuFalseColours].visible = true;
    l[txtF9_fixed].visible = true;
    particleMapFrame(l, "Refractive index (imag)", "No. of steps");
    l.hide({Label19, txtAngle, chkComponents});
    l[cboWave].visible = true;
    l[cboWave].enabled = false;
    l[txtLambda].visible = true;
    l.hide({txtRefractReal, txtRefractImag});
    l.show({txtRefractMedium, Label14, Label6});
    l.hide({Label8, Label9, Label10});
    mapEnding(l);
    l[mnuXStepLog].offer(true);
    l[mnuXStepLog].visible = false;
    l[mnuXStepLog].checked = false;
    if (kinds::mapAtOneAngle(c.graph))
        l.show({Label19, txtAngle});
}

} // namespace

void powerAndImpulseGraphs(WindowLayout& l, const Choices& c)
{
    if (is(c, GraphFamily::ScatteredPower))
        powerLayout(l, c);
    if (kinds::isImpulseResponse(c.family())) {
        impulseLayout(l, c);
        return;
    }
    // The second-parameter frame back in the form the maps use.
    if (!kinds::secondParameterOnAxes(c.family())) {
        l[Frame9].visible = false;
        secondParameterFrame(l, 4920, 1935, "Refractive index sphere", 855, true, "Imaginary part");
        // The maps step their second parameter in a number of steps, as the Lee diagrams do.
        l[Label35].caption = "No. of steps";
    }
}

void leeDiagrams(WindowLayout& l, const Choices& c)
{
    if (!kinds::isLeeDiagram(c.family()))
        return;
    angleFrame(l);
    // The diagram takes logarithmic steps of its second parameter when they are ticked, which
    // only the expert mode offers: outside it the tick does not hold.
    l[mnuXStepLog].offer(c.expert);
    if (!c.expert)
        l[mnuXStepLog].checked = false;
    l.hide({Label19, txtAngle, chkComponents, txtLambda, txtRefractReal, txtRefractImag, txtRefractMedium, Label8,
            Label9, Label10, Label14, Label4, Label6});
    l[cboWave].visible = true;
    l[cboWave].enabled = true;
    l[Frame3].visible = true;
    l.hide({optMono, optDisp});
    // A diagram of one wavelength computes at the wavelength of the box, which stays offered.
    if (c.oneWavelength())
        l.show({txtLambda, Label4, Label6});
    lowerBox(l);
    if (kinds::axesOf(c.graph).x == kinds::XTitle::Radius) {
        lowerLabel(l, "Minimum radius");
        l[Label24].visible = true;
        l[Label24].caption = "Maximum radius";
        l[Frame3].caption = "Drop size";
    } else {
        // The diagram against the sphere's index: the drop's radius in the angle box, the fixed
        // parts of the indices beside it.
        lowerLabel(l, "Minimum RI");
        l[Label24].caption = "Maximum RI";
        l[Label24].visible = true;
        l[Label19].caption = "Radius (" + kMicro + "m)";
        l.show({Label19, Label8, Label10, txtRefractImag, Label14, txtRefractMedium, txtAngle});
        l[Frame3].caption = "Refractive index sphere";
    }
    l.show({txtRmax, Label25, txtRstep, Label26, cboLee, cboBright, Label18, Label27, Frame5});
    l.hide({Label12, cboPol, Label13, cboN, chkComponents, Frame8});
    l[cboLee].enabled = false;
    l[mnuRadiusDiameter].visible = false;
    l[lblLogo].visible = false;
}

void maps(WindowLayout& l, const Choices& c)
{
    angleMapLayout(l, c);
    particleMapLayout(l, c);
    // Logarithmic steps are offered (still disabled where a graph takes none) for every graph
    // but the particle maps and the two-angle contour.
    if (!kinds::isSizeParameterMap(c.family()) && kinds::curvesOf(c.graph) != kinds::Curves::Contour)
        l[mnuXStepLog].visible = true;
    fixedSizeMapLayout(l, c);
}

void colourImageControls(WindowLayout& l, const Choices& c)
{
    if (!kinds::isPictureFamily(c.family()))
        return;
    // The light source ends the row of command buttons: in its place under the light frame it lies
    // over the second panel's caption on a wide screen, and over the colour scale's left end on a
    // screen of 1024 pixels.
    l[Frame5].move(l[cmdInfo].place.left + l[cmdInfo].place.width, l[Frame5].place.top);
    if (!isMap(c))
        return;
    // The maps draw their colour scale from the top of the third panel up to where the colour
    // scale and intensity map lists stand on a screen of 1024 pixels: the lists, and a map's
    // vertical scale, go to the room between the range frame and the second parameter's frame.
    const double left = 2040, list = 3240;
    l[Label18].move(left, 720);
    l[cboBright].move(list, 690);
    l[Label26].move(left, 1140);
    l[cboLee].move(list, 1110);
    l[Frame8].move(left, 1560);
}

} // namespace window_layout
