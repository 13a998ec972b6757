#pragma once
// The multimodal-distribution dialog: the sample count of a multimodal size distribution and
// the captions of its radius and standard-deviation columns.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogMultiModal : public tk::Dialog {
public:
    explicit dlogMultiModal(Form1& f);

    tk::Label Label1[3];
    tk::Label Label2[3];
    tk::Label Label3;
    tk::ComboBox cboN;
    tk::CommandButton OKButton;

    // Passes the chosen count to the main window's sample list.
    void cboN_Change();
    void cboN_Click();

private:
    Form1& f_;
};
