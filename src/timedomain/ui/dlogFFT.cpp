/*
 * Lays out the FFT dialog, checks its entries against the main window's graph range and the run
 * step, and fills in the boxes that depend on others. A change of the size or the first x value
 * leads to showLastSample, a change of a frequency limit to txtFmin_Change, and both paths end in
 * enableDisplay. The boxes' background colours carry the result of the checks between these
 * methods. Nothing is transformed here: OKButton_Click hands over to the main window's replot.
 */
#include "timedomain/ui/dlogFFT.h"

#include <QCloseEvent>

#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/selection_services.h"
#include "platform/core/numbers.h"
#include "timedomain/curve_transform.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/run_numbers.h"

using namespace layout;

namespace {

QString textOf(double x) { return QString::fromStdString(plainText(x)); }

// The red background is the only record of a refusal, so recolouring a box for another reason
// would also change whether the display button is enabled.
bool refused(const tk::Control& c) { return c.backColor() == tk::kRed; }

void mark(tk::Control& c, bool refuse) { c.setBackColor(refuse ? tk::kRed : tk::kWhite); }

} // namespace

dlogFFT::dlogFFT(Form1& f) : tk::Dialog("dlogFFT", &f), f_(f)
{
    setWindowTitle("Fast Fourier Transform");
    setSize(5160, 3300);
    label(Label2, client(), 120, 180, 1800, 255, "N-point FFT");
    editable(cboFFT, client(), 1920, 120, 1215);
    label(Label3, client(), 120, 600, 1800, 255, "Minimum x-value");
    text(txtThetaMin, client(), 1920, 570, 1215);
    label(Label4, client(), 120, 990, 1800, 255, "Maximum x-value");
    text(txtThetaMax, client(), 1920, 960, 1215);
    label(Label1[0], client(), 120, 1380, 1800, 255, "Minimum frequency");
    text(txtFmin, client(), 1920, 1350, 1215, "0");
    label(Label1[1], client(), 120, 1770, 1800, 255, "Maximum frequency");
    text(txtFmax, client(), 1920, 1740, 1215, "0");
    option(optFFTreal, client(), 3360, 180, 1575, "Real inputs");
    option(optFFTcomplex, client(), 3360, 480, 1575, "Complex inputs");
    check(chkSqrt, client(), 3360, 840, 1575, 255, "Square root");
    optFFTreal.setValue(true);
    // These start hidden but still hold values: txtFmin follows the choice of inputs and takes
    // part in the frequency check.
    for (tk::Control* c : {static_cast<tk::Control*>(&chkSqrt), static_cast<tk::Control*>(&txtFmin),
                           static_cast<tk::Control*>(&Label1[0])})
        c->setVisible(false);
    button(OKButton, client(), 600, 2280, 1695, "Display spectrum");
    closeButton(CancelButton, *this, client(), 2640, 2280, 1215, true, [this] { CancelButton_Click(); });

    // Attached after the boxes got their first values, so that building the dialog runs no check.
    cboFFT.onChange = [this] { cboFFT_Change(); };
    cboFFT.onClick = [this] { cboFFT_Click(); };
    txtThetaMin.onChange = [this] { txtThetaMin_Change(); };
    optFFTcomplex.onClick = [this] { optFFTcomplex_Click(); };
    optFFTreal.onClick = [this] { optFFTreal_Click(); };
    txtFmax.onChange = [this] { txtFmax_Change(); };
    txtFmin.onChange = [this] { txtFmin_Change(); };
    OKButton.onClick = [this] { OKButton_Click(); };
    Form_Load();
}

// The hidden txtFmin and chkSqrt are bound as well, so their values reach the settings whether or
// not they are shown.
void dlogFFT::bindValues(tk::Bound<settings::FourierValues>& b)
{
    using V = settings::FourierValues;
    using settings::FourierInputs;
    b.text("cboFFT", &V::points, cboFFT);
    b.text("txtThetaMin", &V::xMin, txtThetaMin);
    b.text("txtThetaMax", &V::xMax, txtThetaMax);
    b.text("txtFmin", &V::fMin, txtFmin);
    b.text("txtFmax", &V::fMax, txtFmax);
    b.option("optFFTreal/optFFTcomplex", &V::inputs,
             {{&optFFTreal, FourierInputs::Real}, {&optFFTcomplex, FourierInputs::Complex}}, FourierInputs::None);
    b.tick("chkSqrt", &V::squareRoot, chkSqrt);
}

void dlogFFT::Form_Load()
{
    OKButton.setEnabled(true);
    OKButton.setDefault(true);
}

// The sample is found from the first x value, the number of points and the run step, so it must be
// worked out again whenever one of the boxes changes.
void dlogFFT::showLastSample()
{
    const double last =
        timedomain::lastSampleX(tk::valueOf(txtThetaMin), tk::valueOf(cboFFT), runStep(f_));
    mark(txtThetaMax, last > textValue(f_.values().xmax));
    txtThetaMax.setText(textOf(last));
}

void dlogFFT::enableDisplay()
{
    const bool ok = !refused(txtThetaMin) && !refused(txtThetaMax) && !refused(txtFmin) && !refused(txtFmax);
    OKButton.setEnabled(ok);
}

void dlogFFT::cboFFT_Change()
{
    switch (timedomain::fftSizeMark(tk::valueOf(cboFFT))) {
    case timedomain::SizeMark::Accepted: mark(cboFFT, false); break;
    case timedomain::SizeMark::Refused: mark(cboFFT, true); break;
    // The box keeps the colour it had, red or white.
    case timedomain::SizeMark::Unchanged: break;
    }
    // The size also moves the last sample, which may now pass the end of the graph or come back
    // inside it.
    showLastSample();
    enableDisplay();
}

void dlogFFT::cboFFT_Click()
{
    cboFFT_Change();
    OKButton.setDefault(true);
}

void dlogFFT::txtThetaMin_Change()
{
    // A start below the graph's lower end is refused at once; txtThetaMax then keeps the text and
    // mark of the last accepted start.
    if (tk::valueOf(txtThetaMin) < textValue(f_.values().xmin)) {
        mark(txtThetaMin, true);
        enableDisplay();
        return;
    }
    mark(txtThetaMin, false);
    showLastSample();
    enableDisplay();
    OKButton.setDefault(true);
}

void dlogFFT::optFFTcomplex_Click()
{
    // Complex inputs give a range symmetrical about zero: a maximum of 50 puts -50 in the minimum.
    txtFmin.setText(textOf(-tk::valueOf(txtFmax)));
    OKButton.setDefault(true);
}

void dlogFFT::optFFTreal_Click()
{
    txtFmin.setText("0");
    OKButton.setDefault(true);
}

void dlogFFT::txtFmax_Change()
{
    // The minimum mirrors the maximum for complex inputs only; a maximum of zero or less leaves it
    // alone. The check that follows judges both limits together, so it runs in either case.
    if (tk::valueOf(txtFmax) > 0 && optFFTcomplex.value())
        txtFmin.setText(textOf(-tk::valueOf(txtFmax)));
    txtFmin_Change();
}

void dlogFFT::txtFmin_Change()
{
    const timedomain::FrequencyMarks m = timedomain::frequencyMarks(
        tk::valueOf(txtFmin), tk::valueOf(txtFmax), runStep(f_), optFFTcomplex.value());
    if (m.maxRefused)
        mark(txtFmax, true);
    if (m.minRefused)
        mark(txtFmin, true);
    // The marks are cleared only when both limits pass. With both boxes red, correcting one leaves
    // both red until the other is right too.
    if (!m.maxRefused && !m.minRefused) {
        mark(txtFmin, false);
        mark(txtFmax, false);
        OKButton.setDefault(true);
    }
    enableDisplay();
}

void dlogFFT::OKButton_Click() { selection::services().cmdReplot_Click(f_); }

void dlogFFT::CancelButton_Click()
{
    hide();
    mnuFFT(f_).setChecked(false);
    OKButton.setDefault(true);
}

void dlogFFT::Form_Unload()
{
    hide();
    OKButton.setDefault(true);
    mnuFFT(f_).setChecked(false);
    CancelButton_Click();
}

void dlogFFT::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    // Ignoring the event stops Qt from carrying out the close itself; Form_Unload has already
    // hidden the dialog.
    event->ignore();
}
