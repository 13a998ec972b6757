// Do-nothing stand-ins for the routines of pending_routines.h that no part provides yet.
#include "mainwindow/pending_routines.h"

#include "mainwindow/form1.h"

void NonSpherical(Form1&) {}
void CCF(Form1&) {}
void cboLee_Click(Form1&) {}
void cmdSimulation_Click(Form1&) {}

// Until the shaped beams are in the program, their menu items only take the check mark
// (exactly one of the illuminations), so that what a result file restores shows and is saved
// again.
namespace {
void tickOnly(tk::MenuItem& item, std::initializer_list<tk::MenuItem*> group)
{
    for (tk::MenuItem* i : group)
        i->setChecked(i == &item);
}
} // namespace

void mnuPlaneWave_Click(Form1& f)
{
    tickOnly(f.mnuPlaneWave, {&f.mnuPlaneWave, &f.mnuGaussian, &f.mnuTopHat});
    f.mnuMultBeams.setChecked(false);
    f.mnuCentralBeam.setChecked(false);
}
void mnuGaussian_Click(Form1& f) { tickOnly(f.mnuGaussian, {&f.mnuPlaneWave, &f.mnuGaussian, &f.mnuTopHat}); }
void mnuTopHat_Click(Form1& f) { tickOnly(f.mnuTopHat, {&f.mnuPlaneWave, &f.mnuGaussian, &f.mnuTopHat}); }
void mnuMultBeams_Click(Form1& f) { f.mnuMultBeams.setChecked(!f.mnuMultBeams.checked()); }
void mnuCentralBeam_Click(Form1& f) { f.mnuCentralBeam.setChecked(!f.mnuCentralBeam.checked()); }
