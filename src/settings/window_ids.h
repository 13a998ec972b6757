/*
 * Two macro lists are the single source for the ids, their numbers and their counts. Each list is
 * expanded several times with a different row macro: here into enumerators and a sum, and in
 * window_ids.cpp into the tables behind the lookup functions. The position of a row is therefore
 * the numeric value of its id and the index into every array sized by the counts. Inserting or
 * moving a row renumbers all rows after it, so an id's number holds for one build only. The lists
 * must come before the enums, and the enums before indexOf and the lookups.
 */
#pragma once
// The main window's controls and menu items under the names the window code gives them, in one
// list: the window declares its members from it (mainwindow/form1_controls.h) and the layout
// model numbers them by it, so a name cannot mean one thing to the window and another to the
// layout. Controls in the order they are created (a frame before the controls it holds), each
// with its kind; menu items in the order of the menu bar, each with the item it stands under
// (Bar: the menu bar) and its caption as designed ("&" marks the access key).
//
// Kinds: Label, Text (a text box), Combo (a list with a text box), List (a list only), Button,
// Option, Check, Frame, Picture.

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/window_layout_fwd.h"

// Calls X(name, kind) once per row and puts nothing between the calls, so the row macro brings its
// own comma or plus sign. Each line but the last ends in a backslash; a new last row needs one
// added to the line before it. Remarks inside the list have to be block comments, since a line
// comment would swallow the rows joined on after it. A name used twice does not compile, as it
// would define an enumerator twice. Names are case-sensitive and kept as spelled: optLinear stands
// beside OptLog.
#define ARCOLUX_FORM1_CONTROLS(X) \
    /* ---- the top row, commands and logo */ \
    X(cboGraph, List) \
    X(cboType, List) \
    X(cboRays, Combo) \
    X(Label19, Label) \
    X(txtAngle, Text) \
    X(Label18, Label) \
    X(cboBright, Combo) \
    X(Label26, Label) \
    X(cboLee, List) \
    X(Label21, Label) \
    X(lblQminQmax, Label) \
    X(lblQmax, Label) \
    X(cboQmin, Combo) \
    X(cboQmax, Combo) \
    X(lblSWFactor, Label) \
    X(txtSWAmp, Text) \
    X(cmdNewPlot, Button) \
    X(cmdOverPlot, Button) \
    X(cmdReplot, Button) \
    X(cmdDefault, Button) \
    X(cmdExit, Button) \
    X(cmdSimulation, Button) \
    X(cmdStop, Button) \
    X(cmdInfo, Button) \
    X(txtProgress, Text) \
    X(lblLogo, Label) \
    /* ---- Frame2: horizontal range */ \
    X(Frame2, Frame) \
    X(Label3, Label) \
    X(txtXmin, Text) \
    X(Label2, Label) \
    X(txtXmax, Text) \
    X(Label5, Label) \
    X(cboStep, Combo) \
    /* ---- Frame1: vertical scale */ \
    X(Frame1, Frame) \
    X(Label15, Label) \
    X(cboYmax, Combo) \
    X(Label16, Label) \
    X(cboYmin, Combo) \
    X(optLinear, Option) \
    X(OptLog, Option) \
    /* ---- Frame3: drop size */ \
    X(Frame3, Frame) \
    X(Label7, Label) \
    X(txtRadius, Text) \
    X(Label24, Label) \
    X(txtRmax, Text) \
    X(Label25, Label) \
    X(txtRstep, Text) \
    X(optMono, Option) \
    X(optDisp, Option) \
    X(cboDistrib, List) \
    X(Label11, Label) \
    X(cboSD, Combo) \
    X(Label13, Label) \
    X(cboN, Combo) \
    X(lblRadiusDisp, Label) \
    /* ---- Frame4: light */ \
    X(Frame4, Frame) \
    X(Label6, Label) \
    X(txtLambda, Text) \
    X(Label4, Label) \
    X(Label8, Label) \
    X(Label9, Label) \
    X(Label10, Label) \
    X(txtRefractReal, Text) \
    X(txtRefractImag, Text) \
    X(Label14, Label) \
    X(txtRefractMedium, Text) \
    X(Label27, Label) \
    X(cboWave, Combo) \
    X(Label12, Label) \
    X(cboPol, List) \
    X(chkComponents, Check) \
    /* ---- Frame5: light source */ \
    X(Frame5, Frame) \
    X(optSun, Option) \
    X(optPoint, Option) \
    /* ---- Frame8: horizontal scale */ \
    X(Frame8, Frame) \
    X(OptXLinear, Option) \
    X(optXLog, Option) \
    /* ---- Frame9: second parameter of maps, time axis, angle range of power graphs */ \
    X(Frame9, Frame) \
    X(Label32, Label) \
    X(txtF9_min, Text) \
    X(txtF9_max, Text) \
    X(Label35, Label) \
    X(txtF9_step, Text) \
    X(Label30, Label) \
    X(txtF9_fixed, Text) \
    /* ---- Frame6: information */ \
    X(Frame6, Frame) \
    X(lblSphere, Label) \
    X(lblRI_Medium, Label) \
    X(lblSpectrum, Label) \
    X(lblSpectrumBand, Label) \
    X(lblAverage, Label) \
    X(lblCubic, Label) \
    X(lblWatts, Label) \
    X(lblDistance, Label) \
    X(lblDebyeRays, Label) \
    /* ---- the vertical axis titles of the colour images */ \
    X(Picture1, Picture) \
    X(Picture2, Picture) \
    X(Picture3, Picture) \
    X(Picture1a, Picture) \
    X(Picture2a, Picture) \
    X(Picture3a, Picture) \
    X(Picture1b, Picture) \
    X(Picture2b, Picture) \
    X(Picture3b, Picture)

// Calls X(name, parent, caption) once per row. The parent has to be an item further up the list or
// Bar; window_ids.cpp checks this while compiling. A submenu's rows may interrupt those of the
// outer menu: mnuPrint goes back to mnuFile after the rows under mnuSavePicture. Items can nest
// several deep, as mnuRI_IAPWS does under mnuRI_Water1, mnuSphere, mnuRI and mnuAdvanced. Bar is
// not declared in this header, so an expansion that uses the parent column needs a Bar in scope,
// while one that drops the column does not.
#define ARCOLUX_FORM1_MENU_ITEMS(X) \
    /* ---- File */ \
    X(mnuFile, Bar, "&File") \
    X(mnuRead, mnuFile, "Read previous results") \
    X(mnuSave, mnuFile, "Save results as ...") \
    X(mnuSaveText, mnuFile, "Save numerical results as text file") \
    X(mnuSavePicture, mnuFile, "Save graph as picture") \
    X(mnuSavePng1, mnuSavePicture, "PNG, window size ...") \
    X(mnuSavePng2, mnuSavePicture, "PNG, twice the size ...") \
    X(mnuSavePng3, mnuSavePicture, "PNG, three times the size ...") \
    X(mnuSaveSvg, mnuSavePicture, "SVG, vector drawing ...") \
    X(mnuPrint, mnuFile, "Print graph ...") \
    X(mnuOverplot, mnuFile, "Overplot from file ...") \
    X(mnuBatchFile, mnuFile, "Batch file .....") \
    X(mnuRecent, mnuFile, "Recent files") \
    X(mnuRecent1, mnuRecent, "1") \
    X(mnuRecent2, mnuRecent, "2") \
    X(mnuRecent3, mnuRecent, "3") \
    X(mnuRecent4, mnuRecent, "4") \
    X(mnuRecent5, mnuRecent, "5") \
    X(mnuRecent6, mnuRecent, "6") \
    X(mnuRecent7, mnuRecent, "7") \
    X(mnuRecent8, mnuRecent, "8") \
    X(mnuExit, mnuFile, "Exit") \
    /* ---- Edit */ \
    X(mnuEdit, Bar, "&Edit") \
    X(mnuCopyGraph, mnuEdit, "Copy graph") \
    X(mnuCopyCurves, mnuEdit, "Copy curves as text") \
    X(mnuMaxima, mnuEdit, "Maxima of the curves ...") \
    /* ---- View */ \
    X(mnuView, Bar, "&View") \
    X(mnuGraph, mnuView, "Graph size") \
    X(mnuSizeVariable, mnuGraph, "Variable") \
    X(mnuVLarge, mnuGraph, "Very large") \
    X(mnuLarge, mnuGraph, "Large") \
    X(mnuMedium, mnuGraph, "Medium") \
    X(mnuSmall, mnuGraph, "Small") \
    X(mnuSizeSpecial, mnuGraph, "Special") \
    X(mnuPolarPlot, mnuView, "Polar plot") \
    X(mnuPlotLine, mnuView, "Plot line colours") \
    X(mnuTrueColour, mnuPlotLine, "True colour") \
    X(mnuBlackLine, mnuPlotLine, "Black") \
    X(mnuGreyLine, mnuPlotLine, "Grey") \
    X(mnuRedLine, mnuPlotLine, "Red") \
    X(mnuGreenLine, mnuPlotLine, "Green") \
    X(mnuBlueLine, mnuPlotLine, "Blue") \
    X(mnuYellowLine, mnuPlotLine, "Yellow") \
    X(mnuCyanLine, mnuPlotLine, "Cyan") \
    X(mnuMagentaLine, mnuPlotLine, "Magenta") \
    X(mnuMoreColours, mnuPlotLine, "More colours ...") \
    X(mnuFalseColours, mnuPlotLine, "False colours") \
    X(mnuBackground, mnuView, "Background colour") \
    X(mnuDefault, mnuBackground, "Default") \
    X(mnuWhite, mnuBackground, "White") \
    X(mnuGrey, mnuBackground, "Grey") \
    X(mnuBlack, mnuBackground, "Black") \
    X(mnuMajorGridX, mnuView, "Major grid lines X-axis") \
    X(mnuMinorGridX, mnuView, "Minor grid lines X-axis") \
    X(mnuMajorGridY, mnuView, "Major grid lines Y-axis") \
    X(mnuMinorGridY, mnuView, "Minor grid lines Y-axis") \
    X(mnuSaturation, mnuView, "Saturation") \
    X(mnuPhoto, mnuSaturation, "Photo") \
    X(mnuFreeze, mnuSaturation, "Freeze") \
    X(mnuPeakWhite, mnuSaturation, "Peak White") \
    X(mnuDataVisible, mnuView, "Visible data") \
    /* ---- Advanced */ \
    X(mnuAdvanced, Bar, "&Advanced") \
    X(mnuRI, mnuAdvanced, "Refractive index") \
    X(mnuSphere, mnuRI, "Sphere") \
    X(mnuRI_Water1, mnuSphere, "Water") \
    X(mnuRI_IAPWS, mnuRI_Water1, "IAPWS 5C") \
    X(mnuRI_Segelstein, mnuRI_Water1, "Segelstein") \
    X(mnuRI_Ray, mnuRI_Water1, "Ray") \
    X(mnuRI_KayeLaby, mnuRI_Water1, "Kaye + Laby") \
    X(mnuRI_Au, mnuSphere, "Gold") \
    X(mnuRI_Ag, mnuSphere, "Silver") \
    X(mnuRI_Cu, mnuSphere, "Copper") \
    X(mnuRI_Air1, mnuSphere, "Air") \
    X(mnuRI_Vacuum1, mnuSphere, "Vacuum") \
    X(mnuRI_Fixed1, mnuSphere, "Fixed") \
    X(mnuRI_Perm1, mnuSphere, "Dielectric function") \
    X(mnuRI_User1, mnuSphere, "User defined") \
    X(mnuRI_Formula, mnuSphere, "Sellmeier equation") \
    X(mnuRI_File1, mnuSphere, "Data from file ...") \
    X(mnuSurround, mnuRI, "Surrounding medium") \
    X(mnuRI_Vacuum2, mnuSurround, "Vacuum") \
    X(mnuRI_Air2, mnuSurround, "Air") \
    X(mnuWater2, mnuSurround, "Water") \
    X(mnuRI_IAPWS2, mnuWater2, "IAPWS") \
    X(mnuRI_Segelstein2, mnuWater2, "Segelstein") \
    X(mnuRI_Fixed2, mnuSurround, "Fixed") \
    X(mnuRI_Perm2, mnuSurround, "Dielectric function") \
    X(mnuRI_User2, mnuSurround, "User defined") \
    X(mnuRI_File2, mnuSurround, "Data from file ...") \
    X(mnuIllumination, mnuAdvanced, "Illumination") \
    X(mnuPlaneWave, mnuIllumination, "Plane wave") \
    X(mnuGaussian, mnuIllumination, "Gaussian beam") \
    X(mnuMultBeams, mnuIllumination, "Multiple beams") \
    X(mnuCentralBeam, mnuIllumination, "Central beam") \
    X(mnuTopHat, mnuIllumination, "Top hat beam") \
    X(mnuSpectrum, mnuAdvanced, "Spectrum") \
    X(mnuSpectrumLee, mnuSpectrum, "Sun (Lee)") \
    X(mnuSpectrumWernand2, mnuSpectrum, "Sun (elevation)") \
    X(mnuSpectrumWernand, mnuSpectrum, "Sun (Wernand)") \
    X(mnuSpectrumFlat, mnuSpectrum, "Flat") \
    X(mnuBlackBody, mnuSpectrum, "Black body 6000 K") \
    X(mnuSpectrumFile, mnuSpectrum, "Spectrum from file") \
    X(mnuSpectrumBand, mnuSpectrum, "380 - 700 nm band") \
    X(mnuRadiusDiameter, mnuAdvanced, "Radius or diameter") \
    X(mnuRadius, mnuRadiusDiameter, "Radius") \
    X(mnuDiameter, mnuRadiusDiameter, "Diameter") \
    X(mnuRadiusX, mnuRadiusDiameter, "Size parameter x") \
    X(mnuSizeDist, mnuAdvanced, "Size distribution from file ... ") \
    X(mnuNormalised, mnuAdvanced, "Normalise unpolarised") \
    X(mnuMapNormalise, mnuAdvanced, "Map normalise") \
    X(mnuKeepParameters, mnuAdvanced, "Keep parameters") \
    X(mnuInterpolate, mnuAdvanced, "Cubic interpolation") \
    X(mnuSurfaceWave, mnuAdvanced, "Surface wave") \
    X(mnuSurfaceShort, mnuSurfaceWave, "Short path only") \
    X(mnuSurfaceLong, mnuSurfaceWave, "Long path only") \
    X(mnuSurfaceBoth, mnuSurfaceWave, "Short + long paths") \
    X(mnuSWPhase, mnuSurfaceWave, "Phase correction") \
    X(mnuKhare, mnuSurfaceWave, "Khare") \
    X(mnuLock, mnuSurfaceWave, "Lock") \
    X(mnuNussenzveig, mnuSurfaceWave, "Nussenzveig") \
    X(mnuSW_Exp, mnuSurfaceWave, "Exponential") \
    X(mnuAverage, mnuAdvanced, "Average") \
    X(mnuXStepLog, mnuAdvanced, "Logarithmic steps") \
    X(mnuAmpPhase, mnuAdvanced, "Intensity + Phase") \
    X(mnuIntPol, mnuAdvanced, "Intensity + Polarisation") \
    X(mnuFFT, mnuAdvanced, "FFT") \
    X(mnuHidden, mnuAdvanced, "Hidden") \
    X(mnuMieDebye, mnuHidden, "Mie - Debye") \
    X(mnuGODebye, mnuHidden, "GO-Debye") \
    X(mnuAmplitude, mnuHidden, "Amplitude") \
    X(mnuInvWavelength, mnuHidden, "Inverse Wavelength") \
    X(mnuSun, mnuHidden, "Sun Rectangular") \
    X(mnuS1S2, mnuHidden, "S1 + S2") \
    X(mnuMieGConv, mnuHidden, "Convergence (Gaussian) L v M") \
    X(mnuMieGConv2, mnuHidden, "Convergence (Gaussian) Angle v M") \
    X(mnuConstantVolume, mnuHidden, "Constant volume") \
    X(mnuSaturated, mnuHidden, "Saturated colours") \
    X(mnuPlotLineStyle, mnuHidden, "Plot line style") \
    X(mnuSolid, mnuPlotLineStyle, "Solid") \
    X(mnuDot, mnuPlotLineStyle, "Dot") \
    X(mnuDash, mnuPlotLineStyle, "Dash") \
    X(mnudrawwidth, mnuHidden, "Plot line width ") \
    X(mnuDrawWidth0, mnudrawwidth, "Markers") \
    X(mnuDrawWidth1, mnudrawwidth, "1") \
    X(mnuDrawWidth2, mnudrawwidth, "2") \
    X(mnuLogoPosition, mnuHidden, "Logo position") \
    X(mnuLogoPositionTL, mnuLogoPosition, "Top Left") \
    X(mnuLogoPositionTR, mnuLogoPosition, "Top Right") \
    X(mnuLogoPositionBL, mnuLogoPosition, "Bottom Left") \
    X(mnuLogoPositionBR, mnuLogoPosition, "Bottom Right") \
    X(mnuSpecial, mnuAdvanced, "Special") \
    X(mnuDebyeRecursion, mnuSpecial, "Debye recursion") \
    X(mnuSize, mnuSpecial, "Size") \
    X(mnuGamma, mnuSpecial, "Gamma") \
    X(mnuGammaNone, mnuGamma, "None") \
    X(mnuGammaA, mnuGamma, "Individual RGB") \
    X(mnuGammaB, mnuGamma, "Group RGB") \
    X(mnuSetNormal, mnuSpecial, "Set normalisation") \
    X(mnuHideLogo, mnuSpecial, "Hide logo") \
    X(mnuShowData, mnuSpecial, "Show data") \
    X(mnuSWsub, mnuSpecial, "Surface wave subtraction") \
    /* ---- Window */ \
    X(mnuWindow, Bar, "Window") \
    X(mnuWindowSimulation, mnuWindow, "Simulation") \
    /* ---- Help */ \
    X(mnuHelp, Bar, "&Help") \
    X(mnuHelp1, mnuHelp, "Introduction") \
    X(mnuHelpContents, mnuHelp, "Contents") \
    X(mnuAbout, mnuHelp, "About")

namespace window_layout {

// The second column of the control list has to spell one of these names, because the table in
// window_ids.cpp pastes it after ControlKind::. A new kind also needs a decision in hasCaption,
// whose default branch answers false for kinds it does not name.
enum class ControlKind : std::uint8_t { Label, Text, Combo, List, Button, Option, Check, Frame, Picture };

// Values start at 0 and rise by one without gaps, since no row sets its own: cboGraph is 0,
// cboType 1, cboRays 2. That is what lets indexOf use them directly as array positions. The
// underlying type has to match the declaration in window_layout_fwd.h.
enum class ControlId : std::int16_t {
// Keeps the name and drops the kind. The comma after the last row is allowed in an enum. The macro
// is undefined straight after use, so its name stays free in the files that include this header.
#define ARCOLUX_CONTROL_ID(name, kind) name,
    ARCOLUX_FORM1_CONTROLS(ARCOLUX_CONTROL_ID)
#undef ARCOLUX_CONTROL_ID
};

// Numbered like the controls, from 0 in list order: mnuFile is 0, mnuRead 1, and mnuSavePicture 4
// with mnuSavePng1 as 5. No item is ever negative, which leaves -1 free for window_ids.cpp to
// stand for the menu bar itself.
enum class MenuId : std::int16_t {
// The parent and the caption are dropped here, so the enum can be built although its rows mention
// Bar and name items of the very enum being defined.
#define ARCOLUX_MENU_ID(name, parent, caption) name,
    ARCOLUX_FORM1_MENU_ITEMS(ARCOLUX_MENU_ID)
#undef ARCOLUX_MENU_ID
};

// Takes a variable number of arguments so that one macro counts both the two-column control rows
// and the three-column menu rows. Every row turns into +1 whatever it holds.
#define ARCOLUX_COUNT_ONE(...) +1
// The leading 0 starts the sum, so a list of three rows would read 0 +1 +1 +1 and give 3. Valid
// indices run from 0 to kControlCount - 1. WindowLayout and the name table take their size from
// this constant, so both grow with the list without further edits.
inline constexpr int kControlCount = 0 ARCOLUX_FORM1_CONTROLS(ARCOLUX_COUNT_ONE);
// Counts rows at all depths, submenu items included, not just the menus on the bar.
inline constexpr int kMenuCount = 0 ARCOLUX_FORM1_MENU_ITEMS(ARCOLUX_COUNT_ONE);
#undef ARCOLUX_COUNT_ONE

// A plain cast without a range check: an id made by casting some other number would index outside
// the arrays. Going the other way, a loop from 0 to kControlCount - 1 can cast each number back to
// a ControlId.
constexpr int indexOf(ControlId c) { return static_cast<int>(c); }
// The parent of a menu on the bar is the value -1, for which this returns -1. Such a parent must
// not be used as an index into the menu arrays.
constexpr int indexOf(MenuId m) { return static_cast<int>(m); }

// The view points at text fixed at compile time, so it stays valid for the whole run and needs no
// copy. It is the identifier exactly as the list spells it, not a caption for the user.
std::string_view nameOf(ControlId c);
// As for controls, this is the identifier: nameOf(MenuId::mnuFile) gives "mnuFile", while
// designCaptionOf gives "&File".
std::string_view nameOf(MenuId m);
// Read from the list's second column, so it is fixed at compile time and does not follow what the
// window does with the control.
ControlKind kindOf(ControlId c);
// Whether the control shows a caption of its own (labels, frames, buttons, options, checks).
bool hasCaption(ControlId c);
// The item a menu item stands under; empty for a menu of the menu bar.
bool onTheBar(MenuId m);
// For a menu on the bar the result is the value -1, which is no enumerator of MenuId. Ask onTheBar
// first, or a walk up the parents runs off the front of the arrays: from mnuSavePng1 it goes to
// mnuSavePicture, then mnuFile, where onTheBar is true and the walk has to end.
MenuId parentOf(MenuId m);
// The caption as designed.
std::string_view designCaptionOf(MenuId m);

} // namespace window_layout
