#include "timedomain/ui/ImpulsePlot.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

ImpulsePlot::ImpulsePlot(Form1& f) : tk::Dialog("ImpulsePlot", &f)
{
    setWindowTitle("Impulse response");
    setSize(12000, 9000);
    text(txtXmin, client(), 120, 120, 855);
    text(txtXmax, client(), 1080, 120, 855);
    listOnly(cboTheta, client(), 2040, 120, 1095);
    button(cmdReplot, client(), 3240, 120, 1095, "Replot");
    cmdReplot.onClick = [this] { cmdReplot_Click(); };
}

// The drawing of the response comes with the time-domain calculation.
void ImpulsePlot::cmdReplot_Click() {}
