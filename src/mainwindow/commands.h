#pragma once
// The main window's commands that reach other subsystems: Restore defaults and the Window menu;
// the commands that change the window alone are in own_commands.h.
#include "mainwindow/own_commands.h"

class Form1;

void cmdDefault_Click(Form1& f);
void mnuWindowSimulation_Click(Form1& f);
