#pragma once
// The convergence maps of the Gaussian-beam series, two items of the hidden menu: "L v M" (the
// size of every term at the angle of txtAngle, by n and m) and "Angle v M" (the share of each
// order m over the angle range). The beam routines keep the records (beam_steps.h) and draw the
// map after a complete run; Replot draws it again from the records.

class Form1;

// "Convergence (Gaussian) L v M": on, the window computes the one angle of txtAngle on a grid
// of 10 degrees; off, the frames it hid come back and the records are released.
void mnuMieGConv_Click(Form1& f);
// "Convergence (Gaussian) Angle v M": on, the angle range stays; off, the records are released.
void mnuMieGConv2_Click(Form1& f);

// The map step: the records MieGConvTerm1 .. 3 copied into the map arrays (LeeComp1Perp,
// LeeComp1Para, BeamMapThird) and drawn, rows n = 0 .. Lmax ("L v M") or the angles XMin ..
// XMax in steps of XStep ("Angle v M"), columns m = 0 .. Mmax.
void convergenceMapStep(Form1& f, bool angleVersusM);
