#pragma once
// The text export of the main window: "Save numerical results as text file" writes the results
// of the last calculation (Save_Text), and the impulse-response window's "Save as text file"
// the response at its chosen angle (Save_ImpulsePlot2). Both are writers of SaveDispatch
// (files/ui/save_commands.h): they write the chosen file whole or not at all and return true
// when it is written.
//
// The files are written by the kernels of files/export from a snapshot of the window
// (textExportOf): rows and columns are labelled with the ranges and steps of the calculation,
// never with boxes edited since, and only what the arrays hold is read. The export leaves
// the window as it was, except the point range of the scans (graph types 10 to 18), which it
// keeps as FirstPointIndex and LastPointIndex. The refractive index of the rows of a scan
// against wavelength is evaluated without touching the window; a problem with it is shown
// once, after the file is written.

#include "files/export/export_state.h"

class Form1;

// The window's settings, texts and results as the text export reads them. The arrays are
// views of the window's: use the snapshot before the window changes.
textexport::TextExport textExportOf(Form1& f);

bool Save_Text(Form1& f);
bool Save_ImpulsePlot2(Form1& f);

// Whether an angle is chosen in the impulse-response window; when none is, says so. Its file
// is asked for only then.
bool impulseAngleChosen(Form1& f);
