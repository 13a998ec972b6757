#pragma once
// The simulation window: a photograph of the sky over which the colours computed for each
// scattering angle are painted through a camera model (simulation/sky_geometry.h), with circle
// and grid overlays, a reference point or arc marked with the mouse, and the choice of the
// quadrants that the simulation replaces. Form_Load prepares it while txtX1 is green (65280).

#include <QImage>

#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "settings/settings.h"
#include "simulation/sky_geometry.h"

class Form1;
class QMenuBar;

class Form2 : public tk::Dialog {
    Q_OBJECT
public:
    explicit Form2(Form1& f);

    // ---- controls, in the order of the window's band of inputs
    tk::Label Label3, Label12, Label4, Label5, Label7, Label8, Label1, Label2, Label10, Label11, Label6, Label9;
    tk::ComboBox cboScale, cboMapping, cboPoint, cboRStep, cboGrid, cboPolarisation, cboView;
    tk::TextBox txtX1; // its back colour is the state of the reference point (green: not prepared)
    tk::TextBox txtY1, txtSunElevation, txtD1, txtD2, txtBackRed, txtBackGreen, txtBackBlue;
    tk::CommandButton cmdCircle, cmdGrid;
    tk::OptionButton optPlaneWave, optDivergingLight;
    tk::CommandButton cmdQuadNW, cmdQuadNE, cmdQuadSW, cmdQuadSE;
    tk::CommandButton cmdSimPlot, cmdStopSim, cmdRestorePic, cmdExit2;
    tk::CommandButton cmdSimLee;  // offered in the expert mode
    tk::CommandButton cmdAnalyse; // offered in the expert mode; does nothing
    tk::TextBox txtN1;            // offered in the expert mode; read by nothing
    tk::PictureBox Picture1;

    // ---- menus
    QMenuBar* menuBar() const { return menuBar_; }
private:
    QMenuBar* menuBar_ = makeMenuBar();
    QMenuBar* makeMenuBar();
public:
    tk::MenuItem mnuFile{menuBar_, "File"};
    tk::MenuItem mnuOpenPicture{mnuFile, "Open picture"};
    tk::MenuItem mnuRestorePicture{mnuFile, "Restore picture"};
    tk::MenuItem mnuSavePainting{mnuFile, "Save painting as picture"};
    tk::MenuItem mnuSavePaintingPng1{mnuSavePainting, "PNG, window size ..."};
    tk::MenuItem mnuSavePaintingPng2{mnuSavePainting, "PNG, twice the size ..."};
    tk::MenuItem mnuSavePaintingPng3{mnuSavePainting, "PNG, three times the size ..."};
    tk::MenuItem mnuSavePaintingSvg{mnuSavePainting, "SVG, vector drawing ..."};
    tk::MenuItem mnuCopyPainting{mnuFile, "Copy painting"};
    tk::MenuItem mnuPrintPainting{mnuFile, "Print painting ..."};
    tk::MenuItem mnuExit2{mnuFile, "Exit"};
    tk::MenuItem mnuWindow{menuBar_, "Window"};
    tk::MenuItem mnuWindowGraph{mnuWindow, "Graph"};
    tk::MenuItem mnuWindowSimulation{mnuWindow, "Simulation"};
    tk::MenuItem mnuF2Advanced{menuBar_, "Advanced"};
    tk::MenuItem mnuSatCol{mnuF2Advanced, "Saturated colours"};
    tk::MenuItem mnuInvert{mnuF2Advanced, "Invert centre"};
    tk::MenuItem mnuHelp{menuBar_, "Help"};
    tk::MenuItem mnuHelp1{mnuHelp, "Introduction"};
    tk::MenuItem mnuHelpContents{mnuHelp, "Contents"};
    tk::MenuItem mnuAbout{mnuHelp, "About"};

    // ---- window-level values of the simulation window
    std::int16_t QuadNE = 0, QuadNW = 0, QuadSE = 0, QuadSW = 0;
    float RefX = 0, RefY = 0;
    float ArcX1 = 0, ArcY1 = 0, ArcX2 = 0, ArcY2 = 0;
    std::int16_t ArcState = 0;
    std::int16_t CircleGeometryOnly = 0;
    float CircleStep = 0;
    std::int32_t PaintX1 = 0, PaintY1 = 0, PaintX2 = 0, PaintY2 = 0;
    std::int16_t StopSimulation = 0;
    float LensScale = 0, CentreX = 0, CentreY = 0, RefElevation = 0, RefBearing = 0;
    float DistanceParticle = 0, DistanceSource = 0;
    std::int16_t SimInputError = 0, ScaleWarning = 0;
    std::int16_t SimPolarisation = 0, SimView = 0;

    // ---- its settings value (settings/settings.h), following its controls and menu items;
    // other code reads it here, never the controls.
    const settings::SkyValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::SkyValues>& b);
    tk::Bound<settings::SkyValues> bound{[this](tk::Bound<settings::SkyValues>& b) { bindValues(b); }};

    // ---- handlers and routines
    void Form_Load();
    void mnuWindowGraph_Click();
    void mnuWindowSimulation_Click();
    void cmdExit2_Click();
    void mnuHelp1_Click();
    void mnuHelpContents_Click();
    void mnuAbout_Click();
    void mnuInvert_Click();
    void cboPoint_click();
    void picture1_mousedown(int button, int shift, double x, double y);
    void picture1_mousemove(int button, int shift, double x, double y);
    void cmdCircle_Click();
    void cmdGrid_Click();
    void cboRStep_Click();
    void cboView_Change();
    void mnuOpenPicture_Click();
    void mnuRestorePicture_Click();
    void mnuSatCol_Click();
    void cmdQuadNE_Click();
    void cmdQuadNW_Click();
    void cmdQuadSE_Click();
    void cmdQuadSW_Click();
    void QuadSelect();
    void ScaleCalc();
    void ErrorRGB();
    void cmdSimPlot_Click();
    void cmdStopSim_Click();
    void optPlaneWave_Click();
    void optDivergingLight_Click();
    void cmdSimLee_Click();
    void LockON();
    void LockOFF();

    // The photograph's size in pixels (the picture box's scale width and height).
    double pictureWidth() const;
    double pictureHeight() const;
    // The reference choice of cboPoint.
    sky::Reference reference() const;
    // The camera of the current picture, lens and projection (after ScaleCalc).
    sky::Camera camera() const;
    // Makes `picture` the photograph: the box takes its size and everything drawn is gone.
    void assignPicture(const QImage& picture);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The texts, captions and visibility of the design that the window's use changes and its
    // preparation (Form_Load) leaves as they are: given when the window is made and again when
    // its close box unloads it. Runs no handler.
    void designState();
    // The constructor's parts: the controls in their places, and every handler connected.
    void placeControls();
    void connectHandlers();
    void fillLists();
    void setPointColour(tk::Colour c);
    void toggleQuadrant(std::int16_t& quad, tk::CommandButton& button);
    void drawCross(double x, double y);
    void unlockMain();
    void referenceDirectionStep();
    bool readDistances();

    Form1& f_;
    bool directionRefused_ = false; // the last direction step refused its distances or arc
};
