#pragma once
// Start-up of the main window, the lists it fills, and the ways the program ends.

#include <QString>

class Form1;

// Connects the handlers of the main window's controls and menu items.
void connectForm1Handlers(Form1& f);

// Brings the window into its first working state and draws the first graph. Returns false
// when the program must end at once (numbers are not written with "." as decimal sign):
// the window is then never shown.
bool Form_Load(Form1& f);

// The Exit button and File > Exit end the program as closing the window does.
void cmdExit_Click(Form1& f);
void mnuExit_Click(Form1& f);

// The materials file of the Sellmeier equation (refractive/ui/sellmeier_dialog.cpp): the
// user's own copy when there is one, otherwise the file beside the program.
QString sellmeierFilePath();
