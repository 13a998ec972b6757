#include "timedomain/ui/dlogTimePlot.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogTimePlot::dlogTimePlot(Form1& f) : tk::Dialog("dlogTimePlot", &f)
{
    setWindowTitle("Time plot");
    setSize(3600, 2400);
    text(txtRaysGO, client(), 120, 120, 375, "2");
    text(txtQ, client(), 600, 120, 375, "0");
    text(txtB, client(), 1080, 120, 375, "2");
    txtQ.setVisible(false);
    txtB.setVisible(false);
    check(chkValues, client(), 120, 600, 1095, 255, "Values");
    chkValues.setEnabled(false);
    button(cmdSW, client(), 2040, 540, 735, "SW");
    cmdSW.setVisible(false);
    label(Label1, client(), 120, 1230, 1575, 255, "Time marks (ps)");
    editable(cboStep, client(), 1800, 1200, 1095);
    closeButton(OKButton, *this, client(), 1200, 1680, 1095);
}
