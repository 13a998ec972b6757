#include "timedomain/ui/dlogTimePlot.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogTimePlot::dlogTimePlot(Form1& f) : tk::Dialog("dlogTimePlot", &f)
{
    setWindowTitle("Time plot");
    setSize(3600, 1800);
    label(Label1, client(), 120, 180, 1575, 255, "Time marks (ps)");
    editable(cboStep, client(), 1800, 120, 1095);
    check(chkValues, client(), 120, 600, 1095, 255, "Values");
    chkValues.setEnabled(false);
    button(cmdSW, client(), 2040, 540, 735, "SW");
    cmdSW.setVisible(false);
    closeButton(OKButton, *this, client(), 1200, 1080, 1095);
}
