#include "distributions/ui/dlogMultiModal.h"

#include "mainwindow/form1.h"
#include "mainwindow/pending_routines.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogMultiModal::dlogMultiModal(Form1& f) : tk::Dialog("dlogMultiModal", &f), f_(f)
{
    setWindowTitle("Multimodal distribution");
    setSize(5400, 2700);
    for (int i = 0; i < 3; ++i) {
        Label1[i].place(client(), 120 + 1680 * i, 120, 1575, 255);
        Label2[i].place(client(), 120 + 1680 * i, 840, 1575, 480);  // two lines
    }
    label(Label3, client(), 120, 1620, 1575, 255, "Number of samples");
    editable(cboN, client(), 1800, 1560, 975);
    closeButton(OKButton, *this, client(), 3960, 1560, 1095);
    cboN.onChange = [this] { cboN_Change(); };
    cboN.onClick = [this] { cboN_Click(); };
}

void dlogMultiModal::cboN_Change()
{
    f_.cboN.setText(cboN.text());
    ::cboN_Change(f_);
}

void dlogMultiModal::cboN_Click() { cboN_Change(); }
