/*
 * Carries out the choices of the Illumination menu. The handlers write the choice into the
 * window's bound values and flag the inputs as changed; the two beam handlers also prepare the
 * beam dialog, show it and then copy its numbers into the window. The handlers of the two beam
 * marks are toggles, which the plane wave handler calls to clear them.
 */
#include "platform/core/numbers.h"
#include "scattering/beams/ui/illumination.h"

#include "mainwindow/debye_label.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "settings/beam_choice.h"
#include "settings/kind_traits.h"

using kinds::Illumination;
using kinds::Method;
using settings::WindowValues;

namespace {

// The result on show no longer belongs to the inputs, so Replot is both disabled and hidden.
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

// Takes the centre and half-width only; tilt and Lock's tick stay in the dialog.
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
    // Set before the marks are cleared, because the click on multiple beams looks at the
    // illumination and only unticks under a plane wave.
    f.boundValues().change(&WindowValues::illumination, Illumination::PlaneWave);
    // The handler toggles, so without this test an unticked mark would be switched on.
    if (f.values().centralBeam)
        mnuCentralBeam_Click(f);
    if (f.values().multipleBeams)
        mnuMultBeams_Click(f);
    DebyeLabel(f);
    markInputsChanged(f);
}

void mnuGaussian_Click(Form1& f)
{
    dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    const settings::LightChoice chosen = settings::gaussianChosen(d.values(), f.CalcMethod);
    f.boundValues().change(&WindowValues::illumination, chosen.illumination);
    d.setWindowTitle("Gaussian beam");
    // Opens again the boxes that a YoungMod beam closes below.
    if (kinds::isSphereSeries(f.CalcMethod)) {
        for (tk::TextBox* box : {&d.txtBeamXF, &d.txtBeamYF, &d.txtBeamZF, &d.txtPhi})
            box->setEnabled(true);
        d.chkLock.setVisible(true);
    }
    if (f.CalcMethod == kinds::Method::YoungMod) {
        // The chosen beam goes into the entries first, as the user cannot correct x0, z0 or the
        // tilt once their boxes are disabled.
        d.bound.changeTo(chosen.beam);
        for (tk::TextBox* box : {&d.txtBeamXF, &d.txtBeamZF, &d.txtPhi})
            box->setEnabled(false);
        d.txtBeamYF.setEnabled(true);
        d.chkLock.setVisible(false);
    }
    markInputsChanged(f);
    // Modal, so the copy that follows sees the texts as the user left them; copying first would
    // keep the previous beam.
    showBeamDialog(f);
    copyBeamValues(f);
}

void mnuTopHat_Click(Form1& f)
{
    dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    if (f.CalcMethod == kinds::Method::YoungMod)
        for (tk::TextBox* box : {&d.txtBeamXF, &d.txtBeamZF, &d.txtPhi})
            box->setEnabled(false);
    if (const auto refusal = settings::topHatRefusal(f.CalcMethod))
        tk::MsgBox(tk::qs(*refusal), tk::OkOnly, "Error");
    d.setWindowTitle("Top hat beam");
    f.boundValues().change(&WindowValues::illumination, Illumination::TopHat);
    showBeamDialog(f);
    copyBeamValues(f);
    f.InputsChanged = 1;
}

void mnuMultBeams_Click(Form1& f)
{
    // Several beams are a shaped beam's: the plane wave clears the tick.
    f.boundValues().change(&WindowValues::multipleBeams, settings::multipleBeamsClicked(f.values()));
    DebyeLabel(f);
    markInputsChanged(f);
}

void mnuCentralBeam_Click(Form1& f)
{
    f.boundValues().change(&WindowValues::centralBeam, !f.values().centralBeam);
    DebyeLabel(f);
    markInputsChanged(f);
}
