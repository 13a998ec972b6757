#pragma once
// The number of wavelengths of a calculation and the spectral set-up over them.
//
// - NumberWavelengths: WavelengthCount from the text of "Number of wavelengths" (cboWave) and
//   the radius; while a size-distribution file is used ("Special"), Radius becomes the middle
//   of its radius range first.
// - lambdaN: with one wavelength, the colour of Wavelength at index 1; with several, the band
//   from the band dialog, the grid of wavelengths, their colour weights (RedWeights,
//   GreenWeights, BlueWeights), display colours (WavelengthColour) and spectrum weights
//   (SpectrumWeight) at indices 1 .. WavelengthCount, from the checked source of the
//   Spectrum menu and the boxes of its dialogs.
// - cboWave_Click: the box's Click and Change; the inputs of one wavelength (the wavelength and
//   the indices at it) or many (brightness, components, no average), then the window laid out for
//   the count.

#include <cstdint>
#include <vector>

#include "colour/wavelength_grid.h"

class Form1;

void NumberWavelengths(Form1& f);
void lambdaN(Form1& f);
// The wavelengths (um) lambdaN will set for WavelengthCount as it stands, from the band dialog,
// in order; nothing is written.
std::vector<double> runWavelengths(Form1& f);
// The light source checked in the Spectrum menu with the boxes of its dialogs, for
// colour::spectrumWeight (its tables and file samples are the window's own; a black body
// takes its temperature from its dialog into BlackBodyTemperature).
colour::SourceSettings spectrumSourceOf(Form1& f);
void cboWave_Click(Form1& f);

// The count the box asks for at a radius (um), or at the middle of the size-distribution
// file's range while one is used: the input checks judge the coming calculation by it.
std::int16_t wavelengthCountOfBox(const Form1& f, double radiusUm);
