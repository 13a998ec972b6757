#pragma once
// The "Surface wave" submenu of "Advanced" and the Debye series' "Surface wave subtraction":
// the handlers only move check marks, which are the only store of these options; the
// calculations read them each time they run.

class Form1;

// Formulations: exactly one of the four keeps the check mark (a click on the checked one
// keeps it).
void mnuKhare_Click(Form1& f);
void mnuLock_Click(Form1& f);
void mnuNussenzveig_Click(Form1& f);
void mnuSW_Exp_Click(Form1& f);
// Paths: exactly one of the three. A click on an unchecked path moves the check mark, then
// refreshes the ray-order selection and the caption of the calculation; a click on the checked
// one does nothing.
void mnuSurfaceShort_Click(Form1& f);
void mnuSurfaceLong_Click(Form1& f);
void mnuSurfaceBoth_Click(Form1& f);
// Toggles.
void mnuSWPhase_Click(Form1& f);
void mnuSWsub_Click(Form1& f);
