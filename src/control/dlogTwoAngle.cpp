#include "control/dlogTwoAngle.h"

#include "mainwindow/form1.h"

namespace {

void box(tk::TextBox& b, QWidget* in, double left, double top, const char* text)
{
    b.place(in, left, top, 855, 285);
    b.setText(text);
}

} // namespace

dlogTwoAngle::dlogTwoAngle(Form1& f) : tk::Dialog("dlogTwoAngle", &f)
{
    setWindowTitle("Two angle calculation");
    setSize(6600, 3900);
    Frame1.place(client(), 120, 120, 3135, 1095);
    Frame1.setCaption("Angle range 1");
    box(txtAngle1min, Frame1.container(), 120, 600, "3");
    box(txtAngle1max, Frame1.container(), 1080, 600, "5.5");
    Frame2.place(client(), 3360, 120, 3135, 1095);
    Frame2.setCaption("Angle range 2");
    box(txtAngle2min, Frame2.container(), 120, 600, "5.5");
    box(txtAngle2max, Frame2.container(), 1080, 600, "10.5");
    Frame3.place(client(), 120, 1320, 3135, 1095);
    Frame3.setCaption("Refractive index");
    box(txtRImin, Frame3.container(), 120, 600, "1.3");
    box(txtRImax, Frame3.container(), 1080, 600, "1.4");
    box(txtRIstep, Frame3.container(), 2040, 600, "0.025");
    Frame4.place(client(), 3360, 1320, 3135, 1095);
    Frame4.setCaption("Radius");
    box(txtRmin, Frame4.container(), 120, 600, "2");
    box(txtRmax, Frame4.container(), 1080, 600, "3");
    box(txtRstep, Frame4.container(), 2040, 600, "0.5");
    OKButton.place(client(), 1920, 2760, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
    CancelButton.place(client(), 3480, 2760, 1215, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.setCancel(true);
    CancelButton.onClick = [this] { hide(); };
}
