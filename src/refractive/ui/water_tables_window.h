#pragma once
// Start-up fills the window's built-in water tables, one column each, from the values
// compiled into Arcolux.

class Form1;

void read_RIfile1(Form1& f);  // SegelsteinLambda
void read_RIfile2(Form1& f);  // SegelsteinN
void read_RIfile3(Form1& f);  // SegelsteinK
void read_RIfile4(Form1& f);  // RayLambda
void read_RIfile5(Form1& f);  // RayN
void read_RIfile6(Form1& f);  // RayK
