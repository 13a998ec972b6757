#include "distributions/ui/dlogDistDisplay.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogDistDisplay::dlogDistDisplay(Form1& f) : tk::Dialog("dlogDistDisplay", &f)
{
    setWindowTitle("Size distribution");
    setSize(6000, 4800);
    closeButton(OKButton, *this, client(), 2400, 3840, 1215);
}
