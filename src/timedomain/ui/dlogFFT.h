#pragma once
// The FFT dialog: the number N of points of the transform of the angular curves.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogFFT : public tk::Dialog {
public:
    explicit dlogFFT(Form1& f);

    tk::Label Label2;
    tk::ComboBox cboFFT;
    // Offered in the expert mode: the square-root option and the lowest frequency with its
    // caption (element 0 of the label array).
    tk::CheckBox chkSqrt;
    tk::TextBox txtFmin;
    tk::Label Label1[1];
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    void Form_Load();
    void Form_Unload();
    void CancelButton_Click();

protected:
    // The close box hides the dialog like its own buttons do, so that the list keeps its
    // entries for the next use.
    void closeEvent(QCloseEvent* event) override;

private:
    Form1& f_;
};
