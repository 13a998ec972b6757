#include "scattering/models/ui/dlogBurgeroid.h"

#include "mainwindow/form1.h"

dlogBurgeroid::dlogBurgeroid(Form1& f) : tk::Dialog("dlogBurgeroid", &f)
{
    setWindowTitle("Drop shape");
    setSize(4800, 3600);
    OKButton.place(client(), 1800, 2640, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
}
