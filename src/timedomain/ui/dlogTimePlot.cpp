#include "timedomain/ui/dlogTimePlot.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogTimePlot::dlogTimePlot(Form1& f) : QDialog(&f)
{
    dialog(*this, "dlogTimePlot", "Time plot", 3600, 1800);
    label(Label1, this, 120, 180, 1575, 255, "Time marks (ps)");
    editable(cboStep, this, 1800, 120, 1095);
    button(OKButton, this, 1200, 1080, 1095, "OK");
    OKButton.onClick = [this] { hide(); };
}
