#pragma once
// Every control and menu item of the main window, under the names the window code uses.
// The menu items are created here in the order of the menu bar; layOutForm1 gives every
// control its place in twips and both their design state (captions, ticks, visibility);
// start-up then brings them into their working state.
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/picturebox.h"

class QMenuBar;
class QWidget;

struct Form1Controls {
    explicit Form1Controls(QMenuBar* bar) : bar_(bar) {}

private:
    QMenuBar* bar_;

public:
    // ---- Window level
    tk::ComboBox cboGraph{nullptr, tk::ComboBox::Style::ListOnly};
    tk::ComboBox cboType{nullptr, tk::ComboBox::Style::ListOnly};
    tk::ComboBox cboRays;
    tk::Label Label19;
    tk::TextBox txtAngle;
    tk::Label Label18;
    tk::ComboBox cboBright;
    tk::Label Label26;
    tk::ComboBox cboLee{nullptr, tk::ComboBox::Style::ListOnly};
    tk::Label Label21;
    tk::Label lblQminQmax;  // caption of cboQmin
    tk::Label lblQmax;      // caption of cboQmax
    tk::ComboBox cboQmin;
    tk::ComboBox cboQmax;
    tk::Label lblSWFactor;
    tk::TextBox txtSWAmp;
    tk::CommandButton cmdNewPlot;
    tk::CommandButton cmdOverPlot;
    tk::CommandButton cmdReplot;
    tk::CommandButton cmdDefault;
    tk::CommandButton cmdExit;
    tk::CommandButton cmdSimulation;
    tk::CommandButton cmdStop;
    tk::CommandButton cmdInfo;
    tk::TextBox txtProgress;
    tk::Label lblLogo;

    // ---- Frame2: horizontal range
    tk::Frame Frame2;
    tk::Label Label3;
    tk::TextBox txtXmin;
    tk::Label Label2;
    tk::TextBox txtXmax;
    tk::Label Label5;
    tk::ComboBox cboStep;

    // ---- Frame1: vertical scale
    tk::Frame Frame1;
    tk::Label Label15; // "Maximum"
    tk::ComboBox cboYmax;
    tk::Label Label16; // "Minimum"
    tk::ComboBox cboYmin;
    tk::OptionButton optLinear;
    tk::OptionButton OptLog;

    // ---- Frame3: drop size
    tk::Frame Frame3;
    tk::Label Label7;
    tk::TextBox txtRadius;
    tk::Label Label24;
    tk::TextBox txtRmax;
    tk::Label Label25;
    tk::TextBox txtRstep;
    tk::OptionButton optMono;
    tk::OptionButton optDisp;
    tk::ComboBox cboDistrib{nullptr, tk::ComboBox::Style::ListOnly};
    tk::Label Label11;
    tk::ComboBox cboSD;
    tk::Label Label13;
    tk::ComboBox cboN;
    tk::Label lblRadiusDisp;  // the sample radius while a polydisperse calculation runs

    // ---- Frame4: light
    tk::Frame Frame4;
    tk::Label Label6;
    tk::TextBox txtLambda;
    tk::Label Label4; // colour swatch of the wavelength
    tk::Label Label8;
    tk::Label Label9;
    tk::Label Label10;
    tk::TextBox txtRefractReal;
    tk::TextBox txtRefractImag;
    tk::Label Label14;
    tk::TextBox txtRefractMedium;
    tk::Label Label27;
    tk::ComboBox cboWave;
    tk::Label Label12;
    tk::ComboBox cboPol{nullptr, tk::ComboBox::Style::ListOnly};
    tk::CheckBox chkComponents;

    // ---- Frame5: light source
    tk::Frame Frame5;
    tk::OptionButton optSun;
    tk::OptionButton optPoint;

    // ---- Frame8: horizontal scale
    tk::Frame Frame8;
    tk::OptionButton OptXLinear;
    tk::OptionButton optXLog;

    // ---- Frame9: second parameter of maps, time axis, angle range of power graphs
    tk::Frame Frame9;
    tk::Label Label32;
    tk::TextBox txtF9_min;
    tk::TextBox txtF9_max;
    tk::Label Label35;
    tk::TextBox txtF9_step;
    tk::Label Label30;
    tk::TextBox txtF9_fixed;

    // ---- Frame6: information
    tk::Frame Frame6;
    tk::Label lblSphere;
    tk::Label lblRI_Medium;
    tk::Label lblSpectrum;
    tk::Label lblSpectrumBand;
    tk::Label lblAverage;
    tk::Label lblCubic;
    tk::Label lblWatts;
    tk::Label lblDistance;
    tk::Label lblDebyeRays;

    // ---- Picture boxes of the colour images (hidden until a Lee diagram or map is drawn)
    tk::PictureBox Picture1;
    tk::PictureBox Picture2;
    tk::PictureBox Picture3;
    tk::PictureBox Picture1a;
    tk::PictureBox Picture2a;
    tk::PictureBox Picture3a;
    tk::PictureBox Picture1b;
    tk::PictureBox Picture2b;
    tk::PictureBox Picture3b;

    // ---- Menu bar, in the order of the menus (captions as designed; an "&" marks the
    // access key).
    tk::MenuItem mnuFile{bar_, "&File"};
    tk::MenuItem mnuRead{mnuFile, "Read previous results"};
    tk::MenuItem mnuSave{mnuFile, "Save results as ..."};
    tk::MenuItem mnuSaveText{mnuFile, "Save numerical results as text file"};
    tk::MenuItem mnuSavePicture{mnuFile, "Save graph as picture"};
    tk::MenuItem mnuSavePng1{mnuSavePicture, "PNG, window size ..."};
    tk::MenuItem mnuSavePng2{mnuSavePicture, "PNG, twice the size ..."};
    tk::MenuItem mnuSavePng3{mnuSavePicture, "PNG, three times the size ..."};
    tk::MenuItem mnuSaveSvg{mnuSavePicture, "SVG, vector drawing ..."};
    tk::MenuItem mnuPrint{mnuFile, "Print graph ..."};
    tk::MenuItem mnuOverplot{mnuFile, "Overplot from file ..."};
    tk::MenuItem mnuBatchFile{mnuFile, "Batch file ....."};
    tk::MenuItem mnuExit{mnuFile, "Exit"};

    tk::MenuItem mnuEdit{bar_, "&Edit"};
    tk::MenuItem mnuCopyGraph{mnuEdit, "Copy graph"};
    tk::MenuItem mnuCopyCurves{mnuEdit, "Copy curves as text"};
    tk::MenuItem mnuMaxima{mnuEdit, "Maxima of the curves ..."};

    tk::MenuItem mnuView{bar_, "&View"};
    tk::MenuItem mnuGraph{mnuView, "Graph size"};
    tk::MenuItem mnuSizeVariable{mnuGraph, "Variable"};
    tk::MenuItem mnuVLarge{mnuGraph, "Very large"};
    tk::MenuItem mnuLarge{mnuGraph, "Large"};
    tk::MenuItem mnuMedium{mnuGraph, "Medium"};
    tk::MenuItem mnuSmall{mnuGraph, "Small"};
    tk::MenuItem mnuSizeSpecial{mnuGraph, "Special"};
    tk::MenuItem mnuPolarPlot{mnuView, "Polar plot"};
    tk::MenuItem mnuPlotLine{mnuView, "Plot line colours"};
    tk::MenuItem mnuTrueColour{mnuPlotLine, "True colour"};
    tk::MenuItem mnuBlackLine{mnuPlotLine, "Black"};
    tk::MenuItem mnuGreyLine{mnuPlotLine, "Grey"};
    tk::MenuItem mnuRedLine{mnuPlotLine, "Red"};
    tk::MenuItem mnuGreenLine{mnuPlotLine, "Green"};
    tk::MenuItem mnuBlueLine{mnuPlotLine, "Blue"};
    tk::MenuItem mnuYellowLine{mnuPlotLine, "Yellow"};
    tk::MenuItem mnuCyanLine{mnuPlotLine, "Cyan"};
    tk::MenuItem mnuMagentaLine{mnuPlotLine, "Magenta"};
    tk::MenuItem mnuMoreColours{mnuPlotLine, "More colours ..."};
    tk::MenuItem mnuFalseColours{mnuPlotLine, "False colours"};
    tk::MenuItem mnuBackground{mnuView, "Background colour"};
    tk::MenuItem mnuDefault{mnuBackground, "Default"};
    tk::MenuItem mnuWhite{mnuBackground, "White"};
    tk::MenuItem mnuGrey{mnuBackground, "Grey"};
    tk::MenuItem mnuBlack{mnuBackground, "Black"};
    tk::MenuItem mnuMajorGridX{mnuView, "Major grid lines X-axis"};
    tk::MenuItem mnuMinorGridX{mnuView, "Minor grid lines X-axis"};
    tk::MenuItem mnuMajorGridY{mnuView, "Major grid lines Y-axis"};
    tk::MenuItem mnuMinorGridY{mnuView, "Minor grid lines Y-axis"};
    tk::MenuItem mnuSaturation{mnuView, "Saturation"};
    tk::MenuItem mnuPhoto{mnuSaturation, "Photo"};
    tk::MenuItem mnuFreeze{mnuSaturation, "Freeze"};
    tk::MenuItem mnuPeakWhite{mnuSaturation, "Peak White"};
    tk::MenuItem mnuDataVisible{mnuView, "Visible data"};

    tk::MenuItem mnuAdvanced{bar_, "&Advanced"};
    tk::MenuItem mnuRI{mnuAdvanced, "Refractive index"};
    tk::MenuItem mnuSphere{mnuRI, "Sphere"};
    tk::MenuItem mnuRI_Water1{mnuSphere, "Water"};
    tk::MenuItem mnuRI_IAPWS{mnuRI_Water1, "IAPWS 5C"};
    tk::MenuItem mnuRI_Segelstein{mnuRI_Water1, "Segelstein"};
    tk::MenuItem mnuRI_Ray{mnuRI_Water1, "Ray"};
    tk::MenuItem mnuRI_KayeLaby{mnuRI_Water1, "Kaye + Laby"};
    tk::MenuItem mnuRI_Au{mnuSphere, "Gold"};
    tk::MenuItem mnuRI_Ag{mnuSphere, "Silver"};
    tk::MenuItem mnuRI_Cu{mnuSphere, "Copper"};
    tk::MenuItem mnuRI_Air1{mnuSphere, "Air"};
    tk::MenuItem mnuRI_Vacuum1{mnuSphere, "Vacuum"};
    tk::MenuItem mnuRI_Fixed1{mnuSphere, "Fixed"};
    tk::MenuItem mnuRI_Perm1{mnuSphere, "Dielectric function"};
    tk::MenuItem mnuRI_User1{mnuSphere, "User defined"};
    tk::MenuItem mnuRI_Formula{mnuSphere, "Sellmeier equation"};
    tk::MenuItem mnuRI_File1{mnuSphere, "Data from file ..."};
    tk::MenuItem mnuSurround{mnuRI, "Surrounding medium"};
    tk::MenuItem mnuRI_Vacuum2{mnuSurround, "Vacuum"};
    tk::MenuItem mnuRI_Air2{mnuSurround, "Air"};
    tk::MenuItem mnuWater2{mnuSurround, "Water"};
    tk::MenuItem mnuRI_IAPWS2{mnuWater2, "IAPWS"};
    tk::MenuItem mnuRI_Segelstein2{mnuWater2, "Segelstein"};
    tk::MenuItem mnuRI_Fixed2{mnuSurround, "Fixed"};
    tk::MenuItem mnuRI_Perm2{mnuSurround, "Dielectric function"};
    tk::MenuItem mnuRI_User2{mnuSurround, "User defined"};
    tk::MenuItem mnuRI_File2{mnuSurround, "Data from file ..."};
    tk::MenuItem mnuIllumination{mnuAdvanced, "Illumination"};
    tk::MenuItem mnuPlaneWave{mnuIllumination, "Plane wave"};
    tk::MenuItem mnuGaussian{mnuIllumination, "Gaussian beam"};
    tk::MenuItem mnuMultBeams{mnuIllumination, "Multiple beams"};
    tk::MenuItem mnuCentralBeam{mnuIllumination, "Central beam"};
    tk::MenuItem mnuTopHat{mnuIllumination, "Top hat beam"};
    tk::MenuItem mnuSpectrum{mnuAdvanced, "Spectrum"};
    tk::MenuItem mnuSpectrumLee{mnuSpectrum, "Sun (Lee)"};
    tk::MenuItem mnuSpectrumWernand2{mnuSpectrum, "Sun (elevation)"};
    tk::MenuItem mnuSpectrumWernand{mnuSpectrum, "Sun (Wernand)"};
    tk::MenuItem mnuSpectrumFlat{mnuSpectrum, "Flat"};
    tk::MenuItem mnuBlackBody{mnuSpectrum, "Black body 6000 K"};
    tk::MenuItem mnuSpectrumFile{mnuSpectrum, "Spectrum from file"};
    tk::MenuItem mnuSpectrumBand{mnuSpectrum, "380 - 700 nm band"};
    tk::MenuItem mnuRadiusDiameter{mnuAdvanced, "Radius or diameter"};
    tk::MenuItem mnuRadius{mnuRadiusDiameter, "Radius"};
    tk::MenuItem mnuDiameter{mnuRadiusDiameter, "Diameter"};
    tk::MenuItem mnuRadiusX{mnuRadiusDiameter, "Size parameter x"};
    tk::MenuItem mnuSizeDist{mnuAdvanced, "Size distribution from file ... "};
    tk::MenuItem mnuNormalised{mnuAdvanced, "Normalise unpolarised"};
    tk::MenuItem mnuMapNormalise{mnuAdvanced, "Map normalise"};
    tk::MenuItem mnuKeepParameters{mnuAdvanced, "Keep parameters"};
    tk::MenuItem mnuInterpolate{mnuAdvanced, "Cubic interpolation"};
    tk::MenuItem mnuSurfaceWave{mnuAdvanced, "Surface wave"};
    tk::MenuItem mnuSurfaceShort{mnuSurfaceWave, "Short path only"};
    tk::MenuItem mnuSurfaceLong{mnuSurfaceWave, "Long path only"};
    tk::MenuItem mnuSurfaceBoth{mnuSurfaceWave, "Short + long paths"};
    tk::MenuItem mnuSWPhase{mnuSurfaceWave, "Phase correction"};
    tk::MenuItem mnuKhare{mnuSurfaceWave, "Khare"};
    tk::MenuItem mnuLock{mnuSurfaceWave, "Lock"};
    tk::MenuItem mnuNussenzveig{mnuSurfaceWave, "Nussenzveig"};
    tk::MenuItem mnuSW_Exp{mnuSurfaceWave, "Exponential"};
    tk::MenuItem mnuAverage{mnuAdvanced, "Average"};
    tk::MenuItem mnuXStepLog{mnuAdvanced, "Logarithmic steps"};
    tk::MenuItem mnuAmpPhase{mnuAdvanced, "Intensity + Phase"};
    tk::MenuItem mnuIntPol{mnuAdvanced, "Intensity + Polarisation"};
    tk::MenuItem mnuFFT{mnuAdvanced, "FFT"};
    tk::MenuItem mnuHidden{mnuAdvanced, "Hidden"};
    tk::MenuItem mnuMieDebye{mnuHidden, "Mie - Debye"};
    tk::MenuItem mnuGODebye{mnuHidden, "GO-Debye"};
    tk::MenuItem mnuAmplitude{mnuHidden, "Amplitude"};
    tk::MenuItem mnuInvWavelength{mnuHidden, "Inverse Wavelength"};
    tk::MenuItem mnuSun{mnuHidden, "Sun Rectangular"};
    tk::MenuItem mnuS1S2{mnuHidden, "S1 + S2"};
    tk::MenuItem mnuMieGConv{mnuHidden, "Convergence (Gaussian) L v M"};
    tk::MenuItem mnuMieGConv2{mnuHidden, "Convergence (Gaussian) Angle v M"};
    tk::MenuItem mnuConstantVolume{mnuHidden, "Constant volume"};
    tk::MenuItem mnuSaturated{mnuHidden, "Saturated colours"};
    tk::MenuItem mnuPlotLineStyle{mnuHidden, "Plot line style"};
    tk::MenuItem mnuSolid{mnuPlotLineStyle, "Solid"};
    tk::MenuItem mnuDot{mnuPlotLineStyle, "Dot"};
    tk::MenuItem mnuDash{mnuPlotLineStyle, "Dash"};
    tk::MenuItem mnudrawwidth{mnuHidden, "Plot line width "};
    tk::MenuItem mnuDrawWidth0{mnudrawwidth, "Markers"};
    tk::MenuItem mnuDrawWidth1{mnudrawwidth, "1"};
    tk::MenuItem mnuDrawWidth2{mnudrawwidth, "2"};
    tk::MenuItem mnuLogoPosition{mnuHidden, "Logo position"};
    tk::MenuItem mnuLogoPositionTL{mnuLogoPosition, "Top Left"};
    tk::MenuItem mnuLogoPositionTR{mnuLogoPosition, "Top Right"};
    tk::MenuItem mnuLogoPositionBL{mnuLogoPosition, "Bottom Left"};
    tk::MenuItem mnuLogoPositionBR{mnuLogoPosition, "Bottom Right"};
    tk::MenuItem mnuSpecial{mnuAdvanced, "Special"};
    tk::MenuItem mnuDebyeRecursion{mnuSpecial, "Debye recursion"};
    tk::MenuItem mnuSize{mnuSpecial, "Size"};
    tk::MenuItem mnuGamma{mnuSpecial, "Gamma"};
    tk::MenuItem mnuGammaNone{mnuGamma, "None"};
    tk::MenuItem mnuGammaA{mnuGamma, "Individual RGB"};
    tk::MenuItem mnuGammaB{mnuGamma, "Group RGB"};
    tk::MenuItem mnuSetNormal{mnuSpecial, "Set normalisation"};
    tk::MenuItem mnuHideLogo{mnuSpecial, "Hide logo"};
    tk::MenuItem mnuShowData{mnuSpecial, "Show data"};
    tk::MenuItem mnuSWsub{mnuSpecial, "Surface wave subtraction"};

    tk::MenuItem mnuWindow{bar_, "Window"};
    tk::MenuItem mnuWindowSimulation{mnuWindow, "Simulation"};

    tk::MenuItem mnuHelp{bar_, "&Help"};
    tk::MenuItem mnuHelp1{mnuHelp, "Introduction"};
    tk::MenuItem mnuHelpContents{mnuHelp, "Contents"};
    tk::MenuItem mnuAbout{mnuHelp, "About"};
};

// Places every control in `client` (the window's drawing surface) or in its frame and gives
// controls and menu items their design state.
void layOutForm1(QWidget& client, Form1Controls& c);
