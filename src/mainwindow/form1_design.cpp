// The main window as it is designed: the design layout (settings/design_layout.cpp: every
// control's place, caption, tool tip and first visibility, the hidden and disabled menu items)
// written into the controls, and the values they start with: the texts of the boxes, the options
// selected, the menu ticks and shortcuts.
#include <QWidget>

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1_controls.h"
#include "settings/design_layout.h"

namespace {

void designValues(Form1Controls& c)
{
    c.cboRays.setText("0");
    c.txtAngle.setText("0");
    c.cboQmin.setText("1");
    c.cboQmax.setText("10");
    c.txtSWAmp.setText("1");
    c.cboSD.setText("1");
    c.cboBright.setText("1");
    c.optLinear.setValue(true);
    c.optMono.setValue(true);
    c.optPoint.setValue(true);
    c.OptXLinear.setValue(true);
    c.lblLogo.setAutoSize(true);  // its font grows with the graph
    // The colour images' boxes stand on the drawing beside the graph, captioned: the captions go
    // with the boxes, which a picture of the graph leaves out.
    c.Label18.setNames(c.cboBright);
    c.Label26.setNames(c.cboLee);

    // The vertical axis titles of the three panels of Lee diagrams and maps, one row per kind
    // of vertical axis: small pictures of the title written upwards. They never cover a panel.
    const struct {
        tk::PictureBox* boxes[3];
        const char* title;
        int width, height;  // pixels, at least
    } titles[] = {{{&c.Picture1, &c.Picture2, &c.Picture3}, "Scattering angle (degrees)", 13, 126},
                  {{&c.Picture1a, &c.Picture2a, &c.Picture3a}, "Size parameter x", 12, 80},
                  {{&c.Picture1b, &c.Picture2b, &c.Picture3b}, "Imaginary part of refractive index", 12, 160}};
    for (const auto& row : titles)
        for (tk::PictureBox* box : row.boxes)
            box->setUpwardsTitle(row.title, row.width, row.height);
}

void menuValues(Form1Controls& c)
{
    c.mnuSave.setShortcut("Ctrl+S");
    c.mnuSaveText.setShortcut("Ctrl+T");
    c.mnuPrint.setShortcut("Ctrl+P");
    // In a text box Ctrl+C stays the box's own copy: a control keeps the keys it claims.
    c.mnuCopyGraph.setShortcut("Ctrl+C");
    c.mnuCopyCurves.setShortcut("Ctrl+Shift+C");
    c.mnuExit.setShortcut("Ctrl+Q");
    c.mnuHelp1.setShortcut("F1");
    for (tk::MenuItem* m : {&c.mnuLarge, &c.mnuTrueColour, &c.mnuDefault, &c.mnuPhoto, &c.mnuRI_IAPWS,
                            &c.mnuRI_Vacuum2, &c.mnuPlaneWave, &c.mnuSpectrumLee, &c.mnuSpectrumBand, &c.mnuRadius,
                            &c.mnuSurfaceBoth, &c.mnuKhare, &c.mnuInvWavelength, &c.mnuSolid, &c.mnuGammaA})
        m->setChecked(true);
}

} // namespace

void layOutForm1(QWidget& client, Form1Controls& c)
{
    writeLayout(c, client, window_layout::designLayout(), true);
    designValues(c);
    menuValues(c);
}
