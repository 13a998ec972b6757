#pragma once
// The display options of the main window: the plot-style menus (line colour, background, line
// style and width), the options that change how the stored results are drawn (grids, scales,
// limits, polar and two-panel layouts, averaging, logo, printed values, brightness), the graph
// sizes and the window's resize. An option redraws the stored results through Replot, or arms
// Replot for the user, or waits for the next calculation; it never calculates.
//
// While a calculation runs, the options still take their new state (the running drawing reads
// them when it gets there), but none of them redraws, unlocks a control or touches the run's
// flags: the running calculation owns the window until it ends.

class Form1;
namespace graph {
struct PrintedValuesInputs;
}

// ---- Follow-ups shared by the handlers.
// Replot enabled, visible and the Enter-key button, without drawing.
void ArmReplot(Form1& f);
// With inputs changed since the last graph, New plot becomes the Enter-key button and Replot is
// disabled and hidden; otherwise Replot is armed.
void ArmByInputs(Form1& f);

// ---- Plot-style groups (each clears its group's check marks and prepares the redraw).
void BackgroundColour(Form1& f);
void PlotLineStyle(Form1& f);
void PlotDrawWidth(Form1& f);
void PlotLineColour(Form1& f);

// ---- Line colours.
void mnuTrueColour_Click(Form1& f);
void mnuBlackLine_Click(Form1& f);
void mnuGreyLine_Click(Form1& f);
void mnuRedLine_Click(Form1& f);
void mnuGreenLine_Click(Form1& f);
void mnuBlueLine_Click(Form1& f);
void mnuYellowLine_Click(Form1& f);
void mnuCyanLine_Click(Form1& f);
void mnuMagentaLine_Click(Form1& f);
void mnuMoreColours_Click(Form1& f);
void mnuFalseColours_Click(Form1& f);
// False colours scale a map by its brightest cell whatever the scale list says: the list is
// set to "Absolute" and locked. A "Normalised" that the user chose (`usersChoice`) is replaced
// with a message that says why and how to get it; one a layout wrote is replaced quietly.
void lockMapScaleForFalseColours(Form1& f, bool usersChoice);

// ---- Backgrounds (each redraws at once).
void mnuDefault_Click(Form1& f);
void mnuWhite_Click(Form1& f);
void mnuGrey_Click(Form1& f);
void mnuBlack_Click(Form1& f);

// ---- Line style and width.
void mnuSolid_Click(Form1& f);
void mnuDot_Click(Form1& f);
void mnuDash_Click(Form1& f);
void mnuDrawWidth0_Click(Form1& f);
void mnuDrawWidth1_Click(Form1& f);
void mnuDrawWidth2_Click(Form1& f);

// ---- Display options.
void mnuMajorGridX_Click(Form1& f);
void mnuMinorGridX_Click(Form1& f);
void mnuMajorGridY_Click(Form1& f);
void mnuMinorGridY_Click(Form1& f);
void mnuHideLogo_Click(Form1& f);
void mnuInvWavelength_Click(Form1& f);
void mnuAmplitude_Click(Form1& f);
void mnuSun_Click(Form1& f);
void mnuDataVisible_Click(Form1& f);
void mnuInterpolate_Click(Form1& f);
void mnuAmpPhase_Click(Form1& f);
void mnuIntPol_Click(Form1& f);
void mnuPolarPlot_Click(Form1& f);
void mnuAverage_Click(Form1& f);
void mnuXStepLog_Click(Form1& f);
void mnuLogoPositionTL_Click(Form1& f);
void mnuLogoPositionTR_Click(Form1& f);
void mnuLogoPositionBL_Click(Form1& f);
void mnuLogoPositionBR_Click(Form1& f);
void optLog_Click(Form1& f);
void optLinear_Click(Form1& f);
void optXLog_Click(Form1& f);
void optXLinear_Click(Form1& f);
void cboYmax_Change(Form1& f);
void cboYmax_Click(Form1& f);
void cboYmin_Change(Form1& f);
void cboYmin_Click(Form1& f);
void cboStep_Click(Form1& f);
void cboStep_Change(Form1& f);
void cboPol_Click(Form1& f);
void cboBright_Change(Form1& f);
void cboBright_Click(Form1& f);
void chkComponents_Click(Form1& f);

// ---- Graph size and window resize.
void mnuSmall_Click(Form1& f);
void mnuMedium_Click(Form1& f);
void mnuLarge_Click(Form1& f);
void mnuVLarge_Click(Form1& f);
void mnuSizeVariable_Click(Form1& f);
void mnuSizeSpecial_Click(Form1& f);
void Form_Resize(Form1& f);

// ---- Texts drawn beside the graph.
// The legend strip above a single-wavelength graph.
void PolarLabel(Form1& f);
// The printed results: efficiencies, stage times of a beam calculation and the line under the
// graph.
void VisibleData(Form1& f);
// What VisibleData prints them from: the window's run and its options as they stand.
graph::PrintedValuesInputs printedValuesInputs(Form1& f);
// The logo in each panel of a map.
void LogoLee(Form1& f);

// Connects the handlers above to the main window's menus and controls.
void connectDisplayOptionHandlers(Form1& f);
