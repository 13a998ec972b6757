#include "colour/ui/band_dialog.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogSpectrumBand::dlogSpectrumBand(Form1& f) : tk::Dialog("dlogSpectrumBand", &f)
{
    setWindowTitle("Wavelength band");
    setSize(4200, 2400);
    label(Label1, client(), 120, 180, 1575, 255, "Minimum (nm)");
    text(txtSpectrumMin, client(), 1800, 120, 975, "380");
    label(Label2, client(), 120, 600, 1575, 255, "Maximum (nm)");
    text(txtSpectrumMax, client(), 1800, 540, 975, "700");
    closeButton(OKButton, *this, client(), 600, 1560, 1095);
    closeButton(CancelButton, *this, client(), 2160, 1560, 1095, true);
}
