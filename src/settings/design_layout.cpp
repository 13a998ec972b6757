// The main window as it is designed: every control with its frame, place (in twips, relative to
// its frame or to the window's client area), caption, tool tip and first visibility, and the menu
// items with their captions and hidden or disabled items; with what start-up changes of it
// before any choice is made.
#include "settings/design_layout.h"
#include "settings/layout_steps_model.h"

namespace window_layout {

namespace {

using enum ControlId;
using enum MenuId;
using C = Container;

struct Designer {
    WindowLayout& l;

    ControlLayout& at(ControlId id, Container in, double left, double top, double width, double height)
    {
        ControlLayout& c = l[id];
        c.at(in, left, top, width, height);
        return c;
    }
    void label(ControlId id, Container in, double left, double top, double width, double height,
               const std::string& caption)
    {
        at(id, in, left, top, width, height).caption = caption;
    }
    // One-line boxes and lists have a fixed height.
    void text(ControlId id, Container in, double left, double top, double width) { at(id, in, left, top, width, 285); }
    void list(ControlId id, Container in, double left, double top, double width) { at(id, in, left, top, width, 315); }
    void option(ControlId id, Container in, double left, double top, double width, const std::string& caption)
    {
        at(id, in, left, top, width, 255).caption = caption;
    }
    void frame(ControlId id, double left, double top, double width, double height, const std::string& caption)
    {
        at(id, C::Window, left, top, width, height).caption = caption;
    }
    // A button of the command row.
    void command(ControlId id, double left, double width, const std::string& caption)
    {
        at(id, C::Window, left, 2590, width, 270).caption = caption;
    }
    void tip(ControlId id, const std::string& text) { l[id].toolTip = text; }
};

// The top row: what to plot and how, and the inputs some graphs and methods add.
void designTopRow(Designer& d)
{
    d.list(cboGraph, C::Window, 120, 60, 3015);
    d.tip(cboGraph, "Select type of graph");
    // Wide enough for the longest method name ("Inhomogeneous sphere", offered in the expert
    // mode); the rest of the row keeps close to its captions to make room for it.
    d.list(cboType, C::Window, 3240, 60, 2100);
    d.tip(cboType, "Select calculation method");
    // The ray-order list wide enough for "Multiple".
    d.list(cboRays, C::Window, 5385, 60, 1035);
    d.tip(cboRays, "Enter the value of p");
    // Two lines high: the caption wraps beside the angle box.
    d.label(Label19, C::Window, 6465, 45, 780, 405, "Scattering angle");
    d.text(txtAngle, C::Window, 7290, 75, 735);
    // Each of the two order boxes with its caption just left of it.
    d.label(lblQminQmax, C::Window, 8070, 90, 435, 255, "Jmin");
    d.list(cboQmin, C::Window, 8535, 60, 615);
    d.label(lblQmax, C::Window, 9225, 90, 450, 255, "Jmax");
    d.list(cboQmax, C::Window, 9720, 60, 615);
    d.label(lblSWFactor, C::Window, 10485, 90, 555, 255, "Factor");
    d.text(txtSWAmp, C::Window, 11085, 75, 615);
}

// The frames of the two axes' ranges.
void designAxisFrames(Designer& d)
{
    // Frame2: the range of the horizontal axis.
    d.frame(Frame2, 120, 480, 1815, 2100, "Angle scale");
    d.tip(Frame2, "Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    d.label(Label3, C::Frame2, 120, 240, 1575, 225, "Minimum angle");
    d.text(txtXmin, C::Frame2, 120, 465, 1095);
    d.label(Label2, C::Frame2, 120, 840, 1575, 225, "Maximum angle");
    d.text(txtXmax, C::Frame2, 120, 1065, 1095);
    d.label(Label5, C::Frame2, 120, 1440, 1575, 225, "Angular resolution");
    d.list(cboStep, C::Frame2, 120, 1650, 1095);

    // Frame1: the vertical axis.
    d.frame(Frame1, 2040, 480, 1575, 2100, "Intensity scale");
    d.label(Label15, C::Frame1, 120, 240, 1335, 225, "Maximum");
    d.list(cboYmax, C::Frame1, 120, 465, 1335);
    d.label(Label16, C::Frame1, 120, 840, 1335, 225, "Minimum");
    d.list(cboYmin, C::Frame1, 120, 1065, 1335);
    d.option(optLinear, C::Frame1, 120, 1440, 1335, "Linear");
    d.option(OptLog, C::Frame1, 120, 1680, 1335, "Logarithmic");
}

// The drop-size frame.
void designSizeFrame(Designer& d)
{
    // Frame3: one drop size or a distribution of sizes.
    d.frame(Frame3, 3720, 480, 3315, 2100, "Drop size");
    d.label(Label7, C::Frame3, 120, 350, 1620, 225, "Radius (" + kMicro + "m)");  // room for "Size parameter x"
    d.text(txtRadius, C::Frame3, 120, 600, 855);
    // The upper limit and the step count of a Lee diagram's range, in rows under its lower
    // limit (which the Lee layout moves to 1305, 170 beside its label); the labels as wide as
    // that label. The captions end before the boxes, and the boxes before the distribution
    // list beside them (from 1800).
    d.label(Label24, C::Frame3, 60, 590, 1620, 225, "Maximum radius");
    d.text(txtRmax, C::Frame3, 1305, 530, 480);
    d.label(Label11, C::Frame3, 120, 1140, 975, 225, "Std Dev %");
    d.list(cboSD, C::Frame3, 120, 1365, 855);
    d.label(Label13, C::Frame3, 1140, 1140, 975, 225, "N");
    d.list(cboN, C::Frame3, 1140, 1365, 855);
    d.tip(cboN, "Number of samples to approximate statistical distribution");
    d.label(Label25, C::Frame3, 60, 950, 1620, 225, "No. of steps");
    d.text(txtRstep, C::Frame3, 1305, 890, 480);
    d.option(optMono, C::Frame3, 1800, 240, 1455, "Monodisperse");
    d.tip(optMono, "Assumes that all the spherical drops are identical in size");
    d.option(optDisp, C::Frame3, 1800, 480, 1455, "Disperse");
    d.tip(optDisp, "Calculation for spherical drops of varying sizes");
    d.list(cboDistrib, C::Frame3, 1800, 780, 1470);  // wide enough for "Cumulus cloud"
    d.tip(cboDistrib, "Select type of statistical distribution");
    d.tip(cboSD, "Standard deviation of drop radius (% of median radius)");
    d.label(lblRadiusDisp, C::Frame3, 1800, 1755, 1455, 225, "");
}

// The light: its frame, the light source and the horizontal scale beside it.
void designLightFrames(Designer& d)
{
    // Frame4: the light and the refractive indices.
    d.frame(Frame4, 7080, 480, 4455, 2100, "Light");
    d.label(Label6, C::Frame4, 120, 240, 2295, 225, "Wavelength (" + kMicro + "m) in vacuo");
    d.text(txtLambda, C::Frame4, 120, 465, 1095);
    d.label(Label4, C::Frame4, 1320, 465, 1095, 285, "");
    d.tip(Label4, "Colour of specified wavelength");
    d.label(Label8, C::Frame4, 120, 840, 2295, 225, "Refractive index (sphere)");
    d.label(Label9, C::Frame4, 120, 1065, 1095, 225, "Real");
    d.label(Label10, C::Frame4, 1320, 1065, 1095, 225, "Imaginary");
    d.text(txtRefractReal, C::Frame4, 120, 1290, 1095);
    d.text(txtRefractImag, C::Frame4, 1320, 1290, 1095);
    d.label(Label14, C::Frame4, 120, 1710, 1935, 225, "Refractive index (medium)");
    d.text(txtRefractMedium, C::Frame4, 2160, 1680, 975);
    d.label(Label27, C::Frame4, 2520, 240, 1815, 225, "Number of wavelengths");
    d.list(cboWave, C::Frame4, 2520, 465, 1095);
    d.label(Label12, C::Frame4, 2520, 840, 1815, 225, "Polarisation");
    d.list(cboPol, C::Frame4, 2520, 1065, 1455);
    d.at(chkComponents, C::Frame4, 2520, 1395, 1815, 255).caption = "Show components";

    // Frame5 and Frame8: light source and horizontal scale, below the light. The light source
    // stands clear of the legend strip's texts (2800 to 3100 twips high, second legend from
    // 7300 twips), which it would otherwise cover on every angle graph.
    d.frame(Frame5, 10260, 2610, 1455, 555, "Light source");
    d.option(optSun, C::Frame5, 60, 240, 645, "Sun");
    d.option(optPoint, C::Frame5, 720, 240, 675, "Point");
    d.frame(Frame8, 9540, 2610, 2175, 555, "Horizontal scale");
    d.option(OptXLinear, C::Frame8, 120, 240, 855, "Linear");
    d.option(optXLog, C::Frame8, 990, 240, 1155, "Logarithmic");
}

// The second parameter of maps.
void designMapFrame(Designer& d)
{
    // Frame9: the second parameter of maps (laid out over Frame3 when shown).
    d.frame(Frame9, 4920, 480, 1935, 2100, "Refractive index sphere");
    d.label(Label32, C::Frame9, 120, 240, 1695, 225, "Real part");
    d.text(txtF9_min, C::Frame9, 120, 465, 795);
    d.text(txtF9_max, C::Frame9, 1020, 465, 795);
    d.label(Label35, C::Frame9, 120, 840, 1695, 225, "Step size");
    d.text(txtF9_step, C::Frame9, 120, 1065, 795);
    d.label(Label30, C::Frame9, 120, 1440, 1695, 225, "Imaginary part");
    // The fixed part of an index: as wide as the index boxes of the light frame, whose numbers
    // (seven decimals) it takes.
    d.text(txtF9_fixed, C::Frame9, 120, 1665, 1095);
}

// The command row, and the lists of colour images beside the information frame.
void designCommands(Designer& d)
{
    // Command buttons, in the row between the frames (to 2580 twips) and the y titles (the
    // "Watts/m2" of the irradiance graph from 2870 twips).
    d.command(cmdNewPlot, 120, 1095, "New plot");
    d.command(cmdOverPlot, 1320, 1095, "Overplot");
    d.command(cmdReplot, 2520, 1095, "Replot");
    d.command(cmdDefault, 3720, 1455, "Restore defaults");
    d.tip(cmdDefault, "Reset parameters to start-up condition");
    d.command(cmdSimulation, 5280, 975, "Simulation");
    d.command(cmdExit, 6360, 735, "Exit");
    d.command(cmdStop, 7200, 735, "Stop");  // shown while a calculation runs
    // Information ON/OFF beside them: in the legend row it would hide the third legend.
    d.command(cmdInfo, 7995, 1500, "Information ON");
    d.text(txtProgress, C::Window, 3840, 2205, 1695);  // over the free foot of the drop-size frame

    // Colour images: brightness and normalisation, beside the information frame, which is
    // shorter for them.
    d.label(Label18, C::Window, 11760, 2100, 1095, 255, "Brightness");
    d.list(cboBright, C::Window, 12960, 2070, 1095);
    d.label(Label26, C::Window, 11760, 2520, 1095, 255, "Lee diagram");
    d.list(cboLee, C::Window, 12960, 2490, 1455);
    d.label(Label21, C::Window, 11760, 3000, 1575, 255, "Perpendicular polarisation");
}

// The information frame, the logo and the panels' axis titles.
void designInformation(Designer& d)
{
    WindowLayout& l = d.l;
    // Frame6: what the graph on screen was calculated for.
    d.frame(Frame6, 11760, 120, 3375, 2775, "Information");
    // The first run's sources, light and method: a water sphere (the complex index of the formula
    // at 5 C) in a vacuum, the sun's spectrum over the visible band, Mie theory for a plane wave.
    d.label(lblSphere, C::Frame6, 120, 240, 3135, 225, "Sphere: Water (IAPWS 5C Complex)");
    d.label(lblRI_Medium, C::Frame6, 120, 480, 3135, 225, "Medium: Vacuum");
    d.label(lblSpectrum, C::Frame6, 120, 720, 1455, 225, "Sun (Lee)");
    d.label(lblSpectrumBand, C::Frame6, 1680, 720, 1575, 225, "380 - 700 nm band");
    d.label(lblCubic, C::Frame6, 120, 960, 3135, 225, "");
    d.label(lblAverage, C::Frame6, 120, 720, 3135, 225, "");  // shown while the spectrum's row is not
    d.label(lblWatts, C::Frame6, 120, 1200, 3135, 225, "");
    d.label(lblDistance, C::Frame6, 120, 1440, 3135, 225, "");
    d.label(lblDebyeRays, C::Frame6, 120, 1680, 3135, 945, "Mie (plane wave)");

    // The logo takes the size of its caption (its font grows with the graph).
    d.label(lblLogo, C::Window, 1500, 9300, 1095, 255, "Arcolux");

    // The vertical axis titles of the three panels of Lee diagrams and maps, one row per kind of
    // vertical axis, which the drawings move into the gap left of each panel.
    const ControlId titles[3][3] = {{Picture1, Picture2, Picture3},
                                    {Picture1a, Picture2a, Picture3a},
                                    {Picture1b, Picture2b, Picture3b}};
    for (const auto& row : titles)
        for (int i = 0; i < 3; ++i) {
            d.at(row[i], C::Window, 300 + 5000 * i, 5000, 195, 1890);
            l[row[i]].visible = false;
        }
}

void designControls(WindowLayout& l)
{
    Designer d{l};
    designTopRow(d);
    designAxisFrames(d);
    designSizeFrame(d);
    designLightFrames(d);
    designMapFrame(d);
    designCommands(d);
    designInformation(d);

    // Hidden until a graph, a method or a run shows them.
    l.hide({cboRays, Label19, txtAngle, Label18, cboBright, lblQminQmax, lblQmax, cboQmin, cboQmax, lblSWFactor,
            txtSWAmp, txtRmax, Label24, txtRstep, Label25, chkComponents, Frame8, Frame9, cmdOverPlot, cmdReplot,
            txtProgress, Label26, cboLee, Label21, Frame6, lblRadiusDisp, cmdStop});
    l[cmdOverPlot].enabled = false;
    l[cmdReplot].enabled = false;
    l[cmdStop].enabled = false;
}

void designMenus(WindowLayout& l)
{
    for (int i = 0; i < kMenuCount; ++i)
        l.menus[i].caption = std::string(designCaptionOf(static_cast<MenuId>(i)));
    // The first run's water: the formula's complex index at 5 C.
    l[mnuRI_IAPWS].caption = "IAPWS 5C Complex";
    for (MenuId m : {mnuSizeVariable, mnuVLarge, mnuSizeSpecial, mnuFalseColours, mnuMultBeams, mnuCentralBeam,
                     mnuTopHat, mnuSurfaceWave, mnuSWPhase, mnuSW_Exp, mnuHidden, mnuSpecial})
        l[m].visible = false;
    for (MenuId m : {mnuVLarge, mnuSizeSpecial, mnuHidden, mnuSpecial, mnuWindowSimulation})
        l[m].enabled = false;
}

// What the layout decides of each control and menu item; the rest is left to the code that sets
// it (the drawing places the pictures and the logo, a run shows its commands and progress).
void markDecided(WindowLayout& l)
{
    for (ControlId c : {Label19,   txtAngle,       Label18,        cboBright,        Label26,   cboLee,    Label21,
                        Frame2,    Label3,         txtXmin,        Label2,           txtXmax,   Label5,    cboStep,
                        Frame1,    Label15,        cboYmax,        Label16,          cboYmin,   optLinear, OptLog,
                        Frame3,    Label7,         txtRadius,      Label24,          txtRmax,   Label25,   txtRstep,
                        optMono,   optDisp,        Frame4,         Label6,           txtLambda, Label4,    Label8,
                        Label9,    Label10,        txtRefractReal, txtRefractImag,   Label14,   txtRefractMedium,
                        Label27,   cboWave,        Label12,        cboPol,           chkComponents,        Frame5,
                        optSun,    optPoint,       Frame8,         OptXLinear,       optXLog,   Frame9,    Label32,
                        txtF9_min, txtF9_max,      Label35,        txtF9_step,       Label30,   txtF9_fixed})
        l[c].decided = kAllOfAControl;
    // The colour swatch names the colour of the wavelength in its caption.
    l[Label4].decided &= ~kCaption;
    for (ControlId c : {lblQminQmax, lblQmax, cboQmin, cboQmax})
        l[c].decided = kVisible | kPlace | kCaption;
    for (ControlId c : {cboRays, lblSWFactor, txtSWAmp, lblSpectrum, lblSpectrumBand, lblLogo})
        l[c].decided = kVisible;
    for (ControlId c : {Label11, Label13, cboSD, cboN, cboDistrib})
        l[c].decided = kVisible | kEnabled;
    l[Label11].decided |= kCaption;
    l[cboType].decided = kEnabled;
    for (ControlId c : {lblCubic, lblWatts, lblDistance})
        l[c].decided = kPosition;
    l[lblAverage].decided = kVisible | kPosition;
    l[lblDebyeRays].decided = kPlace;
    l[Frame6].decided = kSize;

    for (MenuId m : {mnuRadiusDiameter, mnuRadiusX, mnuXStepLog, mnuSpectrum, mnuHidden, mnuSpecial, mnuSizeSpecial})
        l[m].decided = kVisible | kEnabled;
    for (MenuId m : {mnuRadius, mnuDiameter, mnuMapNormalise, mnuMajorGridX, mnuMinorGridX, mnuMajorGridY,
                     mnuMinorGridY, mnuBatchFile, mnuIllumination, mnuTopHat, mnuGaussian, mnuCentralBeam,
                     mnuSurfaceWave, mnuSWPhase, mnuSW_Exp, mnuMultBeams})
        l[m].decided = kVisible;
    for (MenuId m : {mnuAverage, mnuWindowSimulation})
        l[m].decided = kEnabled;
    for (MenuId m : {mnuAmpPhase, mnuIntPol})
        l[m].decided = kVisible | kEnabled | kChecked;
    l[mnuPolarPlot].decided = kVisible | kChecked;
    l[mnuXStepLog].decided |= kChecked;
    l[mnuFalseColours].decided = kVisible | kChecked;
    l[mnuVLarge].decided = kVisible | kEnabled;
}

} // namespace

const WindowLayout& designLayout()
{
    static const WindowLayout design = [] {
        WindowLayout l;
        designControls(l);
        designMenus(l);
        markDecided(l);
        return l;
    }();
    return design;
}

const ControlLayout& designLayoutOf(ControlId id) { return designLayout()[id]; }

std::optional<ControlId> frameOf(Container c)
{
    switch (c) {
    case Container::Frame1: return Frame1;
    case Container::Frame2: return Frame2;
    case Container::Frame3: return Frame3;
    case Container::Frame4: return Frame4;
    case Container::Frame5: return Frame5;
    case Container::Frame6: return Frame6;
    case Container::Frame8: return Frame8;
    case Container::Frame9: return Frame9;
    default: return std::nullopt;
    }
}

} // namespace window_layout
