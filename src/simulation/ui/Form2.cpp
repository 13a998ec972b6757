/*
 * Runs the simulation window, which paints a computed sky over part of a photograph and draws
 * circles and a grid on it. The boxes and their background colours hold much of the state; the
 * commands read them, turn the chosen point into a reference direction and hand plain structs to
 * the sky functions. A marked point, the circles and the painting all go through cmdCircle_Click,
 * which only works out the direction while CircleGeometryOnly is 1. The order matters: picture
 * centre, lens scale, direction, quadrant rectangle, then pixels. Painting lets window events
 * through as it goes, so handlers can run in the middle of it.
 */
#include "simulation/ui/Form2.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include <QCloseEvent>
#include <QMenuBar>
#include <QStringList>
#include <QVBoxLayout>

#include "control/commands.h"
#include "files/ui/file_dialog.h"
#include "graph/picture_commands.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/startup.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "parallel/ui/run_jobs.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "simulation/sky_painting.h"
#include "simulation/ui/sky_simulation.h"
#include "mainwindow/command_offer.h"

using namespace layout;

namespace {

// The background of the two point boxes doubles as state. Green means the window is not yet
// prepared, white that the boxes follow the mouse, cyan that the first arc point is marked, yellow
// that the values are fixed.
constexpr tk::Colour kGreen = 0x00FF00;
using tk::kBlue;
using tk::kCyan;
// The caption names what the next click does, so "Circles ON" means that no circles are drawn. The
// code compares these two strings to learn whether circles are on the picture.
const QString kCirclesOn = QStringLiteral("Circles ON");
const QString kCirclesOff = QStringLiteral("Circles OFF");

// Callers narrow the coordinate to float first, so the box holds the value that a later read into
// RefX or RefY gives back.
QString numberText(float v) { return QString::fromStdString(plainText(v)); }

// The photograph the window shows until one is opened, built into the program: decoded once and
// shared by every simulation window (a window that changes its picture works on its own copy).
const QImage& defaultSky()
{
    // Decoded at the first call, not at program start. Should the decoding fail, the image is null
    // and assignPicture leaves the box as it is.
    static const QImage sky(QStringLiteral(":/sky/default_sky.jpg"));
    return sky;
}

} // namespace

// The cast relies on the window's layout being a QVBoxLayout. The bar is a child of the window,
// which deletes it.
QMenuBar* Form2::makeMenuBar()
{
    auto* bar = new QMenuBar(this);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    return bar;
}

// The order counts: the controls must be placed before designState writes to them, and Form_Load
// comes last because it does its work only when designState has left the point boxes green.
Form2::Form2(Form1& f) : tk::Dialog("Form2", &f), f_(f)
{
    setWindowTitle("Simulation");
    setSize(13400, 10700);
    placeControls();
    mnuHelp1.setShortcut("F1");
    mnuWindowSimulation.setEnabled(false);
    designState();
    connectHandlers();
    // Loading the window prepares it.
    Form_Load();
}

// The band of inputs across the top, the picture below it.
void Form2::placeControls()
{
    // Positions and sizes are in twips, on the scale that assignPicture converts to. Captions left
    // empty here, and texts such as "Combo1" or "Red", are replaced by designState or Form_Load.
    QWidget* c = client();
    label(Label3, c, 120, 60, 1400, 225, "Focal length (mm)");
    editable(cboScale, c, 120, 300, 1000, "50");
    cboScale.setToolTipText("Input focal length of lens (35mm film equivalent)");
    label(Label12, c, 1620, 60, 1900, 225, "Mapping function");
    editable(cboMapping, c, 1620, 300, 1900, "Combo1");
    editable(cboPoint, c, 3620, 300, 2100);
    label(Label4, c, 5820, 60, 900, 225, {});
    text(txtX1, c, 5820, 300, 900);
    label(Label5, c, 6820, 60, 900, 225, {});
    text(txtY1, c, 6820, 300, 900);
    label(Label7, c, 7820, 60, 1500, 225, {});
    text(txtSunElevation, c, 7820, 300, 900);
    button(cmdCircle, c, 9420, 270, 1500, {});
    cmdCircle.setToolTipText("Circles centred on the sun or on the anti-solar point");
    editable(cboRStep, c, 11020, 300, 800, "5");
    label(Label8, c, 11920, 330, 900, 225, "Degrees");
    button(cmdGrid, c, 9420, 690, 1500, "Grid");
    editable(cboGrid, c, 11020, 720, 800, "10");

    label(Label1, c, 120, 720, 1900, 225, "Light source");
    editable(cboPolarisation, c, 120, 960, 1900);
    label(Label2, c, 2120, 720, 1900, 225, "Viewing Conditions");
    editable(cboView, c, 2120, 960, 1900);
    option(optPlaneWave, c, 4120, 720, 1800, "Plane wave");
    option(optDivergingLight, c, 4120, 1005, 1800, "Diverging light");
    label(Label10, c, 6020, 720, 700, 225, "d1");
    Label10.setToolTipText("Distance: Camera to spherical particle");
    text(txtD1, c, 6020, 960, 700);
    label(Label11, c, 6820, 720, 700, 225, "d2");
    Label11.setToolTipText("Distance: Light source to camera");
    text(txtD2, c, 6820, 960, 700);

    label(Label6, c, 120, 1380, 6700, 225,
          "Background colour                         Red           Green          Blue");
    Label6.setToolTipText("Set the background colour for simulations (RGB values between 0 and 255)");
    text(txtBackRed, c, 2520, 1650, 800, "Red");
    text(txtBackGreen, c, 3520, 1650, 800, "Green");
    text(txtBackBlue, c, 4520, 1650, 800, "Blue");
    label(Label9, c, 7020, 1140, 1200, 225, "Quadrants");
    Label9.setToolTipText("Select areas of image to be replaced by simulation");
    button(cmdQuadNW, c, 7020, 1380, 600, "NW");
    button(cmdQuadNE, c, 7680, 1380, 600, "NE");
    button(cmdQuadSW, c, 7020, 1800, 600, "SW");
    button(cmdQuadSE, c, 7680, 1800, 600, "SE");
    for (tk::CommandButton* b : {&cmdQuadNW, &cmdQuadNE, &cmdQuadSW, &cmdQuadSE}) {
        b->setToolTipText("Specify which quadrant(s) should be replaced by the simulation");
        b->setBackColor(tk::kYellow);
    }
    button(cmdSimPlot, c, 8520, 1380, 1900, "Show simulation");
    cmdSimPlot.setToolTipText("Replaces picture with simulation");
    button(cmdStopSim, c, 8520, 1800, 1900, "Stop simulation");
    cmdStopSim.setToolTipText("Stop plotting current simulation");
    cmdStopSim.setVisible(false);
    button(cmdRestorePic, c, 10520, 1380, 1800, "Restore picture");
    button(cmdExit2, c, 10520, 1800, 1800, "Exit");
    // Exit ends the whole program, the graph window included, as the main window's Exit does.
    cmdExit2.setToolTipText("Close Arcolux program: ends the whole program, the graph window too; asks first when "
                            "the results on show have not been saved");
    button(cmdSimLee, c, 7020, 2220, 3000, "Simulation from Lee diagram");
    button(cmdAnalyse, c, 10120, 2220, 1100, "Analyse");
    text(txtN1, c, 11320, 2250, 700, "0");
    for (tk::Control* x : {static_cast<tk::Control*>(&cmdSimLee), static_cast<tk::Control*>(&cmdAnalyse),
                           static_cast<tk::Control*>(&txtN1)})
        x->setVisible(false);
    for (tk::Label* l : {&Label3, &Label12, &Label4, &Label5, &Label7, &Label8, &Label1, &Label2, &Label10, &Label11,
                         &Label6, &Label9})
        l->setAutoSize(true);

    // The size given here lasts only until assignPicture, three lines on, fits the box to the
    // photograph. Pixel scale mode makes mouse positions, circle segments and painted pixels share
    // one coordinate system.
    Picture1.place(c, 120, 2700, 8670, 6510);
    Picture1.setAutoSize(true);
    Picture1.canvas().setScaleMode(tk::Canvas::ScaleMode::Pixels);
    assignPicture(defaultSky());
}

void Form2::connectHandlers()
{
    mnuOpenPicture.onClick = [this] { mnuOpenPicture_Click(); };
    mnuRestorePicture.onClick = [this] { mnuRestorePicture_Click(); };
    mnuExit2.onClick = [this] { cmdExit2_Click(); };
    // The painting as a picture: the picture box, its photograph and what is painted on it.
    const auto painting = [this] {
        GraphPicture g;
        g.owner = this;
        // Evaluated when the picture is asked for, so a save, copy or print takes the canvas as it
        // is then, with circles and simulation included. The menu handlers hold their own copy of
        // the outer lambda, since this local one ends with connectHandlers.
        g.picture = [this] { return tk::SurfacePicture(Picture1.canvas(), Picture1.canvas().rect()); };
        g.title = windowTitle();
        return g;
    };
    mnuSavePaintingPng1.onClick = [this, painting] { savePicture(f_, painting(), PictureFormat::Png1); };
    mnuSavePaintingPng2.onClick = [this, painting] { savePicture(f_, painting(), PictureFormat::Png2); };
    mnuSavePaintingPng3.onClick = [this, painting] { savePicture(f_, painting(), PictureFormat::Png3); };
    mnuSavePaintingSvg.onClick = [this, painting] { savePicture(f_, painting(), PictureFormat::Svg); };
    mnuCopyPainting.onClick = [painting] { copyPicture(painting()); };
    mnuPrintPainting.onClick = [painting] { printPicture(painting()); };
    mnuCopyPainting.setShortcut("Ctrl+C");
    mnuPrintPainting.setShortcut("Ctrl+P");
    mnuWindowGraph.onClick = [this] { mnuWindowGraph_Click(); };
    mnuWindowSimulation.onClick = [this] { mnuWindowSimulation_Click(); };
    mnuSatCol.onClick = [this] { mnuSatCol_Click(); };
    mnuInvert.onClick = [this] { mnuInvert_Click(); };
    mnuHelp1.onClick = [this] { mnuHelp1_Click(); };
    mnuHelpContents.onClick = [this] { mnuHelpContents_Click(); };
    mnuAbout.onClick = [this] { mnuAbout_Click(); };
    cboPoint.onClick = [this] { cboPoint_click(); };
    cboRStep.onClick = [this] { cboRStep_Click(); };
    cboView.onChange = [this] { cboView_Change(); };
    cmdCircle.onClick = [this] { cmdCircle_Click(); };
    cmdGrid.onClick = [this] { cmdGrid_Click(); };
    cmdQuadNE.onClick = [this] { cmdQuadNE_Click(); };
    cmdQuadNW.onClick = [this] { cmdQuadNW_Click(); };
    cmdQuadSE.onClick = [this] { cmdQuadSE_Click(); };
    cmdQuadSW.onClick = [this] { cmdQuadSW_Click(); };
    cmdSimPlot.onClick = [this] { cmdSimPlot_Click(); };
    cmdStopSim.onClick = [this] { cmdStopSim_Click(); };
    cmdRestorePic.onClick = [this] { mnuRestorePicture_Click(); };
    cmdExit2.onClick = [this] { cmdExit2_Click(); };
    cmdSimLee.onClick = [this] { cmdSimLee_Click(); };
    cmdAnalyse.onClick = [] {};
    optPlaneWave.onClick = [this] { optPlaneWave_Click(); };
    optDivergingLight.onClick = [this] { optDivergingLight_Click(); };
    Picture1.canvas().onMouseDown = [this](int b, int s, double x, double y) { picture1_mousedown(b, s, x, y); };
    Picture1.canvas().onMouseMove = [this](int b, int s, double x, double y) { picture1_mousemove(b, s, x, y); };
}

// Closing the window with its frame unloads it: the next showing comes with the design's
// picture, texts and captions, and prepares the window afresh (the boxes of the reference point
// mean a place on the picture again, not an elevation and azimuth). The main window's
// Simulation button, disabled while this window is open, opens it again on the same results.
void Form2::closeEvent(QCloseEvent* event)
{
    // The stop button is visible only while a painting runs, and a close can arrive in the middle
    // of one because paintSimulation lets events through. The flag makes it stop at its next
    // column.
    if (StopSimulation == 0 && cmdStopSim.visible())
        StopSimulation = 1;
    assignPicture(defaultSky());
    designState();
    enableSimulation(f_, true);
    tk::Dialog::closeEvent(event);
}

void Form2::designState()
{
    // A window being loaded runs no handler: the handlers are put back afterwards.
    auto viewChange = std::move(cboView.onChange);
    auto planeWave = std::move(optPlaneWave.onClick);
    // These texts are compared literally elsewhere: reference() and cboPoint_click match the
    // point, cmdSimPlot_Click the polarisations. A changed wording here must be changed there too.
    cboPoint.setText("Anti-solar point");
    Label4.setCaption("x value");
    Label5.setCaption("y value");
    txtX1.setText("0");
    txtY1.setText("0");
    // Green tells the next Form_Load that the window needs preparing. Without it Form_Load returns
    // early and the lists, quadrants and background values are not set up.
    txtX1.setBackColor(kGreen);
    txtY1.setBackColor(kGreen);
    Label7.setCaption("Elevation of sun");
    Label7.setVisible(true);
    txtSunElevation.setText("SunElevation");
    txtSunElevation.setVisible(false);
    cmdCircle.setCaption(kCirclesOn);
    cboPolarisation.setText("Unpolarised");
    cboView.setText("Unpolarised");
    optPlaneWave.setVisible(true);
    optDivergingLight.setVisible(true);
    optPlaneWave.setValue(true);
    txtD1.setText("10");
    txtD2.setText("100");
    for (tk::Control* x : {static_cast<tk::Control*>(&Label10), static_cast<tk::Control*>(&Label11),
                           static_cast<tk::Control*>(&txtD1), static_cast<tk::Control*>(&txtD2)})
        x->setVisible(false);
    // No arc point is marked, and circle clicks draw again instead of only working out the
    // direction.
    ArcState = 0;
    CircleGeometryOnly = 0;
    cboView.onChange = std::move(viewChange);
    optPlaneWave.onClick = std::move(planeWave);
}

// The photograph's width in pixels, or the canvas's own width while it has no photograph. Centre,
// scale and quadrants are all derived from this pair of functions, so they must agree on which of
// the two they use.
double Form2::pictureWidth() const
{
    const QImage& p = Picture1.canvas().picture();
    return p.isNull() ? Picture1.canvas().scaleWidth() : p.width();
}

double Form2::pictureHeight() const
{
    const QImage& p = Picture1.canvas().picture();
    return p.isNull() ? Picture1.canvas().scaleHeight() : p.height();
}

void Form2::assignPicture(const QImage& picture)
{
    // A null picture is ignored, which keeps the one on show and avoids shrinking the box to
    // nothing.
    if (picture.isNull())
        return;
    // The box takes the picture's pixel size, converted to twips, before the picture goes in, so
    // that one canvas pixel stands for one pixel of the photograph.
    Picture1.move(Picture1.left(), Picture1.top(), tk::pixelsToTwips(picture.width()),
                  tk::pixelsToTwips(picture.height()));
    Picture1.canvas().setPicture(picture);
}

// The box is editable, so the text can be something that is not in the list. That gives Other, for
// which referenceDirectionStep keeps the last direction.
sky::Reference Form2::reference() const
{
    const QString p = cboPoint.text();
    if (p == "Anti-solar point") return sky::Reference::AntiSolar;
    if (p == "Sun") return sky::Reference::Sun;
    if (p == "Altitude/Azimuth") return sky::Reference::AltitudeAzimuth;
    if (p == "Arc") return sky::Reference::Arc;
    return sky::Reference::Other;
}

// The mapping is passed as its position in the list, not by name, so LensScale and the centre must
// have been set by ScaleCalc and its caller before this is used.
sky::Camera Form2::camera() const { return {LensScale, CentreX, CentreY, cboMapping.listIndex()}; }

void Form2::fillLists()
{
    // Refilled on every preparation: each list holds its items once. The lists whose text
    // "stays" keep what they show.
    auto fill = [](tk::ComboBox& box, std::initializer_list<const char*> items) {
        // Removing from the front until the list is empty is what keeps a second preparation from
        // doubling the items.
        while (box.listCount() > 0)
            box.removeItem(0);
        for (const char* i : items)
            box.addItem(i);
    };
    fill(cboPolarisation, {"Perpendicular", "Parallel", "Unpolarised"});
    fill(cboView, {"Unpolarised", "Polarised V", "Polarised H"});
    fill(cboRStep, {"10", "5", "2", "1"});
    // Index 0 is "10", so circles start 10 degrees apart whatever text the box was given when it
    // was placed.
    cboRStep.setListIndex(0);
    fill(cboScale, {"8.9", "14", "17", "20", "24", "28", "29", "35", "36", "38", "50", "54.5", "70", "80", "85", "100",
                    "108", "114", "135", "180", "200", "250", "300", "400", "500", "600", "800", "1000", "1200",
                    "1500", "2000"});
    cboScale.setText("54.5");
    // The order of these items is part of the geometry, because camera() hands their index on.
    // Inserting or sorting entries would silently select another mapping.
    fill(cboMapping, {"Rectilinear", "Equidistant", "Stereographic", "Equal area", "Orthographic"});
    cboMapping.setListIndex(0);
    fill(cboPoint, {"Anti-solar point", "Sun", "Altitude/Azimuth", "Arc"});
    fill(cboGrid, {"30", "20", "10", "5", "2", "1"});
    // Index 2 is "10", a grid line every 10 degrees.
    cboGrid.setListIndex(2);
}

void Form2::bindValues(tk::Bound<settings::SkyValues>& b)
{
    using V = settings::SkyValues;
    using settings::SkyLight;
    b.text("cboScale", &V::scale, cboScale);
    b.text("cboMapping", &V::mapping, cboMapping);
    b.text("cboPoint", &V::point, cboPoint);
    b.text("txtX1", &V::x1, txtX1);
    b.text("txtY1", &V::y1, txtY1);
    b.text("txtSunElevation", &V::sunElevation, txtSunElevation);
    b.text("cboRStep", &V::circleStep, cboRStep);
    b.text("cboGrid", &V::grid, cboGrid);
    b.text("cboPolarisation", &V::polarisation, cboPolarisation);
    b.text("cboView", &V::view, cboView);
    // The two option buttons are stored as one value; None stands for the case where neither is
    // chosen.
    b.option("optPlaneWave/optDivergingLight", &V::light,
             {{&optPlaneWave, SkyLight::PlaneWave}, {&optDivergingLight, SkyLight::Diverging}}, SkyLight::None);
    b.text("txtD1", &V::d1, txtD1);
    b.text("txtD2", &V::d2, txtD2);
    // Three boxes form one stored value. Both lambdas copy this array of pointers, because they
    // may be called after bindValues has returned; the boxes themselves belong to the window.
    tk::TextBox* const background[] = {&txtBackRed, &txtBackGreen, &txtBackBlue};
    b.custom("txtBackRed/txtBackGreen/txtBackBlue", &V::background, {&txtBackRed, &txtBackGreen, &txtBackBlue},
             [background] { return tk::texts(background); },
             [background](const std::array<std::string, 3>& t, bool quiet) { tk::setTexts(background, t, quiet); });
    b.text("txtN1", &V::n1, txtN1);
    b.tick("mnuInvert", &V::invert, mnuInvert);
}

void Form2::Form_Load()
{
    cmdStopSim.setVisible(false);
    // Any colour but green means the window has already been prepared, and what the user typed
    // stays. The white set further down closes this gate until designState opens it again.
    if (txtX1.backColor() != kGreen)
        return;
    // Until a point is clicked these coordinates are only a start: the white background set below
    // lets the mouse movement overwrite them.
    txtX1.setText("340");
    txtY1.setText("192");
    fillLists();
    Label7.setVisible(false);
    mnuInvert.setChecked(false);
    // Each quadrant flag and its button's yellow must change together, since toggleQuadrant reads
    // only the flag and the user sees only the colour. All four start selected, so the whole
    // picture is replaced.
    QuadNW = 1;
    cmdQuadNW.setBackColor(tk::kYellow);
    QuadNE = 1;
    cmdQuadNE.setBackColor(tk::kYellow);
    QuadSW = 1;
    cmdQuadSW.setBackColor(tk::kYellow);
    QuadSE = 1;
    cmdQuadSE.setBackColor(tk::kYellow);
    setPointColour(tk::kWhite);
    txtBackRed.setText("0");
    txtBackGreen.setText("0");
    txtBackBlue.setText("0");
    if (cmdCircle.caption() == kCirclesOff)
        cmdCircle_Click();
}

// ---- window commands

void Form2::mnuWindowGraph_Click()
{
    showMinimized();
    tk::showMaximised(f_);
}

void Form2::mnuWindowSimulation_Click()
{
    f_.showMinimized();
    tk::showMaximised(*this);
}

// Exit in the simulation window ends the program as Exit in the main window does: with results on
// show that were computed and not saved, after the same question.
void Form2::cmdExit2_Click() { ::cmdExit_Click(f_); }

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument, and hides the main window's function.
void Form2::mnuHelp1_Click() { ::mnuHelp1_Click(f_); }

void Form2::mnuHelpContents_Click() { tk::showHelp(this, tk::HelpCommand::Finder); }

void Form2::mnuAbout_Click() { ::mnuAbout_Click(f_); }

// Only flips the tick. The new choice takes effect the next time referenceDirectionStep works out
// an arc's centre.
void Form2::mnuInvert_Click() { mnuInvert.setChecked(!mnuInvert.checked()); }

// ---- reference point and arc

void Form2::setPointColour(tk::Colour c)
{
    txtX1.setBackColor(c);
    txtY1.setBackColor(c);
}

void Form2::cboPoint_click()
{
    const QString p = cboPoint.text();
    if (p == "Altitude/Azimuth") {
        txtX1.setText("26");
        txtY1.setText("162");
        // Yellow stops picture1_mousemove from overwriting the boxes, which now hold angles and
        // not a place on the picture.
        setPointColour(tk::kYellow);
        txtSunElevation.setText("15");
        txtSunElevation.setVisible(true);
        Label4.setCaption("Elevation");
        Label5.setCaption("Azimuth");
        Label7.setCaption("Elevation of sun");
        Label7.setVisible(true);
    }
    if (p == "Sun" || p == "Anti-solar point") {
        // The point starts at the middle of the picture: a photograph 640 pixels wide gives 320.
        txtX1.setText(numberText(static_cast<float>(pictureWidth() / 2)));
        txtY1.setText(numberText(static_cast<float>(pictureHeight() / 2)));
        txtSunElevation.setVisible(false);
        Label4.setCaption("x value");
        Label5.setCaption("y value");
        Label7.setVisible(false);
    }
    if (p == "Arc") {
        txtSunElevation.setText("139");
        txtSunElevation.setVisible(true);
        Label7.setCaption("Scattering angle");
        Label7.setVisible(true);
        Label4.setCaption("x value");
        Label5.setCaption("y value");
        // White lets the boxes follow the mouse until the first arc point is clicked. For an arc
        // the third box holds the scattering angle, not the elevation of the sun.
        setPointColour(tk::kWhite);
        ArcState = 0;
        tk::MsgBox("Mark a point on the arc (left click with mouse)", tk::OkOnly, "First point");
        CircleGeometryOnly = 0;
    }
    // Diverging light is offered only with the anti-solar point. Every change of reference goes
    // back to plane wave, so that a hidden option does not go on shaping the geometry.
    const bool antiSolar = p == "Anti-solar point";
    optPlaneWave.setVisible(antiSolar);
    optDivergingLight.setVisible(antiSolar);
    optPlaneWave.setValue(true);
}

// Two strokes of 8 pixels to each side of the point. In invert mode a second call at the same
// place removes the cross, which is how picture1_mousedown clears the marks of an arc.
void Form2::drawCross(double x, double y)
{
    tk::Canvas& c = Picture1.canvas();
    c.line(x - 8, y, x + 8, y);
    c.line(x, y + 8, x, y - 8);
}

void Form2::picture1_mousedown(int button, int, double x, double y)
{
    tk::Canvas& c = Picture1.canvas();
    // Invert mode lets the crosses be removed by drawing them again. It is set back to CopyPen at
    // the end, because the grid relies on that being the normal mode.
    c.setDrawMode(tk::Canvas::Invert);
    // The boxes must be filled before cmdCircle_Click runs below, since referenceDirectionStep
    // reads the point from them and not from the mouse.
    txtX1.setText(numberText(static_cast<float>(x)));
    txtY1.setText(numberText(static_cast<float>(y)));
    if (button == 1) {
        if (cboPoint.text() == "Arc") {
            // ArcState goes 0, 1, 3: nothing marked, first point marked, both marked. In state 3
            // further left clicks on an arc change only the coordinate boxes; another button
            // clears the marks and starts again.
            if (ArcState == 1) {
                setPointColour(tk::kYellow);
                ArcX2 = static_cast<float>(x);
                ArcY2 = static_cast<float>(y);
                drawCross(x, y);
                ArcState = 3;
                tk::MsgBox("Input scattering angle", tk::OkOnly, "");
            } else if (ArcState == 0) {
                setPointColour(kCyan);
                ArcX1 = static_cast<float>(x);
                ArcY1 = static_cast<float>(y);
                drawCross(x, y);
                ArcState = 1;
                tk::MsgBox("Mark a point on the arc (left click with mouse)", tk::OkOnly, "Second point");
            }
        } else {
            setPointColour(tk::kYellow);
            RefX = static_cast<float>(x);
            RefY = static_cast<float>(y);
            // A click on the picture only fixes the reference direction. With this flag at 1,
            // cmdCircle_Click neither draws circles nor changes its caption.
            CircleGeometryOnly = 1;
            cmdCircle_Click();
            CircleGeometryOnly = 0;
        }
    } else {
        setPointColour(tk::kWhite);
        // The saved positions are used, not the mouse position, because only a stroke over the
        // same pixels undoes the first one. State 1 has one cross to remove, state 3 has two.
        if (ArcState >= 2)
            drawCross(ArcX2, ArcY2);
        if (ArcState >= 1)
            drawCross(ArcX1, ArcY1);
        ArcState = 0;
    }
    c.setDrawMode(tk::Canvas::CopyPen);
}

void Form2::picture1_mousemove(int, int, double x, double y)
{
    // White and cyan mean that a point is still to be marked, so the boxes follow the mouse.
    // Yellow values were fixed by a click or a command and must not move.
    const tk::Colour colour = txtX1.backColor();
    if (colour == tk::kWhite || colour == kCyan) {
        txtX1.setText(numberText(static_cast<float>(x)));
        txtY1.setText(numberText(static_cast<float>(y)));
    }
}

// The distances of diverging light; a sum of 0 has no scattering angle.
bool Form2::readDistances()
{
    DistanceParticle = static_cast<float>(tk::valueOf(txtD1));
    DistanceSource = static_cast<float>(tk::valueOf(txtD2));
    // Distances such as 10 and -10 are refused for their sum, and infinite or undefined values are
    // refused before they reach the geometry.
    if (std::isfinite(DistanceParticle) && std::isfinite(DistanceSource) && DistanceParticle + DistanceSource != 0)
        return true;
    tk::MsgBox("The distances d1 and d2 must not add up to 0", tk::OkOnly, "Input error");
    return false;
}

void Form2::ScaleCalc()
{
    const double focal = tk::valueOf(cboScale);
    // The negated test also catches a value that is not a number, for which both focal < 0 and
    // focal > 0 are false.
    if (focal < 0 || !(focal > 0) || !std::isfinite(focal)) {
        cboScale.setBackColor(tk::kRed);
        // Only the negative length has our own message; 0 (or a text that reads as
        // 0) would leave no scale at all.
        tk::MsgBox(focal < 0 ? "Focal length < 0" : "Focal length must be above 0", tk::OkOnly, "Input error");
        SimInputError = 1;
        return;
    }
    cboScale.setBackColor(tk::kWhite);
    // A valid focal length clears the error flag, whoever set it. Callers must therefore act on an
    // earlier refusal before they come here.
    SimInputError = 0;
    // The scale depends on CentreX and CentreY, so callers set the picture centre first.
    const sky::LensScale s = sky::lensScale(focal, CentreX, CentreY);
    LensScale = s.scale;
    ScaleWarning = s.warning ? 1 : 0;
}

// Sub-steps 1 to 7 of the circle command: the reference direction of the current choice.
// Refusals of our own (distances, an arc without a centre) set SimInputError too.
void Form2::referenceDirectionStep()
{
    setPointColour(tk::kYellow);
    // CircleStep is renewed only while no circles are drawn. Once they are on the picture it keeps
    // the spacing they were drawn with, which is needed to remove them.
    if (cmdCircle.caption() == kCirclesOn)
        CircleStep = static_cast<float>(tk::valueOf(cboRStep));
    CentreX = static_cast<float>(pictureWidth() / 2);
    CentreY = static_cast<float>(pictureHeight() / 2);
    // For Sun and Anti-solar point these are pixels. With Altitude/Azimuth the same boxes hold
    // degrees, and the direction is taken from the texts further down.
    RefX = static_cast<float>(tk::valueOf(txtX1));
    RefY = static_cast<float>(tk::valueOf(txtY1));
    directionRefused_ = false;
    // This must come before ScaleCalc, which would set SimInputError back to 0. The separate
    // directionRefused_ tells cmdSimPlot_Click that no direction was found.
    if (optDivergingLight.value() && !readDistances()) {
        SimInputError = 1;
        directionRefused_ = true;
        return;
    }
    ScaleCalc();
    if (SimInputError == 1)
        return;
    const sky::Camera cam = camera();
    switch (reference()) {
    case sky::Reference::AntiSolar:
    case sky::Reference::Sun: {
        const sky::PixelDirection d = sky::pixelDirection(cam, RefX, RefY);
        // A point for which the mapping has no finite direction leaves the previous reference
        // direction in place.
        if (std::isfinite(d.elevation) && std::isfinite(d.bearing)) {
            RefElevation = d.elevation;
            RefBearing = d.bearing;
        }
        break;
    }
    case sky::Reference::AltitudeAzimuth: {
        const sky::ReferenceDirection r = sky::altitudeAzimuthReference(
            tk::valueOf(txtX1), tk::valueOf(txtY1), tk::valueOf(txtSunElevation));
        RefElevation = r.elevation;
        RefBearing = r.bearing;
        break;
    }
    case sky::Reference::Arc: {
        // The centre is the anti-solar side, so the arc's radius is 180 degrees less the
        // scattering angle: 139 gives 41 degrees, or about 0.716 radians.
        const double rho = (180 - tk::valueOf(txtSunElevation)) * kPi / 180;
        const auto r = sky::arcCentre(sky::pixelDirection(cam, ArcX1, ArcY1), sky::pixelDirection(cam, ArcX2, ArcY2),
                                      rho, mnuInvert.checked());
        // Without a centre the last direction is kept but marked as refused, so that a simulation
        // is not painted around an old one.
        if (!r) {
            tk::MsgBox("No centre can be found for this arc: mark two different points and give a scattering "
                       "angle between 0 and 180 degrees",
                       tk::OkOnly, "Input error");
            SimInputError = 1;
            directionRefused_ = true;
            return;
        }
        RefElevation = r->elevation;
        RefBearing = r->bearing;
        break;
    }
    case sky::Reference::Other: break;
    }
}

// Works out the reference direction, then draws the circles or, when they are already there, draws
// them once more to remove them. The caption decides which of the two it is and changes only after
// the drawing.
void Form2::cmdCircle_Click()
{
    referenceDirectionStep();
    tk::Canvas& c = Picture1.canvas();
    if (SimInputError == 0 && CircleGeometryOnly == 0) {
        // Removing needs the spacing of the first drawing. If the circles were drawn at 5 degrees
        // and the box now says 2, the inverted strokes must follow the 5-degree circles again.
        const double spacing = cmdCircle.caption() == kCirclesOn ? tk::valueOf(cboRStep) : CircleStep;
        if (!(spacing > 0) || !std::isfinite(spacing)) {
            tk::MsgBox("The circle spacing must be above 0 degrees", tk::OkOnly, "Input error");
        } else {
            // Drawing in invert mode twice restores the pixels underneath, so no copy of the
            // picture has to be kept for switching the circles off.
            c.setDrawMode(tk::Canvas::Invert);
            c.setDrawStyle(tk::Canvas::Dot);
            sky::CircleSettings s;
            s.camera = camera();
            s.spacingDeg = spacing;
            s.refElevation = RefElevation;
            s.refBearing = RefBearing;
            s.light = {optDivergingLight.value(), DistanceParticle, DistanceSource};
            s.pictureWidth = static_cast<float>(pictureWidth());
            for (const sky::Segment& g : sky::circleSegments(s))
                c.line(g.x1, g.y1, g.x2, g.y2);
            c.pset(RefX, RefY);
            cmdCircle.setCaption(cmdCircle.caption() == kCirclesOn ? kCirclesOff : kCirclesOn);
        }
    }
    // Put back on every path, also after an error, since picture1_mousedown comes here with invert
    // mode set.
    c.setDrawMode(tk::Canvas::CopyPen);
    c.setDrawStyle(tk::Canvas::Solid);
    unlockMain();
}

// Draws the grid in plain blue, not inverted, so a second click does not take it off; restoring
// the picture does. It sets the centre and scale itself and needs no reference direction.
void Form2::cmdGrid_Click()
{
    CentreX = static_cast<float>(pictureWidth() / 2);
    CentreY = static_cast<float>(pictureHeight() / 2);
    ScaleCalc();
    tk::Canvas& c = Picture1.canvas();
    if (SimInputError == 0) {
        const double g = tk::valueOf(cboGrid);
        if (!(g > 0) || !std::isfinite(g)) {
            tk::MsgBox("The grid spacing must be above 0 degrees", tk::OkOnly, "Input error");
        } else {
            for (const sky::Segment& s : sky::gridSegments(camera(), g))
                c.line(s.x1, s.y1, s.x2, s.y2, kBlue);
            c.pset(RefX, RefY);
        }
    }
    c.setDrawMode(tk::Canvas::CopyPen);
    c.setDrawStyle(tk::Canvas::Solid);
    unlockMain();
}

// A new spacing takes circles that are on the picture off, at their old spacing. The next click on
// the circle button draws them at the new one.
void Form2::cboRStep_Click()
{
    if (cmdCircle.caption() == kCirclesOff)
        cmdCircle_Click();
}

// Works out the reference direction again without touching the circles. This is also why
// designState takes the handler away while it sets the text.
void Form2::cboView_Change()
{
    CircleGeometryOnly = 1;
    cmdCircle_Click();
    CircleGeometryOnly = 0;
}

// ---- pictures and quadrants

void Form2::mnuOpenPicture_Click()
{
    // OpenPictureFile reports a cancelled dialog through this flag, so one left at 1 by an earlier
    // cancel has to be cleared first.
    f_.CancelFlag = 0;
    OpenPictureFile(f_);
    if (f_.CancelFlag == 1)
        return;
    QImage picture;
    if (!picture.load(chosenFilePath(f_)) || picture.isNull()) {
        // The photograph in place stays.
        tk::MsgBox("The file " + QString::fromStdString(f_.FilePath) + " could not be read as a picture", tk::OkOnly, "Error");
        return;
    }
    assignPicture(picture);
    f_.showMinimized();
    // The circles went with the old picture, so only the caption is set back. Calling
    // cmdCircle_Click here would draw them on the new photograph.
    if (cmdCircle.caption() == kCirclesOff)
        cmdCircle.setCaption(kCirclesOn);
    const auto warning = sky::aspectWarning(pictureWidth(), pictureHeight());
    ScaleWarning = warning ? 1 : 0;
    if (warning)
        tk::MsgBox(QString::fromStdString(*warning), tk::OkOnly, "Warning - possible scale error");
}

void Form2::mnuRestorePicture_Click()
{
    // The copy holds the photograph while the canvas is given it again as a new picture, which
    // drops the circles, grid and simulation painted on it.
    const QImage picture = Picture1.canvas().picture();
    assignPicture(picture);
    if (cmdCircle.caption() == kCirclesOff)
        cmdCircle.setCaption(kCirclesOn);
}

// Reads each column of what is on show, painted parts included, scales the colours to full
// strength and writes it back. Events are let through before each column so that the window stays
// alive.
void Form2::mnuSatCol_Click()
{
    tk::Canvas& c = Picture1.canvas();
    PaintX1 = 0;
    PaintX2 = static_cast<std::int32_t>(std::nearbyint(pictureWidth()));
    PaintY1 = 0;
    PaintY2 = static_cast<std::int32_t>(std::nearbyint(pictureHeight()));
    const QImage& image = c.image();
    std::vector<std::uint32_t> column;
    for (int x = PaintX1; x <= PaintX2; ++x) {
        tk::DoEvents();
        // PaintX2 is the width itself, one past the last column. For a picture 640 wide x reaches
        // 640, and that step is skipped.
        if (x >= image.width())
            continue;
        // The last row is limited in the same way: with 480 rows, min(480, 479) - 0 + 1 gives 480.
        const int rows = std::min(PaintY2, image.height() - 1) - PaintY1 + 1;
        column.resize(static_cast<size_t>(std::max(rows, 0)));
        for (int y = 0; y < rows; ++y)
            column[static_cast<size_t>(y)] = sky::saturatedPixel(static_cast<std::uint32_t>(c.point(x, PaintY1 + y)));
        c.setPixelBlock(x, PaintY1, 1, rows, column.data(), 1);
    }
}

// Flag and button colour change in one place. QuadSelect completes a selection by calling the same
// click handlers, so the buttons also show what the program selected.
void Form2::toggleQuadrant(std::int16_t& quad, tk::CommandButton& button)
{
    if (quad == 1) {
        quad = 0;
        button.setBackColor(tk::kButtonFace);
    } else {
        quad = 1;
        button.setBackColor(tk::kYellow);
    }
}

void Form2::cmdQuadNE_Click() { toggleQuadrant(QuadNE, cmdQuadNE); }
void Form2::cmdQuadNW_Click() { toggleQuadrant(QuadNW, cmdQuadNW); }
void Form2::cmdQuadSE_Click() { toggleQuadrant(QuadSE, cmdQuadSE); }
void Form2::cmdQuadSW_Click() { toggleQuadrant(QuadSW, cmdQuadSW); }

void Form2::QuadSelect()
{
    // The user's own choice is kept aside before any button is toggled, because the message below
    // compares it with the completed selection.
    const sky::Quadrants before{QuadNW == 1, QuadNE == 1, QuadSW == 1, QuadSE == 1};
    // All four bounds arrive holding the pixel of the reference point, set in cmdSimPlot_Click.
    // They are replaced by the rectangle at the end of this method.
    const sky::QuadSelection s = sky::QuadSelect(before, reference() == sky::Reference::Sun ||
                                                             reference() == sky::Reference::AntiSolar,
                                                 {PaintX1, PaintY1, PaintX2, PaintY2}, pictureWidth(), pictureHeight());
    // The completed quadrants are selected through their buttons, in our order.
    if (before.nw && before.se) {
        if (!before.sw) cmdQuadSW_Click();
        if (!before.ne) cmdQuadNE_Click();
    }
    // After the step above this finds all four selected and changes nothing. It acts when the user
    // chose NE and SW, and adds SE and NW.
    if (QuadNE == 1 && QuadSW == 1) {
        if (QuadSE == 0) cmdQuadSE_Click();
        if (QuadNW == 0) cmdQuadNW_Click();
    }
    // The user deselected what the painting now covers again: say which and why.
    QStringList added;
    // The order here sets the order of the names: NW and SE chosen by the user gives "NE and SW
    // have been selected again".
    for (const auto& [was, now, name] :
         {std::tuple{before.nw, s.quadrants.nw, "NW"}, std::tuple{before.ne, s.quadrants.ne, "NE"},
          std::tuple{before.sw, s.quadrants.sw, "SW"}, std::tuple{before.se, s.quadrants.se, "SE"}})
        if (now && !was)
            added << name;
    if (!added.isEmpty())
        tk::MsgBox(QString("The simulation replaces one rectangle of the picture, and a rectangle that holds %1, "
                           "opposite each other, holds all four quadrants: %2 %3 been selected again.")
                       .arg(before.nw && before.se ? "NW and SE" : "NE and SW", added.join(" and "),
                            added.size() == 1 ? "has" : "have"),
                   tk::OkOnly, "Quadrants");
    PaintX1 = s.rect.x1;
    PaintY1 = s.rect.y1;
    PaintX2 = s.rect.x2;
    PaintY2 = s.rect.y2;
}

// ---- painting

void Form2::ErrorRGB()
{
    // All three boxes are checked even after a bad one, with a message for each. The flag is only
    // set here and not cleared, so the caller resets it beforehand.
    for (tk::TextBox* box : {&txtBackRed, &txtBackGreen, &txtBackBlue}) {
        const sky::BackgroundEntry e = sky::backgroundEntry(box->text().toStdString());
        // Writing the whole number back matters for the painting, which later reads the boxes
        // again: 12.7 becomes 12 here and is painted as 12.
        if (e.text)
            box->setText(QString::fromStdString(*e.text));
        if (!e.accepted) {
            SimInputError = 1;
            box->setBackColor(tk::kRed);
            tk::MsgBox("Values must be in the range 0 - 255", tk::OkOnly, "Input error");
            box->setBackColor(tk::kWhite);
        }
    }
}

// The main window's lock, left alone while it runs a calculation of its own.
void Form2::unlockMain()
{
    if (!CalculationIsRunning(f_))
        ::LockOFF(f_);
}

void Form2::LockON()
{
    if (!CalculationIsRunning(f_))
        ::LockON(f_);
    tk::setMousePointer(tk::MousePointer::Hourglass);
    // Painting lets events through, so these controls must be off meanwhile: a second painting
    // could otherwise start inside the first, or circles be drawn into it. LockOFF has to list the
    // same controls.
    for (tk::Control* c : {static_cast<tk::Control*>(&cmdCircle), static_cast<tk::Control*>(&cmdSimPlot),
                           static_cast<tk::Control*>(&cboPoint), static_cast<tk::Control*>(&cboPolarisation),
                           static_cast<tk::Control*>(&cboRStep), static_cast<tk::Control*>(&cboScale),
                           static_cast<tk::Control*>(&cboView)})
        c->setEnabled(false);
}

void Form2::LockOFF()
{
    unlockMain();
    tk::setMousePointer(tk::MousePointer::Default);
    for (tk::Control* c : {static_cast<tk::Control*>(&cmdCircle), static_cast<tk::Control*>(&cmdSimPlot),
                           static_cast<tk::Control*>(&cboPoint), static_cast<tk::Control*>(&cboPolarisation),
                           static_cast<tk::Control*>(&cboRStep), static_cast<tk::Control*>(&cboScale),
                           static_cast<tk::Control*>(&cboView)})
        c->setEnabled(true);
}

// Only raises the flag. The painting notices it after the next round of events and ends by itself,
// with the columns already placed left on the picture.
void Form2::cmdStopSim_Click() { StopSimulation = 1; }

void Form2::optPlaneWave_Click()
{
    for (tk::Control* c : {static_cast<tk::Control*>(&Label10), static_cast<tk::Control*>(&Label11),
                           static_cast<tk::Control*>(&txtD1), static_cast<tk::Control*>(&txtD2)})
        c->setVisible(false);
    optPlaneWave.setValue(true);
}

void Form2::optDivergingLight_Click()
{
    for (tk::Control* c : {static_cast<tk::Control*>(&Label10), static_cast<tk::Control*>(&Label11),
                           static_cast<tk::Control*>(&txtD1), static_cast<tk::Control*>(&txtD2)})
        c->setVisible(true);
    // Taken over without a check. referenceDirectionStep reads and checks the boxes again before
    // the distances are used for a direction.
    DistanceParticle = static_cast<float>(tk::valueOf(txtD1));
    DistanceSource = static_cast<float>(tk::valueOf(txtD2));
}

void Form2::cmdSimLee_Click() { SimLee(f_); }

void Form2::cmdSimPlot_Click()
{
    // Every way out after this point must call end, or the controls stay locked and the stop
    // button stays visible. It does no harm before LockON, since it only enables and resets.
    auto end = [&] {
        LockOFF();
        cmdStopSim.setVisible(false);
        StopSimulation = 0;
        ScaleWarning = 0;
    };
    // Cleared first because ErrorRGB only raises it.
    SimInputError = 0;
    ErrorRGB();
    if (SimInputError == 1) {
        end();
        return;
    }
    cmdStopSim.setVisible(true);
    setPointColour(tk::kYellow);
    StopSimulation = 0;
    // The first pass works out the reference direction without drawing. It must come before
    // everything below that uses RefElevation, RefBearing or the centre.
    CircleGeometryOnly = 1;
    cmdCircle_Click();
    CircleGeometryOnly = 0;
    // Distances or an arc that give no direction: nothing to paint.
    const bool refused = directionRefused_;
    // Circles on the picture are removed before the pixels are replaced. Inverted strokes half
    // covered by the simulation could not be undone afterwards.
    if (!refused && cmdCircle.caption() == kCirclesOff) {
        cmdCircle_Click();
        cmdCircle.setCaption(kCirclesOn);
    }
    LockON();
    if (refused) {
        end();
        return;
    }
    const QString pol = cboPolarisation.text(), view = cboView.text();
    // A typed text that matches none of these names leaves the value of the previous simulation in
    // place.
    if (pol == "Unpolarised") SimPolarisation = 0;
    if (pol == "Perpendicular") SimPolarisation = 1;
    if (pol == "Parallel") SimPolarisation = 2;
    if (view == "Unpolarised") SimView = 0;
    if (view == "Polarised V") SimView = 1;
    if (view == "Polarised H") SimView = 2;
    ScaleCalc();
    if (SimInputError == 1) {
        end();
        return;
    }
    // The table is filled by the main window, so a simulation asked for before that has nothing to
    // look colours up in.
    if (f_.SimColourTable.empty() || !(f_.SimColourStep > 0)) {
        tk::MsgBox("There are no colours to paint: draw an angle graph and press Simulation first", tk::OkOnly,
                   "No simulation colours");
        end();
        return;
    }
    const int widthLimit = static_cast<int>(std::nearbyint(pictureWidth()));
    const int heightLimit = static_cast<int>(std::nearbyint(pictureHeight()));
    // Both bounds start at the reference pixel, as QuadSelect expects. A typed 700 on a picture
    // 640 wide becomes 640; the column past the edge is skipped when painting.
    PaintX1 = PaintX2 = sky::clampedPixel(tk::valueOf(txtX1), widthLimit);
    PaintY1 = PaintY2 = sky::clampedPixel(tk::valueOf(txtY1), heightLimit);
    if (QuadNE == 0 && QuadNW == 0 && QuadSE == 0 && QuadSW == 0) {
        tk::MsgBox("Select quadrant(s)", tk::OkOnly, "No quadrant selected");
        end();
        return;
    }
    QuadSelect();

    sky::PaintSettings s;
    s.camera = camera();
    s.refElevation = RefElevation;
    s.refBearing = RefBearing;
    s.reference = reference();
    s.light = {optDivergingLight.value(), DistanceParticle, DistanceSource};
    // The settings point into the main window's table and do not copy it, so the table must not be
    // resized while the painting runs. upper2() is the last index, hence the 1 added for the
    // count.
    s.table = {f_.SimColourTable.data(), f_.SimColourTable.upper2() + 1, f_.SimColourXMin, f_.SimColourXMax,
               f_.SimColourStep};
    s.polarisation = SimPolarisation;
    s.view = SimView;
    // These boxes already passed ErrorRGB and hold whole numbers from 0 to 255.
    s.background[0] = tk::valueOf(txtBackRed);
    s.background[1] = tk::valueOf(txtBackGreen);
    s.background[2] = tk::valueOf(txtBackBlue);
    // White light is exposed for the angles the picture shows: the bright light near the sun
    // sets no scale for a picture of the rainbow.
    const colour::CapturedLight& light = f_.SimLight;
    // The captured light is used only if it has as many samples as the table, since both are
    // addressed by the same rows.
    if (light.rescale && light.samples == f_.SimColourTable.upper2() + 1) {
        // The angles depend on the final rectangle, so this has to follow QuadSelect. s.table
        // refers to the same storage that finishForView is given, so the settings need no update.
        const sky::ViewAngles view = sky::anglesInView(s, {PaintX1, PaintY1, PaintX2, PaintY2});
        if (view.any)
            colour::finishForView(light, view.from, view.to, f_.SimColourTable.data());
    }
    paintSimulation(*this, s);
    end();
}

void paintSimulation(Form2& w, const sky::PaintSettings& s)
{
    tk::Canvas& canvas = w.Picture1.canvas();
    const int imageWidth = canvas.image().width(), imageHeight = canvas.image().height();
    const int x1 = w.PaintX1, x2 = w.PaintX2;
    // PaintY2 can equal the picture's height. With 480 rows it is cut to 479, which gives 480 rows
    // from y1 = 0.
    const int y1 = w.PaintY1, y2 = std::min(w.PaintY2, imageHeight - 1);
    const int columns = x2 - x1 + 1;
    const int rows = std::max(y2 - y1 + 1, 0);
    // An empty rectangle leaves before any block is set up. Rows may still be 0 below, and the
    // block code allows for that.
    if (columns <= 0)
        return;
    // Blocks of columns are computed on the workers and put in place in order on the window
    // thread, with the events let through before each column and the stop request read after its
    // first pixel: the picture is the one-thread picture, also after a stop. A block is kept row
    // after row, so that it goes into the picture a row at a time.
    constexpr int kBlock = 16;
    // Rounded up so that the last partial block counts: 40 columns give (40 + 15) / 16 = 3 blocks,
    // the last one 8 columns wide.
    const int blocks = (columns + kBlock - 1) / kBlock;
    // Each block has room for all 16 columns even if it is narrower, which keeps the row length
    // the same everywhere. The size is fixed before the workers start, so their pointers into it
    // stay valid.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(blocks) * kBlock * static_cast<size_t>(rows));
    std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[static_cast<size_t>(blocks)]);
    // All flags are lowered before a worker exists, so no ordering between threads is needed yet.
    for (int b = 0; b < blocks; ++b)
        ready[b].store(false, std::memory_order_relaxed);
    // Casting b first makes the whole product size_t, so large pictures do not overflow an int.
    auto blockData = [&](int b) { return pixels.data() + static_cast<size_t>(b) * kBlock * rows; };
    int placed = 0; // blocks in the picture
    bool stopped = false;
    auto place = [&] {
        // Blocks can finish in any order but go in from left to right: if block 2 is ready before
        // block 1, it waits. The acquire pairs with the worker's release, so a raised flag means
        // that the block's pixels can be read.
        while (!stopped && placed < blocks && ready[placed].load(std::memory_order_acquire)) {
            const int first = x1 + placed * kBlock, width = std::min(kBlock, columns - placed * kBlock);
            int done = width; // columns of the block painted whole
            for (int i = 0; i < width; ++i) {
                tk::DoEvents();
                if (w.StopSimulation == 1) {
                    // A stop seen at i = 5 leaves columns 0 to 4 of the block whole, and column 5
                    // gets its first pixel only.
                    done = i;
                    stopped = true;
                    break;
                }
            }
            if (rows > 0) {
                canvas.setPixelBlock(first, y1, done, rows, blockData(placed), kBlock);
                if (stopped) // the first pixel of the column where the stop was seen
                    canvas.setPixelBlock(first + done, y1, 1, 1, blockData(placed) + done, kBlock);
            }
            ++placed;
        }
    };
    parallel::runJobs(
        blocks,
        [&](std::int32_t b, parallel::JobControl&) {
            // The same arithmetic as in place, so that the worker computes exactly the columns
            // that are later shown from this block.
            const int first = x1 + b * kBlock, width = std::min(kBlock, columns - b * kBlock);
            std::vector<std::uint32_t> column(static_cast<size_t>(rows));
            std::uint32_t* out = blockData(b);
            for (int i = 0; i < width && rows > 0; ++i) {
                const int x = first + i;
                // Columns beside the picture are skipped and keep the 0 the buffer was filled
                // with.
                if (x < 0 || x >= imageWidth)
                    continue;
                // The column is computed downwards but stored across the block's rows: column 3,
                // row 2 lands at 2 * 16 + 3 = 35. Workers write only inside their own block, so
                // they need no lock.
                sky::paintColumn(s, x, y1, y2, column.data());
                for (int y = 0; y < rows; ++y)
                    out[static_cast<size_t>(y) * kBlock + i] = column[static_cast<size_t>(y)];
            }
            // Must stay the last step of the job, since place may read the block as soon as it
            // sees the flag.
            ready[b].store(true, std::memory_order_release);
        },
        {[&] { return stopped; }, [&](std::int32_t, std::int32_t) { place(); }});
    // Puts in any finished blocks that the progress calls had not yet placed. After a stop the
    // loop condition fails at once and nothing more is painted.
    place();
}
