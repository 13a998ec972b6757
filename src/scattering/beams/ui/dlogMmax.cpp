/*
 * Builds the form of the five series limits and ties each box to its field of the settings value.
 * It computes and checks nothing: a calculation fills the boxes, shows the form and judges the
 * numbers when it reads them back.
 */
#include "scattering/beams/ui/dlogMmax.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogMmax::dlogMmax(Form1& f) : tk::Dialog("dlogMmax", &f)
{
    setWindowTitle("Maxium value of m");
    setSize(3720, 3600);
    label(Label1, client(), 240, 120, 3135, 255, "Set values of Lmax and Mmax");
    label(lblLmax, client(), 240, 570, 1095, 255, "Lmax");
    text(txtLmax, client(), 1440, 540, 1455, "Text1");
    label(lblMmax, client(), 240, 990, 1095, 255, "Mmax");
    text(txtMmax, client(), 1440, 960, 1455, "Text1");
    label(Label2, client(), 240, 1410, 1095, 255, "Mmax1");
    text(txtMmax1, client(), 1440, 1380, 1455, "Text1");
    label(Label3, client(), 240, 1830, 1095, 255, "Jmax1");
    text(txtJmax1, client(), 1440, 1800, 1455, "1000");
    label(Label4, client(), 240, 2250, 1095, 255, "Error");
    // A calculation does not fill this box as it does the four above, so the threshold given here
    // stands until it is changed.
    text(txtError, client(), 1440, 2220, 1455, "1E-20");
    // OK only hides it: the calculation that showed it reads its value.
    closeButton(OKButton, *this, client(), 1200, 2700, 1215);
}

void dlogMmax::bindValues(tk::Bound<settings::BeamLimitsValues>& b)
{
    using V = settings::BeamLimitsValues;
    b.text("txtLmax", &V::lmax, txtLmax);
    b.text("txtMmax", &V::mmax, txtMmax);
    b.text("txtMmax1", &V::mmax1, txtMmax1);
    b.text("txtJmax1", &V::jmax1, txtJmax1);
    b.text("txtError", &V::error, txtError);
}
