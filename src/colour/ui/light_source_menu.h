#pragma once
// The "Spectrum" menu: the choice of the light source of white-light calculations (one of six
// items is checked), the band item that opens the band dialog, the two captions that name the
// choice on the main window, and the reader of spectrum files. Nothing here computes a weight:
// the spectral set-up (lambdaN) reads the checked item, the dialogs' boxes and the samples
// each time it runs.

#include "colour/wavelength_grid.h"

class Form1;

void ClearMenuSpectrum(Form1& f);
void mnuSpectrumLee_Click(Form1& f);
void mnuSpectrumWernand_Click(Form1& f);
void mnuSpectrumWernand2_Click(Form1& f);
void mnuSpectrumFlat_Click(Form1& f);
void mnuBlackBody_Click(Form1& f);
void mnuSpectrumFile_Click(Form1& f);
// The same with the file the next file dialog takes (a file named on the command line): it is
// read, whatever data file was read before.
void readSpectrumFileGiven(Form1& f);
void mnuSpectrumBand_Click(Form1& f);

// Asks for a spectrum file and reads it. A file is taken whole or not at all: a refused file
// leaves the samples read before (and whether there are any) as they were.
void ReadSpectrum(Form1& f);

// The light source the checked item names ("Sun (Lee)" when none is checked).
colour::Source checkedSpectrumSource(const Form1& f);
