#pragma once
// The menu items of the Debye options: how the Debye series takes the Bessel functions of
// m x ("Debye recursion"), and the two exclusive comparisons "Mie - Debye" and "GO-Debye".

class Form1;

void mnuDebyeRecursion_Click(Form1& f);
// Each of the two comparison items clears itself when ticked, otherwise ticks itself and
// clears the other; then the caption of the calculation is rewritten.
void mnuMieDebye_Click(Form1& f);
void mnuGODebye_Click(Form1& f);
