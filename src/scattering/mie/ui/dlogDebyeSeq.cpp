#include "scattering/mie/ui/dlogDebyeSeq.h"

#include "mainwindow/form1.h"

dlogDebyeSeq::dlogDebyeSeq(Form1& f) : tk::Dialog("dlogDebyeSeq", &f)
{
    setWindowTitle("Debye analysis");
    setSize(4800, 4200);
    const std::pair<tk::TextBox*, const char*> boxes[] = {
        {&txtWavelength, "650"}, {&txtRIreal, "1.3333"}, {&txtRIimag, "0"}, {&txtAngle, "177"},
        {&txtSizeX, "100"},      {&txtN1, "0"},          {&txtN2, "500"}};
    double top = 120;
    for (const auto& [box, text] : boxes) {
        box->place(client(), 2400, top, 1095, 285);
        box->setText(text);
        top += 420;
    }
    OKButton.place(client(), 1680, 3240, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this, &f] {
        hide();
        f.txtRadius.setText(txtSizeX.text());
    };
}
