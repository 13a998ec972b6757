#include "timedomain/ui/ImpulsePlot.h"

#include "mainwindow/form1.h"

ImpulsePlot::ImpulsePlot(Form1& f) : tk::Dialog("ImpulsePlot", &f)
{
    setWindowTitle("Impulse response");
    setSize(12000, 9000);
    txtXmin.place(client(), 120, 120, 855, 285);
    txtXmax.place(client(), 1080, 120, 855, 285);
    cboTheta.place(client(), 2040, 120, 1095, 315);
    cmdReplot.place(client(), 3240, 120, 1095, 375);
    cmdReplot.setCaption("Replot");
    cmdReplot.onClick = [this] { cmdReplot_Click(); };
}

// The drawing of the response comes with the time-domain calculation.
void ImpulsePlot::cmdReplot_Click() {}
