/*
 * Builds the band dialog with its limits preset to 380 and 700 nm. Both buttons only hide it, so
 * the box texts outlive each showing and can be read again by later set-ups.
 */
#include "colour/ui/dlogSpectrumBand.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogSpectrumBand::dlogSpectrumBand(Form1& f) : QDialog(&f)
{
    dialog(*this, "dlogSpectrumBand", "Wavelength band", 4200, 2400);
    label(Label1, this, 120, 180, 1575, 255, "Minimum (nm)");
    text(txtSpectrumMin, this, 1800, 120, 975, "380");
    label(Label2, this, 120, 600, 1575, 255, "Maximum (nm)");
    text(txtSpectrumMax, this, 1800, 540, 975, "700");
    button(OKButton, this, 600, 1560, 1095, "OK");
    button(CancelButton, this, 2160, 1560, 1095, "Cancel");
    OKButton.onClick = [this] { hide(); };
    CancelButton.onClick = [this] { hide(); };
}
