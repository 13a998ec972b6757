/*
 * Builds the drop-shape dialog, a list of three shapes with OK and Cancel, and ties the list's
 * text to the dialog's settings value.
 */
#include "scattering/models/ui/dlogBurgeroid.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogBurgeroid::dlogBurgeroid(Form1& f) : tk::Dialog("dlogBurgeroid", &f)
{
    setWindowTitle("Burgeroid");
    setSize(4800, 2250);
    label(Label1, client(), 240, 270, 1335, 255, "Drop shape");
    editable(cboShape, client(), 1680, 240, 2655);
    // NonSpherical compares the chosen text with the first entry, so both spellings must agree.
    for (const char* shape : {"Beard & Chuang", "Ellipsoid", "Sphere"})
        cboShape.addItem(shape);
    cboShape.setListIndex(0);
    closeButton(OKButton, *this, client(), 840, 1080, 1215);
    closeButton(CancelButton, *this, client(), 2520, 1080, 1215, true);
}

void dlogBurgeroid::bindValues(tk::Bound<settings::DropShapeValues>& b)
{
    b.text("cboShape", &settings::DropShapeValues::shape, cboShape);
}
