/*
 * Lays out the beam dialog once, with the warning controls hidden, and then switches it between
 * two layouts. WarningLayout uncovers those controls and moves the buttons below them, and
 * EntryLayout undoes this. Neither layout touches the entered texts, so a warning shows the beam
 * as it was typed. Both buttons only hide the dialog; whoever showed it reads the values
 * afterwards and tells Cancel from OK by RunState.
 */
#include "scattering/beams/ui/dlogGaussianBeam.h"

#include "mainwindow/selection_services.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/colour.h"

using namespace layout;

namespace {

// The warning height must take in the buttons at 4800, which lie below the end of the entry layout
// at 4260.
constexpr double kWidth = 4800;
constexpr double kEntryHeight = 4260;
constexpr double kWarningHeight = 6000;

} // namespace

dlogGaussianBeam::dlogGaussianBeam(Form1& f) : tk::Dialog("dlogGaussianBeam", &f), f_(f)
{
    setWindowTitle("Gaussian beam");
    setSize(kWidth, kEntryHeight);
    frame(Frame1, client(), 120, 3360, 4455, 840, "Warning: Results may be inaccurate");
    Frame1.setVisible(false);
    // A child of the frame, placed relative to it: 240 + 495 = 735 stays within the frame's height
    // of 840. It shows only while the frame does too.
    label(lblWarning, Frame1.container(), 120, 240, 4215, 495, QString());
    lblWarning.setForeColor(tk::kRed);
    lblWarning.setVisible(false);
    button(cmdCancel, client(), 2000, 4800, 1215, "Cancel");
    cmdCancel.setCancel(true);
    cmdCancel.setVisible(false);
    check(chkLock, client(), 120, 2760, 4455, 255, "Use Lock's definition of polarisation?");
    text(txtBeamZF, client(), 2520, 1200, 1215, "0");
    text(txtBeamYF, client(), 2520, 720, 1215, "-40");
    text(txtPhi, client(), 2520, 2160, 1215, "90");
    // Read-only at 90 is the state that goes with an unticked chkLock, the same one chkLock_Click
    // restores.
    txtPhi.setLocked(true);
    text(txtBeamWo, client(), 2520, 1680, 1215, "20");
    text(txtBeamXF, client(), 2520, 240, 1215, "0");
    button(OKButton, client(), 1080, 3360, 1215, "OK");
    OKButton.setDefault(true);
    // The instruction of the warning layout, below the entries: shown only with a warning.
    label(Label5, client(), 120, 4260, 4455, 495, "Label5");
    Label5.setVisible(false);
    label(Label4, client(), 120, 2190, 2280, 255, "Tilt ");
    label(lblBeamZF, client(), 120, 1230, 2280, 255, "Beam centre  z0");
    label(Label3, client(), 120, 750, 2280, 255, "Beam centre  y0");
    label(Label2, client(), 120, 1710, 2280, 255, "Beam half-width w0");
    label(Label1, client(), 120, 270, 2280, 255, "Beam centre  x0");

    chkLock.onClick = [this] { chkLock_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void dlogGaussianBeam::chkLock_Click()
{
    if (chkLock.value() == 1) {
        txtPhi.setLocked(false);
        return;
    }
    // The typed tilt is lost here: ticking the box again only unlocks the entry, which then starts
    // from 90.
    txtPhi.setText("90");
    txtPhi.setLocked(true);
}

void dlogGaussianBeam::OKButton_Click()
{
    hide();
    selection::services().DebyeLabel(f_);
}

void dlogGaussianBeam::cmdCancel_Click()
{
    hide();
    // Hiding alone would look like OK to the waiting calculation; the run state carries the
    // refusal.
    f_.RunState = kRunStop;
}

void dlogGaussianBeam::EntryLayout()
{
    setSize(kWidth, kEntryHeight);
    Frame1.setVisible(false);
    txtBeamWo.setBackColor(tk::kWhite);
    txtBeamZF.setBackColor(tk::kWhite);
    OKButton.move(1080, 3360, OKButton.width(), OKButton.height());
    cmdCancel.setVisible(false);
    lblWarning.setCaption(QString());
    lblWarning.setVisible(false);
    Label5.setVisible(false);
}

void dlogGaussianBeam::WarningLayout(const QString& warning, bool centreToo)
{
    setSize(kWidth, kWarningHeight);
    txtBeamWo.setBackColor(tk::kRed);
    // Only sets the mark: a red z0 box from an earlier warning stays red until EntryLayout whitens
    // it.
    if (centreToo)
        txtBeamZF.setBackColor(tk::kRed);
    // The frame takes the place OK has among the entries (3360 to 4200) and the instruction runs
    // from 4260 to 4755, so both buttons go to 4800, OK ending at 1715, left of Cancel at 2000.
    OKButton.move(500, 4800, OKButton.width(), OKButton.height());
    OKButton.setVisible(true);
    cmdCancel.move(2000, 4800, cmdCancel.width(), cmdCancel.height());
    cmdCancel.setVisible(true);
    lblWarning.setCaption(warning);
    lblWarning.setVisible(true);
    Frame1.setVisible(true);
    Label5.setCaption("Click on OK to use values shown above\rClick on Cancel to stop calculation");
    Label5.setVisible(true);
}

// Ties each input to its field of the settings value; an input without a line here would not reach
// the readers of values().
void dlogGaussianBeam::bindValues(tk::Bound<settings::BeamValues>& b)
{
    using V = settings::BeamValues;
    b.text("txtBeamXF", &V::x0, txtBeamXF);
    b.text("txtBeamYF", &V::y0, txtBeamYF);
    b.text("txtBeamZF", &V::z0, txtBeamZF);
    b.text("txtBeamWo", &V::w0, txtBeamWo);
    b.text("txtPhi", &V::tilt, txtPhi);
    b.tick("chkLock", &V::lock, chkLock);
}
