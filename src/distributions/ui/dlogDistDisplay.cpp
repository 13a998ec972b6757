#include "distributions/ui/dlogDistDisplay.h"

#include "mainwindow/form1.h"

dlogDistDisplay::dlogDistDisplay(Form1& f) : tk::Dialog("dlogDistDisplay", &f)
{
    setWindowTitle("Size distribution");
    setSize(6000, 4800);
    OKButton.place(client(), 2400, 3840, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
}
