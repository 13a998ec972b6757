#pragma once
// The main window's own commands: Restore defaults, About, help, the information frame,
// the size unit, the Window menu and the option ticks.

class Form1;

void cmdDefault_Click(Form1& f);
void mnuAbout_Click(Form1& f);
void mnuHelp1_Click(Form1& f);
void mnuHelpContents_Click(Form1& f);
void cmdInfo_Click(Form1& f);
void mnuRadius_Click(Form1& f);
void mnuDiameter_Click(Form1& f);
void mnuRadiusX_Click(Form1& f);
void mnuWindowSimulation_Click(Form1& f);
void mnuKeepParameters_Click(Form1& f);
void mnuS1S2_Click(Form1& f);
void mnuShowData_Click(Form1& f);
void mnuSize_Click(Form1& f);
