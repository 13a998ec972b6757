#pragma once
// The Illumination menu: plane wave, Gaussian beam or top-hat beam (exactly one checked after
// any of these handlers), and the two marks of a beam calculation of the Debye series, multiple
// beams (a second beam mirrored through the axis) and the central beam. The check marks are the
// only store of the choice; the beam's values are the texts of the beam dialog, copied into
// BeamX0 .. BeamW0 here.

class Form1;

void mnuPlaneWave_Click(Form1& f);
void mnuGaussian_Click(Form1& f);
void mnuTopHat_Click(Form1& f);
// Toggles multiple beams, which plane wave does not allow: with plane wave it only unchecks.
void mnuMultBeams_Click(Form1& f);
void mnuCentralBeam_Click(Form1& f);
