#pragma once
// The colour routines of the main window: the sun-disc weights (SunCorrection) and the light
// source options, the colour sums of one angle (PlotN), the finishing of a computed colour
// (Saturation, GammaCorrectRGB), false colours (ColourScale) and the colour menus.
// The arithmetic is in the kernels of colour/; these routines read the controls and write the
// window-level values.
//
// A routine that paints many cells reads the settings once, outside its loop, and calls the
// kernels per cell:
//   const colour::ColourSumRules rules = colourSumRules(f);          // rows, weights, sun disc
//   const colour::WaveTable perp = waveTable(f.WaveIntensityPerp);
//   colour::Rgb c = colour::colourAt(perp, rules, j);                 // smoothed when "Sun"
//   const colour::ColourFinish finish = colourFinishOf(f);
//   colour::finishColour(finish, c);                                  // overflow, then gamma
//   f.surface().setForeColor(colour::displayColour(c));

#include "colour/colour_finish.h"
#include "colour/colour_sums.h"
#include "colour/false_colours.h"
#include "colour/sun_disc.h"
#include "mainwindow/state/arrays.h"

class Form1;

// ---- Sun disc and light source.

// PlotStep from the step box, and SunDiscSteps, SunDiscWeights and SunDiscWeightSum for it
// ("Sun Rectangular" gives every weight 1).
void SunCorrection(Form1& f);
// "Sun": runs the input check (which may refuse the sun and select "Point" again), then
// redraws an angle graph through Replot, a Lee diagram or map through PlotLee, unless an
// input changed since the last graph. "Point": the same redraw, without the check.
void optSun_Click(Form1& f);
void optPoint_Click(Form1& f);

// The weights as the consumers read them: on the grid of AnglePoints, mirrored at 180 degrees
// except for the Heiligenschein (method 16), whose results go on beyond it.
colour::SunDisc sunDiscOf(const Form1& f);

// ---- Colour sums.

// A white-light table (rows, angle index) as the kernels read it.
colour::WaveTable waveTable(const Array2<double>& a);
// How the stored rows are read: one wavelength (WavelengthCount 1), one row per wavelength
// (WaveRowsPerWavelength 1) or colour sums; the colour weights; the sun disc while "Sun" is
// selected.
colour::ColourSumRules colourSumRules(const Form1& f);

// The displayed angle indices that set the scale of the colours of an angle graph: those outside
// the forward diffraction peak (or, on a graph of the corona, its aureole) and the backward glory
// of the run's smallest drop at its longest wavelength, widened by the sun's disc, or all of them
// when none lies outside (colour::scaleAngles).
colour::ScaleAngles colourScaleAngles(const Form1& f);
// Its parts: the cones of that drop and wavelength (none but on an angle graph), and the angle
// steps the sun's disc mixes on either side (0 for a point source).
colour::PeakCones colourScaleCones(const Form1& f);
std::int64_t colourScaleReach(const Form1& f);

// The colour sums at AngleIndex, smoothed over the sun's disc while "Sun" is selected, raise
// ColourMaxPerp, ColourMaxPar, ColourMax and ColourMaxUnpol; AnglePoints = 2 AngleCount - 1.
// The callers set the maxima to 0 before the first angle of a run, and call it for the angles of
// colourScaleAngles.
void PlotN(Form1& f);
// The same for every angle first .. last of a map's column, once the column is whole in the
// tables: each angle taken over the sun's disc from the column's own angles only (one outside
// first .. last adds nothing), so that the column's maxima are its own whatever the tables held
// before it.
void raiseColumnColourMaxima(Form1& f, std::int32_t first, std::int32_t last);

// ---- Finishing a colour (components on a 0 .. 255 scale, changed in place).

// The checked items of "Saturation" and "Gamma".
colour::ColourFinish colourFinishOf(const Form1& f);
// A triple with a component above 255, by the checked "Saturation" item.
void Saturation(Form1& f, float& red, float& green, float& blue);
// Gamma correction by the checked "Gamma" item ("Individual RGB", else "Group RGB"); callers
// skip it while "None" is checked.
void GammaCorrectRGB(Form1& f, float& red, float& green, float& blue);

// ---- False colours: a scale value to its colour (with the logarithmic band), which becomes the
// drawing colour; the scale by the brightness box, the graph type and the "Grey" background.
colour::FalseColour ColourScale(Form1& f, double value);

// ---- Menus.
void mnuPhoto_Click(Form1& f);
void mnuFreeze_Click(Form1& f);
void mnuPeakWhite_Click(Form1& f);
void mnuGamma_Click(Form1& f);
void mnuGammaNone_Click(Form1& f);
void mnuGammaA_Click(Form1& f);
void mnuGammaB_Click(Form1& f);
void mnuNormalised_Click(Form1& f);
void mnuSaturated_Click(Form1& f);
void mnuSetNormal_Click(Form1& f);

// Connects the handlers of colour and spectra: "Number of wavelengths", the light source, the
// Spectrum, Saturation and Gamma menus and the colour switches of the Advanced menu.
void connectColourHandlers(Form1& f);
