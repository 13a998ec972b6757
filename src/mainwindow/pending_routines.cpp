// Do-nothing stand-ins for the routines of pending_routines.h that no part provides yet.
#include "mainwindow/pending_routines.h"

#include "platform/messages.h"

void mnuPlaneWave_Click(Form1&) {}
void mnuGaussian_Click(Form1&) {}
void mnuTopHat_Click(Form1&) {}
void NonSpherical(Form1&) {}
void CCF(Form1&) {}
void cboDistrib_Click(Form1&) {}
void cboN_Click(Form1&) {}
void cboN_Change(Form1&) {}
void optMono_Click(Form1&) {}
void DistDisplay(Form1&) {}
void cboLee_Click(Form1&) {}
void cmdSimulation_Click(Form1&) {}
void mnuOverplot_Click(Form1&) {}

namespace {
bool textExportNotAvailable()
{
    tk::MsgBox("Saving as a text file is not available in this version.", tk::OkOnly, "Option not available");
    return false;
}
} // namespace

bool Save_Text(Form1&) { return textExportNotAvailable(); }
bool Save_ImpulsePlot2(Form1&) { return textExportNotAvailable(); }
