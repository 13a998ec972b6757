/*
 * Builds the dialog for the two ends of the wavelength band and ties its text boxes to the stored
 * settings. Both buttons merely hide the window, so the boxes keep their text for the next
 * opening; OK also passes a caption made from them to the main window.
 */
#include "colour/ui/band_dialog.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/core/numbers.h"
#include "mainwindow/source_captions.h"

using namespace layout;

namespace {

QString shortest(double v) { return QString::fromStdString(plainText(v)); }

} // namespace

dlogSpectrumBand::dlogSpectrumBand(Form1& f) : tk::Dialog("dlogSpectrumBand", &f), f_(f)
{
    setWindowTitle("Spectrum limits");
    setSize(4200, 2400);
    label(Label1, client(), 120, 180, 1575, 255, "Lower limit (nm)");
    text(txtSpectrumMin, client(), 1800, 120, 975, "380");
    label(Label2, client(), 120, 600, 1575, 255, "Upper limit (nm)");
    text(txtSpectrumMax, client(), 1800, 540, 975, "700");
    closeButton(OKButton, *this, client(), 600, 1560, 1095, false, [this] { OKButton_Click(); });
    closeButton(CancelButton, *this, client(), 2160, 1560, 1095, true, [this] { CancelButton_Click(); });
}

void dlogSpectrumBand::OKButton_Click()
{
    hide();
    // The caption is made from the numbers read out of the boxes, not from the typed text; the
    // initial entries give "380 - 700 nm band".
    const QString band = shortest(tk::valueOf(txtSpectrumMin)) + " - " + shortest(tk::valueOf(txtSpectrumMax)) +
                         " nm band";
    nameInformationRow(f_, InformationRow::SpectrumBand, band);
    txtSpectrumMin.setBackColor(tk::kWhite);
    txtSpectrumMax.setBackColor(tk::kWhite);
}

void dlogSpectrumBand::CancelButton_Click() { hide(); }

// Called through the function that `bound` is constructed with; each entry pairs a box with the
// member of BandValues that follows it.
void dlogSpectrumBand::bindValues(tk::Bound<settings::BandValues>& b)
{
    using V = settings::BandValues;
    b.text("txtSpectrumMin", &V::min, txtSpectrumMin);
    b.text("txtSpectrumMax", &V::max, txtSpectrumMax);
}
