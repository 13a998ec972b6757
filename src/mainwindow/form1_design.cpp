// The main window as it is designed: every control with its caption, place (in twips,
// relative to its frame or to the window's client area) and first visibility, and the menu
// items with their ticks, shortcuts and hidden or disabled items.
#include <QWidget>

#include "mainwindow/form1_controls.h"
#include "mainwindow/layout.h"

using namespace layout;

namespace {

// A button of the command row.
void commandButton(tk::CommandButton& b, QWidget* in, double left, double width, const QString& caption)
{
    b.place(in, left, 2590, width, 270);
    b.setCaption(caption);
}

const QString kMicro = QString(QChar(0xB5));

void hide(std::initializer_list<tk::Control*> controls)
{
    for (auto* c : controls)
        c->setVisible(false);
}

void layOutControls(QWidget* w, Form1Controls& c)
{
    // Top row: what to plot and how, and the inputs some graphs and methods add.
    listOnly(c.cboGraph, w, 120, 60, 3015);
    c.cboGraph.setToolTipText("Select type of graph");
    // Wide enough for the longest method name ("Inhomogeneous sphere", offered in the expert
    // mode); the rest of the row keeps close to its captions to make room for it.
    listOnly(c.cboType, w, 3240, 60, 2100);
    c.cboType.setToolTipText("Select calculation method");
    // The ray-order list wide enough for "Multiple".
    editable(c.cboRays, w, 5385, 60, 1035, "0");
    c.cboRays.setToolTipText("Enter the value of p");
    // Two lines high: the caption wraps beside the angle box.
    label(c.Label19, w, 6465, 45, 780, 405, "Scattering angle");
    text(c.txtAngle, w, 7290, 75, 735, "0");
    // Each of the two order boxes with its caption just left of it.
    label(c.lblQminQmax, w, 8070, 90, 435, 255, "Jmin");
    editable(c.cboQmin, w, 8535, 60, 615, "1");
    label(c.lblQmax, w, 9225, 90, 450, 255, "Jmax");
    editable(c.cboQmax, w, 9720, 60, 615, "10");
    label(c.lblSWFactor, w, 10485, 90, 555, 255, "Factor");
    text(c.txtSWAmp, w, 11085, 75, 615, "1");

    // Frame2: the range of the horizontal axis.
    frame(c.Frame2, w, 120, 480, 1815, 2100, "Angle scale");
    QWidget* f2 = c.Frame2.container();
    label(c.Label3, f2, 120, 240, 1575, 225, "Minimum angle");
    text(c.txtXmin, f2, 120, 465, 1095);
    label(c.Label2, f2, 120, 840, 1575, 225, "Maximum angle");
    text(c.txtXmax, f2, 120, 1065, 1095);
    label(c.Label5, f2, 120, 1440, 1575, 225, "Angular resolution");
    editable(c.cboStep, f2, 120, 1650, 1095);

    // Frame1: the vertical axis.
    frame(c.Frame1, w, 2040, 480, 1575, 2100, "Intensity scale");
    QWidget* f1 = c.Frame1.container();
    label(c.Label15, f1, 120, 240, 1335, 225, "Maximum");
    editable(c.cboYmax, f1, 120, 465, 1335);
    label(c.Label16, f1, 120, 840, 1335, 225, "Minimum");
    editable(c.cboYmin, f1, 120, 1065, 1335);
    option(c.optLinear, f1, 120, 1440, 1335, "Linear");
    option(c.OptLog, f1, 120, 1680, 1335, "Logarithmic");
    c.optLinear.setValue(true);

    // Frame3: one drop size or a distribution of sizes.
    frame(c.Frame3, w, 3720, 480, 3315, 2100, "Drop size");
    QWidget* f3 = c.Frame3.container();
    label(c.Label7, f3, 120, 350, 1620, 225, "Radius (" + kMicro + "m)");  // room for "Size parameter x"
    text(c.txtRadius, f3, 120, 600, 855);
    // The upper limit and the step count of a Lee diagram's range, in rows under its lower
    // limit (which the Lee layout moves to 1305, 170 beside its label); the labels as wide as
    // that label. The captions end before the boxes, and the boxes before the distribution
    // list beside them (from 1800).
    label(c.Label24, f3, 60, 590, 1620, 225, "Maximum radius");
    text(c.txtRmax, f3, 1305, 530, 480);
    label(c.Label11, f3, 120, 1140, 975, 225, "Std Dev %");
    editable(c.cboSD, f3, 120, 1365, 855, "1");
    label(c.Label13, f3, 1140, 1140, 975, 225, "N");
    editable(c.cboN, f3, 1140, 1365, 855);
    c.cboN.setToolTipText("Number of samples to approximate statistical distribution");
    label(c.Label25, f3, 60, 950, 1620, 225, "No. of steps");
    text(c.txtRstep, f3, 1305, 890, 480);
    option(c.optMono, f3, 1800, 240, 1455, "Monodisperse");
    c.optMono.setToolTipText("Assumes that all the spherical drops are identical in size");
    option(c.optDisp, f3, 1800, 480, 1455, "Disperse");
    c.optDisp.setToolTipText("Calculation for spherical drops of varying sizes");
    listOnly(c.cboDistrib, f3, 1800, 780, 1470);  // wide enough for "Cumulus cloud"
    c.cboDistrib.setToolTipText("Select type of statistical distribution");
    c.cboSD.setToolTipText("Standard deviation of drop radius (% of median radius)");
    label(c.lblRadiusDisp, f3, 1800, 1755, 1455, 225, QString());
    c.lblRadiusDisp.setVisible(false);
    c.optMono.setValue(true);

    // Frame4: the light and the refractive indices.
    frame(c.Frame4, w, 7080, 480, 4455, 2100, "Light");
    QWidget* f4 = c.Frame4.container();
    label(c.Label6, f4, 120, 240, 2295, 225, "Wavelength in vacuo");
    text(c.txtLambda, f4, 120, 465, 1095);
    label(c.Label4, f4, 1320, 465, 1095, 285, QString());
    c.Label4.setToolTipText("Colour of specified wavelength");
    label(c.Label8, f4, 120, 840, 2295, 225, "Refractive index (sphere)");
    label(c.Label9, f4, 120, 1065, 1095, 225, "Real");
    label(c.Label10, f4, 1320, 1065, 1095, 225, "Imaginary");
    text(c.txtRefractReal, f4, 120, 1290, 1095);
    text(c.txtRefractImag, f4, 1320, 1290, 1095);
    label(c.Label14, f4, 120, 1710, 1935, 225, "Refractive index (medium)");
    text(c.txtRefractMedium, f4, 2160, 1680, 975);
    label(c.Label27, f4, 2520, 240, 1815, 225, "Number of wavelengths");
    editable(c.cboWave, f4, 2520, 465, 1095);
    label(c.Label12, f4, 2520, 840, 1815, 225, "Polarisation");
    listOnly(c.cboPol, f4, 2520, 1065, 1455);
    check(c.chkComponents, f4, 2520, 1395, 1815, 255, "Show components");

    // Frame5 and Frame8: light source and horizontal scale, below the light. The light source
    // stands clear of the legend strip's texts (2800 to 3100 twips high, second legend from
    // 7300 twips), which it would otherwise cover on every angle graph.
    frame(c.Frame5, w, 10260, 2610, 1455, 555, "Light source");
    option(c.optSun, c.Frame5.container(), 60, 240, 645, "Sun");
    option(c.optPoint, c.Frame5.container(), 720, 240, 675, "Point");
    c.optPoint.setValue(true);
    frame(c.Frame8, w, 9540, 2610, 2175, 555, "Horizontal scale");
    option(c.OptXLinear, c.Frame8.container(), 120, 240, 855, "Linear");
    option(c.optXLog, c.Frame8.container(), 990, 240, 1155, "Logarithmic");
    c.OptXLinear.setValue(true);

    // Frame9: the second parameter of maps (laid out over Frame3 when shown).
    frame(c.Frame9, w, 4920, 480, 1935, 2100, "Refractive index sphere");
    QWidget* f9 = c.Frame9.container();
    label(c.Label32, f9, 120, 240, 1695, 225, "Real part");
    text(c.txtF9_min, f9, 120, 465, 795);
    text(c.txtF9_max, f9, 1020, 465, 795);
    label(c.Label35, f9, 120, 840, 1695, 225, "Step size");
    text(c.txtF9_step, f9, 120, 1065, 795);
    label(c.Label30, f9, 120, 1440, 1695, 225, "Imaginary part");
    // The fixed part of an index: as wide as the index boxes of the light frame, whose numbers
    // (seven decimals) it takes.
    text(c.txtF9_fixed, f9, 120, 1665, 1095);

    // Command buttons, in the row between the frames (to 2580 twips) and the y titles (the
    // "Watts/m2" of the irradiance graph from 2870 twips).
    commandButton(c.cmdNewPlot, w, 120, 1095, "New plot");
    commandButton(c.cmdOverPlot, w, 1320, 1095, "Overplot");
    commandButton(c.cmdReplot, w, 2520, 1095, "Replot");
    commandButton(c.cmdDefault, w, 3720, 1455, "Restore defaults");
    c.cmdDefault.setToolTipText("Reset parameters to start-up condition");
    commandButton(c.cmdSimulation, w, 5280, 975, "Simulation");
    commandButton(c.cmdExit, w, 6360, 735, "Exit");
    commandButton(c.cmdStop, w, 7200, 735, "Stop"); // shown while a calculation runs
    // Information ON/OFF beside them: in the legend row it would hide the third legend.
    commandButton(c.cmdInfo, w, 7995, 1500, "Information ON");
    text(c.txtProgress, w, 3840, 2205, 1695); // over the free foot of the drop-size frame

    // Colour images: brightness and normalisation, beside the information frame, which is
    // shorter for them.
    label(c.Label18, w, 11760, 2100, 1095, 255, "Brightness");
    editable(c.cboBright, w, 12960, 2070, 1095, "1");
    label(c.Label26, w, 11760, 2520, 1095, 255, "Lee diagram");
    listOnly(c.cboLee, w, 12960, 2490, 1455);
    label(c.Label21, w, 11760, 3000, 1575, 255, "Perpendicular polarisation");

    // Frame6: what the graph on screen was calculated for.
    frame(c.Frame6, w, 11760, 120, 3375, 2775, "Information");
    QWidget* f6 = c.Frame6.container();
    label(c.lblSphere, f6, 120, 240, 3135, 225, QString());
    label(c.lblRI_Medium, f6, 120, 480, 3135, 225, QString());
    label(c.lblSpectrum, f6, 120, 720, 1455, 225, QString());
    label(c.lblSpectrumBand, f6, 1680, 720, 1575, 225, QString());
    label(c.lblCubic, f6, 120, 960, 3135, 225, QString());
    label(c.lblAverage, f6, 120, 720, 3135, 225, QString());  // shown while the spectrum's row is not
    label(c.lblWatts, f6, 120, 1200, 3135, 225, QString());
    label(c.lblDistance, f6, 120, 1440, 3135, 225, QString());
    label(c.lblDebyeRays, f6, 120, 1680, 3135, 945, QString());

    label(c.lblLogo, w, 1500, 9300, 1095, 255, "Arcolux");
    c.lblLogo.setAutoSize(true);  // its font grows with the graph

    // The vertical axis titles of the three panels of Lee diagrams and maps, one row per kind
    // of vertical axis: small pictures of the title written upwards, which the drawings move
    // into the gap left of each panel. They never cover a panel.
    const struct {
        tk::PictureBox* boxes[3];
        const char* title;
        int width, height;  // pixels, at least
    } titles[] = {{{&c.Picture1, &c.Picture2, &c.Picture3}, "Scattering angle (degrees)", 13, 126},
                  {{&c.Picture1a, &c.Picture2a, &c.Picture3a}, "Size parameter x", 12, 80},
                  {{&c.Picture1b, &c.Picture2b, &c.Picture3b}, "Imaginary part of refractive index", 12, 160}};
    for (const auto& row : titles)
        for (int i = 0; i < 3; ++i) {
            row.boxes[i]->place(w, 300 + 5000 * i, 5000, 195, 1890);
            row.boxes[i]->setUpwardsTitle(row.title, row.width, row.height);
            row.boxes[i]->setVisible(false);
        }

    hide({&c.cboRays, &c.Label19, &c.txtAngle, &c.Label18, &c.cboBright, &c.lblQminQmax, &c.lblQmax, &c.cboQmin, &c.cboQmax,
          &c.lblSWFactor, &c.txtSWAmp, &c.txtRmax, &c.Label24, &c.txtRstep, &c.Label25, &c.chkComponents, &c.Frame8,
          &c.Frame9, &c.cmdOverPlot, &c.cmdReplot, &c.txtProgress, &c.Label26, &c.cboLee, &c.Label21, &c.Frame6});
    c.cmdOverPlot.setEnabled(false);
    c.cmdReplot.setEnabled(false);
    c.cmdStop.setVisible(false);
    c.cmdStop.setEnabled(false);
}

void setMenuDesign(Form1Controls& c)
{
    auto tick = [](tk::MenuItem& m) { m.setChecked(true); };
    auto hideItem = [](tk::MenuItem& m) { m.setVisible(false); };
    auto disable = [](tk::MenuItem& m) { m.setEnabled(false); };

    c.mnuSave.setShortcut("Ctrl+S");
    c.mnuSaveText.setShortcut("Ctrl+T");
    c.mnuPrint.setShortcut("Ctrl+P");
    // In a text box Ctrl+C stays the box's own copy: a control keeps the keys it claims.
    c.mnuCopyGraph.setShortcut("Ctrl+C");
    c.mnuCopyCurves.setShortcut("Ctrl+Shift+C");
    c.mnuExit.setShortcut("Ctrl+Q");

    hideItem(c.mnuSizeVariable);
    hideItem(c.mnuVLarge);
    disable(c.mnuVLarge);
    tick(c.mnuLarge);
    hideItem(c.mnuSizeSpecial);
    disable(c.mnuSizeSpecial);
    tick(c.mnuTrueColour);
    hideItem(c.mnuFalseColours);
    tick(c.mnuDefault);
    tick(c.mnuPhoto);

    tick(c.mnuRI_IAPWS);
    tick(c.mnuRI_Vacuum2);
    tick(c.mnuPlaneWave);
    hideItem(c.mnuMultBeams);
    hideItem(c.mnuCentralBeam);
    hideItem(c.mnuTopHat);
    tick(c.mnuSpectrumLee);
    tick(c.mnuSpectrumBand);
    tick(c.mnuRadius);
    hideItem(c.mnuSurfaceWave);
    tick(c.mnuSurfaceBoth);
    hideItem(c.mnuSWPhase);
    tick(c.mnuKhare);
    hideItem(c.mnuSW_Exp);
    hideItem(c.mnuHidden);
    disable(c.mnuHidden);
    tick(c.mnuInvWavelength);
    tick(c.mnuSolid);
    hideItem(c.mnuSpecial);
    disable(c.mnuSpecial);
    tick(c.mnuGammaA);

    disable(c.mnuWindowSimulation);

    c.mnuHelp1.setShortcut("F1");
}

} // namespace

void layOutForm1(QWidget& client, Form1Controls& c)
{
    layOutControls(&client, c);
    setMenuDesign(c);
}
