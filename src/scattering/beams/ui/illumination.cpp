#include "platform/core/numbers.h"
#include "scattering/beams/ui/illumination.h"

#include "control/debye_label.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"

using kinds::Method;

namespace {

void markInputsChanged(Form1& f)
{
    f.InputsChanged = 1;
    enableReplot(f, false);
    showReplot(f, false);
}

// The dialog, unless a result or batch file is being read: its texts then stand as written.
void showBeamDialog(Form1& f)
{
    if (f.LoadingFile == 0)
        f.dialog<dlogGaussianBeam>().showModal();
}

void copyBeamValues(Form1& f)
{
    const dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    f.BeamX0 = textValue(d.values().x0);
    f.BeamY0 = textValue(d.values().y0);
    f.BeamZ0 = textValue(d.values().z0);
    f.BeamW0 = textValue(d.values().w0);
}

} // namespace

void mnuPlaneWave_Click(Form1& f)
{
    mnuPlaneWave(f).setChecked(true);
    if (mnuCentralBeam(f).checked())
        mnuCentralBeam_Click(f);
    if (mnuMultBeams(f).checked())
        mnuMultBeams_Click(f);
    mnuGaussian(f).setChecked(false);
    mnuTopHat(f).setChecked(false);
    DebyeLabel(f);
    markInputsChanged(f);
}

void mnuGaussian_Click(Form1& f)
{
    mnuPlaneWave(f).setChecked(false);
    mnuTopHat(f).setChecked(false);
    mnuGaussian(f).setChecked(true);
    dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    d.setWindowTitle("Gaussian beam");
    if (kinds::isSphereSeries(f.CalcMethod)) {
        for (tk::TextBox* box : {&d.txtBeamXF, &d.txtBeamYF, &d.txtBeamZF, &d.txtPhi})
            box->setEnabled(true);
        d.chkLock.setVisible(true);
    }
    if (f.CalcMethod == kinds::Method::YoungMod) {
        d.txtBeamXF.setText("0");
        d.txtBeamZF.setText("0");
        d.txtPhi.setText("90");
        for (tk::TextBox* box : {&d.txtBeamXF, &d.txtBeamZF, &d.txtPhi})
            box->setEnabled(false);
        d.txtBeamYF.setEnabled(true);
        d.chkLock.setVisible(false);
    }
    markInputsChanged(f);
    showBeamDialog(f);
    copyBeamValues(f);
}

void mnuTopHat_Click(Form1& f)
{
    dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    if (f.CalcMethod == kinds::Method::YoungMod) {
        for (tk::TextBox* box : {&d.txtBeamXF, &d.txtBeamZF, &d.txtPhi})
            box->setEnabled(false);
    } else {
        tk::MsgBox("Top hat beams are not available for this calculation method", tk::OkOnly, "Error");
    }
    d.setWindowTitle("Top hat beam");
    mnuPlaneWave(f).setChecked(false);
    mnuGaussian(f).setChecked(false);
    mnuTopHat(f).setChecked(true);
    showBeamDialog(f);
    copyBeamValues(f);
    f.InputsChanged = 1;
}

void mnuMultBeams_Click(Form1& f)
{
    if (!mnuPlaneWave(f).checked())
        mnuMultBeams(f).setChecked(!mnuMultBeams(f).checked());
    else
        mnuMultBeams(f).setChecked(false);
    DebyeLabel(f);
    markInputsChanged(f);
}

void mnuCentralBeam_Click(Form1& f)
{
    mnuCentralBeam(f).setChecked(!mnuCentralBeam(f).checked());
    DebyeLabel(f);
    markInputsChanged(f);
}
