/*
 * Builds the Debye-analysis dialog, ties its controls to one settings value, and handles its two
 * ways of closing. Opening takes a snapshot through bound.keep(), which Cancel restores, while OK
 * leaves the entries in place and passes the size parameter on to the main window.
 */
#include "scattering/mie/ui/dlogDebyeSeq.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogDebyeSeq::dlogDebyeSeq(Form1& f) : tk::Dialog("dlogDebyeSeq", &f), f_(f)
{
    setWindowTitle("Debye analysis");
    setSize(5400, 5100);
    QWidget* c = client();
    label(Label1, c, 120, 150, 2175, 255, "Size parameter x");
    text(txtSizeX, c, 2400, 120, 1095, "100");
    label(Label2, c, 120, 570, 2175, 255, "Refractive index");
    text(txtRIreal, c, 2400, 540, 1095, "1.3333");
    text(txtRIimag, c, 3600, 540, 1095, "0");
    label(Label3, c, 120, 990, 2175, 255, "Wavelength (nm)");
    text(txtWavelength, c, 2400, 960, 1095, "650");
    label(Label4, c, 120, 1410, 2175, 255, "Scattering angle");
    text(txtAngle, c, 2400, 1380, 1095, "177");

    frame(Frame1, c, 120, 1860, 2415, 795, "Debye limits");
    text(txtN1, Frame1.container(), 120, 360, 975, "0");
    text(txtN2, Frame1.container(), 1200, 360, 975, "500");

    frame(Frame2, c, 2640, 1860, 2535, 1395, "Labels");
    option(optIntensity, Frame2.container(), 120, 300, 1215, "Intensity");
    option(optN, Frame2.container(), 120, 600, 1215, "N");
    // Labelling by N is the starting choice, matching the DotLabel::Order entry in bindValues.
    optN.setValue(true);
    text(txtLabelN, Frame2.container(), 1440, 585, 855, "50");
    check(chkLabels, Frame2.container(), 120, 960, 1455, 255, "Labels?");
    chkLabels.setValue(1);

    frame(Frame3, c, 120, 2760, 2415, 795, "Graph");
    text(txtDegMin, Frame3.container(), 120, 360, 975, "0");
    text(txtDegMax, Frame3.container(), 1200, 360, 975, "360");

    closeButton(OKButton, *this, c, 1320, 3960, 1215, false, [this] { OKButton_Click(); });
    // Cancel (and Escape, and the close box) gives back what the dialog showed when it opened.
    onOpen = [this] { bound.keep(); };
    closeBoxCancels();
    closeButton(CancelButton, *this, c, 2760, 3960, 1215, true, [this] { CancelButton_Click(); });
}

// Pairs each control with its field under a text key. A new input needs an entry here as well as
// its control, or values() will not carry it.
void dlogDebyeSeq::bindValues(tk::Bound<settings::DebyeAnalysisValues>& b)
{
    using V = settings::DebyeAnalysisValues;
    using settings::DotLabel;
    b.text("txtSizeX", &V::sizeParameter, txtSizeX);
    b.text("txtRIreal", &V::indexReal, txtRIreal);
    b.text("txtRIimag", &V::indexImag, txtRIimag);
    b.text("txtWavelength", &V::wavelength, txtWavelength);
    b.text("txtAngle", &V::angle, txtAngle);
    b.text("txtN1", &V::lowestOrder, txtN1);
    b.text("txtN2", &V::highestOrder, txtN2);
    // Two buttons share one field: optIntensity stands for Intensity and optN for Order, with None
    // supplied as the value outside that pair.
    b.option("optIntensity/optN", &V::labelBy, {{&optIntensity, DotLabel::Intensity}, {&optN, DotLabel::Order}},
             DotLabel::None);
    b.text("txtLabelN", &V::labelCount, txtLabelN);
    b.tick("chkLabels", &V::labels, chkLabels);
    b.text("txtDegMin", &V::degMin, txtDegMin);
    b.text("txtDegMax", &V::degMax, txtDegMax);
}

void dlogDebyeSeq::OKButton_Click()
{
    hide();
    // Only the size parameter is copied, into the main window's radius value; the other entries
    // stay in this dialog's own value, where readers find them through values().
    f_.boundValues().change(&settings::WindowValues::radius, values().sizeParameter);
}

void dlogDebyeSeq::CancelButton_Click()
{
    // Restores the snapshot taken by onOpen, so it depends on keep() having run when the dialog
    // opened.
    bound.giveBack();
    hide();
}
