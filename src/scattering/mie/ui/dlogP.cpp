#include "scattering/mie/ui/dlogP.h"

#include "mainwindow/form1.h"

dlogP::dlogP(Form1& f) : tk::Dialog("dlogP", &f)
{
    setWindowTitle("Multiple ray paths");
    setSize(6570, 5205);
    chkDiffraction.place(client(), 120, 3840, 1455, 255);
    chkDiffraction.setCaption("Diffraction");
    chkMultStep.place(client(), 1680, 3840, 975, 255);
    chkMultStep.setCaption("Step");
    chkMultStep.setVisible(false);
    OKButton.place(client(), 3600, 4440, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
    CancelButton.place(client(), 5040, 4440, 1215, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.setCancel(true);
    CancelButton.onClick = [this] { hide(); };
}
