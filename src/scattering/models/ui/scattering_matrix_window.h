#pragma once
// The scattering-matrix graphs ("Scattering matrix" against angle, "Scattering matrix:
// wavelength" against wavelength): S11, S12/S11, S33/S11 and S34/S11 from the amplitudes of
// the last calculation, drawn as four panels in the plot area.

class Form1;

// Runs the input check, forms the four series over the computed points and draws them: the
// frames unless overplotting, the curves, and the panels' labels.
void Mueller(Form1& f);
