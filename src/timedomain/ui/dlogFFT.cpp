#include "timedomain/ui/dlogFFT.h"

#include <QCloseEvent>

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogFFT::dlogFFT(Form1& f) : tk::Dialog("dlogFFT", &f), f_(f)
{
    setWindowTitle("FFT");
    setSize(4200, 1800);
    label(Label2, client(), 120, 180, 1695, 255, "Number of points");
    editable(cboFFT, client(), 1920, 120, 1215);
    check(chkSqrt, client(), 120, 600, 1095, 255, "Sqrt");
    label(Label1[0], client(), 1320, 630, 495, 255, "Fmin");
    text(txtFmin, client(), 1920, 600, 735);
    for (tk::Control* c : {static_cast<tk::Control*>(&chkSqrt), static_cast<tk::Control*>(&txtFmin),
                           static_cast<tk::Control*>(&Label1[0])})
        c->setVisible(false);
    closeButton(OKButton, *this, client(), 840, 1080, 1095);
    closeButton(CancelButton, *this, client(), 2160, 1080, 1095, true, [this] { CancelButton_Click(); });
    Form_Load();
}

void dlogFFT::Form_Load()
{
    OKButton.setEnabled(true);
    OKButton.setDefault(true);
}

void dlogFFT::CancelButton_Click() { hide(); }

void dlogFFT::Form_Unload()
{
    hide();
    OKButton.setDefault(true);
    f_.mnuFFT.setChecked(false);
    CancelButton_Click();
}

void dlogFFT::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->ignore();
}
