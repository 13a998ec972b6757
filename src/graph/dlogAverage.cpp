#include "graph/dlogAverage.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogAverage::dlogAverage(Form1& f) : tk::Dialog("dlogAverage", &f)
{
    setWindowTitle("Average");
    setSize(3600, 1800);
    label(Label1, client(), 120, 180, 1575, 255, "Width");
    text(txtAverage, client(), 1800, 120, 975, "5");
    button(OKButton, client(), 1200, 1080, 1095, "OK");
    OKButton.onClick = [this] { hide(); };
}
