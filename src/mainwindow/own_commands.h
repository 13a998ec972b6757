#pragma once
// The main window's commands that change the window alone: About, help, the information frame,
// the size unit and the option ticks. They run nothing of other subsystems, so the result-file
// reader, the simulation window and the display options call them without reaching the
// commands that restore the defaults or open the simulation window (commands.h).

class Form1;

void mnuAbout_Click(Form1& f);
void mnuHelp1_Click(Form1& f);
void mnuHelpContents_Click(Form1& f);
void cmdInfo_Click(Form1& f);
void mnuRadius_Click(Form1& f);
void mnuDiameter_Click(Form1& f);
void mnuRadiusX_Click(Form1& f);
void mnuKeepParameters_Click(Form1& f);
void mnuS1S2_Click(Form1& f);
void mnuShowData_Click(Form1& f);
void mnuSize_Click(Form1& f);
