#include "scattering/models/ui/dlogBurgeroid.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogBurgeroid::dlogBurgeroid(Form1& f) : tk::Dialog("dlogBurgeroid", &f)
{
    setWindowTitle("Drop shape");
    setSize(4800, 3600);
    closeButton(OKButton, *this, client(), 1800, 2640, 1215);
}
