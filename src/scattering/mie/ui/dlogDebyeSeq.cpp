#include "scattering/mie/ui/dlogDebyeSeq.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogDebyeSeq::dlogDebyeSeq(Form1& f) : tk::Dialog("dlogDebyeSeq", &f)
{
    setWindowTitle("Debye analysis");
    setSize(4800, 4200);
    const std::pair<tk::TextBox*, const char*> boxes[] = {
        {&txtWavelength, "650"}, {&txtRIreal, "1.3333"}, {&txtRIimag, "0"}, {&txtAngle, "177"},
        {&txtSizeX, "100"},      {&txtN1, "0"},          {&txtN2, "500"}};
    double top = 120;
    for (const auto& [box, value] : boxes) {
        text(*box, client(), 2400, top, 1095, value);
        top += 420;
    }
    closeButton(OKButton, *this, client(), 1680, 3240);
    OKButton.onClick = [this, &f] {
        hide();
        f.txtRadius.setText(txtSizeX.text());
    };
}
