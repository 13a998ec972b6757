/*
 * Lays out the dialog for the Heiligenschein settings and ties its input controls to the fields of
 * one settings value. The constructor sets the starting choices and the cancelling behaviour,
 * while bindValues pairs controls with fields. Opening keeps the current values, and cancelling
 * gives them back before the dialog hides.
 */
#include "scattering/models/ui/dlogHeiligenschein.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogHeiligenschein::dlogHeiligenschein(Form1& f) : tk::Dialog("dlogHeiligenschein", &f)
{
    setWindowTitle("Heiligenschein");
    setSize(5760, 4200);
    QWidget* c = client();
    // Each frame is the caption of the box beside it.
    frame(Frame1, c, 120, 60, 2160, 375, "Distance (drop radii)");
    frame(Frame2, c, 120, 480, 2160, 375, "Slope (degrees)");
    // The starting texts 2, 60, 2000 and 20 equal the defaults of models::HeiligenscheinInput, as
    // does the semi-isotropic choice below.
    text(txtDistance, c, 2400, 120, 1095, "2");
    text(txtSlope, c, 2400, 540, 1095, "60");

    frame(Frame3, c, 120, 960, 3735, 1815, "Type of reflection");
    // The option buttons and their two text boxes are placed in the frame's container, so their
    // coordinates count from there and not from the dialog.
    QWidget* f3 = Frame3.container();
    option(optSpecular, f3, 120, 300, 2535, "Specular reflection");
    option(optIsotropic, f3, 120, 660, 1815, "Semi-isotropic");
    text(txtN, f3, 2040, 645, 975, "2000");
    option(optGaussian, f3, 120, 1020, 1815, "Gaussian beam");
    text(txtBeamWidth, f3, 2040, 1005, 975, "20");
    option(optBackscatter, f3, 120, 1380, 2535, "Backscattering");
    optIsotropic.setValue(true);

    // This is the order on screen. models::Zone puts B2 last, so a position in this list must not
    // serve as a zone index.
    const std::pair<tk::CheckBox*, const char*> zones[] = {{&chkZoneA, "Zone A"},   {&chkZoneB1, "Zone B1"},
                                                           {&chkZoneC1, "Zone C1"}, {&chkZoneB2, "Zone B2"},
                                                           {&chkZoneC2, "Zone C2"}, {&chkZoneC3, "Zone C3"}};
    double top = 960;
    for (const auto& [box, caption] : zones) {
        check(*box, c, 4080, top, 1335, 255, caption);
        box->setValue(1);
        top += 300;
    }
    closeButton(OKButton, *this, c, 1320, 3000, 1215);
    // Cancel (and Escape, and the close box) gives back what the dialog showed when it opened.
    onOpen = [this] { bound.keep(); };
    closeBoxCancels();
    closeButton(CancelButton, *this, c, 2880, 3000, 1215, true, [this] {
        bound.giveBack();
        hide();
    });
}

void dlogHeiligenschein::bindValues(tk::Bound<settings::HeiligenscheinValues>& b)
{
    using V = settings::HeiligenscheinValues;
    using settings::Reflection;
    b.text("txtDistance", &V::distance, txtDistance);
    b.text("txtSlope", &V::slope, txtSlope);
    // The four buttons share one field, so the settings hold a single reflection type, which
    // reflectionOf translates into the model's own enum.
    b.option("optSpecular/optIsotropic/optGaussian/optBackscatter", &V::reflection,
             {{&optSpecular, Reflection::Specular}, {&optIsotropic, Reflection::Isotropic},
              {&optGaussian, Reflection::Gaussian}, {&optBackscatter, Reflection::Backscatter}},
             Reflection::None);
    b.text("txtN", &V::intervals, txtN);
    b.text("txtBeamWidth", &V::beamWidth, txtBeamWidth);
    b.tick("chkZoneA", &V::zoneA, chkZoneA);
    b.tick("chkZoneB1", &V::zoneB1, chkZoneB1);
    b.tick("chkZoneC1", &V::zoneC1, chkZoneC1);
    b.tick("chkZoneB2", &V::zoneB2, chkZoneB2);
    b.tick("chkZoneC2", &V::zoneC2, chkZoneC2);
    b.tick("chkZoneC3", &V::zoneC3, chkZoneC3);
}
